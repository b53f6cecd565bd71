#include "ShellConstants.h"

#include "FileUtils.h"

#include "../widgets/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{
TEST(ShellConstants, VersionPatternSplitsAVersionTextIntoItsGroups)
{
    QRegExp pattern = ShellConstants::versionPattern();
    ASSERT_TRUE(pattern.exactMatch("B1.3.20.0-devwifi_fix-rc2"));
    EXPECT_EQ(pattern.capturedTexts(), (QStringList{"B1.3.20.0-devwifi_fix-rc2", "B", "1", ".3", ".20", ".0",
                                                    "-devwifi_fix", "wifi_fix", "-rc2", "2"}));
    ASSERT_TRUE(pattern.exactMatch("12"));
    EXPECT_EQ(pattern.cap(2), "12");
    EXPECT_EQ(pattern.cap(3), "");

    const char* rejected[] = {"0.1", "1.2.3.4.5", "b1.0", "1-rc0", "1.1234"};
    for (const char* text : rejected)
    {
        EXPECT_FALSE(pattern.exactMatch(text)) << text;
    }
    EXPECT_EQ(pattern.caseSensitivity(), Qt::CaseSensitive);
}

TEST(ShellConstants, PathPiecesAndNibbleTexts)
{
    EXPECT_EQ(FileUtils::NETWORK_PREFIX, "\\\\");
    EXPECT_EQ(FileUtils::COLON, ":");
    EXPECT_EQ(FileUtils::BACKSLASH, "\\");
    EXPECT_EQ(FileUtils::SLASH, "/");
    EXPECT_EQ(FileUtils::DOUBLE_SLASH, "//");
    EXPECT_EQ(FileUtils::EXT_DOT, ".");
    for (int nibble = 0; nibble < 16; ++nibble)
    {
        EXPECT_EQ(FileUtils::BINARY_TEXTS[nibble], QString::number(nibble, 2).rightJustified(4, '0'))
            << nibble;
    }
}
} // namespace
