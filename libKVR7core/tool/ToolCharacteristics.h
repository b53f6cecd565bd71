/*
 * Keeps a tool's ratings as plain fields behind getters and setters, with small family and type
 * tests and derived figures on top. Values come in through the serializer hooks, the capability
 * word, a motor parameter block or single setters, which store their argument unchecked. The
 * derived figures are recalculated from the current maximum speed and torque at each call, while a
 * stored pair with similar names has its own setters. A flag can outlive a change of family, which
 * is why the winch test looks at both.
 */
#pragma once

#include "BoundedCast.h"
#include "MotorParameters.h"
#include "MotorTuneParameters.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The capability record of a tool: torque and speed ratings, gear ratios,
// family, type and motor type, capability flags, acceleration limits, and the
// motor parameters and tuning. Held by value by ToolParameters; no lock, used
// on its owner's thread.
class ToolCharacteristics : public SerializableCompatiblePersistentItem
{
public:
    ToolCharacteristics();
    ~ToolCharacteristics() override = default;
    // Copies member by member, so the fields left out of serialization come along too; a copy made
    // through a document would lose them.
    ToolCharacteristics(const ToolCharacteristics& other) = default;
    ToolCharacteristics& operator=(const ToolCharacteristics& other) = default;

    std::string getClassName() const override { return "ToolCharacteristics"; }
    // Does nothing, so a reset through this hook leaves the fields as they are. clear() is the
    // call that restores them.
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    // Each role names a single object, so the index plays no part in the answer.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // The values a tool has before its parameters are read.
    void clear();

    // Only the motor tuning, the maximum speed and acceleration take part.
    bool operator==(const ToolCharacteristics& other) const;
    // Inherits the narrow view of operator==: two records that differ only in torque are not
    // different here.
    bool operator!=(const ToolCharacteristics& other) const { return !(*this == other); }

    // Family 7 is not included and has its own test, although it shares the flag layout of
    // families 3 to 7 in the capability word.
    bool isBatteryFamily() const { return tToolFamily == 4 || tToolFamily == 5 || tToolFamily == 6; }
    bool isKVR2Family() const { return tToolFamily == 2; }
    bool isFamily7() const { return tToolFamily == 7; }
    // Family 8 lies outside both flag groups of the capability word, so its word carries only
    // direction, type and family besides the fixed bits.
    bool isLumaspanFamily() const { return tToolFamily == 8; }
    // The flag alone is not enough, as it keeps its value when setTToolFamily() or a capability
    // word brings another family. With the flag set and family 4 the answer is false.
    bool isKVR2WithWinch() const { return isKVR2Family() && isToolKVR2WithWinch; }
    bool isToolType3() const { return tToolType == 3; }
    // Both ends count: 401 and 498 pass, 400 and 499 do not.
    bool isMotorTypeIn401To498() const { return tMotorType >= 401 && tMotorType <= 498; }

    // Family, type and capability flags packed in one word; bits 22 and 31 set.
    std::uint32_t getCapabilityWord() const;
    // Changes family, type, direction and the flags of the family found; ratings, limits and motor
    // data stay as they are.
    void setFromCapabilityWord(std::uint32_t word);

    // pulseFullSpeed x 1000000 / uiToolMaximumAccelerationPulse; 0.0 (logged)
    // without a pulse acceleration limit.
    double getPulseAcceleration() const;
    // False (logged, nothing changed) for a block shorter than the layout.
    bool setMotorParametersFromBlock(const RhpBinary& block)
    {
        // Only the main motor set is filled from a block; the 400V set is left alone.
        return itsMotorParameters.setFromBlock(block);
    }

    // Points into this record, so it is not null, must not be deleted and is usable only while the
    // record lives.
    MotorParameters* getItsMotorParameters() { return &itsMotorParameters; }
    const MotorParameters* getItsMotorParameters() const { return &itsMotorParameters; }
    MotorParameters* getItsMotorParameters400V() { return &itsMotorParameters400V; }
    const MotorParameters* getItsMotorParameters400V() const { return &itsMotorParameters400V; }
    // Tuning takes part in operator==, so a change made through this pointer can make two equal
    // records unequal.
    MotorTuneParameters* getItsMotorTuneParameters() { return &itsMotorTuneParameters; }
    const MotorTuneParameters* getItsMotorTuneParameters() const { return &itsMotorTuneParameters; }

    std::string dump() const;

    // A maximum speed of 688.8 gives about 100. The result follows rToolMaximumSpeed at every
    // call, unlike getVoskaFinalMaxSpeed().
    double computeVoskaFinalMaxSpeed() const { return rToolMaximumSpeed / 6.888; }
    // Takes 7.5 percent of the maximum torque: 40 gives 3.0.
    double computeVoskaRundownMaxTorque() const { return rToolMaximumTorque * 7.5 / 100; }

    bool getIsMotorAndOutputInSameDirection() const { return isMotorAndOutputInSameDirection; }
    void setIsMotorAndOutputInSameDirection(bool v) { isMotorAndOutputInSameDirection = v; }
    bool getIsPulseSupported() const { return isPulseSupported; }
    // Packed for families 3 to 7 only; in family 2 the same bit carries the winch flag.
    void setIsPulseSupported(bool v) { isPulseSupported = v; }
    bool getIsSoundSamplesNotSupported() const { return isSoundSamplesNotSupported; }
    void setIsSoundSamplesNotSupported(bool v) { isSoundSamplesNotSupported = v; }
    bool getIsToolKVR2NotSupported() const { return isToolKVR2NotSupported; }
    // Travels through the serializer but has no bit in the capability word.
    void setIsToolKVR2NotSupported(bool v) { isToolKVR2NotSupported = v; }
    bool getIsToolKVR2WithNewReverse() const { return isToolKVR2WithNewReverse; }
    void setIsToolKVR2WithNewReverse(bool v) { isToolKVR2WithNewReverse = v; }
    bool getIsToolKVR2WithWinch() const { return isToolKVR2WithWinch; }
    void setIsToolKVR2WithWinch(bool v) { isToolKVR2WithWinch = v; }
    bool getIsToolKVR2WithYellowLed() const { return isToolKVR2WithYellowLed; }
    void setIsToolKVR2WithYellowLed(bool v) { isToolKVR2WithYellowLed = v; }
    bool getIsToolDisplayNotSupported() const { return isToolDisplayNotSupported; }
    void setIsToolDisplayNotSupported(bool v) { isToolDisplayNotSupported = v; }
    double getRGearRatio() const { return rGearRatio; }
    void setRGearRatio(double v) { rGearRatio = v; }
    double getRGearRatioAfterOutput() const { return rGearRatioAfterOutput; }
    void setRGearRatioAfterOutput(double v) { rGearRatioAfterOutput = v; }
    double getRPulsePrevailingThreshold() const { return rPulsePrevailingThreshold; }
    void setRPulsePrevailingThreshold(double v) { rPulsePrevailingThreshold = v; }
    double getRSecondGearRatio() const { return rSecondGearRatio; }
    void setRSecondGearRatio(double v) { rSecondGearRatio = v; }
    double getRToolContinuousTorque() const { return rToolContinuousTorque; }
    void setRToolContinuousTorque(double v) { rToolContinuousTorque = v; }
    double getRToolContinuousTorqueLowVoltage() const { return rToolContinuousTorqueLowVoltage; }
    void setRToolContinuousTorqueLowVoltage(double v) { rToolContinuousTorqueLowVoltage = v; }
    double getRToolMaximumSpeed() const { return rToolMaximumSpeed; }
    // One write here moves several results: the 16-bit speed, computeVoskaFinalMaxSpeed() and
    // operator== all read this field.
    void setRToolMaximumSpeed(double v) { rToolMaximumSpeed = v; }
    double getRToolMaximumSpeedLowVoltage() const { return rToolMaximumSpeedLowVoltage; }
    void setRToolMaximumSpeedLowVoltage(double v) { rToolMaximumSpeedLowVoltage = v; }
    double getRToolMaximumTorque() const { return rToolMaximumTorque; }
    // Also changes computeVoskaRundownMaxTorque(), which the low-voltage torque does not enter.
    void setRToolMaximumTorque(double v) { rToolMaximumTorque = v; }
    double getRToolMaximumTorqueLowVoltage() const { return rToolMaximumTorqueLowVoltage; }
    void setRToolMaximumTorqueLowVoltage(double v) { rToolMaximumTorqueLowVoltage = v; }
    double getRToolMinimumTorque() const { return rToolMinimumTorque; }
    void setRToolMinimumTorque(double v) { rToolMinimumTorque = v; }
    double getRToolMinimumTorqueLowVoltage() const { return rToolMinimumTorqueLowVoltage; }
    void setRToolMinimumTorqueLowVoltage(double v) { rToolMinimumTorqueLowVoltage = v; }
    double getRToolNominalTorque() const { return rToolNominalTorque; }
    void setRToolNominalTorque(double v) { rToolNominalTorque = v; }
    double getRToolNominalTorqueLowVoltage() const { return rToolNominalTorqueLowVoltage; }
    void setRToolNominalTorqueLowVoltage(double v) { rToolNominalTorqueLowVoltage = v; }
    int getTMotorType() const { return tMotorType; }
    void setTMotorType(int v) { tMotorType = v; }
    int getTToolFamily() const { return tToolFamily; }
    // Leaves the flags alone, yet decides which of them getCapabilityWord() packs.
    void setTToolFamily(int v) { tToolFamily = v; }
    int getTToolType() const { return tToolType; }
    // Stored whole, but the capability word has six bits for it: a type of 70 comes back from the
    // word as 6.
    void setTToolType(int v) { tToolType = v; }
    std::uint32_t getUiToolMaximumAccelerationPulse() const { return uiToolMaximumAccelerationPulse; }
    // With zero, getPulseAcceleration() logs an error and returns 0.0.
    void setUiToolMaximumAccelerationPulse(std::uint32_t v) { uiToolMaximumAccelerationPulse = v; }
    std::uint32_t getUiToolMaximumAccelerationPulseLowVoltage() const
    {
        return uiToolMaximumAccelerationPulseLowVoltage;
    }
    void setUiToolMaximumAccelerationPulseLowVoltage(std::uint32_t v)
    {
        uiToolMaximumAccelerationPulseLowVoltage = v;
    }
    std::uint16_t getUsToolMaximumAcceleration() const { return usToolMaximumAcceleration; }
    void setUsToolMaximumAcceleration(std::uint16_t v) { usToolMaximumAcceleration = v; }
    std::uint16_t getUsToolMaximumAccelerationLowVoltage() const
    {
        return usToolMaximumAccelerationLowVoltage;
    }
    void setUsToolMaximumAccelerationLowVoltage(std::uint16_t v) { usToolMaximumAccelerationLowVoltage = v; }
    std::uint16_t getUsToolParameterRelease() const { return usToolParameterRelease; }
    void setUsToolParameterRelease(std::uint16_t v) { usToolParameterRelease = v; }

    // Computed from the maximum speed, never stored.
    std::uint16_t getUsToolMaximumSpeed() const { return boundedCast<std::uint16_t>(rToolMaximumSpeed); }

    // Lives in memory only: clear() and reading a document both set it to false.
    bool getIsToolWith16BitLimits() const { return bIsToolWith16BitLimits; }
    void setIsToolWith16BitLimits(bool v) { bIsToolWith16BitLimits = v; }
    // The values a merge of several tools leaves for a tool group.
    double getVoskaFinalMaxSpeed() const { return rStoredVoskaFinalMaxSpeed; }
    // Independent of the computed figure: setting it does not alter rToolMaximumSpeed, and a later
    // speed change does not alter it. clear() returns it to 0.0.
    void setVoskaFinalMaxSpeed(double v) { rStoredVoskaFinalMaxSpeed = v; }
    double getVoskaRundownMaxTorque() const { return rStoredVoskaRundownMaxTorque; }
    void setVoskaRundownMaxTorque(double v) { rStoredVoskaRundownMaxTorque = v; }

private:
    // True in a new object, false after clear().
    bool isMotorAndOutputInSameDirection = true;
    bool isPulseSupported = false;
    bool isSoundSamplesNotSupported = false;
    bool isToolKVR2NotSupported = false;
    bool isToolKVR2WithNewReverse = false;
    bool isToolKVR2WithWinch = false;
    bool isToolKVR2WithYellowLed = false;
    bool isToolDisplayNotSupported = false;
    // The three gear ratios start at 0.0 in a new object and at 1.0 after clear(), so set them or
    // call clear() before dividing by one.
    double rGearRatio = 0.0;
    double rGearRatioAfterOutput = 0.0;
    double rPulsePrevailingThreshold = 0.0;
    double rSecondGearRatio = 0.0;
    double rToolContinuousTorque = 0.0;
    double rToolContinuousTorqueLowVoltage = 0.0;
    // Full-precision source of the 16-bit speed; an old document's 16-bit speed is read into this
    // field as well.
    double rToolMaximumSpeed = 0.0;
    double rToolMaximumSpeedLowVoltage = 0.0;
    double rToolMaximumTorque = 0.0;
    double rToolMaximumTorqueLowVoltage = 0.0;
    double rToolMinimumTorque = 0.0;
    double rToolMinimumTorqueLowVoltage = 0.0;
    double rToolNominalTorque = 0.0;
    double rToolNominalTorqueLowVoltage = 0.0;
    std::int32_t tMotorType = 0;
    // Selects the flags that count in the capability word: 2 for winch, new reverse and yellow
    // LED, 3 to 7 for pulse, display and sound.
    std::int32_t tToolFamily = 0;
    std::int32_t tToolType = 1;
    // Wider than the 16-bit usToolMaximumAcceleration, and used as a divisor, so zero is treated
    // as no limit.
    std::uint32_t uiToolMaximumAccelerationPulse = 0;
    std::uint32_t uiToolMaximumAccelerationPulseLowVoltage = 0;
    std::uint16_t usToolMaximumAcceleration = 0;
    std::uint16_t usToolMaximumAccelerationLowVoltage = 0;
    std::uint16_t usToolParameterRelease = 0;

    // Not written nor read.
    bool bIsToolWith16BitLimits = false;
    double rStoredVoskaFinalMaxSpeed = 0.0;
    double rStoredVoskaRundownMaxTorque = 0.0;

    MotorParameters itsMotorParameters;
    // Shares its class with the main set; mixing up the two role names would load one set into the
    // other.
    MotorParameters itsMotorParameters400V;
    MotorTuneParameters itsMotorTuneParameters;
};
