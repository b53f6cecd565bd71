#include "EnumError.h"

namespace
{
const char* const kNames[18] = {
    "Enum_ERROR_WARNING_TORQUE",         "Enum_ERROR_WARNING_ANGLE",
    "Enum_ERROR_WARNING_SPEED",          "Enum_ERROR_WARNING_TIME",
    "Enum_ERROR_WARNING_CURRENT",        "Enum_ERROR_CRITICAL",
    "Enum_ERROR_CRITICAL_NO_ACTION",     "Enum_ERROR_CRITICAL_MAX_ACTION",
    "Enum_ERROR_CRITICAL_TORQUE",        "Enum_ERROR_CRITICAL_ANGLE",
    "Enum_ERROR_CRITICAL_CURRENT",       "Enum_ERROR_CRITICAL_SPEED",
    "Enum_ERROR_CRITICAL_TIME",          "Enum_ERROR_CRITICAL_TOOL",
    "Enum_ERROR_CRITICAL_PARSING_ERROR", "Enum_ERROR_CRITICAL_ENDIANNESS",
    "Enum_ERROR_CRITICAL_JUMP",          "Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR",
};
}

bool isValidEnumError(const std::int32_t& value)
{
    if (value == 0)
        return true;
    for (int bit = 0; bit < 18; ++bit)
        if (value == (1 << bit))
            return true;
    return false;
}

bool isEnumErrorFlagSet(const std::int32_t& value)
{
    return (static_cast<std::uint32_t>(value) & ~0x3FFFFu) == 0;
}

std::string getEnumErrorText(const std::int32_t& value)
{
    std::string text;
    for (int bit = 0; bit < 18; ++bit)
        if (value & (1 << bit))
        {
            text += kNames[bit];
            text += ", ";
        }
    return text;
}
