#pragma once

#include "ParamLine.h"

#include <memory>
#include <string>
#include <vector>

class IdentLine;
class PersistentItem;

// One block of a mark-up tree: its attribute lines, then its children. Each
// child hangs from an identity line (numbered: the identity of the object
// whose block follows; unnumbered: a role block). A block owns its lines and,
// through them, its child blocks.
class Block
{
public:
    explicit Block(const std::string& name);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    virtual ~Block();

    // "<name>", the attribute lines, each identity line with its child block, "</name>".
    virtual void write(std::string& text) const;
    // Calls the object's cleanUpRelations, then its newLink(class, role) for
    // every object found under this block's role blocks.
    virtual void walkRelations(PersistentItem& object) const;
    virtual IdentLine* newIdentLine(unsigned ident);
    virtual IdentLine* newUnnumberedLine();
    virtual void addBoolParam(const std::string& key, bool value);
    virtual void addTextParam(const std::string& key, const std::string& value, bool escape);
    virtual void addIntParam(const std::string& key, int value);
    virtual void addUnsignedParam(const std::string& key, unsigned value);
    virtual void addDoubleParam(const std::string& key, double value);
    virtual void addLongParam(const std::string& key, long value);
    virtual void addUnsignedShortParam(const std::string& key, unsigned short value);
    // An attribute line parsed from the slice [start, start + length) of text.
    virtual void addParamFromText(const std::string& text, std::size_t start, std::size_t length);
    virtual void setName(const std::string& n) { name = n; }

    const std::string& getName() const { return name; }
    int getKind() const { return kind; }
    IdentLine* getParentLine() const { return parentLine; }
    void setParentLine(IdentLine* line) { parentLine = line; }
    // The first attribute line with the key, or null.
    const ParamLine* findParam(const std::string& key) const;
    const std::vector<ParamLine>& getParamLines() const { return paramLines; }
    const std::vector<std::unique_ptr<IdentLine>>& getIdentLines() const { return identLines; }
    IdentLine* firstLine() const;
    // The identity line after this one, or null.
    IdentLine* lineAfter(const IdentLine* line) const;
    // The first identity line whose child block has the name, or null.
    IdentLine* findLineWithChild(const std::string& childName) const;
    // Number of blocks above this one.
    int depth() const;

protected:
    // Appends a line made by a subclass.
    IdentLine* addLine(std::unique_ptr<IdentLine> line);
    // Each identity line with its child block.
    void writeChildren(std::string& text) const;

    std::string name;
    int kind = 0;
    std::vector<std::unique_ptr<IdentLine>> identLines;
    std::vector<ParamLine> paramLines;
    IdentLine* parentLine = nullptr;
};

// A line of a block that a child block hangs from; owns that child.
class IdentLine
{
public:
    // Unnumbered.
    explicit IdentLine(Block* parentBlock);
    IdentLine(Block* parentBlock, unsigned ident);
    IdentLine(const IdentLine&) = delete;
    IdentLine& operator=(const IdentLine&) = delete;
    virtual ~IdentLine();

    // "__Ident : n" for a numbered line; an unnumbered line writes nothing.
    virtual void write(std::string& text) const;
    // A new child block of that name replaces (and deletes) the one held before.
    virtual Block* newBlock(const std::string& name);

    bool isNumbered() const { return numbered; }
    unsigned getIdent() const { return ident; }
    Block* getChildBlock() const { return childBlock.get(); }
    Block* getParentBlock() const { return parentBlock; }
    // Writes the child block, if any.
    void writeChild(std::string& text) const;

protected:
    Block* adoptChild(std::unique_ptr<Block> block);

    bool numbered;
    unsigned ident;
    std::unique_ptr<Block> childBlock;
    Block* parentBlock;
};
