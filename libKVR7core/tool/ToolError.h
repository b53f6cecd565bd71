#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The fault flags of a tool, in declared order:
// (index, key, name, bit of getErrorBits, reportable, operating, report text).
#define OVIK_TOOL_ERRORS(X)                                                                                  \
    X(17, bAdditionalSensorOffsetFailure, BAdditionalSensorOffsetFailure, 8, 0, 0,                           \
      " TOOL ADDITIONAL SENSOR OFFSET FAILURE ")                                                             \
    X(19, bAdditionalSensorSpanFailure, BAdditionalSensorSpanFailure, 11, 0, 0,                              \
      " TOOL ADDITIONAL SENSOR SPAN FAILURE ")                                                               \
    X(1, bToolAccessoriesError, BToolAccessoriesError, 0, 1, 1, " TOOL ACCESSORIES ERROR ")                  \
    X(2, bToolAngleDefault, BToolAngleDefault, 1, 1, 1, " TOOL ANGLE ERROR ")                                \
    X(3, bToolCommunicationError, BToolCommunicationError, 2, 1, 0, " TOOL COM ERROR ")                      \
    X(4, bToolEepromVersionError, BToolEepromVersionError, 3, 1, 0, " TOOL EEPROM VERSION ERROR ")           \
    X(5, bToolGroundPowerError, BToolGroundPowerError, 4, 1, 1, " TOOL GROUND ERROR ")                       \
    X(6, bToolMotorDataInvalid, BToolMotorDataInvalid, 5, 1, 0, " TOOL MOTOR DATA INVALID ")                 \
    X(7, bToolMotorTuneRequired, BToolMotorTuneRequired, 6, 1, 0, " TOOL MOTOR TUNE REQUIRED ")              \
    X(22, bToolNotCalibrated, BToolNotCalibrated, 21, 0, 0, " TOOL NOT CALIBRATED ")                         \
    X(13, bToolOffsetFailure, BToolOffsetFailure, 7, 0, 0, " TOOL OFFSET FAILURE ")                          \
    X(8, bToolOverCurrentLed, BToolOverCurrentLed, 9, 1, 1, " TOOL OVERCURRENT LED ")                        \
    X(12, bToolOverSpeed, BToolOverSpeed, 15, 0, 1, " TOOL OVER SPEED ")                                     \
    X(15, bToolSpanFailure, BToolSpanFailure, 10, 0, 0, " TOOL SPAN FAILURE ")                               \
    X(9, bToolTemperatureHigh, BToolTemperatureHigh, 12, 1, 1, " TOOL TEMPERATURE HIGH ")                    \
    X(10, bToolTorqueOutOfRange, BToolTorqueOutOfRange, 13, 1, 1, " TOOL TORQUE OUT OF RANGE ")              \
    X(23, bToolTorqueOverload, BToolTorqueOverload, 22, 0, 1, " TOOL TORQUE OVERLOAD ")                      \
    X(11, bToolTorquePowerDefault, BToolTorquePowerDefault, 14, 1, 1, " TOOL TORQUE POWER DEFAULT ")         \
    X(21, bRedundancyError, BRedundancyError, 20, 0, 1, " REDUNDANCY ERROR ")

// The faults of a tool ("ToolDefault"), with the offset and span values of
// its torque sensors. Held by value by TPMStatus.
class ToolError : public SerializableCompatiblePersistentItem
{
public:
    ToolError() = default;
    ToolError(const ToolError& other) : ToolError() { *this = other; }
    ToolError& operator=(const ToolError& other) = default;

    std::string getClassName() const override { return "ToolDefault"; }
    void resetAttributes() override { clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear() { *this = ToolError(); }
    bool operator==(const ToolError& other) const;
    bool operator!=(const ToolError& other) const { return !(*this == other); }

    // Any of the 19 flags; the offset and span values take no part.
    bool isAnyErrorSet() const;
    bool isReportableErrorSet() const;
    bool isOperatingErrorSet() const;
    // The flags at their bits; bits 16 to 19 tell that the tool offset, the
    // second sensor offset, the tool span and the second sensor span value
    // is not 0.
    std::uint32_t getErrorBits() const;
    // One line per set flag, a value line after the four failures with a value.
    std::string getErrorReport() const;

#define OVIK_TOOL_ERROR_ACCESSORS(index, key, cap, bit, reportable, operating, text)                         \
    OVIK_VALUE_ACCESSORS(bool, key, cap)
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_ACCESSORS)
#undef OVIK_TOOL_ERROR_ACCESSORS
    std::int32_t getIAdditionalSensorOffsetValue() const
    {
        return iAdditionalSensorOffsetValue;
    }
    void setIAdditionalSensorOffsetValue(std::int32_t v)
    {
        iAdditionalSensorOffsetValue = v;
    }
    std::int32_t getIAdditionalSensorSpanValue() const
    {
        return iAdditionalSensorSpanValue;
    }
    void setIAdditionalSensorSpanValue(std::int32_t v)
    {
        iAdditionalSensorSpanValue = v;
    }
    std::int32_t getIToolOffsetValue() const
    {
        return iToolOffsetValue;
    }
    void setIToolOffsetValue(std::int32_t v)
    {
        iToolOffsetValue = v;
    }
    std::int32_t getIToolSpanValue() const
    {
        return iToolSpanValue;
    }
    void setIToolSpanValue(std::int32_t v)
    {
        iToolSpanValue = v;
    }

private:
#define OVIK_TOOL_ERROR_FIELD(index, key, cap, bit, reportable, operating, text) bool key = false;
    OVIK_TOOL_ERRORS(OVIK_TOOL_ERROR_FIELD)
#undef OVIK_TOOL_ERROR_FIELD
    std::int32_t iAdditionalSensorOffsetValue = 0;
    std::int32_t iAdditionalSensorSpanValue = 0;
    std::int32_t iToolOffsetValue = 0;
    std::int32_t iToolSpanValue = 0;
};
