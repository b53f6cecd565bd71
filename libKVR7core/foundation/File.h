#pragma once

#include "FileGeneric.h"
#include "PersistenceSupport.h"
#include "RhpBinary.h"

#include <string>

class APIMSFile;
class Directory;

// One file on disk, at its path (the full path of its directory) followed by
// its name. Owns its adapter and closes a descriptor still open when destroyed.
// As a persistence support it holds nothing: reads leave their output
// untouched and writes do nothing.
class File : public PersistenceSupport, public FileGeneric
{
public:
    File();
    File(const std::string& name, const std::string& path);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() override;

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

    // 0 on success, -1 when not open.
    virtual int close();
    // Origin 0 start, 1 current, 2 end; the new position, or -1 (also when closed).
    virtual long seek(long offset, int origin);
    // 265 write at the end, 769 write from the start, anything else read only.
    virtual bool open(int& mode);
    virtual std::string readText(int maxSize);
    // Stamps the file with the current time, then writes; the count written,
    // 0 when not open, -1 on a write error.
    virtual int write(const std::string& text);
    // -1 when the file cannot be opened.
    virtual int getSize();
    virtual RhpBinary readBinary(int maxSize);
    void setTime(const TimeValue& time) override;
    void setName(const std::string& name) override;
    virtual int getIdent() const { return iIdent; }

    // Erasing an open file is refused.
    bool Erase();
    // Copies every byte into the destination directory's file of that name,
    // opened with the destination mode.
    bool copy(const std::string& destinationName, Directory& destination, int destinationMode);

    bool isOpen() const { return iDescriptor >= 0; }
    APIMSFile* getAdapter() const { return itsAdapter; }
    // The former adapter is not deleted.
    void setAdapter(APIMSFile* adapter) { itsAdapter = adapter; }

private:
    int iIdent = 0;
    int iDescriptor = -1;
    APIMSFile* itsAdapter;
};
