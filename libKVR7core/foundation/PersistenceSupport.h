#pragma once

#include "LinkIdent.h"
#include "Loggable.h"

#include <memory>
#include <string>
#include <vector>

class PersistentItem;

// The medium that model objects store themselves into and load themselves
// from (mark-up text, XML, file). Besides the medium's own operations it keeps
// the link table: every object persisted through one Store or Load gets an
// identity number, so that an object reached twice is written once and links
// are restored on reading. One thread uses a support from the start to the end
// of one Store or Load; nothing is locked.
class PersistenceSupport : public virtual Loggable
{
public:
    PersistenceSupport() = default;
    PersistenceSupport(const PersistenceSupport&) = delete;
    PersistenceSupport& operator=(const PersistenceSupport&) = delete;
    ~PersistenceSupport() override;

    // Typed reads of the current block, by key; an absent key leaves the output unchanged.
    virtual void getBool(const std::string& key, bool& value) = 0;
    virtual void getInt(const std::string& key, int& value) = 0;
    virtual void getUnsigned(const std::string& key, unsigned& value) = 0;
    virtual void getDouble(const std::string& key, double& value) = 0;
    virtual void getString(const std::string& key, std::string& value) = 0;
    virtual void getLong(const std::string& key, long& value) = 0;
    virtual void getShort(const std::string& key, short& value) = 0;

    // Enters the object's block for reading; pass 0 also creates its related
    // objects (the first time it parses the medium). 0, or -1 cannot open,
    // -2 parse error, -5 read error.
    virtual int loadRootObject(PersistentItem* object, int pass) = 0;
    // Leaves the object's block; keep 0 back at the top ends the load.
    virtual void endLoad(PersistentItem* object, int keep) = 0;
    virtual int getCurrentIdent() = 0;
    virtual bool openBlock(const std::string& name) = 0;
    virtual void closeBlock() = 0;
    virtual PersistentItem* getLinkedObject(const std::string& roleName) = 0;
    // Mode 0 loads an object whose number is not known yet with pass 1 and
    // enters it in the link table; mode 1 loads a known one with pass 2.
    // 0, or the object's failing Load result.
    virtual int loadLinkedObject(const std::string& roleName, PersistentItem* object, int mode) = 0;
    virtual int loadNextLinkedObject(PersistentItem* object, int mode) = 0;
    virtual PersistentItem* getNextLinkedObject() = 0;

    virtual void putBool(const std::string& key, bool value) = 0;
    virtual void putInt(const std::string& key, int value) = 0;
    virtual void putUnsigned(const std::string& key, unsigned value) = 0;
    virtual void putDouble(const std::string& key, double value) = 0;
    virtual void putString(const std::string& key, const std::string& value) = 0;
    virtual void putUnsignedShort(const std::string& key, unsigned short value) = 0;
    virtual void putLong(const std::string& key, long value) = 0;

    // Opens the object's block for writing. 0, or -1 cannot open, -2 no place to write.
    virtual int beginStore(PersistentItem* object) = 0;
    // Closes the object's block; the root object's end writes the medium.
    // 0, or -3 store failed, -4 cannot write.
    virtual int endStore(PersistentItem* object) = 0;
    virtual void putIdent(int ident) = 0;
    virtual void newBlock(const std::string& name) = 0;
    virtual void closeNewBlock() = 0;
    virtual void storeRelation(const std::string& roleName, PersistentItem* object) = 0;
    // Writes the object unless it was written already. 0, or its failing Store result.
    virtual int storeLinkedObject(PersistentItem* object) = 0;
    // A reference to an object written elsewhere: only its identity number.
    virtual void putLink(const std::string& roleName, PersistentItem* object) = 0;
    virtual void reservedHook() {}
    virtual bool hasAttribute(const std::string& key) = 0;
    virtual bool nextChild() = 0;

    virtual std::string getRootName() const { return std::string(); }
    virtual std::string getStyleSheetName() const { return std::string(); }
    virtual bool isMarkUpSupport() const { return false; }
    virtual bool isXMLSupport() const { return false; }
    virtual bool setText(const std::string& text) { return false; }
    virtual bool getText(std::string& text) const { return false; }
    virtual void resetRoot(const std::string& name) {}
    virtual void setStyleSheetName(const std::string& name) {}

    // Link table.
    LinkIdent* getLinkIdentByObject(const PersistentItem* object) const;
    LinkIdent* getLinkIdentByIdent(int ident) const;
    // Next number; the entry is appended.
    LinkIdent* newLinkIdent(PersistentItem* object);
    // The number read from the medium; nextIdent still moves on.
    LinkIdent* newLinkIdentWithIdent(int ident, PersistentItem* object);
    void removeLinkIdent(LinkIdent* entry);
    // Forgets every entry, the root object and the items; numbering restarts at 0.
    void clearLinks();

    // Objects whose storing or loading is under way (not owned).
    void addItem(PersistentItem* object);
    void removeItem(PersistentItem* object);
    void clearItems();
    const std::vector<PersistentItem*>& getItems() const { return items; }

    PersistentItem* getRootObject() const { return rootObject; }
    void setRootObject(PersistentItem* object) { rootObject = object; }
    int getNextIdent() const { return nextIdent; }
    void setNextIdent(int n) { nextIdent = n; }

private:
    int nextIdent = 0;
    std::vector<std::unique_ptr<LinkIdent>> links;
    PersistentItem* rootObject = nullptr;
    std::vector<PersistentItem*> items;
};
