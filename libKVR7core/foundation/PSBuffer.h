#pragma once

#include "MarkUpBuffer.h"
#include "PersistenceSupport.h"

#include <memory>
#include <string>

// A support that holds its medium as one text in memory and, while an object
// is stored or loaded, as a tree of blocks with a walk position (current
// block, current line). The walk is the same for the mark-up and the XML
// forms; they differ in how the tree is written and how a line is read.
class PSBuffer : public PersistenceSupport
{
public:
    ~PSBuffer() override;

    void getBool(const std::string& key, bool& value) override;
    void getInt(const std::string& key, int& value) override;
    void getUnsigned(const std::string& key, unsigned& value) override;
    void getDouble(const std::string& key, double& value) override;
    void getString(const std::string& key, std::string& value) override;
    void getLong(const std::string& key, long& value) override;
    void getShort(const std::string& key, short& value) override;
    int loadRootObject(PersistentItem* object, int pass) override;
    void endLoad(PersistentItem* object, int keep) override;
    int getCurrentIdent() override;
    bool openBlock(const std::string& name) override;
    void closeBlock() override;
    PersistentItem* getLinkedObject(const std::string& roleName) override;
    int loadLinkedObject(const std::string& roleName, PersistentItem* object, int mode) override;
    int loadNextLinkedObject(PersistentItem* object, int mode) override;
    PersistentItem* getNextLinkedObject() override;
    void putBool(const std::string& key, bool value) override;
    void putInt(const std::string& key, int value) override;
    void putUnsigned(const std::string& key, unsigned value) override;
    void putDouble(const std::string& key, double value) override;
    void putString(const std::string& key, const std::string& value) override;
    void putUnsignedShort(const std::string& key, unsigned short value) override;
    void putLong(const std::string& key, long value) override;
    int beginStore(PersistentItem* object) override;
    int endStore(PersistentItem* object) override;
    void putIdent(int ident) override;
    void newBlock(const std::string& name) override;
    void closeNewBlock() override;
    void storeRelation(const std::string& roleName, PersistentItem* object) override;
    int storeLinkedObject(PersistentItem* object) override;
    void putLink(const std::string& roleName, PersistentItem* object) override;
    bool hasAttribute(const std::string& key) override;
    bool nextChild() override;
    std::string getRootName() const override;
    // Replace or copy the held text: no parsing, no new root.
    bool setText(const std::string& text) override;
    bool getText(std::string& text) const override;
    // Discards the tree, the walk and the link table; a new empty tree with that root.
    void resetRoot(const std::string& name) override;

    virtual bool differsFrom(const PSBuffer& other) const;
    virtual bool differsFromText(const std::string& other) const;
    // Hands the text to setBufferText when it differs from the held one.
    virtual void assignText(const std::string& other);
    virtual bool equals(const PSBuffer& other) const;
    virtual void setBufferText(const std::string& other);

    std::string getBuffer() const { return text; }

    // Deeper blocks make a text fail to load.
    static const int kMaxDepth = 512;

protected:
    explicit PSBuffer(std::unique_ptr<MarkUpBuffer> tree);

    // The empty tree of this form.
    virtual std::unique_ptr<MarkUpBuffer> newTree(const std::string& rootName) const = 0;
    // Reads one line (without its line feed and final carriage return) into the tree.
    virtual bool parseLine(const std::string& line) = 0;
    // Called before the first line of a text is read.
    virtual void beginParse() {}
    // Whether a load fails when reading leaves no current line.
    virtual bool needsLineAfterParse() const { return true; }
    // The block of an object (role false) or of a role (role true) under line;
    // null when this form cannot hang one there.
    virtual Block* newChildBlock(IdentLine& line, const std::string& name, bool role);
    // The whole medium, written at the end of the root object's store.
    virtual void writeDocument(std::string& out) const;
    // The root name of the empty tree that follows a root store.
    virtual std::string rootNameAfterStore() const { return getRootName(); }

    // Back to idle: link table cleared, empty tree with that root, no walk.
    void resetToIdle(const std::string& rootName);
    // The walk goes to the parent of the current block (null above the root).
    void stepUp();
    bool atRoot() const { return currentBlock && currentBlock == tree->getRoot(); }
    // Enters child as current block below line.
    void enter(IdentLine* line, Block* child);
    // The current block's first attribute line with the key, or null.
    const ParamLine* findParam(const std::string& key) const;

    std::string text;
    std::unique_ptr<MarkUpBuffer> tree;
    Block* currentBlock = nullptr;
    IdentLine* currentLine = nullptr;

private:
    int loadCurrentLinkedObject(PersistentItem* object, int mode);

    // The next nextChild takes the first line of the block just entered.
    bool justEntered = false;
    // A nested beginStore failed; the root's end of store fails.
    bool storeFailed = false;
};
