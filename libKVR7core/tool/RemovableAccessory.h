/*
 * Declares the record of a removable accessory, which plugs into serialization by overriding the
 * attribute methods of Serializable. The setters store what they get without a check, while the
 * reading side validates the rotation direction. The GUID and the dates are also handed out as
 * mutable references, so they can change without a setter call. RemovableAccessoryForBT builds on
 * this through the public accessors, since the fields are private.
 */
#pragma once

#include "Serializable.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <string>

// A removable output accessory of a tool: its coefficients, gear ratio,
// rotation, re-indexing limits, number, description and dates.
class RemovableAccessory : public Serializable
{
public:
    // Generates a GUID, so a default-constructed record is already identifiable.
    RemovableAccessory();
    // Copies the GUID too; two copies therefore share one identity.
    RemovableAccessory(const RemovableAccessory& other);
    RemovableAccessory& operator=(const RemovableAccessory& other);
    ~RemovableAccessory() override = default;

    std::string getClassName() const override { return "RemovableAccessory"; }
    // Leaves the record without a GUID, because clear empties it.
    void resetAttributes() override { clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void writeDescription(std::string& text) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Back to the defaults with a cleared GUID; tLastChangeDate is kept.
    void clear();

    // False for null; the coefficients within 1e-10, the rest exactly.
    bool operator==(const RemovableAccessory* other) const;
    // Negates operator==, so it is true for null.
    bool operator!=(const RemovableAccessory* other) const { return !(*this == other); }
    // Same GUID, inverter and exactly the same efficiency, ratio and input torque.
    bool isEquivalent(const RemovableAccessory& other) const;

    // uiID + 1, the number a tool counts.
    std::uint32_t getToolAccessoryNumber() const { return uiID + 1; }
    // 32 hexadecimal digits, empty for a cleared GUID.
    std::string getSGUID() const { return sGUID.getHexString(); }

    std::string dump() const;

    bool getBInverter() const { return bInverter; }
    void setBInverter(bool v) { bInverter = v; }
    double getRCalibrationValueCoeff() const { return rCalibrationValueCoeff; }
    void setRCalibrationValueCoeff(double v) { rCalibrationValueCoeff = v; }
    double getREfficiencyCoeff() const { return rEfficiencyCoeff; }
    void setREfficiencyCoeff(double v) { rEfficiencyCoeff = v; }
    double getRGearRatio() const { return rGearRatio; }
    void setRGearRatio(double v) { rGearRatio = v; }
    double getRMaxInputTorque() const { return rMaxInputTorque; }
    void setRMaxInputTorque(double v) { rMaxInputTorque = v; }
    double getRTorqueCurrentFactorCoeff() const { return rTorqueCurrentFactorCoeff; }
    void setRTorqueCurrentFactorCoeff(double v) { rTorqueCurrentFactorCoeff = v; }
    // Lets a caller clear or replace the GUID in place, as RemovableAccessoryForBT does.
    UniqueIdentifier& getUniqueIdentifier() { return sGUID; }
    const UniqueIdentifier& getUniqueIdentifier() const { return sGUID; }
    std::int32_t getTRotationDirection() const { return tRotationDirection; }
    // Stores the value unchecked, unlike unserializeAttributes, which replaces a refused direction
    // by 1.
    void setTRotationDirection(std::int32_t v) { tRotationDirection = v; }
    double getRReindexMaxSpeed() const { return rReindexMaxSpeed; }
    void setRReindexMaxSpeed(double v) { rReindexMaxSpeed = v; }
    std::int32_t getUiReindexMaxTorque() const { return uiReindexMaxTorque; }
    void setUiReindexMaxTorque(std::int32_t v) { uiReindexMaxTorque = v; }
    std::uint32_t getUiID() const { return uiID; }
    void setUiID(std::uint32_t v) { uiID = v; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& v) { sDescription = v; }
    // Refers to the held date, so a change through it alters the record; the reference must not
    // outlive the accessory.
    TimeValue& getACalibrationDate() { return aCalibrationDate; }
    const TimeValue& getACalibrationDate() const { return aCalibrationDate; }
    bool getBIsTubeNutAccessory() const { return bIsTubeNutAccessory; }
    void setBIsTubeNutAccessory(bool v) { bIsTubeNutAccessory = v; }
    TimeValue& getTLastChangeDate() { return tLastChangeDate; }
    const TimeValue& getTLastChangeDate() const { return tLastChangeDate; }
    void setTLastChangeDate(const TimeValue& v) { tLastChangeDate = v; }
    bool getBPsetCoefficient() const { return bPsetCoefficient; }
    void setBPsetCoefficient(bool v) { bPsetCoefficient = v; }

private:
    bool bInverter = false;
    // The coefficients and the gear ratio start at 1.0, the neutral factor; clear restores the
    // same values, so both places must agree.
    double rCalibrationValueCoeff = 1.0;
    double rEfficiencyCoeff = 1.0;
    double rGearRatio = 1.0;
    double rMaxInputTorque = 0.0;
    double rTorqueCurrentFactorCoeff = 1.0;
    UniqueIdentifier sGUID;
    // The default is also what reading falls back to; its log message calls it
    // Enum_ROTATION_DIR_COUNTER_CLOCKWISE.
    std::int32_t tRotationDirection = 1;
    double rReindexMaxSpeed = 60.0;
    // Signed in spite of its prefix, and serialized as a signed 32-bit value.
    std::int32_t uiReindexMaxTorque = 20;
    // Counts from 0: the first accessory has 0 here and 1 from getToolAccessoryNumber.
    std::uint32_t uiID = 0;
    std::string sDescription;
    TimeValue aCalibrationDate;
    bool bIsTubeNutAccessory = false;
    TimeValue tLastChangeDate;
    bool bPsetCoefficient = false;
};
