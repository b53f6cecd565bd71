#pragma once

#include "BTRecordIterator.h"

#include <cstdint>
#include <string>

// One PSet a tool offers in calibration mode.
class PSetBTForCalibration
{
public:
    PSetBTForCalibration() = default;
    virtual ~PSetBTForCalibration() = default;

    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& text) { sDescription = text; }
    std::uint32_t getUiPSetId() const { return uiPSetId; }
    void setUiPSetId(std::uint32_t id) { uiPSetId = id; }

private:
    std::string sDescription;
    std::uint32_t uiPSetId = 0;
};

// The calibration PSets, owned, in ascending id order. Not copyable.
class PSetBTForCalibrationList
{
public:
    using Iterator = BTRecordIterator<PSetBTForCalibration>;

    PSetBTForCalibrationList() = default;
    virtual ~PSetBTForCalibrationList() { cleanUpRelations(); }

    int getNbPSets() const { return itsPSetBTForCalibration.count(); }
    Iterator getItsPSetBTForCalibration() const { return itsPSetBTForCalibration.iterate(); }
    PSetBTForCalibration* getItsPSetBTForCalibration(std::uint32_t id) const
    {
        return itsPSetBTForCalibration.find(id);
    }
    // A second entry is added when the id is already there.
    PSetBTForCalibration* newItsPSetBTForCalibration(std::uint32_t id)
    {
        PSetBTForCalibration* entry = itsPSetBTForCalibration.add(id);
        entry->setUiPSetId(id);
        return entry;
    }
    // By identity: the entry is destroyed even when it is not in the list; null does nothing.
    void deleteItsPSetBTForCalibration(PSetBTForCalibration* entry) { itsPSetBTForCalibration.remove(entry); }
    void deleteItsPSetBTForCalibration(std::uint32_t id) { itsPSetBTForCalibration.removeId(id); }
    // Every entry, smallest id first.
    void clearItsPSetBTForCalibration() { itsPSetBTForCalibration.clear(); }
    void cleanUpRelations() { itsPSetBTForCalibration.clear(); }
    void clear() { itsPSetBTForCalibration.clear(); }

private:
    BTRecordList<PSetBTForCalibration> itsPSetBTForCalibration;
};
