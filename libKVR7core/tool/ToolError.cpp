/*
 * Compares, queries, encodes, prints and serializes the fault flags of a tool. The first six
 * functions expand the OVIK_TOOL_ERRORS table with a local macro, one statement per flag, so a new
 * table row reaches them without an edit here. The two serialization functions are written out by
 * hand, and a new flag has to be added to both. The four offset and span values are not in the
 * table, so the functions that use them name them directly.
 */
#include "ToolError.h"

#include "Serializer.h"

// Flags are compared in table order and the first difference ends the comparison. The four values
// count even when their failure flags are clear: iToolOffsetValue 5 against 0 makes two otherwise
// equal objects differ.
bool ToolError::operator==(const ToolError& o) const
{
#define OVIK_TOOL_ERROR_EQUAL(index, key, cap, bit, reportable, operating, text)                             \
    if (key != o.key)                                                                                        \
        return false;
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_EQUAL)
#undef OVIK_TOOL_ERROR_EQUAL
    return iAdditionalSensorOffsetValue == o.iAdditionalSensorOffsetValue &&
           iAdditionalSensorSpanValue == o.iAdditionalSensorSpanValue &&
           iToolOffsetValue == o.iToolOffsetValue && iToolSpanValue == o.iToolSpanValue;
}

// Returns at the first set flag. An object with only iToolOffsetValue 5 answers false here,
// although getErrorBits is then not 0.
bool ToolError::isAnyErrorSet() const
{
#define OVIK_TOOL_ERROR_ANY(index, key, cap, bit, reportable, operating, text)                               \
    if (key)                                                                                                 \
        return true;
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_ANY)
#undef OVIK_TOOL_ERROR_ANY
    return false;
}

bool ToolError::isReportableErrorSet() const
{
// The reportable column is a literal 0 or 1, so a row with 0 never returns true: bToolOverSpeed
// alone gives false here but true in isOperatingErrorSet.
#define OVIK_TOOL_ERROR_REPORTABLE(index, key, cap, bit, reportable, operating, text)                        \
    if (key && reportable)                                                                                   \
        return true;
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_REPORTABLE)
#undef OVIK_TOOL_ERROR_REPORTABLE
    return false;
}

bool ToolError::isOperatingErrorSet() const
{
// The operating column is independent of the reportable one: bToolCommunicationError alone gives
// false here and true in isReportableErrorSet, while bToolNotCalibrated alone gives false in both.
#define OVIK_TOOL_ERROR_OPERATING(index, key, cap, bit, reportable, operating, text)                         \
    if (key && operating)                                                                                    \
        return true;
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_OPERATING)
#undef OVIK_TOOL_ERROR_OPERATING
    return false;
}

// The table rows use bits 0 to 15 and 20 to 22, each once, which leaves 16 to 19 for the values; a
// new row needs a bit outside all of these. Example: bToolAngleDefault (bit 1), bToolOverSpeed
// (bit 15) and iToolSpanValue -3 (bit 18) give 0x2 + 0x8000 + 0x40000 = 0x48002.
std::uint32_t ToolError::getErrorBits() const
{
    std::uint32_t bits = 0;
#define OVIK_TOOL_ERROR_BIT(index, key, cap, bit, reportable, operating, text)                               \
    if (key)                                                                                                 \
        bits |= 1u << (bit);
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_BIT)
#undef OVIK_TOOL_ERROR_BIT
    // A flag per value, never the value itself shifted: a negative offset
    // would be undefined and a large one would set the bits of other faults.
    if (iToolOffsetValue != 0)
        bits |= 1u << 16;
    if (iAdditionalSensorOffsetValue != 0)
        bits |= 1u << 17;
    if (iToolSpanValue != 0)
        bits |= 1u << 18;
    if (iAdditionalSensorSpanValue != 0)
        bits |= 1u << 19;
    return bits;
}

// Lines come in table order, not in index or bit order, and with no flag set the result is an
// empty string.
std::string ToolError::getErrorReport() const
{
    std::string report;
// Comparing addresses tells which member the current row stands for, so one macro body serves all
// rows and adds a value line for just four. The value is printed only under its set flag:
// bToolOffsetFailure with iToolOffsetValue -12 gives the flag text, then " Tool Offset value:
// -12".
#define OVIK_TOOL_ERROR_LINE(index, key, cap, bit, reportable, operating, text)                              \
    if (key)                                                                                                 \
    {                                                                                                        \
        report += std::string(text) + "\n";                                                                  \
        if (&key == &bAdditionalSensorOffsetFailure)                                                         \
            report += " Second sensor Offset value: " + std::to_string(iAdditionalSensorOffsetValue) + "\n"; \
        else if (&key == &bAdditionalSensorSpanFailure)                                                      \
            report += " Second sensor Span value: " + std::to_string(iAdditionalSensorSpanValue) + "\n";     \
        else if (&key == &bToolOffsetFailure)                                                                \
            report += " Tool Offset value: " + std::to_string(iToolOffsetValue) + "\n";                      \
        else if (&key == &bToolSpanFailure)                                                                  \
            report += " Tool Span value: " + std::to_string(iToolSpanValue) + "\n";                          \
    }
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_LINE)
#undef OVIK_TOOL_ERROR_LINE
    return report;
}

// The indexes of the flags equal the first column of the table, but that column is not used here,
// so both places must be kept in step. Indexes 14, 16, 18 and 20 belong to the values and are
// therefore missing from the table.
void ToolError::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bToolAccessoriesError", bToolAccessoriesError);
    s.writeBool(2, "bToolAngleDefault", bToolAngleDefault);
    s.writeBool(3, "bToolCommunicationError", bToolCommunicationError);
    s.writeBool(4, "bToolEepromVersionError", bToolEepromVersionError);
    s.writeBool(5, "bToolGroundPowerError", bToolGroundPowerError);
    s.writeBool(6, "bToolMotorDataInvalid", bToolMotorDataInvalid);
    s.writeBool(7, "bToolMotorTuneRequired", bToolMotorTuneRequired);
    s.writeBool(8, "bToolOverCurrentLed", bToolOverCurrentLed);
    s.writeBool(9, "bToolTemperatureHigh", bToolTemperatureHigh);
    s.writeBool(10, "bToolTorqueOutOfRange", bToolTorqueOutOfRange);
    s.writeBool(11, "bToolTorquePowerDefault", bToolTorquePowerDefault);
    s.writeBool(12, "bToolOverSpeed", bToolOverSpeed);
    // Index 23 stands between 12 and 13 in both functions; the order of calls, not the number,
    // decides the place.
    s.writeBool(23, "bToolTorqueOverload", bToolTorqueOverload);
    s.writeBool(13, "bToolOffsetFailure", bToolOffsetFailure);
    s.writeInt32(14, "iToolOffsetValue", iToolOffsetValue);
    s.writeBool(15, "bToolSpanFailure", bToolSpanFailure);
    s.writeInt32(16, "iToolSpanValue", iToolSpanValue);
    s.writeBool(17, "bAdditionalSensorOffsetFailure", bAdditionalSensorOffsetFailure);
    s.writeInt32(18, "iAdditionalSensorOffsetValue", iAdditionalSensorOffsetValue);
    s.writeBool(19, "bAdditionalSensorSpanFailure", bAdditionalSensorSpanFailure);
    s.writeInt32(20, "iAdditionalSensorSpanValue", iAdditionalSensorSpanValue);
    s.writeBool(21, "bRedundancyError", bRedundancyError);
    s.writeBool(22, "bToolNotCalibrated", bToolNotCalibrated);
}

// Mirrors serializeAttributes call by call, with the same index, key, type and order; change the
// two together.
void ToolError::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bToolAccessoriesError", bToolAccessoriesError);
    s.readBool(2, "bToolAngleDefault", bToolAngleDefault);
    s.readBool(3, "bToolCommunicationError", bToolCommunicationError);
    s.readBool(4, "bToolEepromVersionError", bToolEepromVersionError);
    s.readBool(5, "bToolGroundPowerError", bToolGroundPowerError);
    s.readBool(6, "bToolMotorDataInvalid", bToolMotorDataInvalid);
    s.readBool(7, "bToolMotorTuneRequired", bToolMotorTuneRequired);
    s.readBool(8, "bToolOverCurrentLed", bToolOverCurrentLed);
    s.readBool(9, "bToolTemperatureHigh", bToolTemperatureHigh);
    s.readBool(10, "bToolTorqueOutOfRange", bToolTorqueOutOfRange);
    s.readBool(11, "bToolTorquePowerDefault", bToolTorquePowerDefault);
    s.readBool(12, "bToolOverSpeed", bToolOverSpeed);
    s.readBool(23, "bToolTorqueOverload", bToolTorqueOverload);
    s.readBool(13, "bToolOffsetFailure", bToolOffsetFailure);
    s.readInt32(14, "iToolOffsetValue", iToolOffsetValue);
    s.readBool(15, "bToolSpanFailure", bToolSpanFailure);
    s.readInt32(16, "iToolSpanValue", iToolSpanValue);
    s.readBool(17, "bAdditionalSensorOffsetFailure", bAdditionalSensorOffsetFailure);
    s.readInt32(18, "iAdditionalSensorOffsetValue", iAdditionalSensorOffsetValue);
    s.readBool(19, "bAdditionalSensorSpanFailure", bAdditionalSensorSpanFailure);
    s.readInt32(20, "iAdditionalSensorSpanValue", iAdditionalSensorSpanValue);
    s.readBool(21, "bRedundancyError", bRedundancyError);
    s.readBool(22, "bToolNotCalibrated", bToolNotCalibrated);
}
