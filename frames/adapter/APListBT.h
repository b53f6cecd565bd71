#pragma once

#include "BTRecordIterator.h"
#include "UniqueIdentifier.h"

#include <cstdint>

// One assembly process stored on a tool; its id is the key the list keeps it under.
class APListIdsBT
{
public:
    APListIdsBT() = default;
    virtual ~APListIdsBT() = default;

    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    std::uint32_t getUiAPId() const { return uiAPId; }
    void setUiAPId(std::uint32_t id) { uiAPId = id; }

private:
    UniqueIdentifier itsUniqueIdentifier;
    std::uint32_t uiAPId = 0;
};

// The assembly processes stored on a tool, owned, in ascending id order. Not copyable.
class APListBT
{
public:
    using Iterator = BTRecordIterator<APListIdsBT>;

    APListBT() = default;
    virtual ~APListBT() { cleanUpRelations(); }

    int getNbAps() const { return itsAPListIdsBT.count(); }
    Iterator getItsAPListIdsBT() const { return itsAPListIdsBT.iterate(); }
    APListIdsBT* getItsAPListIdsBT(std::uint32_t id) const { return itsAPListIdsBT.find(id); }
    APListIdsBT* newItsAPListIdsBT(std::uint32_t id);
    void deleteItsAPListIdsBT(APListIdsBT* entry) { itsAPListIdsBT.remove(entry); }
    void deleteItsAPListIdsBT(std::uint32_t id) { itsAPListIdsBT.removeId(id); }
    void cleanUpRelations() { itsAPListIdsBT.clear(); }

private:
    BTRecordList<APListIdsBT> itsAPListIdsBT;
};
