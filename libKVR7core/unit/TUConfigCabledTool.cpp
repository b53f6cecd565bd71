#include "TUConfigCabledTool.h"

#include "Serializer.h"

TUConfigCabledTool::TUConfigCabledTool()
{
    initDefaultValues();
}

void TUConfigCabledTool::initDefaultValues()
{
    TUConfigSpecific::initDefaultValues();
    setBCurveEnabled(true);
    bQuickStopRedundancy = false;
    eStepMarkersOrder = 0;
}

bool TUConfigCabledTool::operator==(const TUConfigSpecific* other) const
{
    const auto* cabled = dynamic_cast<const TUConfigCabledTool*>(other);
    if (!cabled)
        return false;
    return TUConfigSpecific::operator==(*cabled) && bQuickStopRedundancy == cabled->bQuickStopRedundancy;
}

void TUConfigCabledTool::serializeAttributes(Serializer& s)
{
    TUConfigSpecific::serializeAttributes(s);
    s.writeBool(42, "bQuickStopRedundancy", bQuickStopRedundancy);
    s.writeInt32(43, "eStepMarkersOrder", eStepMarkersOrder);
}

void TUConfigCabledTool::unserializeAttributes(Serializer& s)
{
    TUConfigSpecific::unserializeAttributes(s);
    s.readBool(42, "bQuickStopRedundancy", bQuickStopRedundancy);
    s.readInt32(43, "eStepMarkersOrder", eStepMarkersOrder);
}
