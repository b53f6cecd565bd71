/*
 * Keeps the outcome of a production action on a tool: tuning corrections, calibration and
 * alignment values, error and stop source, and gyroscope calibration. Assignment, clear and
 * comparison work on everything except the gyroscope values, whereas writing and reading include
 * them. Writing and reading address each value by an index and a key, and these must agree between
 * the two methods. On reading, the status, action, error and stop source values are checked
 * instead of being taken over directly.
 */
#include "ToolProductionActionReport.h"

#include "EnumError.h"
#include "ResultEnumerations.h"
#include "Serializer.h"

#include <cstdio>
#include <vector>

namespace
{
// Both names tell the reading helpers and the error log where a bad value was met.
const char* const kFile = "ToolProductionActionReport";
const char* const kRead = "ToolProductionActionReport::unserializeAttributes";

std::string tableKey(int row, int column)
{
    // The longest key in use, aiTuneCorrTable[1][15], takes 22 characters and the terminating
    // zero, so it fits.
    char key[40];
    std::snprintf(key, sizeof key, "aiTuneCorrTable[%d][%d]", row, column);
    return key;
}

void readPair(Serializer& s, int index, const char* key, std::int32_t (&target)[2])
{
    std::vector<std::int32_t> values;
    if (!s.readInt32Array(index, key, values))
        return;
    // Tolerates arrays of any length. With a target of 1, 2, a stored array holding only 7 gives
    // 7, 2; values after the second are ignored, and an empty array changes nothing.
    for (std::size_t i = 0; i < values.size() && i < 2; ++i)
        target[i] = values[i];
}
} // namespace

// The one list of members that both assignment and clear rely on. A new member that is not added
// here is neither copied nor cleared. The three zero rates, the temperature and eGyroCalibStatus
// are left out, so the target keeps its own.
void ToolProductionActionReport::copyNonGyroscope(const ToolProductionActionReport& o)
{
    for (int i = 0; i < 32; ++i)
        aiTuneCorrTable[i] = o.aiTuneCorrTable[i];
    for (int i = 0; i < 2; ++i)
    {
        iShuntCalibrationOffset[i] = o.iShuntCalibrationOffset[i];
        iShuntCalibrationSpan[i] = o.iShuntCalibrationSpan[i];
    }
    iCommutationOffsetCos = o.iCommutationOffsetCos;
    iCommutationOffsetSin = o.iCommutationOffsetSin;
    iMotorAlignElectricalOffset = o.iMotorAlignElectricalOffset;
    iMotorAlignNbOfPoles = o.iMotorAlignNbOfPoles;
    iShuntCalibrationResult = o.iShuntCalibrationResult;
    iTuneCorrAngleDelay = o.iTuneCorrAngleDelay;
    tActionId = o.tActionId;
    tEnumError = o.tEnumError;
    tEnumStopSource = o.tEnumStopSource;
}

ToolProductionActionReport& ToolProductionActionReport::operator=(const ToolProductionActionReport& other)
{
    // The gyroscope values of the target survive an assignment; code that needs them too has to
    // copy them separately.
    if (this != &other)
        copyNonGyroscope(other);
    return *this;
}

void ToolProductionActionReport::clear()
{
    // Copies from a freshly constructed report, so the cleared values are whatever the default
    // constructor sets, with no second list of defaults to maintain. The gyroscope values stay.
    copyNonGyroscope(ToolProductionActionReport());
}

bool ToolProductionActionReport::operator==(const ToolProductionActionReport& o) const
{
    // Two reports that differ only in their gyroscope values compare equal, in line with what
    // assignment copies. A copy made by operator= thus equals its source even if those values
    // differ.
    if (iCommutationOffsetCos != o.iCommutationOffsetCos ||
        iCommutationOffsetSin != o.iCommutationOffsetSin ||
        iMotorAlignElectricalOffset != o.iMotorAlignElectricalOffset ||
        iMotorAlignNbOfPoles != o.iMotorAlignNbOfPoles ||
        iShuntCalibrationResult != o.iShuntCalibrationResult ||
        iTuneCorrAngleDelay != o.iTuneCorrAngleDelay || tActionId != o.tActionId ||
        tEnumError != o.tEnumError || tEnumStopSource != o.tEnumStopSource)
        return false;
    for (int i = 0; i < 32; ++i)
        if (aiTuneCorrTable[i] != o.aiTuneCorrTable[i])
            return false;
    for (int i = 0; i < 2; ++i)
        if (iShuntCalibrationOffset[i] != o.iShuntCalibrationOffset[i])
            return false;
    for (int i = 0; i < 2; ++i)
        if (iShuntCalibrationSpan[i] != o.iShuntCalibrationSpan[i])
            return false;
    return true;
}

void ToolProductionActionReport::serializeAttributes(Serializer& s)
{
    // The flat table of 32 entries is stored as 2 rows of 16. Row 1, column 3 is entry 19, with
    // index 1019 and key aiTuneCorrTable[1][3]. The table takes the indexes 1000 to 1031, clear of
    // 2 to 17 used below.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 16; ++column)
            s.writeInt32(1000 + 16 * row + column, tableKey(row, column), aiTuneCorrTable[16 * row + column]);
    s.writeInt32(2, "iCommutationOffsetCos", iCommutationOffsetCos);
    s.writeInt32(3, "iCommutationOffsetSin", iCommutationOffsetSin);
    s.writeInt32(4, "iMotorAlignElectricalOffset", iMotorAlignElectricalOffset);
    s.writeInt32(5, "iMotorAlignNbOfPoles", iMotorAlignNbOfPoles);
    s.writeInt32Array(6, "iShuntCalibrationOffset", {iShuntCalibrationOffset[0], iShuntCalibrationOffset[1]});
    s.writeInt32(7, "iShuntCalibrationResult", iShuntCalibrationResult);
    s.writeInt32Array(8, "iShuntCalibrationSpan", {iShuntCalibrationSpan[0], iShuntCalibrationSpan[1]});
    s.writeInt32(9, "iTuneCorrAngleDelay", iTuneCorrAngleDelay);
    s.writeInt32(10, "tActionId", tActionId);
    s.writeInt32(11, "tEnumError", tEnumError);
    s.writeInt32(12, "tEnumStopSource", tEnumStopSource);
    s.writeInt32(13, "iGyroCalibZeroRateX", iGyroCalibZeroRateX);
    s.writeInt32(14, "iGyroCalibZeroRateY", iGyroCalibZeroRateY);
    s.writeInt32(15, "iGyroCalibZeroRateZ", iGyroCalibZeroRateZ);
    s.writeInt32(16, "iGyroCalibTemperature", iGyroCalibTemperature);
    s.writeInt32(17, "eGyroCalibStatus", eGyroCalibStatus);
}

void ToolProductionActionReport::unserializeAttributes(Serializer& s)
{
    // Must use the same index and key arithmetic as serializeAttributes, or entries would land in
    // the wrong cell or not be found.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 16; ++column)
            s.readInt32(1000 + 16 * row + column, tableKey(row, column), aiTuneCorrTable[16 * row + column]);
    s.readInt32(2, "iCommutationOffsetCos", iCommutationOffsetCos);
    s.readInt32(3, "iCommutationOffsetSin", iCommutationOffsetSin);
    s.readInt32(4, "iMotorAlignElectricalOffset", iMotorAlignElectricalOffset);
    s.readInt32(5, "iMotorAlignNbOfPoles", iMotorAlignNbOfPoles);
    // Goes through readPair because the stored array may have a length other than two, while the
    // member is a fixed array.
    readPair(s, 6, "iShuntCalibrationOffset", iShuntCalibrationOffset);
    s.readInt32(7, "iShuntCalibrationResult", iShuntCalibrationResult);
    readPair(s, 8, "iShuntCalibrationSpan", iShuntCalibrationSpan);
    s.readInt32(9, "iTuneCorrAngleDelay", iTuneCorrAngleDelay);
    s.readInt32(13, "iGyroCalibZeroRateX", iGyroCalibZeroRateX);
    s.readInt32(14, "iGyroCalibZeroRateY", iGyroCalibZeroRateY);
    s.readInt32(15, "iGyroCalibZeroRateZ", iGyroCalibZeroRateZ);
    s.readInt32(16, "iGyroCalibTemperature", iGyroCalibTemperature);
    // The bounds -1 and 4 and the default GYRO_CALIB_IDLE belong to this enumeration; a new
    // enumerator outside them needs the bounds changed here as well. The same holds for the two
    // other calls of this helper.
    readEnumeration16(*this, kFile, kRead, s, 17, "eGyroCalibStatus", -1, 4, GYRO_CALIB_IDLE,
                      "GYRO_CALIB_IDLE", eGyroCalibStatus);
    readEnumeration16(*this, kFile, kRead, s, 10, "tActionId", -1, 8, PRODUCTION_ACTION_UNKNOW,
                      "PRODUCTION_ACTION_UNKNOW", tActionId);
    // The raw value goes into a local first, so tEnumError never holds a number that
    // isEnumErrorFlagSet has not accepted.
    std::int32_t error = 0;
    s.readInt32(11, "tEnumError", error);
    // Several error flags at once come back as they were written: reading
    // them as "no error" would turn a failed action into a good one.
    if (isEnumErrorFlagSet(error))
        tEnumError = error;
    else
    {
        // A value that is not accepted is replaced by Enum_ERROR_NO, and the log entry is then the
        // only trace that something else was read.
        tEnumError = Enum_ERROR_NO;
        logReadingError(*this, kFile, kRead, "tEnumError", "Enum_ERROR_NO");
    }
    readEnumeration16(*this, kFile, kRead, s, 12, "tEnumStopSource", -2, 37, Enum_STOP_SOURCE_NO,
                      "Enum_STOP_SOURCE_NO", tEnumStopSource);
}
