#pragma once

#include "RecordAccessors.h"
#include "RhpBinary.h"
#include "SerializableCompatiblePersistentItem.h"

#include <array>
#include <cstdint>
#include <string>

// The gains and limits of a tool's position, speed, current and torque loops,
// its motor constants and its pulse-mode parameters. Every field is 0 after
// construction and after clear.
class MotorParameters : public SerializableCompatiblePersistentItem
{
public:
    // Size of the motor parameter block.
    static constexpr unsigned int kBlockSize = 108;

    std::string getClassName() const override { return "MotorParameters"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear();
    // All 37 fields exactly equal, the full speeds compared as getFullSpeed.
    bool operator==(const MotorParameters& other) const;
    bool operator!=(const MotorParameters& other) const { return !(*this == other); }

    // The stored full speed as the revision gives it; 0.0 (logged) for an
    // unknown revision.
    double getFullSpeed() const;
    void setFullSpeed(double v) { fullSpeed = v; }

    // The 108-byte block, least significant byte first, singles for doubles.
    void toBlock(RhpBinary& block) const;
    // The 28 fields of the block; the pulse-mode fields are left alone. A
    // block shorter than 108 bytes is refused (logged) and changes nothing.
    bool setFromBlock(const RhpBinary& block);

    std::string dump() const;

    OVIK_VALUE_ACCESSORS(double, angleSensorDelay, AngleSensorDelay)
    OVIK_VALUE_ACCESSORS(double, fRConst, FRConst)
    OVIK_VALUE_ACCESSORS(double, iDIGain, IDIGain)
    OVIK_VALUE_ACCESSORS(double, iDPGain, IDPGain)
    OVIK_VALUE_ACCESSORS(double, iQIGain, IQIGain)
    OVIK_VALUE_ACCESSORS(double, iQPGain, IQPGain)
    OVIK_VALUE_ACCESSORS(double, iQSetLimit, IQSetLimit)
    OVIK_VALUE_ACCESSORS(double, posControllerLimit, PosControllerLimit)
    OVIK_VALUE_ACCESSORS(double, posIGain, PosIGain)
    OVIK_VALUE_ACCESSORS(double, posPGain, PosPGain)
    OVIK_VALUE_ACCESSORS(double, psiM, PsiM)
    OVIK_VALUE_ACCESSORS(double, pulseAngularShift, PulseAngularShift)
    OVIK_VALUE_ACCESSORS(double, pulseBackwardPower, PulseBackwardPower)
    OVIK_VALUE_ACCESSORS(std::uint32_t, pulseForcedReverseDelay, PulseForcedReverseDelay)
    OVIK_VALUE_ACCESSORS(std::uint32_t, pulseFullSpeed, PulseFullSpeed)
    OVIK_VALUE_ACCESSORS(std::uint32_t, pulseFullSpeedLowVoltage, PulseFullSpeedLowVoltage)
    OVIK_VALUE_ACCESSORS(std::uint32_t, pulseModeCapable, PulseModeCapable)
    OVIK_VALUE_ACCESSORS(std::uint32_t, pulsePeriod, PulsePeriod)
    OVIK_VALUE_ACCESSORS(double, pulsePrevailingAngularShift, PulsePrevailingAngularShift)
    OVIK_VALUE_ACCESSORS(double, pulsePrevailingBackwardPower, PulsePrevailingBackwardPower)
    OVIK_VALUE_ACCESSORS(double, rConst, RConst)
    OVIK_VALUE_ACCESSORS(std::uint16_t, revision, Revision)
    OVIK_VALUE_ACCESSORS(std::uint16_t, revisionMinor, RevisionMinor)
    OVIK_VALUE_ACCESSORS(double, rotorInertia, RotorInertia)
    OVIK_VALUE_ACCESSORS(double, speedControllerLimit, SpeedControllerLimit)
    OVIK_VALUE_ACCESSORS(double, speedDGain, SpeedDGain)
    OVIK_VALUE_ACCESSORS(double, speedIGain, SpeedIGain)
    OVIK_VALUE_ACCESSORS(double, speedPGain, SpeedPGain)
    OVIK_VALUE_ACCESSORS(double, torqueControllerLimit, TorqueControllerLimit)
    OVIK_VALUE_ACCESSORS(double, torqueDGain, TorqueDGain)
    OVIK_VALUE_ACCESSORS(double, torqueIGain, TorqueIGain)
    OVIK_VALUE_ACCESSORS(double, torquePGain, TorquePGain)
    OVIK_VALUE_ACCESSORS(double, tuneCurrent, TuneCurrent)
    OVIK_VALUE_ACCESSORS(double, uDDecoup, UDDecoup)
    OVIK_VALUE_ACCESSORS(double, uDOutputLimit, UDOutputLimit)
    OVIK_VALUE_ACCESSORS(double, uQOutputLimit, UQOutputLimit)

private:
    // The 26 singles of the block, offsets 4 to 104.
    static constexpr unsigned int kBlockDoubles = 26;
    std::array<double*, kBlockDoubles> blockDoubles();

    double angleSensorDelay = 0.0;
    double fRConst = 0.0;
    double fullSpeed = 0.0;
    double iDIGain = 0.0;
    double iDPGain = 0.0;
    double iQIGain = 0.0;
    double iQPGain = 0.0;
    double iQSetLimit = 0.0;
    double posControllerLimit = 0.0;
    double posIGain = 0.0;
    double posPGain = 0.0;
    double psiM = 0.0;
    double pulseAngularShift = 0.0;
    double pulseBackwardPower = 0.0;
    std::uint32_t pulseForcedReverseDelay = 0;
    std::uint32_t pulseFullSpeed = 0;
    std::uint32_t pulseFullSpeedLowVoltage = 0;
    std::uint32_t pulseModeCapable = 0;
    std::uint32_t pulsePeriod = 0;
    double pulsePrevailingAngularShift = 0.0;
    double pulsePrevailingBackwardPower = 0.0;
    double rConst = 0.0;
    std::uint16_t revision = 0;
    std::uint16_t revisionMinor = 0;
    double rotorInertia = 0.0;
    double speedControllerLimit = 0.0;
    double speedDGain = 0.0;
    double speedIGain = 0.0;
    double speedPGain = 0.0;
    double torqueControllerLimit = 0.0;
    double torqueDGain = 0.0;
    double torqueIGain = 0.0;
    double torquePGain = 0.0;
    double tuneCurrent = 0.0;
    double uDDecoup = 0.0;
    double uDOutputLimit = 0.0;
    double uQOutputLimit = 0.0;
};
