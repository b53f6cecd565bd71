#include "../Ovik_Tool/FakeDock.h"
#include "../Ovik_Tool/ImageAccess.h"
#include "../Ovik_Tool/PlantedMemory.h"
#include "EnglishTexts.h"
#include "OvikTool.h"
#include "OvikUtils.h"
#include "TableSeeds.h"
#include "ToolDocumentText.h"
#include "ToolSettings.h"
#include "ToolTransfer.h"
#include "ToolTypeLoader.h"
#include "TransferUnderTest.h"

#include <QCoreApplication>
#include <QDate>
#include <QtEndian>
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <tuple>
#include <vector>

// The codes a Read brings from the tool's discrete fields, each code its bits can hold,
// over generated images of every shipped tool type: either the Read refuses the image and
// names the value, or it makes an entry the program loads again, and the Write of that
// entry with no edit gives the tool back the codes it held.
namespace readcodes
{
// Host-side places of the two-bit fields: bits 7-6 of the byte.
constexpr int MODE_BYTE = 0x3A;      // configuration block
constexpr int ACCESSORY_BYTE = 0x09; // extended configuration
constexpr int SPEEDS_BYTE = 0x33;    // bit 5: more than one speed
constexpr int FIRST_TURNS = 0x74;
constexpr int SECOND_TURNS = 0x75;

int pairOf(quint8 byte)
{
    return byte >> 6;
}
quint8 withPair(quint8 byte, int iCode)
{
    return static_cast<quint8>((byte & 0x3F) | (iCode << 6));
}

// The document's mode for each code of the tool's mode field, as the pages name them.
OvikTool::Enum_WorkingMode modeOfCode(int iCode)
{
    switch (iCode)
    {
    case 0:
        return OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
    case 1:
        return OvikTool::WORKING_MODE_TIGHTENING_ONLY;
    case 3:
        return OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
    default:
        return OvikTool::WORKING_MODE_UNKNOWN;
    }
}

// Places of the configuration block, host form (numbers little-endian).
constexpr int UNSCREWING_SPEED = 0x38;
constexpr int MAX_SPEED = 0x3C;
constexpr int THIRD_SPEED = 0x42;
constexpr int FIRST_SPEED = 0x44;
constexpr int SECOND_SPEED = 0x46;
constexpr int DECELERATION = 0x4E;
constexpr int RUN_REVERSE_SPEED = 0x66;
constexpr int UNSCREWING_ANGLE = 0x6A;
constexpr int MIN_SPEED = 0x70;
constexpr int EXT = 0x198;          // the extended configuration in the memory
constexpr int EXT_LENGTH = 0x02;    // its length word, which the Write sets

// The image's places a Write sets from an entry's fields, by the texts of the rows that
// hold them (the label of each speed count).
struct WrittenRow
{
    int iOffset;
    int iSize;
    quint8 ucMask;
    std::vector<const char*> labelIds;
};
const std::vector<WrittenRow>& writtenRows()
{
    static const std::vector<WrittenRow> rows = {
        {FIRST_SPEED, 2, 0xFF, {"DCT_MOT_SPEED", "DCT_MOT_RUNDOWN_SPEED", "DCT_MOT_START_UP_SPEED"}},
        {SECOND_SPEED, 2, 0xFF, {"DCT_MOT_DOWNSHIFT_SPEED", "DCT_MOT_RUNDOWN_SPEED"}},
        {THIRD_SPEED, 2, 0xFF, {"DCT_MOT_THIRD_SPEED", "DCT_MOT_DOWNSHIFT_SPEED"}},
        {RUN_REVERSE_SPEED, 2, 0xFF, {"DCT_MOT_RUN_REVERSE_SPEED"}},
        {UNSCREWING_ANGLE, 2, 0xFF, {"DCT_MOT_UNSCREW_ANGLE_MAX"}},
        {MODE_BYTE, 1, 0xC0, {"DCT_MOT_WORKING_MODE"}},
        {0x31, 1, 0x04, {"DCT_MOT_REVERSE_MODE"}},
        {0x3B, 1, 0x01, {"DCT_MOT_LOOSENING_END_TIGHTENING"}},
        {SPEEDS_BYTE, 1, 0x20, {"DCT_MOT_SPEED_CONTROL"}},
        {FIRST_TURNS, 1, 0xFF, {"DCT_MOT_NB_TURNS", "DCT_MOT_START_UP_NB_TURNS"}},
        {SECOND_TURNS, 1, 0xFF, {"DCT_MOT_RUNDOWN_NB_TURNS", "DCT_MOT_SPEED_CONTROL"}},
    };
    return rows;
}
constexpr quint16 GEAR_RATIO = 250; // 2.5 in hundredths

// The angles a tool may hold: the edges of the page's range and of the field's 16 bits,
// the closed crowfoot's own 360 and those another writer leaves; generated ones after.
const quint16 kAngleEdges[] = {0, 44, 45, 156, 359, 360, 361, 7650, 65000, 65001, 65535};

struct Planted
{
    QString sType;
    int iMode = 0;
    int iAccessory = 0;
    quint8 flags[6] = {}; // 0x30-0x33, 0x3A, 0x3B as generated
    quint8 ucAccessoryByte = 0;
    quint8 ucFirstTurns = 0;
    quint8 ucSecondTurns = 0;
    quint16 usAngle = 0;
    quint16 speeds[4] = {}; // first, second, third, run-reverse
    quint16 usRatio = GEAR_RATIO;

    std::string text() const
    {
        return QString("type '%1', mode code %2, accessory code %3, flags %4 %5 %6 %7 %8 %9, "
                       "extended %10, turns %11 %12, angle %13, speeds %14 %15 %16 %17, ratio %18")
            .arg(sType)
            .arg(iMode)
            .arg(iAccessory)
            .arg(flags[0], 2, 16, QChar('0'))
            .arg(flags[1], 2, 16, QChar('0'))
            .arg(flags[2], 2, 16, QChar('0'))
            .arg(flags[3], 2, 16, QChar('0'))
            .arg(flags[4], 2, 16, QChar('0'))
            .arg(flags[5], 2, 16, QChar('0'))
            .arg(ucAccessoryByte, 2, 16, QChar('0'))
            .arg(ucFirstTurns)
            .arg(ucSecondTurns)
            .arg(usAngle)
            .arg(speeds[0])
            .arg(speeds[1])
            .arg(speeds[2])
            .arg(speeds[3])
            .arg(usRatio)
            .toStdString();
    }
};

// Plants the generated bytes in the transfer's image, over the type's default document.
void plant(TransferUnderTest& transfer, const Planted& p)
{
    transfer.tool().initDefault(p.sType);
    transfer.tool().Tool_type = p.sType;
    quint8* c = transfer.cfg();
    const int flagOffsets[] = {0x30, 0x31, 0x32, SPEEDS_BYTE, MODE_BYTE, 0x3B};
    for (int i = 0; i < 6; ++i)
        c[flagOffsets[i]] = p.flags[i];
    c[MODE_BYTE] = withPair(c[MODE_BYTE], p.iMode);
    c[FIRST_TURNS] = p.ucFirstTurns;
    c[SECOND_TURNS] = p.ucSecondTurns;
    qToLittleEndian<quint16>(100, c + MAX_SPEED);
    qToLittleEndian<quint16>(p.usAngle, c + UNSCREWING_ANGLE);
    const int speedOffsets[] = {FIRST_SPEED, SECOND_SPEED, THIRD_SPEED, RUN_REVERSE_SPEED};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint16>(p.speeds[i], c + speedOffsets[i]);
    transfer.ext()[ACCESSORY_BYTE] = withPair(p.ucAccessoryByte, p.iAccessory);
    qToLittleEndian<quint16>(p.usRatio, transfer.ext() + 0x04);
}

// The speeds the type's pages take with the accessory: from its minimum to the middle of
// its range, where every speed field of a type takes them.
std::pair<quint32, quint32> speedRange(const QString& sType, int iAccessory)
{
    OvikTool t;
    t.initDefault(sType);
    t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(iAccessory);
    t.Tool_accessory_gear_ratio = GEAR_RATIO / 100.0;
    double lo = 0.0;
    double hi = 0.0;
    t.getMinMaxSpeed(lo, hi);
    const quint32 uiLo = static_cast<quint32>(std::ceil(lo));
    return {uiLo, std::max(uiLo, static_cast<quint32>(std::floor((lo + hi) / 2)))};
}

// The places of the memory a Write of a document read from `p` sets whatever the tool
// held, with why: values of the type's file, and what the accessory or the speed count
// fixes. Each is a byte offset in the memory.
QMap<int, const char*> fixedPlaces(const Planted& p)
{
    QMap<int, const char*> fixed;
    const auto word = [&](int iOffset, const char* pcWhy)
    {
        fixed.insert(iOffset, pcWhy);
        fixed.insert(iOffset + 1, pcWhy);
    };
    word(MAX_SPEED, "the type's maximum speed");
    word(MIN_SPEED, "the type's minimum speed");
    word(UNSCREWING_SPEED, "the type's unscrewing speed");
    word(DECELERATION, "the type's deceleration");
    word(EXT + EXT_LENGTH, "the extended block's length");
    const bool bMoreThanOne = (p.flags[3] >> 5) & 1;
    if (!bMoreThanOne)
        fixed.insert(FIRST_TURNS, "a one-speed tool keeps no first-turn count");
    else if (p.ucSecondTurns == 0)
        word(THIRD_SPEED, "a two-speed tool runs its second speed as the third");
    if (p.iAccessory != 0)
        word(UNSCREWING_ANGLE, "an accessory turns 360 degrees to unscrew, which its Tool page shows");
    return fixed;
}

// The bits of the flag bytes the accessory fixes, by offset: an accessory runs without
// loosening at the end, the open crowfoot tightens and runs reverse, once.
QMap<int, quint8> fixedBits(const Planted& p)
{
    QMap<int, quint8> bits;
    if (p.iAccessory != 0)
        bits.insert(0x3B, 0x01);
    if (p.iAccessory == 2)
    {
        bits.insert(MODE_BYTE, 0xC0);
        bits.insert(0x31, 0x04);
    }
    return bits;
}

// The Write's image is the tool's memory byte for byte, but the places given and the bits the
// accessory fixes.
void expectOnlyFixedChanged(const QByteArray& memory, const QByteArray& written,
                            const QMap<int, const char*>& fixed, const Planted& p)
{
    const QMap<int, quint8> bits = fixedBits(p);
    for (int i = 0; i < memory.size(); ++i)
    {
        if (fixed.contains(i))
            continue;
        const quint8 mask = static_cast<quint8>(~bits.value(i, 0));
        EXPECT_EQ(int(quint8(written.at(i)) & mask), int(quint8(memory.at(i)) & mask))
            << "byte 0x" << QString::number(i, 16).toStdString() << ": " << p.text();
    }
}
} // namespace readcodes

// One case per working mode code, each with its own seed.
class ToolReadCodesOfAMode : public ::testing::TestWithParam<int>
{
};

// What a tool may hold in its discrete fields and unscrewing angle, the speeds in the range
// of its type: the Read refuses a code no entry holds by name; otherwise its entry loads,
// its Write is never refused, and sends back the tool's memory byte for byte but the values
// the Write sets whatever the tool held.
TEST_P(ToolReadCodesOfAMode,
       EveryCodeOfTheModeAccessoryAndSpeedFieldsIsRefusedByNameOrReadLoadedAndWrittenBack)
{
    using namespace readcodes;
    loadShippedToolTypes();
    const QStringList types = app()->getToolTypeLoader()->getToolTypeNames();
    ASSERT_GE(types.size(), 8);
    const int iMode = GetParam();
    for (const quint32 seed : tableSeeds(20261219 + static_cast<quint32>(iMode)))
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> word(0, 65535);
        int iRefused = 0;
        int iRead = 0;
        for (const QString& sType : types)
        {
            for (int iAccessory = 0; iAccessory < 4; ++iAccessory)
            {
                const auto range = speedRange(sType, std::min(iAccessory, 2));
                std::uniform_int_distribution<quint32> speed(range.first, range.second);
                // The bytes around the codes: all clear, all set, then generated.
                for (int iRound = 0; iRound < 12; ++iRound)
                {
                    Planted p;
                    p.sType = sType;
                    p.iMode = iMode;
                    p.iAccessory = iAccessory;
                    const auto fill = [&](quint8& b) {
                        b = iRound == 0 ? 0 : iRound == 1 ? 0xFF : static_cast<quint8>(byte(random));
                    };
                    for (quint8& flag : p.flags)
                        fill(flag);
                    fill(p.ucAccessoryByte);
                    fill(p.ucFirstTurns);
                    fill(p.ucSecondTurns);
                    // Half of the generated rounds without a second turn count: two speeds.
                    if (iRound > 1 && iRound % 2 == 0)
                        p.ucSecondTurns = 0;
                    p.usAngle = iRound < int(std::size(kAngleEdges)) ? kAngleEdges[iRound]
                                                                     : static_cast<quint16>(word(random));
                    for (quint16& s : p.speeds)
                        s = static_cast<quint16>(speed(random));

                    TransferUnderTest read;
                    plant(read, p);
                    const QByteArray memory = imageOf(read.image());
                    const QStringList notHeld = read.valuesNoEntryHolds();
                    if (iAccessory == 3)
                    {
                        // No entry holds the fourth accessory code: named, with the code.
                        const QString sName =
                            QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY");
                        EXPECT_EQ(notHeld, QStringList{sName + " 3"}) << p.text();
                        // Taken all the same (an image from elsewhere), the document keeps
                        // its own accessory and loads.
                        read.updateDataFromToolCfg();
                        OvikTool taken;
                        ASSERT_TRUE(taken.unserialize(toolDocumentText(read.tool()))) << p.text();
                        EXPECT_EQ(taken.Tool_accessory_type, OvikTool::ACCESSORY_NONE) << p.text();
                        ++iRefused;
                        continue;
                    }
                    ASSERT_TRUE(notHeld.isEmpty()) << p.text() << ": " << notHeld.join(", ").toStdString();
                    read.updateDataFromToolCfg();

                    // The entry loads as the tool list loads it, with the tool's values, the
                    // mode and reverse the open crowfoot's pages hide too (its Write sends its
                    // own, which the pages say).
                    const QString sDocument = toolDocumentText(read.tool());
                    OvikTool loaded;
                    ASSERT_TRUE(loaded.unserialize(sDocument)) << p.text();
                    EXPECT_EQ(int(loaded.Tool_accessory_type), iAccessory) << p.text();
                    EXPECT_EQ(loaded.Working_mode, modeOfCode(iMode)) << p.text();
                    EXPECT_EQ(loaded.Reverse_mode, ((p.flags[1] >> 2) & 1) != 0) << p.text();
                    EXPECT_EQ(loaded.Unscrewing_angle_value, p.usAngle) << p.text();
                    // What the Tool page shows and the Write sends.
                    EXPECT_EQ(loaded.unscrewingAngleWritten(), iAccessory != 0 ? 360u : p.usAngle)
                        << p.text();
                    const bool bMoreThanOne = (p.flags[3] >> 5) & 1;
                    const quint32 uiSpeeds = !bMoreThanOne ? 1 : p.ucSecondTurns == 0 ? 2 : 3;
                    EXPECT_EQ(loaded.Number_speed_enable, uiSpeeds) << p.text();

                    // Its Write with no edit is never refused.
                    QString sReason;
                    EXPECT_TRUE(loaded.checkToolSpeeds(&sReason))
                        << p.text() << ": " << sReason.toStdString();
                    TransferUnderTest write;
                    setImage(write.image(), imageOf(read.image()));
                    write.tool().copyFrom(loaded);
                    write.updateToolCfgFromData();
                    const QByteArray written = imageOf(write.image());
                    // Byte for byte what the tool held, but the places and bits it sets.
                    const QMap<int, quint8> bits = fixedBits(p);
                    expectOnlyFixedChanged(memory, written, fixedPlaces(p), p);
                    // The fixed values are the ones the pages show.
                    if (iAccessory != 0)
                    {
                        EXPECT_EQ(qFromLittleEndian<quint16>(write.cfg() + UNSCREWING_ANGLE), 360)
                            << p.text();
                    }
                    for (auto it = bits.begin(); it != bits.end(); ++it)
                        EXPECT_EQ(int(write.cfg()[it.key()] & it.value()), 0) << p.text();
                    // The document the Write hands back holds what the tool now holds.
                    EXPECT_EQ(write.tool().Unscrewing_angle_value, loaded.unscrewingAngleWritten())
                        << p.text();
                    ++iRead;
                    if (HasFailure())
                        return;
                }
            }
        }
        EXPECT_EQ(iRefused, types.size() * 12);
        EXPECT_EQ(iRead, types.size() * 3 * 12);
    }
}

INSTANTIATE_TEST_SUITE_P(ModeCode, ToolReadCodesOfAMode, ::testing::Values(0, 1, 2, 3));

namespace readcodes
{
// One speed limited as the type's speed rules do: into (lower, upper], else an end; floored.
double limited(double lower, double value, double upper)
{
    const double r = lower < value && value <= upper ? value : value > upper && upper > lower ? upper : lower;
    return std::floor(r);
}

// The speed range of a type's file through a fitted accessory's ratio, in hundredths (0:
// none can be used): the pages' range, and the start-up speed the Write's clamp starts at.
struct GearedRange
{
    double lo = 0.0;
    double hi = 0.0;
    double startup = 0.0;
    // The type's maximum through the ratio, before the limits: a ratio that takes it out of
    // the range turns Write off by the ratio's name.
    double rawMax = 0.0;
    bool converts = false;
};

GearedRange gearedRange(const QString& sType, int iAccessory, quint16 usRatio)
{
    const ToolSettings settings(app()->getToolTypeLoader()->getToolFilePath(sType));
    GearedRange range;
    range.converts = iAccessory != 0 && usRatio != 0;
    const double divisor = range.converts ? usRatio / 100.0 : 1.0;
    const double fileMax = settings.getParam(2).toDouble();
    range.rawMax = range.converts ? std::floor(fileMax / divisor) : fileMax;
    range.hi = limited(10, fileMax / divisor, 3200);
    range.startup = limited(1, settings.getParam(23).toDouble() / divisor, range.hi * 0.125);
    range.lo = limited(iAccessory != 0 ? range.startup : 0, settings.getParam(3).toDouble() / divisor,
                       range.hi * 0.5);
    return range;
}

// The speeds a tool may hold against a range: its ends, just past them, 0, the largest
// code, one inside.
quint16 speedEdge(const GearedRange& range, int iPick, std::mt19937& random)
{
    const int lo = static_cast<int>(range.lo);
    const int hi = static_cast<int>(range.hi);
    switch (iPick % 7)
    {
    case 0:
        return static_cast<quint16>(lo);
    case 1:
        return static_cast<quint16>(hi);
    case 2:
        return static_cast<quint16>(std::max(0, lo - 1));
    case 3:
        return static_cast<quint16>(hi + 1);
    case 4:
        return 0;
    case 5:
        return 0xFFFF;
    default:
        return static_cast<quint16>(std::uniform_int_distribution<int>(lo, std::max(lo, hi))(random));
    }
}

// What the Write sends for a speed the tool held: with an accessory it brings it into the
// range, from the start-up speed to the maximum.
quint16 sentSpeed(const GearedRange& range, quint16 usHeld)
{
    return range.converts ? static_cast<quint16>(std::max(range.startup, std::min<double>(usHeld, range.hi)))
                          : usHeld;
}
} // namespace readcodes

// One case per speed count and accessory, each with its own seed.
class ToolReadSpeedsOfACount : public ::testing::TestWithParam<std::tuple<int, int>>
{
};

// What a tool may hold in its speeds and gear ratio, on every shipped type and accessory:
// the entry read is refused by its Write only for a value a page shows (the first speed, the
// run-reverse speed without an accessory, a ratio of 0), never for a row the page hides;
// its Write sends the speeds brought into the geared range, which the pages show, and
// changes no other byte than those it sets whatever the tool held; the accessory page names
// each hidden row the Write sends otherwise.
TEST_P(ToolReadSpeedsOfACount, AToolJustReadIsRefusedOnlyForAShownSpeedAndWritesTheSpeedsItsPagesShow)
{
    using namespace readcodes;
    loadShippedToolTypes();
    const QStringList types = app()->getToolTypeLoader()->getToolTypeNames();
    ASSERT_GE(types.size(), 8);
    const int iSpeeds = std::get<0>(GetParam());
    const int iAccessory = std::get<1>(GetParam());
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const quint16 ratioEdges[] = {0, 1, 50, 100, 250, 861, 2500, 0xFFFF};
    const auto tr = [](const char* pcId) { return QCoreApplication::translate("QObject", pcId); };
    for (const quint32 seed : tableSeeds(20261229 + static_cast<quint32>(iSpeeds * 3 + iAccessory)))
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> word(1, 65535);
        int iWritten = 0;
        int iRefused = 0;
        for (const QString& sType : types)
        {
            {
                for (int iRatio = 0; iRatio < int(std::size(ratioEdges)) + 2; ++iRatio)
                {
                    const quint16 usRatio = iRatio < int(std::size(ratioEdges))
                                                ? ratioEdges[iRatio]
                                                : static_cast<quint16>(word(random));
                    const GearedRange range = gearedRange(sType, iAccessory, usRatio);
                    for (int iRound = 0; iRound < 7; ++iRound)
                    {
                        Planted p;
                        p.sType = sType;
                        p.iMode = byte(random) % 4;
                        p.iAccessory = iAccessory;
                        p.usRatio = usRatio;
                        for (quint8& flag : p.flags)
                            flag = static_cast<quint8>(byte(random));
                        p.ucAccessoryByte = static_cast<quint8>(byte(random));
                        p.ucFirstTurns = static_cast<quint8>(byte(random));
                        p.flags[3] =
                            static_cast<quint8>(iSpeeds == 1 ? p.flags[3] & ~0x20 : p.flags[3] | 0x20);
                        p.ucSecondTurns = iSpeeds == 3 ? static_cast<quint8>(1 + byte(random) % 255) : 0;
                        p.usAngle = static_cast<quint16>(word(random));
                        // The first speed in range but in every third round; the others at
                        // every edge, each its own.
                        p.speeds[0] = speedEdge(range, iRound % 3 == 0 ? iRound / 3 : 6, random);
                        for (int i = 1; i < 4; ++i)
                            p.speeds[i] = speedEdge(range, iRound + 2 * i, random);

                        TransferUnderTest read;
                        plant(read, p);
                        const QByteArray memory = imageOf(read.image());
                        ASSERT_TRUE(read.valuesNoEntryHolds().isEmpty()) << p.text();
                        read.updateDataFromToolCfg();
                        OvikTool loaded;
                        ASSERT_TRUE(loaded.unserialize(toolDocumentText(read.tool()))) << p.text();
                        ASSERT_EQ(loaded.Number_speed_enable, quint32(iSpeeds)) << p.text();

                        const auto outside = [&](quint16 usSpeed)
                        { return usSpeed < range.lo - 0.1 || usSpeed > range.hi + 0.1; };
                        const bool bShownOff = outside(p.speeds[0]) || range.rawMax < range.lo - 0.1 ||
                                               range.rawMax > range.hi + 0.1 ||
                                               (iAccessory == 0 && outside(p.speeds[3])) ||
                                               (iAccessory != 0 && usRatio == 0);
                        QString sReason;
                        const bool bWritable = loaded.checkToolSpeeds(&sReason);
                        ASSERT_EQ(bWritable, !bShownOff) << p.text() << ": " << sReason.toStdString();
                        if (!bWritable)
                        {
                            // The reason names a field in view: no hint to a row shown elsewhere.
                            EXPECT_FALSE(
                                sReason.contains(tr("DCT_MOT_WRITE_OFF_SHOWN_WITH_TWO_SPEEDS")) ||
                                sReason.contains(tr("DCT_MOT_WRITE_OFF_SHOWN_WITHOUT_OPEN_CROWFOOT")))
                                << p.text() << ": " << sReason.toStdString();
                            ++iRefused;
                            continue;
                        }

                        // The pages show what the Write sends.
                        const quint16 usRunReverse = sentSpeed(range, p.speeds[3]);
                        const quint16 usSecond = sentSpeed(range, p.speeds[1]);
                        const double shownRunReverse = loaded.speedsBroughtIntoRange()
                                                           ? loaded.runReverseSpeedWritten()
                                                           : loaded.Run_reverse_speed_value;
                        const double shownSecond = loaded.speedsBroughtIntoRange()
                                                       ? loaded.secondSpeedWritten()
                                                       : loaded.Second_speed_value;
                        EXPECT_EQ(shownRunReverse, usRunReverse) << p.text();
                        EXPECT_EQ(shownSecond, usSecond) << p.text();
                        TransferUnderTest write;
                        setImage(write.image(), memory);
                        write.tool().copyFrom(loaded);
                        write.updateToolCfgFromData();
                        const QByteArray written = imageOf(write.image());
                        // The pages name each row whose bytes the Write changes in the tool,
                        // and no other.
                        const QStringList sentences = loaded.hiddenValuesWritten();
                        QStringList unnamed;
                        int iChanged = 0;
                        for (const WrittenRow& row : writtenRows())
                        {
                            bool bChanged = false;
                            for (int i = row.iOffset; i < row.iOffset + row.iSize; ++i)
                                bChanged = bChanged ||
                                           ((quint8(memory.at(i)) ^ quint8(written.at(i))) & row.ucMask) != 0;
                            if (!bChanged)
                                continue;
                            ++iChanged;
                            bool bNamed = false;
                            for (const char* pcId : row.labelIds)
                                for (const QString& sSentence : sentences)
                                    bNamed = bNamed || sSentence.startsWith(tr(pcId) + " (");
                            if (!bNamed)
                                unnamed << QString("0x%1").arg(row.iOffset, 0, 16);
                        }
                        EXPECT_TRUE(unnamed.isEmpty()) << p.text() << ": " << unnamed.join(", ").toStdString()
                                                       << " not in " << sentences.join(" | ").toStdString();
                        EXPECT_EQ(sentences.size(), iChanged)
                            << p.text() << ": " << sentences.join(" | ").toStdString();

                        const quint8* c = write.cfg();
                        EXPECT_EQ(qFromLittleEndian<quint16>(c + RUN_REVERSE_SPEED), usRunReverse)
                            << p.text();
                        EXPECT_EQ(qFromLittleEndian<quint16>(c + FIRST_SPEED), sentSpeed(range, p.speeds[0]))
                            << p.text();
                        EXPECT_EQ(qFromLittleEndian<quint16>(c + SECOND_SPEED), usSecond) << p.text();
                        EXPECT_EQ(qFromLittleEndian<quint16>(c + THIRD_SPEED),
                                  iSpeeds == 2 ? usSecond : p.speeds[2])
                            << p.text();
                        // The document handed back holds what the tool now holds.
                        EXPECT_EQ(write.tool().Run_reverse_speed_value, usRunReverse) << p.text();
                        EXPECT_EQ(write.tool().Second_speed_value, usSecond) << p.text();
                        EXPECT_EQ(write.tool().Loosening_at_end_enable,
                                  iAccessory == 0 && (p.flags[5] & 0x01) != 0)
                            << p.text();
                        // Byte for byte what the tool held, but the places and bits it sets.
                        QMap<int, const char*> fixed = fixedPlaces(p);
                        for (const int iOffset : {FIRST_SPEED, SECOND_SPEED, THIRD_SPEED, RUN_REVERSE_SPEED})
                        {
                            fixed.insert(iOffset, "a speed, compared above");
                            fixed.insert(iOffset + 1, "a speed, compared above");
                        }
                        expectOnlyFixedChanged(memory, written, fixed, p);
                        ++iWritten;
                        if (HasFailure())
                            return;
                    }
                }
            }
        }
        // Both outcomes occur: the case checks written entries, not only refusals.
        EXPECT_GT(iWritten, 0);
        EXPECT_GT(iRefused, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedCountAndAccessory, ToolReadSpeedsOfACount,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(0, 1, 2)));

namespace readcodes
{
// The zone's maintenance threshold and cross-thread turns as planted in the tool's memory
// (big-endian numbers at the zone's offsets 0x32 and 0x40).
struct ZoneValues
{
    quint32 uiThreshold;
    quint16 usTurns;
};

// Reads the tool's memory, its zone checksum sound or failing (a Write cut inside it), into
// a blank entry of the type.
void readZone(const QByteArray& memory, bool bCut, TransferUnderTest& transfer, const QString& sType)
{
    QByteArray planted = memory;
    PlantedMemory::fixChecksums(planted);
    if (bCut)
        planted[0x754 + 74] = static_cast<char>(planted.at(0x754 + 74) ^ 0x5A);
    FakeDock dock;
    dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, planted);
    transfer.tool().initDefault(sType);
    transfer.tool().Tool_type = sType;
    ASSERT_EQ(readCurrentTool(transfer.image(), &dock), TOOLCFG_OK);
    ASSERT_EQ(transfer.image().getApplicationZoneStatus(),
              bCut ? OvikToolCfg::STATUS_INVALID : OvikToolCfg::STATUS_VALID);
    transfer.updateDataFromToolCfg();
}
} // namespace readcodes

// The Read after a Write cut inside the zone keeps every value a Read of the sound tool
// keeps, 0 included (the alert's box off, the prevention off); a value no page takes keeps
// the type's default and is named. Generated values, with the edges of both ranges.
TEST(ToolReadCodes, TheReadOfACutZoneKeepsWhatTheReadOfTheSoundToolKeeps)
{
    using namespace readcodes;
    loadShippedToolTypes();
    const QString sType = "OVK-S 8 - 95 100 031 11";
    OvikTool defaults;
    defaults.initDefault(sType);
    // The page's threshold limit for this type's torque (below 30 N.m).
    const quint32 uiLimit = 500000;
    std::vector<ZoneValues> values;
    for (quint32 uiThreshold : {0u, 1u, 10000u, uiLimit, uiLimit + 1, 0xFFFFFFFFu})
        for (quint16 usTurns : {0, 1, 2, 99, 100, 0xFFFF})
            values.push_back({uiThreshold, usTurns});
    std::mt19937 random(74);
    std::uniform_int_distribution<quint32> threshold(0, 2 * uiLimit);
    std::uniform_int_distribution<int> turns(0, 300);
    for (int i = 0; i < 200; ++i)
        values.push_back({threshold(random), static_cast<quint16>(turns(random))});

    const QString sThresholdName =
        QCoreApplication::translate("QObject", "DCT_MOT_MAINTENANCE_SUB_COUNTER_THRESHOLD");
    const QString sTurnsName =
        QCoreApplication::translate("QObject", "DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING");
    for (const ZoneValues& v : values)
    {
        QByteArray memory = PlantedMemory::generation3();
        memory[0x69] = 0x0C;
        // No reset date and no next maintenance date: both sound in either zone.
        memory.replace(0x754 + 0x3A, 6, QByteArray(6, '\0'));
        PlantedMemory::putBE32(memory, 0x754 + 0x32, v.uiThreshold);
        PlantedMemory::putBE16(memory, 0x754 + 0x40, v.usTurns);
        TransferUnderTest sound;
        ASSERT_NO_FATAL_FAILURE(readZone(memory, false, sound, sType));
        TransferUnderTest cut;
        ASSERT_NO_FATAL_FAILURE(readZone(memory, true, cut, sType));
        const std::string sCase =
            QString("threshold %1, turns %2").arg(v.uiThreshold).arg(v.usTurns).toStdString();
        ASSERT_EQ(sound.tool().Tool_maintenance_subcounter, v.uiThreshold) << sCase;
        ASSERT_EQ(sound.tool().Nb_turns_cross_thread_prevention_value, v.usTurns) << sCase;

        const bool bThresholdFits = v.uiThreshold <= uiLimit;
        const bool bTurnsFit = v.usTurns <= 99;
        EXPECT_EQ(cut.tool().Tool_maintenance_subcounter,
                  bThresholdFits ? v.uiThreshold : defaults.Tool_maintenance_subcounter)
            << sCase;
        EXPECT_EQ(cut.tool().Nb_turns_cross_thread_prevention_value,
                  bTurnsFit ? v.usTurns : defaults.Nb_turns_cross_thread_prevention_value)
            << sCase;
        QStringList named;
        if (!bThresholdFits)
            named << sThresholdName;
        if (!bTurnsFit)
            named << sTurnsName;
        EXPECT_EQ(cut.zoneFieldsKept(), named) << sCase;
        if (HasFailure())
            return;
    }
}

// The dates of a cut zone: each is taken where the sound Read gives a date or the field
// holds none (all its bytes 0, an empty comment date), else the entry keeps its own and the
// date is named. Hand edges (each byte of the three alone) and generated byte triplets.
TEST(ToolReadCodes, TheReadOfACutZoneTakesTheDatesTheSoundReadTakesAndNamesTheOthers)
{
    using namespace readcodes;
    loadShippedToolTypes();
    const QString sType = "OVK-S 8 - 95 100 031 11";
    OvikTool defaults;
    defaults.initDefault(sType);
    std::vector<QByteArray> triplets{QByteArray(3, '\0'),           OvikUtils::dateToBcd(QDate(2025, 3, 14)),
                                     QByteArray("\x00\x00\x25", 3), QByteArray("\x00\x03\x00", 3),
                                     QByteArray("\x14\x00\x00", 3), QByteArray("\xFF\xFF\xFF", 3)};
    for (std::uint32_t seed : tableSeeds(20261219))
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> day(0, 3650 * 3);
        for (int i = 0; i < 30; ++i)
        {
            if (i % 2 == 0)
                triplets.push_back(OvikUtils::dateToBcd(QDate(2000, 1, 1).addDays(day(random))));
            else
            {
                QByteArray bytes(3, '\0');
                for (char& c : bytes)
                    c = static_cast<char>(byte(random));
                triplets.push_back(bytes);
            }
        }
    }
    const QByteArray comments[] = {QByteArray(8, '\0'), "14/03/25", "31/02/25", "99/99/99"};
    const QString sReset = QCoreApplication::translate("QObject", "DCT_MOT_RESET_DATE");
    const QString sComment = QCoreApplication::translate("QObject", "DCT_MOT_COMMENT_DATE");
    const QString sNext = QCoreApplication::translate("QObject", "DCT_MOT_NEXT_MAINTENANCE_DATE");
    const auto hex = [](const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); };
    for (size_t i = 0; i < triplets.size(); ++i)
    {
        const QByteArray& reset = triplets[i];
        const QByteArray& next = triplets[(i + 1) % triplets.size()];
        const QByteArray& comment = comments[i % std::size(comments)];
        QByteArray memory = PlantedMemory::generation3();
        memory[0x69] = 0x0C;
        memory.replace(0x754 + 0x3A, 3, reset);
        memory.replace(0x754 + 0x3D, 3, next);
        memory.replace(0x754 + 0x29, 8, comment.leftJustified(8, '\0'));
        PlantedMemory::putBE32(memory, 0x754 + 0x32, 0);
        PlantedMemory::putBE16(memory, 0x754 + 0x40, 0);
        TransferUnderTest sound;
        ASSERT_NO_FATAL_FAILURE(readZone(memory, false, sound, sType));
        TransferUnderTest cut;
        ASSERT_NO_FATAL_FAILURE(readZone(memory, true, cut, sType));
        const std::string sCase =
            "reset " + hex(reset) + ", next " + hex(next) + ", comment date " + hex(comment);
        const bool bResetTaken = reset == QByteArray(3, '\0') || sound.tool().Tool_reset_date.isValid();
        const bool bNextTaken =
            next == QByteArray(3, '\0') || sound.tool().Tool_maintenance_next_date.isValid();
        const bool bCommentTaken = comment == QByteArray(8, '\0') || sound.tool().Tool_comment_date.isValid();
        EXPECT_EQ(cut.tool().Tool_reset_date,
                  bResetTaken ? sound.tool().Tool_reset_date : defaults.Tool_reset_date)
            << sCase;
        EXPECT_EQ(cut.tool().Tool_maintenance_next_date,
                  bNextTaken ? sound.tool().Tool_maintenance_next_date : defaults.Tool_maintenance_next_date)
            << sCase;
        EXPECT_EQ(cut.tool().Tool_comment_date,
                  bCommentTaken ? sound.tool().Tool_comment_date : defaults.Tool_comment_date)
            << sCase;
        QStringList named;
        if (!bResetTaken)
            named << sReset;
        if (!bCommentTaken)
            named << sComment;
        if (!bNextTaken)
            named << sNext;
        EXPECT_EQ(cut.zoneFieldsKept(), named) << sCase;
        if (HasFailure())
            return;
    }
}
