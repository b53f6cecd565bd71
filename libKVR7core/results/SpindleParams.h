#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"

#include <cstdint>
#include <string>

class ToolParameters;

// The identity of the tool on one spindle when a result was made: model,
// serial numbers, comments, firmware, maximum torque, counters, alarm, last
// calibration date and second sensor.
class SpindleParams : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "SpindleParams"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { *this = SpindleParams(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Reals exactly, calibration dates by their day.
    bool operator==(const SpindleParams& other) const;
    bool operator!=(const SpindleParams& other) const { return !(*this == other); }

    // Torques, calibration date, identity and second sensor from the tool;
    // the spindle, cable texts, counters and alarm stay.
    void updateFromToolParam(const ToolParameters& toolParameters);

    TimeValue& getTorqueLastCalibrationDate() { return TorqueLastCalibrationDate; }
    void setTorqueLastCalibrationDate(const TimeValue& v) { TorqueLastCalibrationDate = v; }
    bool getBIsSecondSensorPresent() const { return bIsSecondSensorPresent; }
    std::string getSSerialNumberSecondSensor() const { return sSerialNumberSecondSensor; }

    OVIK_VALUE_ACCESSORS(std::int32_t, iSpindleID, ISpindleID)
    OVIK_VALUE_ACCESSORS(double, rToolMaximumTorque, RToolMaximumTorque)
    OVIK_TEXT_ACCESSORS(sModel, SModel)
    OVIK_TEXT_ACCESSORS(sCableSerialNumber, SCableSerialNumber)
    OVIK_TEXT_ACCESSORS(sCableUserComment, SCableUserComment)
    OVIK_TEXT_ACCESSORS(sSerialNumber, SSerialNumber)
    OVIK_TEXT_ACCESSORS(sUserComment, SUserComment)
    OVIK_VALUE_ACCESSORS(double, rTorqueCurrentFactor, RTorqueCurrentFactor)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPartialToolCounter, UiPartialToolCounter)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTotalToolCounter, UiTotalToolCounter)
    OVIK_VALUE_ACCESSORS(bool, bToolMaintenanceAlarm, BToolMaintenanceAlarm)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usApplicationBuild, UsApplicationBuild)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usApplicationRevision, UsApplicationRevision)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usApplicationVersion, UsApplicationVersion)

private:
    std::int32_t iSpindleID = 0;
    double rToolMaximumTorque = 0.0;
    std::string sModel;
    std::string sCableSerialNumber;
    std::string sCableUserComment;
    std::string sSerialNumber;
    std::string sUserComment;
    TimeValue TorqueLastCalibrationDate;
    double rTorqueCurrentFactor = 0.0;
    std::uint32_t uiPartialToolCounter = 0;
    std::uint32_t uiTotalToolCounter = 0;
    bool bToolMaintenanceAlarm = false;
    std::string sSerialNumberSecondSensor;
    bool bIsSecondSensorPresent = false;
    std::uint16_t usApplicationBuild = 0;
    std::uint16_t usApplicationRevision = 0;
    std::uint16_t usApplicationVersion = 0;
};

// The name, comment and controller serial number of the tightening unit.
class TightUnitParams : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "TightUnitParams"; }
    void resetAttributes() override { reset(); }
    virtual void reset();
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const TightUnitParams& other) const;
    bool operator!=(const TightUnitParams& other) const { return !(*this == other); }

    OVIK_TEXT_ACCESSORS(sControllerSerialNumber, SControllerSerialNumber)
    OVIK_TEXT_ACCESSORS(sTightUnitComment, STightUnitComment)
    OVIK_TEXT_ACCESSORS(sTightUnitName, STightUnitName)

private:
    std::string sControllerSerialNumber;
    std::string sTightUnitComment;
    std::string sTightUnitName;
};

// The LEDs of the tool on one spindle after a tightening. The fourth LED is
// neither written, read nor compared, and reset keeps it.
class LedState : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "LedState"; }
    void resetAttributes() override { reset(); }
    virtual void reset();
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const LedState& other) const;
    bool operator!=(const LedState& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(std::int32_t, iSpindleID, ISpindleID)
    OVIK_VALUE_ACCESSORS(bool, bGreenLedState, BGreenLedState)
    OVIK_VALUE_ACCESSORS(bool, bRedLedState, BRedLedState)
    OVIK_VALUE_ACCESSORS(bool, bYellowLedState, BYellowLedState)
    OVIK_VALUE_ACCESSORS(bool, bFourthLedState, BFourthLedState)

private:
    std::int32_t iSpindleID = 0;
    bool bGreenLedState = false;
    bool bRedLedState = false;
    bool bYellowLedState = false;
    bool bFourthLedState = false;
};
