#pragma once

class PersistentItem;

// One entry of a support's link table: the identity number of a persisted
// object. The object is only pointed to, never owned.
class LinkIdent
{
public:
    LinkIdent() = default;
    explicit LinkIdent(int ident) : ident(ident) {}
    LinkIdent(int ident, PersistentItem* object) : ident(ident), object(object) {}
    virtual ~LinkIdent() { object = nullptr; }

    int getIdent() const { return ident; }
    bool isWritten() const { return written; }
    // Nothing clears the flag once set.
    void setWritten() { written = true; }
    PersistentItem* getObject() const { return object; }
    void setObject(PersistentItem* p) { object = p; }

private:
    bool written = false;
    int ident = 0;
    PersistentItem* object = nullptr;
};
