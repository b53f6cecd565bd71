#pragma once

#include <cstdint>
#include <string>

// Error flags of a production action and status of a check message, one per
// bit (bits 0 to 17). Bits 0x1 to 0x10 are warnings (a recommended bound), every
// value from 0x20 upwards is critical.
typedef std::int32_t Enum_ERROR;
enum : std::int32_t
{
    Enum_ERROR_NO = 0,
    Enum_ERROR_WARNING_TORQUE = 0x1,
    Enum_ERROR_WARNING_ANGLE = 0x2,
    Enum_ERROR_WARNING_SPEED = 0x4,
    Enum_ERROR_WARNING_TIME = 0x8,
    Enum_ERROR_WARNING_CURRENT = 0x10,
    Enum_ERROR_CRITICAL = 0x20,
    Enum_ERROR_CRITICAL_NO_ACTION = 0x40,
    Enum_ERROR_CRITICAL_MAX_ACTION = 0x80,
    Enum_ERROR_CRITICAL_TORQUE = 0x100,
    Enum_ERROR_CRITICAL_ANGLE = 0x200,
    Enum_ERROR_CRITICAL_CURRENT = 0x400,
    Enum_ERROR_CRITICAL_SPEED = 0x800,
    Enum_ERROR_CRITICAL_TIME = 0x1000,
    Enum_ERROR_CRITICAL_TOOL = 0x2000,
    Enum_ERROR_CRITICAL_PARSING_ERROR = 0x4000,
    Enum_ERROR_CRITICAL_ENDIANNESS = 0x8000,
    Enum_ERROR_CRITICAL_JUMP = 0x10000,
    Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR = 0x20000
};

// 0 or exactly one of the 18 flags.
bool isValidEnumError(const std::int32_t& value);
// Only flags of bits 0 to 17, any number of them (0 included).
bool isEnumErrorFlagSet(const std::int32_t& value);
// The names of the set flags, from bit 0 on, each followed by ", ".
std::string getEnumErrorText(const std::int32_t& value);
