#include "BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include "BTFrameFields.h"
#include "RemovableAccessory.h"

using namespace BTFrameFields;

bool BTPartialFrameRemovableAcccessoryParamNumDataV32::buildRemovableAccessoryParamNumData(
    unsigned char* pOut, const RemovableAccessory& accessory)
{
    const double calibration = 65536.0 * accessory.getRCalibrationValueCoeff();
    const double torqueCurrent = 65536.0 * accessory.getRTorqueCurrentFactorCoeff();
    const double gearRatio = 10000.0 * accessory.getRGearRatio();
    const double efficiency = 10000.0 * accessory.getREfficiencyCoeff();
    const double maxInputTorque = 10.0 * accessory.getRMaxInputTorque();
    const double reindexSpeed = accessory.getRReindexMaxSpeed();
    for (double v : {calibration, torqueCurrent, gearRatio, efficiency, maxInputTorque, reindexSpeed})
        if (!isFinite(v))
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, "BTPartialFrameRemovableAcccessoryParamNumDataV32",
                        "buildRemovableAccessoryParamNumData", "Accessory value is not a finite value");
            return false;
        }
    putU32(pOut, static_cast<std::uint32_t>(roundToInt32(calibration)));
    putU32(pOut + 4, static_cast<std::uint32_t>(roundToInt32(torqueCurrent)));
    putU32(pOut + 8, static_cast<std::uint32_t>(roundToInt32(gearRatio)));
    putU16(pOut + 12, static_cast<std::uint16_t>(roundToInt16(efficiency)));
    putU16(pOut + 14, static_cast<std::uint16_t>(roundToInt16(maxInputTorque)));
    pOut[16] = accessory.getBInverter() ? 1 : 0;
    putU8(pOut + 17, static_cast<std::uint32_t>(accessory.getUiReindexMaxTorque()));
    putU8(pOut + 18, static_cast<std::uint16_t>(truncateToInt16(reindexSpeed)));
    putU8(pOut + 19, static_cast<std::uint32_t>(accessory.getTRotationDirection()));
    pOut[20] = accessory.getBIsTubeNutAccessory() ? 1 : 0;
    return true;
}

int BTPartialFrameRemovableAcccessoryParamNumDataV32::extractRemovableAccessoryParamNumData(
    RemovableAccessory& accessory, const unsigned char* pIn)
{
    accessory.setRCalibrationValueCoeff(getI32(pIn) / 65536.0);
    accessory.setRTorqueCurrentFactorCoeff(getI32(pIn + 4) / 65536.0);
    accessory.setRGearRatio(getI32(pIn + 8) / 10000.0);
    accessory.setREfficiencyCoeff(getI16(pIn + 12) / 10000.0);
    accessory.setRMaxInputTorque(getI16(pIn + 14) / 10.0);
    accessory.setBInverter(pIn[16] != 0);
    accessory.setUiReindexMaxTorque(pIn[17]);
    accessory.setRReindexMaxSpeed(pIn[18]);
    accessory.setTRotationDirection(getI8(pIn + 19));
    accessory.setBIsTubeNutAccessory(pIn[20] != 0);
    return 0;
}
