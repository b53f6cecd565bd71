#pragma once

#include "Block.h"

// A block of the XML tree, written as an element with its kind as type:
// <name type="kind">, attributes as <key type="attr">value</key>.
class XMLBlock : public Block
{
public:
    enum Kind
    {
        PERS_SUPPORT = 0,
        CLASS = 1,
        LINK = 2
    };

    XMLBlock(const std::string& name, int kind);

    void write(std::string& text) const override;
    IdentLine* newIdentLine(unsigned ident) override;
    IdentLine* newUnnumberedLine() override;

    // "pers_support", "class" or "link".
    static const char* kindText(int kind);
};

// A line of the XML tree; a numbered one is written <obj_ident value="n"/>.
class XMLIdentLine : public IdentLine
{
public:
    explicit XMLIdentLine(Block* parentBlock) : IdentLine(parentBlock) {}
    XMLIdentLine(Block* parentBlock, unsigned ident) : IdentLine(parentBlock, ident) {}

    void write(std::string& text) const override;
    // An object block.
    Block* newBlock(const std::string& name) override { return newClassBlock(name, XMLBlock::CLASS); }
    Block* newClassBlock(const std::string& name, int kind);
};
