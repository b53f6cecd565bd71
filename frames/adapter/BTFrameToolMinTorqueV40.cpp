#include "BTFrameToolMinTorqueV40.h"

#include "BTTorqueField.h"

namespace
{
const char* const kSource = "BTFrameToolMinTorqueV40";
} // namespace

bool BTFrameToolMinTorqueV40::build(RhpBinary& aBuffer, double rMin, double rMinLowVoltage)
{
    aBuffer.clear();
    std::uint16_t min = 0;
    std::uint16_t minLowVoltage = 0;
    if (!BTTorqueField::count(rMin, min) || !BTTorqueField::count(rMinLowVoltage, minLowVoltage))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "Parameters values are not correct");
        return false;
    }
    BTTorqueField::append(aBuffer, min);
    BTTorqueField::append(aBuffer, minLowVoltage);
    return true;
}

int BTFrameToolMinTorqueV40::extract(const RhpBinary& aBuffer, double& rMin, double& rMinLowVoltage)
{
    if (aBuffer.getSize() != 4)
    {
        rMin = 0.0;
        rMinLowVoltage = 0.0;
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    rMin = BTTorqueField::read(aBuffer.getData());
    rMinLowVoltage = BTTorqueField::read(aBuffer.getData() + 2);
    return 0;
}
