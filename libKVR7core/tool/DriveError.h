/*
 * Describes the drive faults once, in a table of rows, and builds the class from it: the fields
 * and accessors here, and the comparing, storing and bit packing in the methods. The index of a
 * row is its number in storage, while its place in the table decides its bit, so the two are
 * independent. Adding a row at the end leaves existing bits alone; inserting one in the middle
 * shifts the bits of the rows after it. The 29 rows fit in the 32-bit result, with room for three
 * more.
 */
#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The 29 faults of a tool's motor drive, in bit order of getErrorBits:
// (index, key, name, reportable: 0 no, 1 yes, 2 only when not ignored).
#define OVIK_DRIVE_ERRORS(X)                                                                                 \
    X(1, bHrteAngleTransducerError, BHrteAngleTransducerError, 0)                                            \
    X(27, bHrteCapaPreloadNok, BHrteCapaPreloadNok, 1)                                                       \
    X(2, bHrteCurrentCalibrationFailed, BHrteCurrentCalibrationFailed, 0)                                    \
    X(3, bHrteCurrentHigh, BHrteCurrentHigh, 0)                                                              \
    X(4, bHrteDriveEnableOff, BHrteDriveEnableOff, 2)                                                        \
    X(26, bHrteEmergencyStop, BHrteEmergencyStop, 1)                                                         \
    X(5, bHrteGateVoltageLow, BHrteGateVoltageLow, 1)                                                        \
    X(6, bHrteHardwareChannelFailure, BHrteHardwareChannelFailure, 0)                                        \
    X(7, bHrteHardwareTrip, BHrteHardwareTrip, 0)                                                            \
    X(8, bHrteHeartBeatTimeoutLinux, BHrteHeartBeatTimeoutLinux, 1)                                          \
    X(9, bHrteHeatsinkTempHigh, BHrteHeatsinkTempHigh, 1)                                                    \
    X(28, bHrteIgbtPowerNok, BHrteIgbtPowerNok, 1)                                                           \
    X(10, bHrteInitFailure, BHrteInitFailure, 1)                                                             \
    X(11, bHrteJunctionTempHigh, BHrteJunctionTempHigh, 1)                                                   \
    X(12, bHrteMissingRTPDataAngle, BHrteMissingRTPDataAngle, 0)                                             \
    X(13, bHrteMissingRTPDataTorque, BHrteMissingRTPDataTorque, 0)                                           \
    X(14, bHrteMotorChokeTempHigh, BHrteMotorChokeTempHigh, 1)                                               \
    X(15, bHrteMotorStalled, BHrteMotorStalled, 1)                                                           \
    X(16, bHrteNullPointerAccess, BHrteNullPointerAccess, 1)                                                 \
    X(17, bHrtePwmWatchdog, BHrtePwmWatchdog, 0)                                                             \
    X(18, bHrteRemoteStartError, BHrteRemoteStartError, 0)                                                   \
    X(19, bHrteTighteningEndTimeTooLong, BHrteTighteningEndTimeTooLong, 1)                                   \
    X(20, bHrteToolTempHigh, BHrteToolTempHigh, 1)                                                           \
    X(21, bHrteTorqueTransducerError, BHrteTorqueTransducerError, 0)                                         \
    X(22, bHrteTriggerReleasedToAbortTimeTooLong, BHrteTriggerReleasedToAbortTimeTooLong, 1)                 \
    X(29, bHrteUDC2High, BHrteUDC2High, 1)                                                                   \
    X(23, bHrteUDCHigh, BHrteUDCHigh, 1)                                                                     \
    X(24, bHrteUDCLow, BHrteUDCLow, 1)                                                                       \
    X(25, bHrteUnexpectedCondition, BHrteUnexpectedCondition, 1)

// The faults of a tool's motor drive ("DriveDefault"). Held by value by TPMStatus.
class DriveError : public SerializableCompatiblePersistentItem
{
public:
    DriveError() = default;
    // Copies by default construction followed by assignment, so both ways of copying share one
    // operator and take over all the flags.
    DriveError(const DriveError& other) : DriveError() { *this = other; }
    DriveError& operator=(const DriveError& other) = default;

    // Differs from the C++ class name; code that looks the class up by name must expect this text.
    std::string getClassName() const override { return "DriveDefault"; }
    void resetAttributes() override { clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Assigns a new object, so flags added to the table are cleared without a change here.
    void clear() { *this = DriveError(); }
    bool operator==(const DriveError& other) const;
    bool operator!=(const DriveError& other) const { return !(*this == other); }

    // Counts the faults with code 0 as well, so it can be true while isReportableErrorSet is
    // false, for example with only bHrteCurrentHigh set.
    bool isAnyErrorSet() const;
    // A fault the result reports; the drive-enable fault only when not ignored.
    bool isReportableErrorSet(bool ignoreDriveEnableOff) const;
    // Bit 0 is the first row. bHrteCapaPreloadNok is second, so it gives 2 although its index is
    // 27, and bHrteDriveEnableOff is fifth and gives 16. The last row, bHrteUnexpectedCondition,
    // has bit 28.
    std::uint32_t getErrorBits() const;

// Uses the third column as the name part for the accessors, which is why a row carries the key a
// second time with a capital first letter.
#define OVIK_DRIVE_ACCESSORS(index, key, cap, reportable) OVIK_VALUE_ACCESSORS(bool, key, cap)
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_ACCESSORS)
#undef OVIK_DRIVE_ACCESSORS

private:
// Each row becomes one bool that starts as false, so a new object reports no fault.
#define OVIK_DRIVE_FIELD(index, key, cap, reportable) bool key = false;
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_FIELD)
#undef OVIK_DRIVE_FIELD
};
