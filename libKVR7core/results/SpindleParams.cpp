#include "SpindleParams.h"

#include "Serializer.h"
#include "ToolParameters.h"

void SpindleParams::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "iSpindleID", static_cast<std::uint32_t>(iSpindleID));
    s.writeDouble(2, "rToolMaximumTorque", rToolMaximumTorque, -1);
    s.writeText(3, "sModel", sModel);
    s.writeText(4, "sCableSerialNumber", sCableSerialNumber);
    s.writeText(5, "sCableUserComment", sCableUserComment);
    s.writeText(6, "sSerialNumber", sSerialNumber);
    s.writeText(7, "sUserComment", sUserComment);
    s.writeText(8, "TorqueLastCalibrationDate", TorqueLastCalibrationDate.format(1));
    s.writeDouble(9, "rTorqueCurrentFactor", rTorqueCurrentFactor, -1);
    s.writeUInt32(10, "uiPartialToolCounter", uiPartialToolCounter);
    s.writeUInt32(11, "uiTotalToolCounter", uiTotalToolCounter);
    s.writeBool(12, "bToolMaintenanceAlarm", bToolMaintenanceAlarm);
    s.writeText(13, "sSerialNumberSecondSensor", sSerialNumberSecondSensor);
    s.writeBool(14, "bIsSecondSensorPresent", bIsSecondSensorPresent);
    s.writeUInt16(15, "usApplicationBuild", usApplicationBuild);
    s.writeUInt16(16, "usApplicationRevision", usApplicationRevision);
    s.writeUInt16(17, "usApplicationVersion", usApplicationVersion);
}

void SpindleParams::unserializeAttributes(Serializer& s)
{
    std::uint32_t spindle = 0;
    if (s.readUInt32(1, "iSpindleID", spindle))
        iSpindleID = static_cast<std::int32_t>(spindle);
    s.readDouble(2, "rToolMaximumTorque", rToolMaximumTorque);
    s.readText(3, "sModel", sModel);
    s.readText(4, "sCableSerialNumber", sCableSerialNumber);
    s.readText(5, "sCableUserComment", sCableUserComment);
    s.readText(6, "sSerialNumber", sSerialNumber);
    s.readText(7, "sUserComment", sUserComment);
    std::string date;
    s.readText(8, "TorqueLastCalibrationDate", date);
    TorqueLastCalibrationDate.setFromDateString(date);
    s.readDouble(9, "rTorqueCurrentFactor", rTorqueCurrentFactor);
    s.readUInt32(10, "uiPartialToolCounter", uiPartialToolCounter);
    s.readUInt32(11, "uiTotalToolCounter", uiTotalToolCounter);
    s.readBool(12, "bToolMaintenanceAlarm", bToolMaintenanceAlarm);
    s.readText(13, "sSerialNumberSecondSensor", sSerialNumberSecondSensor);
    s.readBool(14, "bIsSecondSensorPresent", bIsSecondSensorPresent);
    s.readUInt16(15, "usApplicationBuild", usApplicationBuild);
    s.readUInt16(16, "usApplicationRevision", usApplicationRevision);
    s.readUInt16(17, "usApplicationVersion", usApplicationVersion);
}

bool SpindleParams::operator==(const SpindleParams& o) const
{
    return iSpindleID == o.iSpindleID && rToolMaximumTorque == o.rToolMaximumTorque && sModel == o.sModel &&
           sCableSerialNumber == o.sCableSerialNumber && sCableUserComment == o.sCableUserComment &&
           sSerialNumber == o.sSerialNumber && sUserComment == o.sUserComment &&
           TorqueLastCalibrationDate.format(1) == o.TorqueLastCalibrationDate.format(1) &&
           rTorqueCurrentFactor == o.rTorqueCurrentFactor && uiPartialToolCounter == o.uiPartialToolCounter &&
           uiTotalToolCounter == o.uiTotalToolCounter && bToolMaintenanceAlarm == o.bToolMaintenanceAlarm &&
           sSerialNumberSecondSensor == o.sSerialNumberSecondSensor &&
           bIsSecondSensorPresent == o.bIsSecondSensorPresent && usApplicationBuild == o.usApplicationBuild &&
           usApplicationRevision == o.usApplicationRevision && usApplicationVersion == o.usApplicationVersion;
}

void SpindleParams::updateFromToolParam(const ToolParameters& tool)
{
    rToolMaximumTorque = tool.getItsToolCharacteristics()->getRToolMaximumTorque();
    rTorqueCurrentFactor = tool.getItsTorqueConfiguration()->getRTorqueCurrentFactor();
    TorqueLastCalibrationDate = tool.getItsEmbeddedTorqueTransducer(0)->getTorqueLastCalibrationDate();
    sSerialNumberSecondSensor.clear();
    const ToolIdentification* identity = tool.getItsToolIdentification();
    sModel = identity->getSModel();
    sUserComment = identity->getSUserComment();
    sSerialNumber = identity->getSSerialNumber();
    usApplicationBuild = identity->getUsApplicationBuild();
    usApplicationRevision = identity->getUsApplicationRevision();
    usApplicationVersion = identity->getUsApplicationVersion();
    ToolParameters additional;
    bIsSecondSensorPresent = tool.getAdditionalSensorParameters(additional);
    if (bIsSecondSensorPresent)
        sSerialNumberSecondSensor = additional.getItsToolIdentification()->getSSerialNumber();
}

void TightUnitParams::reset()
{
    sControllerSerialNumber.clear();
    sTightUnitComment.clear();
    sTightUnitName.clear();
}

void TightUnitParams::serializeAttributes(Serializer& s)
{
    s.writeText(1, "sControllerSerialNumber", sControllerSerialNumber);
    s.writeText(2, "sTightUnitComment", sTightUnitComment);
    s.writeText(3, "sTightUnitName", sTightUnitName);
}

void TightUnitParams::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sControllerSerialNumber", sControllerSerialNumber);
    s.readText(2, "sTightUnitComment", sTightUnitComment);
    s.readText(3, "sTightUnitName", sTightUnitName);
}

bool TightUnitParams::operator==(const TightUnitParams& o) const
{
    return sControllerSerialNumber == o.sControllerSerialNumber && sTightUnitComment == o.sTightUnitComment &&
           sTightUnitName == o.sTightUnitName;
}

void LedState::reset()
{
    iSpindleID = 0;
    bGreenLedState = false;
    bRedLedState = false;
    bYellowLedState = false;
}

void LedState::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "iSpindleID", static_cast<std::uint32_t>(iSpindleID));
    s.writeBool(2, "bGreenLedState", bGreenLedState);
    s.writeBool(3, "bRedLedState", bRedLedState);
    s.writeBool(4, "bYellowLedState", bYellowLedState);
}

void LedState::unserializeAttributes(Serializer& s)
{
    std::uint32_t spindle = 0;
    if (s.readUInt32(1, "iSpindleID", spindle))
        iSpindleID = static_cast<std::int32_t>(spindle);
    s.readBool(2, "bGreenLedState", bGreenLedState);
    s.readBool(3, "bRedLedState", bRedLedState);
    s.readBool(4, "bYellowLedState", bYellowLedState);
}

bool LedState::operator==(const LedState& o) const
{
    return iSpindleID == o.iSpindleID && bGreenLedState == o.bGreenLedState &&
           bRedLedState == o.bRedLedState && bYellowLedState == o.bYellowLedState;
}
