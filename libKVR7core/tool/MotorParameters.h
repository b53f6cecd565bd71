#pragma once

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

#define OVIK_MOTOR_DOUBLE(name, cap)                                                                         \
    double get##cap() const { return name; }                                                                 \
    void set##cap(double v) { name = v; }
#define OVIK_MOTOR_U32(name, cap)                                                                            \
    std::uint32_t get##cap() const { return name; }                                                          \
    void set##cap(std::uint32_t v) { name = v; }
#define OVIK_MOTOR_U16(name, cap)                                                                            \
    std::uint16_t get##cap() const { return name; }                                                          \
    void set##cap(std::uint16_t v) { name = v; }
    OVIK_MOTOR_DOUBLE(angleSensorDelay, AngleSensorDelay)
    OVIK_MOTOR_DOUBLE(fRConst, FRConst)
    OVIK_MOTOR_DOUBLE(iDIGain, IDIGain)
    OVIK_MOTOR_DOUBLE(iDPGain, IDPGain)
    OVIK_MOTOR_DOUBLE(iQIGain, IQIGain)
    OVIK_MOTOR_DOUBLE(iQPGain, IQPGain)
    OVIK_MOTOR_DOUBLE(iQSetLimit, IQSetLimit)
    OVIK_MOTOR_DOUBLE(posControllerLimit, PosControllerLimit)
    OVIK_MOTOR_DOUBLE(posIGain, PosIGain)
    OVIK_MOTOR_DOUBLE(posPGain, PosPGain)
    OVIK_MOTOR_DOUBLE(psiM, PsiM)
    OVIK_MOTOR_DOUBLE(pulseAngularShift, PulseAngularShift)
    OVIK_MOTOR_DOUBLE(pulseBackwardPower, PulseBackwardPower)
    OVIK_MOTOR_U32(pulseForcedReverseDelay, PulseForcedReverseDelay)
    OVIK_MOTOR_U32(pulseFullSpeed, PulseFullSpeed)
    OVIK_MOTOR_U32(pulseFullSpeedLowVoltage, PulseFullSpeedLowVoltage)
    OVIK_MOTOR_U32(pulseModeCapable, PulseModeCapable)
    OVIK_MOTOR_U32(pulsePeriod, PulsePeriod)
    OVIK_MOTOR_DOUBLE(pulsePrevailingAngularShift, PulsePrevailingAngularShift)
    OVIK_MOTOR_DOUBLE(pulsePrevailingBackwardPower, PulsePrevailingBackwardPower)
    OVIK_MOTOR_DOUBLE(rConst, RConst)
    OVIK_MOTOR_U16(revision, Revision)
    OVIK_MOTOR_U16(revisionMinor, RevisionMinor)
    OVIK_MOTOR_DOUBLE(rotorInertia, RotorInertia)
    OVIK_MOTOR_DOUBLE(speedControllerLimit, SpeedControllerLimit)
    OVIK_MOTOR_DOUBLE(speedDGain, SpeedDGain)
    OVIK_MOTOR_DOUBLE(speedIGain, SpeedIGain)
    OVIK_MOTOR_DOUBLE(speedPGain, SpeedPGain)
    OVIK_MOTOR_DOUBLE(torqueControllerLimit, TorqueControllerLimit)
    OVIK_MOTOR_DOUBLE(torqueDGain, TorqueDGain)
    OVIK_MOTOR_DOUBLE(torqueIGain, TorqueIGain)
    OVIK_MOTOR_DOUBLE(torquePGain, TorquePGain)
    OVIK_MOTOR_DOUBLE(tuneCurrent, TuneCurrent)
    OVIK_MOTOR_DOUBLE(uDDecoup, UDDecoup)
    OVIK_MOTOR_DOUBLE(uDOutputLimit, UDOutputLimit)
    OVIK_MOTOR_DOUBLE(uQOutputLimit, UQOutputLimit)
#undef OVIK_MOTOR_DOUBLE
#undef OVIK_MOTOR_U32
#undef OVIK_MOTOR_U16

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
