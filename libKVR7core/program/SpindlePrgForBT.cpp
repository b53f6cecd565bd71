#include "SpindlePrgForBT.h"

#include <typeinfo>

SpindlePrgForBT::SpindlePrgForBT(const SpindlePrgForBT& other) : Loggable(other), SpindlePrg()
{
    *this = other;
}

SpindlePrgForBT& SpindlePrgForBT::operator=(const SpindlePrgForBT& other)
{
    if (&other == this)
        return *this;
    SpindlePrg::operator=(other);
    bRejectOnCycleAbort = other.bRejectOnCycleAbort;
    sPsetGUID = other.sPsetGUID;
    sDescription = other.sDescription;
    sAccessoryGUID = other.sAccessoryGUID;
    tLastChangeDate = other.tLastChangeDate;
    tRunReverseDirection = other.tRunReverseDirection;
    iPsetId = other.iPsetId;
    uiAccessoryID = other.uiAccessoryID;
    return *this;
}

int SpindlePrgForBT::convert(const ToolParameters*, const CycleParameterPerSpindle*, void*, void*)
{
    return 0;
}

void SpindlePrgForBT::reset()
{
    SpindlePrg::reset();
    bRejectOnCycleAbort = false;
    sAccessoryGUID.clear();
    sPsetGUID.clear();
    sDescription.clear();
    tRunReverseDirection = 1;
    uiAccessoryID = 0;
    iPsetId = 0;
}

bool SpindlePrgForBT::operator==(const SpindlePrg& other) const
{
    if (&other == this)
        return true;
    if (typeid(other) != typeid(*this))
        return false;
    const SpindlePrgForBT& o = static_cast<const SpindlePrgForBT&>(other);
    return bRejectOnCycleAbort == o.bRejectOnCycleAbort && sPsetGUID == o.sPsetGUID &&
           sDescription == o.sDescription && sAccessoryGUID == o.sAccessoryGUID &&
           tLastChangeDate.getSeconds() == o.tLastChangeDate.getSeconds() &&
           tLastChangeDate.getNanoseconds() == o.tLastChangeDate.getNanoseconds() &&
           tRunReverseDirection == o.tRunReverseDirection && iPsetId == o.iPsetId &&
           uiAccessoryID == o.uiAccessoryID && SpindlePrg::operator==(other);
}
