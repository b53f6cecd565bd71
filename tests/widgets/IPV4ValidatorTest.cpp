/*
 * Checks how the validator sorts a text into acceptable, intermediate or invalid, with an optional
 * port after a colon, and how the static isValid() and isInvalid() turn that into a yes or no.
 */
#include "IPV4Validator.h"

#include <gtest/gtest.h>

namespace
{
// Takes the text by value because validate() needs a modifiable string and position; only the
// state is compared.
QValidator::State judge(const IPV4Validator& validator, QString text)
{
    int pos = 0;
    return validator.validate(text, pos);
}
} // namespace

TEST(IPV4Validator, JudgesAddressesAndPortsWithTheDefaultRange)
{
    const struct
    {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"192.168.0.1", QValidator::Acceptable},
        {"192.168.", QValidator::Intermediate},
        {"", QValidator::Intermediate},
        {"256.1.1.1", QValidator::Invalid},
        {"10.0.0.1:8080", QValidator::Acceptable},
        {"10.0.0.1:99999", QValidator::Invalid},
        {"10.0.0.1:0", QValidator::Acceptable},
        {"10.0.0.1x", QValidator::Invalid},
        {"1.2.3.4.5", QValidator::Invalid},
    };
    IPV4Validator validator;
    for (const auto& c : cases)
    {
        EXPECT_EQ(judge(validator, c.text), c.state) << c.text;
    }
    EXPECT_TRUE(IPV4Validator::isValid("10.1.2.3"));
    // Intermediate counts as invalid here, although validate() itself keeps the two states apart.
    EXPECT_TRUE(IPV4Validator::isInvalid("192.168."));
}

TEST(IPV4Validator, AnUnfinishedAddressIsNotAcceptable)
{
    // A field must not accept "192.168." as finished.
    EXPECT_FALSE(IPV4Validator::isValid("192.168."));
    EXPECT_FALSE(IPV4Validator::isValid("10.0.0"));
}
