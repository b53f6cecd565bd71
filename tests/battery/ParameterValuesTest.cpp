// The bytes the session writes for a tool parameter, against what the parameter read takes
// back from them: temperature limits, dates and truncated products.
#include "BatteryToolManagerYarvSessionParameterFields.h"
#include "BatteryToolManagerYarvSessionParameterValues.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace parametervaluestest
{

using namespace ToolParameterValues;
using ToolParameterFields::adc12ToCelsius;
using ToolParameterFields::adc8ToCelsius;
using ToolParameterFields::wholeDegrees;

std::string dateBytes(const TimeValue& t)
{
    std::string text;
    char byte[4];
    ValueBytes value;
    value.date(t);
    for (uint8_t b : value.bytes())
    {
        std::snprintf(byte, sizeof byte, " %02X", b);
        text += byte;
    }
    return text;
}

TimeValue dateOf(const char* text)
{
    TimeValue t;
    t.setFromDateString(text);
    return t;
}

} // namespace parametervaluestest

using namespace parametervaluestest;

// Every whole degree that some reading of a converter gives back is written as a reading
// that gives it back; the half-degree rounding of the limit comes first.
TEST(ParameterValues, TemperatureLimitsAreWrittenAsReadingsThatReadBackAsTheLimit)
{
    const struct
    {
        const char* converter;
        int64_t (*write)(double);
        double (*read)(double);
        int readings;
    } converters[] = {{"12-bit", tpmTemperature12Bit, adc12ToCelsius, 4096},
                      {"8-bit", tpmTemperature8Bit, adc8ToCelsius, 256}};
    for (const auto& c : converters)
    {
        for (int limit = 0; limit <= 150; ++limit)
        {
            bool reachable = false;
            for (int r = 0; r < c.readings && !reachable; ++r)
                reachable = wholeDegrees(c.read(r)) == static_cast<uint32_t>(limit);
            if (reachable)
            {
                EXPECT_EQ(wholeDegrees(c.read(static_cast<double>(c.write(limit)))),
                          static_cast<uint32_t>(limit))
                    << c.converter << " " << limit;
            }
        }
    }
    // 100 degrees on the 8-bit converter: the truncated inverse is 222, which reads back
    // as 99 (as 99 degrees does); the next reading up, 223, reads back as 100.
    EXPECT_EQ(tpmTemperature8Bit(99), 222);
    EXPECT_EQ(tpmTemperature8Bit(100), 223);
    EXPECT_EQ(wholeDegrees(adc8ToCelsius(static_cast<double>(tpmTemperature8Bit(100)))), 100u);
    EXPECT_EQ(tpmTemperature12Bit(80.4), tpmTemperature12Bit(80));
    EXPECT_EQ(tpmTemperature12Bit(80.5), tpmTemperature12Bit(81));
}

TEST(ParameterValues, DatesKeepTheirCenturyAndAnUnsetDateStaysEmpty)
{
    EXPECT_EQ(dateBytes(TimeValue()), " 00 00 00 00");
    EXPECT_EQ(dateBytes(dateOf("12/03/2024")), " 12 03 20 24");
    EXPECT_EQ(dateBytes(dateOf("15/06/1999")), " 15 06 19 99");
    EXPECT_EQ(dateBytes(dateOf("01/02/2100")), " 01 02 21 00");
}

TEST(ParameterValues, ProductsAreTruncatedButNotByTheRoundingOfDoubles)
{
    EXPECT_EQ(truncated(0.0003 * 10000), 3);
    EXPECT_EQ(truncated(3 / 10000.0 * 10000), 3);
    EXPECT_EQ(truncated(0.0029 * 10000), 29);
    EXPECT_EQ(truncated(12.55 * 10), 125);
    EXPECT_EQ(truncated(-2.5), -2);
    EXPECT_EQ(truncated(1e30), 0);
}
