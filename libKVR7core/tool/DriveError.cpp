/*
 * Generates the work on the drive fault flags from the OVIK_DRIVE_ERRORS list. Each method defines
 * a small macro for one row, expands the list with it and undefines it again, so a row added to
 * the list reaches all of them.
 */
#include "DriveError.h"

#include "Serializer.h"

bool DriveError::operator==(const DriveError& o) const
{
#define OVIK_DRIVE_EQUAL(index, key, cap, reportable)                                                        \
    if (key != o.key)                                                                                        \
        return false;
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_EQUAL)
#undef OVIK_DRIVE_EQUAL
    return true;
}

bool DriveError::isAnyErrorSet() const
{
#define OVIK_DRIVE_ANY(index, key, cap, reportable)                                                          \
    if (key)                                                                                                 \
        return true;
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_ANY)
#undef OVIK_DRIVE_ANY
    return false;
}

bool DriveError::isReportableErrorSet(bool ignoreDriveEnableOff) const
{
// Code 1 always counts, code 0 never does, and code 2 depends on the argument: with only
// bHrteDriveEnableOff set, the result is false when it is ignored and true otherwise.
#define OVIK_DRIVE_REPORTABLE(index, key, cap, reportable)                                                   \
    if (key && (reportable == 1 || (reportable == 2 && !ignoreDriveEnableOff)))                              \
        return true;
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_REPORTABLE)
#undef OVIK_DRIVE_REPORTABLE
    return false;
}

std::uint32_t DriveError::getErrorBits() const
{
    std::uint32_t bits = 0;
    // The mask moves on after each row, set or not, so a bit depends on the row's place and not on
    // its index.
    std::uint32_t bit = 1;
#define OVIK_DRIVE_BIT(index, key, cap, reportable)                                                          \
    if (key)                                                                                                 \
        bits |= bit;                                                                                         \
    bit <<= 1;
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_BIT)
#undef OVIK_DRIVE_BIT
    return bits;
}

void DriveError::serializeAttributes(Serializer& s)
{
// #key turns the field name into the stored key, so renaming a field changes the stored format.
#define OVIK_DRIVE_WRITE(index, key, cap, reportable) s.writeBool(index, #key, key);
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_WRITE)
#undef OVIK_DRIVE_WRITE
}

void DriveError::unserializeAttributes(Serializer& s)
{
#define OVIK_DRIVE_READ(index, key, cap, reportable) s.readBool(index, #key, key);
    OVIK_DRIVE_ERRORS(OVIK_DRIVE_READ)
#undef OVIK_DRIVE_READ
}
