#pragma once

#include "SpindlePrg.h"
#include "TimeValue.h"

#include <string>

// The spindle program of the battery-tool side, with the identity of the
// PSet it is prepared for. The added values are not persisted.
class SpindlePrgForBT : public SpindlePrg
{
public:
    SpindlePrgForBT() = default;
    SpindlePrgForBT(const SpindlePrgForBT& other);
    SpindlePrgForBT& operator=(const SpindlePrgForBT& other);

    std::string getClassName() const override { return "SpindlePrgForBT"; }
    // Every value to its default, the date included; the steps destroyed.
    void resetToDefaults() override { *this = SpindlePrgForBT(); }
    // Nothing to validate or convert on this side: 0, no failure bit.
    int convert(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, void* unused1,
                void* unused2) override;
    // The program's reset and the PSet identity, the date kept.
    void reset() override;

    bool operator==(const SpindlePrg& other) const override;

    bool getBRejectOnCycleAbort() const { return bRejectOnCycleAbort; }
    void setBRejectOnCycleAbort(bool v) { bRejectOnCycleAbort = v; }
    std::string getSPsetGUID() const { return sPsetGUID; }
    void setSPsetGUID(std::string v) { sPsetGUID = std::move(v); }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(std::string v) { sDescription = std::move(v); }
    std::string getSAccessoryGUID() const { return sAccessoryGUID; }
    void setSAccessoryGUID(std::string v) { sAccessoryGUID = std::move(v); }
    TimeValue* getTLastChangeDate() { return &tLastChangeDate; }
    void setTLastChangeDate(const TimeValue& v)
    {
        if (&v != &tLastChangeDate)
            tLastChangeDate = v;
    }
    int getTRunReverseDirection() const { return tRunReverseDirection; }
    void setTRunReverseDirection(int v) { tRunReverseDirection = v; }
    int getIPsetId() const { return iPsetId; }
    void setIPsetId(int v) { iPsetId = v; }
    int getUiAccessoryID() const { return uiAccessoryID; }
    void setUiAccessoryID(int v) { uiAccessoryID = v; }

private:
    bool bRejectOnCycleAbort = false;
    std::string sPsetGUID;
    std::string sDescription;
    std::string sAccessoryGUID;
    TimeValue tLastChangeDate;
    int tRunReverseDirection = 1;
    int iPsetId = 0;
    int uiAccessoryID = 0;
};
