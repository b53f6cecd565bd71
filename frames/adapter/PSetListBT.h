#pragma once

#include "BTRecordIterator.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <cstdint>

// One PSet stored on a tool; its id is the key the list keeps it under.
class PSetListIdsBT
{
public:
    PSetListIdsBT() : tDate(0) {}
    virtual ~PSetListIdsBT() = default;

    TimeValue* getTDate() { return &tDate; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    std::uint32_t getUiPSetId() const { return uiPSetId; }
    void setUiPSetId(std::uint32_t id) { uiPSetId = id; }

private:
    TimeValue tDate;
    UniqueIdentifier itsUniqueIdentifier;
    std::uint32_t uiPSetId = 0;
};

// The PSets stored on a tool, owned, in ascending id order. Not copyable.
class PSetListBT
{
public:
    using Iterator = BTRecordIterator<PSetListIdsBT>;

    PSetListBT() = default;
    virtual ~PSetListBT() { cleanUpRelations(); }

    int getNbPSets() const { return itsPSetListIdsBT.count(); }
    Iterator getItsPSetListIdsBT() const { return itsPSetListIdsBT.iterate(); }
    PSetListIdsBT* getItsPSetListIdsBT(std::uint32_t id) const { return itsPSetListIdsBT.find(id); }
    PSetListIdsBT* newItsPSetListIdsBT(std::uint32_t id);
    void deleteItsPSetListIdsBT(PSetListIdsBT* entry) { itsPSetListIdsBT.remove(entry); }
    void deleteItsPSetListIdsBT(std::uint32_t id) { itsPSetListIdsBT.removeId(id); }
    void cleanUpRelations() { itsPSetListIdsBT.clear(); }
    void clearItsPSetListIdsBT() { itsPSetListIdsBT.clear(); }

private:
    BTRecordList<PSetListIdsBT> itsPSetListIdsBT;
};
