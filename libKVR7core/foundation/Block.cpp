/*
 * Builds, searches and writes a tree of named mark-up blocks. Blocks and identity lines alternate:
 * a block owns its lines, a line owns at most one child block, and plain back pointers lead up
 * again. Writing goes down the tree into one shared string, while walkRelations reads two levels
 * of it to rebuild an object's links.
 */
#include "Block.h"

#include "PersistentItem.h"

#include <cstdio>

Block::Block(const std::string& name) : name(name) {}

Block::~Block() = default;

void Block::write(std::string& text) const
{
    text += '<';
    text += name;
    text += ">\n";
    for (const ParamLine& p : paramLines)
        p.write(text);
    writeChildren(text);
    text += "</";
    text += name;
    text += ">\n";
}

void Block::writeChildren(std::string& text) const
{
    for (const auto& line : identLines)
    {
        // The identity has to come directly before the block it belongs to; an unnumbered line
        // adds nothing here, so its block follows at once.
        line->write(text);
        line->writeChild(text);
    }
}

void Block::walkRelations(PersistentItem& object) const
{
    // Runs before the first newLink, and also when the block has no lines at all.
    object.cleanUpRelations();
    for (const auto& roleLine : identLines)
    {
        const Block* role = roleLine->getChildBlock();
        if (!role)
            continue;
        // The outer lines lead to role blocks and these inner lines to the objects in each role. A
        // role block "parts" holding a block "Wheel" results in newLink("Wheel", "parts"); lines
        // without a child are skipped.
        for (const auto& line : role->identLines)
            if (const Block* child = line->getChildBlock())
                object.newLink(child->getName(), role->getName());
    }
}

IdentLine* Block::addLine(std::unique_ptr<IdentLine> line)
{
    identLines.push_back(std::move(line));
    // The vector holds owning pointers, so this address stays valid when later lines make the
    // vector grow.
    return identLines.back().get();
}

IdentLine* Block::newIdentLine(unsigned ident)
{
    return addLine(std::make_unique<IdentLine>(this, ident));
}

IdentLine* Block::newUnnumberedLine()
{
    return addLine(std::make_unique<IdentLine>(this));
}

void Block::addBoolParam(const std::string& key, bool value)
{
    // The type of value picks the ParamLine constructor, here and in the sibling methods, so
    // changing a parameter type can select another one.
    paramLines.emplace_back(key, value);
}

void Block::addTextParam(const std::string& key, const std::string& value, bool escape)
{
    paramLines.emplace_back(key, value, escape);
}

void Block::addIntParam(const std::string& key, int value)
{
    paramLines.emplace_back(key, value);
}

void Block::addUnsignedParam(const std::string& key, unsigned value)
{
    paramLines.emplace_back(key, value);
}

void Block::addDoubleParam(const std::string& key, double value)
{
    paramLines.emplace_back(key, value);
}

void Block::addLongParam(const std::string& key, long value)
{
    paramLines.emplace_back(key, value);
}

void Block::addUnsignedShortParam(const std::string& key, unsigned short value)
{
    paramLines.emplace_back(key, value);
}

void Block::addParamFromText(const std::string& text, std::size_t start, std::size_t length)
{
    paramLines.emplace_back(text, start, length);
}

const ParamLine* Block::findParam(const std::string& key) const
{
    for (const ParamLine& p : paramLines)
        if (p.hasKey(key))
            return &p;
    return nullptr;
}

IdentLine* Block::firstLine() const
{
    return identLines.empty() ? nullptr : identLines.front().get();
}

IdentLine* Block::lineAfter(const IdentLine* line) const
{
    // Writing i + 1 < size() avoids the wrap of size() - 1 on an empty list. The last line, a null
    // and a line of another block all end in null.
    for (std::size_t i = 0; i + 1 < identLines.size(); ++i)
        if (identLines[i].get() == line)
            return identLines[i + 1].get();
    return nullptr;
}

IdentLine* Block::findLineWithChild(const std::string& childName) const
{
    for (const auto& line : identLines)
        if (line->getChildBlock() && line->getChildBlock()->getName() == childName)
            return line.get();
    return nullptr;
}

int Block::depth() const
{
    int n = 0;
    // Climbs from line to owning block to that block's own line. A root has no parent line and
    // gives 0; a block hanging from a root's line gives 1.
    for (const IdentLine* line = parentLine; line && line->getParentBlock();
         line = line->getParentBlock()->parentLine)
        ++n;
    return n;
}

IdentLine::IdentLine(Block* parentBlock) : numbered(false), ident(0), parentBlock(parentBlock) {}

IdentLine::IdentLine(Block* parentBlock, unsigned ident)
    : numbered(true), ident(ident), parentBlock(parentBlock)
{
}

IdentLine::~IdentLine() = default;

void IdentLine::write(std::string& text) const
{
    if (!numbered)
        return;
    char buffer[32];
    // The longest text, with 4294967295, takes 21 characters and the terminator, so it fits the 32
    // bytes.
    std::snprintf(buffer, sizeof buffer, "__Ident : %u\n", ident);
    text += buffer;
}

Block* IdentLine::adoptChild(std::unique_ptr<Block> block)
{
    if (childBlock)
        childBlock->setParentLine(nullptr);
    // The assignment deletes the previous child with everything below it, so pointers into that
    // subtree become invalid. The block must not be null, since it is used on the next line.
    childBlock = std::move(block);
    childBlock->setParentLine(this);
    return childBlock.get();
}

Block* IdentLine::newBlock(const std::string& name)
{
    return adoptChild(std::make_unique<Block>(name));
}

void IdentLine::writeChild(std::string& text) const
{
    if (childBlock)
        childBlock->write(text);
}
