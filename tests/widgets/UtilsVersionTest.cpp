#include "MessageCapture.h"
#include "QtPrinters.h"
#include "SoftSettings.h"
#include "Utils.h"

#include "UnitSettings.h"

#include <QVector>
#include <gtest/gtest.h>

TEST(UtilsVersion, CompareVersionTable)
{
    struct Row
    {
        const char* first;
        const char* second;
        int result;
    };
    const Row rows[] = {
        {"1.3.2.0", "1.3.10.0", 1},
        {"2.0.2.0", "2.0.2.0", 0},
        {"4.0.7.0", "4.0.1.0", -1},
        {"1.0.0.0-RC2", "1.0.0.0", 0},
        {"1.0.0.0-rc1", "1.0.0.1", 1},
        {"", "", 0},
        {"1..2", "1.2", 0},
        {"1.x.3", "1.0.3", 0},
        {"10.0", "9.9", -1},
        // unequal field counts: the shorter text reads as padded with zero fields
        {"4", "4.0.7.0", 1},
        {"4.0.7.0", "4", -1},
        {"2.0.2", "2.0.2.0", 0},
        {"2.0.2.0", "2.0.2", 0},
        {"2.0.3", "2.0.2.9", -1},
        {"2.0.2.0", "2.0.2.0.1", 1},
        {"", "1.0", 1},
        {"1.0", "", -1},
        {"0.0", "", 0},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(Utils::compareVersion(row.first, row.second), row.result)
            << row.first << " vs " << row.second;
    }
}

TEST(UtilsVersion, RcSuffixIsCutOnlyAfterTheStart)
{
    const std::vector<std::pair<QString, QString>> rows = {{"1.2.3.4-rc5", "1.2.3.4"},
                                                           {"1.2-RC", "1.2"},
                                                           {"-rc1.2", "-rc1.2"},
                                                           {"1-rc2-rc3", "1"},
                                                           {"1.2", "1.2"}};
    for (const auto& row : rows)
    {
        QString version = row.first;
        Utils::removeRcSuffix(version);
        EXPECT_EQ(version, row.second) << row.first.toStdString();
    }
}

TEST(UtilsVersion, DigitsAndNormalisedForms)
{
    EXPECT_EQ(Utils::keepVersionDigits("V1.2"), "");
    EXPECT_EQ(Utils::keepVersionDigits("1.2.3 build 7"), "1.2.3");
    EXPECT_EQ(Utils::keepVersionDigits("1.3.2.0-dev"), "1.3.2.0");
    EXPECT_EQ(Utils::keepVersionDigits("1.2"), "1.2");
    EXPECT_EQ(Utils::cutVersionText("2.0a"), "2.0");

    EXPECT_EQ(Utils::normalizeVersion("01.002.3.04"), "1.2.3.4");
    EXPECT_EQ(Utils::normalizeVersion("Firmware V00.10.000.7 build 3"), "0.10.0.7");
    EXPECT_EQ(Utils::normalizeVersion("1.2.3.4.5"), "1.2.3.4");
    EXPECT_EQ(Utils::normalizeVersion("9.000000000000000000000000001.0.0"), "9.1.0.0");
    EXPECT_EQ(Utils::normalizeVersion("1.2.3"), "");
}

TEST(UtilsVersion, SoftwareVersionComparisonNeedsFourNumbers)
{
    struct Row
    {
        const char* first;
        const char* second;
        int result;
    };
    const Row rows[] = {
        {"1.3.2.0-dev", "1.3.2.0", 10}, {"1.4.0.0", "1.3.9.9", 8}, {"1.3", "1.3.0.0", 8},
        {"1.3.0.0", "1.3", 9},          {"1.3.9.9", "1.4.0.0", 9}, {"1.10.0.0", "1.9.9.9", 8},
        {"1..2.3", "1.0.2.3", 10},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(Utils::compareSoftwareVersion(row.first, row.second), row.result)
            << row.first << " vs " << row.second;
    }
    MessageCapture capture;
    Utils::compareSoftwareVersion("1.0.0.0", "2.0.0.0");
    EXPECT_EQ(
        capture.texts(QtDebugMsg),
        QStringList(
            "Utils::compareSoftwareVersion() : sSoftwareVersion1 = 1.0.0.0 / sSoftwareVersion2 = 2.0.0.0"));
}

TEST(UtilsVersion, LeadingLetterIsIgnoredWhenBothTextsAreGiven)
{
    QString first = "A1.2.0.0";
    QString second = "a1.3.0.0";
    EXPECT_EQ(Utils::compareVersionIgnoringLetter(first, second), 1);
    EXPECT_EQ(first, "1.2.0.0");
    EXPECT_EQ(second, "1.3.0.0");

    QString none = "";
    QString lettered = "b1.0";
    // the kept letter makes "b1" unreadable, so it counts as 0
    EXPECT_EQ(Utils::compareVersionIgnoringLetter(none, lettered), 0);
    EXPECT_EQ(lettered, "b1.0");

    QString digits = "2.0";
    QString other = "v2.0";
    EXPECT_EQ(Utils::compareVersionIgnoringLetter(digits, other), 0);
    EXPECT_EQ(digits, "2.0");
    EXPECT_EQ(other, "2.0");
}

namespace
{
// Settings that only carry the software version.
class VersionSettings : public UnitSettings
{
public:
    explicit VersionSettings(const QString& version) { setSoftwareVersion(version); }
};
} // namespace

TEST(UtilsVersion, OwnSoftwareVersionComparison)
{
    for (const char* undefinedVersion : {"X.X.X.X", "Y.Y.Y.Y", "Dev-1.2.0.0", "dev-9"})
    {
        VersionSettings settings(undefinedVersion);
        for (const char* other : {"0.0.0.1", "9.9.9.9", "", "1"})
        {
            EXPECT_EQ(Utils::compareWithSoftwareVersion(other), 0) << undefinedVersion << " vs " << other;
        }
    }
    VersionSettings settings("1.3.2.0");
    EXPECT_EQ(Utils::compareWithSoftwareVersion("1.3.2.0"), 0);
    EXPECT_EQ(Utils::compareWithSoftwareVersion("1.4"), 1);
    EXPECT_EQ(Utils::compareWithSoftwareVersion("1.3.1.9"), -1);
    // the version that nothing sets is empty: every real version is newer
    VersionSettings empty("");
    EXPECT_EQ(Utils::compareWithSoftwareVersion("1.0.0.0"), 1);
}

TEST(UtilsTextHelpers, ComPortNamesAndIdentifiers)
{
    EXPECT_EQ(Utils::getComPortName("COM3"), "COM3");
    EXPECT_EQ(Utils::getComPortName("COM9"), "COM9");
    EXPECT_EQ(Utils::getComPortName("COM10"), "\\\\.\\COM10");
    EXPECT_EQ(Utils::getComPortName("COM123"), "\\\\.\\COM123");
    EXPECT_EQ(Utils::getComPortName("/dev/ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(Utils::getComPortName(""), "");

    const std::vector<std::pair<QString, bool>> identifiers = {
        {"_a1", true},  {"abc", true}, {"A_B_9", true}, {"1a", false},
        {"a-b", false}, {"", false},   {"a b", false},  {QString::fromUtf8("\xc3\xa9t\xc3\xa9"), false}};
    for (const auto& row : identifiers)
    {
        EXPECT_EQ(Utils::isIdentifier(row.first), row.second) << row.first.toStdString();
    }
}

TEST(UtilsTextHelpers, CharacterCodeLists)
{
    EXPECT_EQ(Utils::parseCharCodes("65,,66,x,300"), QList<unsigned>({65, 66, 0, 300}));
    EXPECT_EQ(Utils::parseCharCodes(""), QList<unsigned>());
    EXPECT_EQ(Utils::joinCharCodes({65, 66, 0x141}), "A,B,A");
    EXPECT_EQ(Utils::joinCharCodes({0xE9}), QString(QChar(0xE9)));
    EXPECT_EQ(Utils::joinCharCodes({}), "");
}

TEST(UtilsListHelpers, FirstFreeValue)
{
    EXPECT_EQ(Utils::getFirstFreeValue(1, 3, {1, 2, 3}), -1);
    EXPECT_EQ(Utils::getFirstFreeValue(5, 4, {}), -1);
    EXPECT_EQ(Utils::getFirstFreeValue(1, 3, {2, 1}), 3);
    EXPECT_EQ(Utils::getFirstFreeValue(0, 10, {1, 2}), 0);
    EXPECT_EQ(Utils::getFirstFreeValue(2147483646, 2147483647, {2147483646}), 2147483647);
}

TEST(UtilsListHelpers, AvailablePortWalksUpAndWrapsTo1025)
{
    QList<int> allFromWrap;
    for (int port = 1025; port <= 65535; ++port)
        allFromWrap.append(port);
    QList<int> topAndWrap = {1025, 1026, 1027};
    for (int port = 40000; port <= 65535; ++port)
        topAndWrap.append(port);
    QList<int> lowAndAll = allFromWrap;
    for (int port = 5; port < 1025; ++port)
        lowAndAll.append(port);

    const struct
    {
        const char* what;
        QList<int> used;
        int start;
        int port;
        bool critical;
    } cases[] = {
        {"next free", {1025, 1026}, 1025, 1027, false},
        {"start itself free", {1025, 1026}, 2000, 2000, false},
        {"after the last port", {65535}, 65535, 1025, false},
        {"list's first entry", {3000, 3001, 2999}, -1, 3002, false},
        {"empty from -1", {}, -1, -1, true},
        {"empty above the last port", {}, 70000, -1, false},
        {"first entry above the last port", {70000}, -1, -1, false},
        {"every port of the walk held", allFromWrap, 1025, -1, false},
        {"held from the middle round to it", allFromWrap, 40000, -1, false},
        {"held below the wrap and above", lowAndAll, 5, -1, false},
        {"free port after the wrap", topAndWrap, 40000, 1028, false},
        {"full list", QVector<int>(66558, 1).toList(), 2, -1, true},
    };
    for (const auto& c : cases)
    {
        MessageCapture log;
        EXPECT_EQ(Utils::getAvailablePortInList(c.used, c.start), c.port) << c.what;
        EXPECT_TRUE(log.texts(QtDebugMsg).contains("Utils::getAvailablePortInList")) << c.what;
        const QStringList critical = log.texts(QtCriticalMsg);
        EXPECT_EQ(critical.contains("Utils::getAvailablePortInList : warning : list full or empty !"),
                  c.critical)
            << c.what;
        EXPECT_EQ(critical.size(), c.critical ? 1 : 0) << c.what;
    }
}

TEST(UtilsListHelpers, SortUniqueAndIntegerTexts)
{
    QList<int> list = {5, 1, 5, -2, 1, 3};
    Utils::sortUnique(list);
    EXPECT_EQ(list, QList<int>({-2, 1, 3, 5}));

    QList<int> numbers = {7};
    Utils::toIntList({"1", "x", "12", "", "3.5", "-4", "2a"}, numbers);
    EXPECT_EQ(numbers, QList<int>({7, 1, 12, -4}));
}

TEST(UtilsListHelpers, ShareProportionally)
{
    struct Row
    {
        int total;
        int first;
        int second;
        bool changed;
        int newFirst;
        int newSecond;
    };
    const Row rows[] = {
        {10, 3, 1, true, 7, 3},    {0, 3, 1, false, 3, 1},
        {4, 3, 1, false, 3, 1},    {9, 0, 0, true, 4, 4},
        {-10, 3, 1, true, -7, -3}, {2000000000, 1500000000, 1000000000, true, 1200000000, 800000000},
    };
    for (const Row& row : rows)
    {
        int first = row.first;
        int second = row.second;
        EXPECT_EQ(Utils::shareProportionally(row.total, first, second), row.changed) << row.total;
        EXPECT_EQ(first, row.newFirst) << row.total;
        EXPECT_EQ(second, row.newSecond) << row.total;
    }
}
