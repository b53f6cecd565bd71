#pragma once

#include "TUConfigSpecific.h"

#include <cstdint>
#include <string>

// The typed part of a unit of cabled tools: curve recording (on by default),
// quick-stop redundancy and the order of the step markers.
class TUConfigCabledTool : public TUConfigSpecific
{
public:
    TUConfigCabledTool();
    TUConfigCabledTool(const TUConfigCabledTool& other) = default;
    TUConfigCabledTool& operator=(const TUConfigCabledTool& other) = default;
    ~TUConfigCabledTool() override = default;

    std::string getClassName() const override { return "TUConfigCabledTool"; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // False for null or a part of another class; the step-marker order takes no part.
    bool operator==(const TUConfigSpecific* other) const;
    bool operator!=(const TUConfigSpecific* other) const { return !(*this == other); }

    void initDefaultValues();

    bool getBQuickStopRedundancy() const { return bQuickStopRedundancy; }
    void setBQuickStopRedundancy(bool v) { bQuickStopRedundancy = v; }
    std::int32_t getEStepMarkersOrder() const { return eStepMarkersOrder; }
    void setEStepMarkersOrder(std::int32_t v) { eStepMarkersOrder = v; }

private:
    bool bQuickStopRedundancy = false;
    std::int32_t eStepMarkersOrder = 0;
};
