#include "VersionUtils.h"
#include "../widgets/MessageCapture.h"

#include <gtest/gtest.h>

namespace VersionUtilsTestCases
{
struct ParseCase
{
    const char* pcText;
    bool bValid;
    const char* pcShort; // toString(0)
    const char* pcFull;  // toString(4)
};

TEST(VersionUtils, ParsesAndPrintsTheVersionTexts)
{
    const ParseCase cases[] = {
        {"1", true, "1", "1.0.0.0"},
        {"2.14", true, "2.14", "2.14.0.0"},
        {"V1.2.3.4", true, "V1.2.3.4", "V1.2.3.4"},
        {"1.2-devnight_build", true, "1.2-devnight_build", "1.2.0.0-devnight_build"},
        {"3.1.7-rc2", true, "3.1.7-rc2", "3.1.7.0-rc2"},
        {"V1.2.3.4-devbeta-rc2", true, "V1.2.3.4-devbeta-rc2", "V1.2.3.4-devbeta-rc2"},
        {"1.02", true, "1.2", "1.2.0.0"},
        {"255.255", true, "255.255", "255.255.0.0"},
        {"1.0", false, "", ""},
        {"1.2.0", false, "", ""},
        {"10.1", false, "", ""},
        {"1.256", false, "", ""},
        {"1.2.3.4.5", false, "", ""},
        {"v1.2", false, "", ""},
        {"1.2-rc0", false, "", ""},
        {"1.2-rc10", false, "", ""},
        {"1.2-dev", false, "", ""},
        {" 1.2", false, "", ""},
        {"1.2 ", false, "", ""},
    };
    for (const ParseCase& c : cases)
    {
        MessageCapture log;
        VersionUtils version;
        EXPECT_EQ(version.fromString(c.pcText), c.bValid) << c.pcText;
        EXPECT_EQ(version.isValid(), c.bValid) << c.pcText;
        EXPECT_EQ(version.toString(0), c.pcShort) << c.pcText;
        EXPECT_EQ(version.toString(4), c.pcFull) << c.pcText;
        if (!c.bValid)
        {
            EXPECT_TRUE(log.texts(QtDebugMsg)
                            .contains(QString("\tVersionUtils::fromString syntax error sVersion = \"") +
                                      c.pcText + "\""))
                << c.pcText;
            // Cleared after a failure.
            EXPECT_EQ(version.number(0), 0);
            EXPECT_EQ(version.fieldCountParsed(), 4);
        }
    }
}

TEST(VersionUtils, KeepsTheParts)
{
    VersionUtils version("V1.2.3.4-devbeta-rc2");
    EXPECT_EQ(version.letter(), QChar('V'));
    EXPECT_EQ(version.number(0), 1);
    EXPECT_EQ(version.number(3), 4);
    EXPECT_EQ(version.devLabel(), "beta");
    EXPECT_EQ(version.rc(), 2);
    EXPECT_EQ(version.fieldCountParsed(), 8);
    EXPECT_EQ(VersionUtils("1").toString(3), "1");
    EXPECT_EQ(VersionUtils("1").fieldCountParsed(), 5);
}

TEST(VersionUtils, EmptyTextIsInvalidWithItsOwnLogLine)
{
    MessageCapture log;
    VersionUtils version("1.2");
    version = QString();
    EXPECT_FALSE(version.isValid());
    EXPECT_EQ(version.toString(), "");
    EXPECT_TRUE(log.texts(QtDebugMsg).contains("sVersion is empty"));
}

TEST(VersionUtils, BuiltFromNumbers)
{
    const VersionUtils version(1, 2, 0, 0);
    EXPECT_TRUE(version.isValid());
    EXPECT_EQ(version.toString(0), "1.2.0.0");
    EXPECT_EQ(version.toString(2), "1.2");
    EXPECT_EQ(version.toString(3), "1.2");
    EXPECT_EQ(VersionUtils(0, 0, 0, 1).toString(1), "0.0.0.1");
    VersionUtils other;
    EXPECT_TRUE(other.set(3, 4, 0, 0, 1, "x", 'B'));
    EXPECT_EQ(other.toString(), "B3.4.0.0-devx-rc1");
}

struct CompareCase
{
    const char* pcLeft;
    const char* pcRight;
    int iExpected;
};

TEST(VersionUtils, OrdersVersions)
{
    const CompareCase cases[] = {
        {"1.2", "1.3", -1},    {"1.2", "1.2.1", -1},         {"1.2", "1.2-devx", -1},
        {"1.2-rc1", "1.2", 0}, {"1.2-rc1", "1.2-rc2", -1},   {"V1.2", "1.2", 0},
        {"A1.2", "B1.2", -1},  {"1.2-deva", "1.2-devb", -1}, {"2", "1.9.9.9", 1},
        {"bad", "1", -1},      {"bad", "worse", 0},          {"1.02", "1.2", 0},
    };
    for (const CompareCase& c : cases)
    {
        const VersionUtils left(QString::fromLatin1(c.pcLeft));
        const VersionUtils right(QString::fromLatin1(c.pcRight));
        EXPECT_EQ(left.compare(right), c.iExpected) << c.pcLeft << " vs " << c.pcRight;
        EXPECT_EQ(right.compare(left), -c.iExpected) << c.pcRight << " vs " << c.pcLeft;
    }
    EXPECT_EQ(VersionUtils("1.2").compare(VersionUtils(1, 2, 0, 0)), 0);
}

TEST(VersionUtils, ParseFieldTakesOneToTwoHundredFiftyFive)
{
    const VersionUtils version;
    bool ok = false;
    EXPECT_EQ(version.parseField(".05", &ok), 5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(version.parseField("255", &ok), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(version.parseField("256", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(version.parseField(".0", &ok), 0);
    EXPECT_FALSE(ok);
}
} // namespace VersionUtilsTestCases
