#include "EnumError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(EnumError, EachFlagHasItsName)
{
    const struct
    {
        std::int32_t flag;
        const char* name;
    } flags[] = {
        {0x1, "Enum_ERROR_WARNING_TORQUE"},
        {0x2, "Enum_ERROR_WARNING_ANGLE"},
        {0x4, "Enum_ERROR_WARNING_SPEED"},
        {0x8, "Enum_ERROR_WARNING_TIME"},
        {0x10, "Enum_ERROR_WARNING_CURRENT"},
        {0x20, "Enum_ERROR_CRITICAL"},
        {0x40, "Enum_ERROR_CRITICAL_NO_ACTION"},
        {0x80, "Enum_ERROR_CRITICAL_MAX_ACTION"},
        {0x100, "Enum_ERROR_CRITICAL_TORQUE"},
        {0x200, "Enum_ERROR_CRITICAL_ANGLE"},
        {0x400, "Enum_ERROR_CRITICAL_CURRENT"},
        {0x800, "Enum_ERROR_CRITICAL_SPEED"},
        {0x1000, "Enum_ERROR_CRITICAL_TIME"},
        {0x2000, "Enum_ERROR_CRITICAL_TOOL"},
        {0x4000, "Enum_ERROR_CRITICAL_PARSING_ERROR"},
        {0x8000, "Enum_ERROR_CRITICAL_ENDIANNESS"},
        {0x10000, "Enum_ERROR_CRITICAL_JUMP"},
        {0x20000, "Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR"},
    };
    for (const auto& f : flags)
    {
        EXPECT_EQ(getEnumErrorText(f.flag), std::string(f.name) + ", ") << f.flag;
        EXPECT_TRUE(isValidEnumError(f.flag)) << f.flag;
    }
}

TEST(EnumError, TextListsTheSetFlagsFromBitZero)
{
    const struct
    {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {Enum_ERROR_NO, ""},
        {0x3, "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_WARNING_ANGLE, "},
        {0x20021, "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_CRITICAL, Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR, "},
        // Bits above 17 name nothing.
        {0x40000, ""},
        {static_cast<std::int32_t>(0x80000100u), "Enum_ERROR_CRITICAL_TORQUE, "},
        {-1, "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_WARNING_ANGLE, Enum_ERROR_WARNING_SPEED, "
             "Enum_ERROR_WARNING_TIME, "
             "Enum_ERROR_WARNING_CURRENT, Enum_ERROR_CRITICAL, Enum_ERROR_CRITICAL_NO_ACTION, "
             "Enum_ERROR_CRITICAL_MAX_ACTION, Enum_ERROR_CRITICAL_TORQUE, Enum_ERROR_CRITICAL_ANGLE, "
             "Enum_ERROR_CRITICAL_CURRENT, Enum_ERROR_CRITICAL_SPEED, Enum_ERROR_CRITICAL_TIME, "
             "Enum_ERROR_CRITICAL_TOOL, Enum_ERROR_CRITICAL_PARSING_ERROR, Enum_ERROR_CRITICAL_ENDIANNESS, "
             "Enum_ERROR_CRITICAL_JUMP, Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR, "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getEnumErrorText(c.value), c.text) << c.value;
}

TEST(EnumError, OnlyNoneOrASingleFlagIsValid)
{
    EXPECT_TRUE(isValidEnumError(Enum_ERROR_NO));
    for (std::int32_t value : {0x3, 0x20001, 0x40000, -1, static_cast<std::int32_t>(0x80000000u), 0x30000})
        EXPECT_FALSE(isValidEnumError(value)) << value;
}

TEST(EnumError, FlagSetHoldsOnlyTheEighteenFlags)
{
    for (std::int32_t value : {0, 0x1, 0x3, 0x20021, 0x3FFFF})
        EXPECT_TRUE(isEnumErrorFlagSet(value)) << value;
    for (std::int32_t value : {0x40000, 0x40001, -1, static_cast<std::int32_t>(0x80000000u)})
        EXPECT_FALSE(isEnumErrorFlagSet(value)) << value;
}
