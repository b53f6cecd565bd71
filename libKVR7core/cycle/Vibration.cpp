#include "Vibration.h"

#include "ModelCheck.h"
#include "Serializer.h"

namespace
{
void atMost(const ModelCheck& c, const char* label, std::uint32_t value, std::uint32_t max, int parameter,
            bool reportAll)
{
    if (value > max)
        c.fail(Loggable::ERROR, label, ModelCheck::text(value), " must be <= ", ModelCheck::text(max), 0x100,
               parameter, 0, max);
    else if (reportAll)
        c.add(0, parameter, 0, max);
}
} // namespace

void Vibration::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(1, "tVibrationEnabled", tVibrationEnabled);
    serializer.writeUInt32(2, "uiThresholdPercentage", uiThresholdPercentage);
    serializer.writeUInt32(3, "uiThresholdTorque", uiThresholdTorque);
    serializer.writeInt32(4, "tVibrationMode", tVibrationMode);
    serializer.writeUInt32(5, "uiRundownThresholdPercentage", uiRundownThresholdPercentage);
    serializer.writeUInt32(6, "uiRundownThresholdTorque", uiRundownThresholdTorque);
}

void Vibration::unserializeAttributes(Serializer& serializer)
{
    serializer.readInt32(1, "tVibrationEnabled", tVibrationEnabled);
    serializer.readUInt32(2, "uiThresholdPercentage", uiThresholdPercentage);
    serializer.readUInt32(3, "uiThresholdTorque", uiThresholdTorque);
    serializer.readInt32(4, "tVibrationMode", tVibrationMode);
    serializer.readUInt32(5, "uiRundownThresholdPercentage", uiRundownThresholdPercentage);
    serializer.readUInt32(6, "uiRundownThresholdTorque", uiRundownThresholdTorque);
}

int Vibration::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "Vibration", "Vibration::check", report, -1, &status);
    if (c.refuseMissing(!tool || !report) || (tVibrationEnabled != 1 && tVibrationEnabled != 2))
        return status;
    atMost(c, "ThresholdPercentage: ", uiThresholdPercentage, 100, 11501, reportAll);
    atMost(c, "ThresholdTorque: ", uiThresholdTorque, 9999, 11502, reportAll);
    if (tVibrationMode == 1)
    {
        atMost(c, "RundownThresholdPercentage: ", uiRundownThresholdPercentage, 100, 11504, reportAll);
        atMost(c, "RundownThresholdTorque: ", uiRundownThresholdTorque, 9999, 11505, reportAll);
    }
    return status;
}
