/*
 * Compares, stores and prints the seven LED ratios of a tool. Each ratio is an independent 32-bit
 * number, passed on unchanged in both directions, with no scaling or range check. The field
 * numbers tie writing to reading, while the dump uses its own order.
 */
#include "ToolLights.h"

#include "RecordDump.h"
#include "Serializer.h"

// All seven ratios must match exactly; they are integers, so no tolerance is needed. A new ratio
// has to be added here too, or changes to it would go unnoticed.
bool ToolLights::operator==(const ToolLights& o) const
{
    return uiPWMRatioForBlueLed == o.uiPWMRatioForBlueLed &&
           uiPWMRatioForFrontGreenLed == o.uiPWMRatioForFrontGreenLed &&
           uiPWMRatioForFrontRedLed == o.uiPWMRatioForFrontRedLed &&
           uiPWMRatioForGreenLed == o.uiPWMRatioForGreenLed && uiPWMRatioForRedLed == o.uiPWMRatioForRedLed &&
           uiPWMRatioForWhiteLed == o.uiPWMRatioForWhiteLed &&
           uiPWMRatioForYellowLed == o.uiPWMRatioForYellowLed;
}

// The numbers 1 to 7 follow neither the declaration order nor the dump order. Keep each number
// with its name, as in unserializeAttributes.
void ToolLights::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiPWMRatioForGreenLed", uiPWMRatioForGreenLed);
    s.writeUInt32(2, "uiPWMRatioForRedLed", uiPWMRatioForRedLed);
    s.writeUInt32(3, "uiPWMRatioForWhiteLed", uiPWMRatioForWhiteLed);
    s.writeUInt32(4, "uiPWMRatioForYellowLed", uiPWMRatioForYellowLed);
    s.writeUInt32(5, "uiPWMRatioForBlueLed", uiPWMRatioForBlueLed);
    s.writeUInt32(6, "uiPWMRatioForFrontGreenLed", uiPWMRatioForFrontGreenLed);
    s.writeUInt32(7, "uiPWMRatioForFrontRedLed", uiPWMRatioForFrontRedLed);
}

void ToolLights::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiPWMRatioForGreenLed", uiPWMRatioForGreenLed);
    s.readUInt32(2, "uiPWMRatioForRedLed", uiPWMRatioForRedLed);
    s.readUInt32(3, "uiPWMRatioForWhiteLed", uiPWMRatioForWhiteLed);
    s.readUInt32(4, "uiPWMRatioForYellowLed", uiPWMRatioForYellowLed);
    s.readUInt32(5, "uiPWMRatioForBlueLed", uiPWMRatioForBlueLed);
    s.readUInt32(6, "uiPWMRatioForFrontGreenLed", uiPWMRatioForFrontGreenLed);
    s.readUInt32(7, "uiPWMRatioForFrontRedLed", uiPWMRatioForFrontRedLed);
}

std::string ToolLights::dump() const
{
    RecordDump d("ToolLights");
    d.add("uiPWMRatioForBlueLed", uiPWMRatioForBlueLed)
        .add("uiPWMRatioForGreenLed", uiPWMRatioForGreenLed)
        .add("uiPWMRatioForRedLed", uiPWMRatioForRedLed)
        .add("uiPWMRatioForWhiteLed", uiPWMRatioForWhiteLed)
        .add("uiPWMRatioForYellowLed", uiPWMRatioForYellowLed)
        .add("uiPWMRatioForFrontGreenLed", uiPWMRatioForFrontGreenLed)
        .add("uiPWMRatioForFrontRedLed", uiPWMRatioForFrontRedLed);
    return d.str();
}
