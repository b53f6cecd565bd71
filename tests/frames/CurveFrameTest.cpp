#include "BTFrameCurveV32.h"
#include "BTFrameCurveV33.h"
#include "BTFrameCurveV36.h"
#include "BTFrameCurveV42.h"
#include "BTFrameCurveV47.h"
#include "BTFrameCurveV50.h"
#include "BTFrameCurveV56.h"
#include "Curve.h"
#include "FrameTestTools.h"
#include "ResultFrameTestTools.h"
#include "ValueHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace curveframetest
{
using resultframetest::Frame;
using resultframetest::kermit;

// Header offsets of one version, from its layout table.
struct Version
{
    const char* name;
    std::unique_ptr<BTFrameCurve> (*make)();
    unsigned pointSize, factor, accessory, recorded, pos, init, final, extra0, extra1, measNb, lastSample,
        startTorque;
};
template <class Frame> std::unique_ptr<BTFrameCurve> makeFrame()
{
    return std::make_unique<Frame>();
}
const Version V56{"V56", makeFrame<BTFrameCurveV56>, 16, 66, 74, 96, 100, 102, 104, 106, 125, 144, 146, 150};
const Version V50{"V50", makeFrame<BTFrameCurveV50>, 16, 66, 70, 92, 96, 98, 100, 102, 121, 140, 142, 146};
const Version V47{"V47", makeFrame<BTFrameCurveV47>, 24, 66, 70, 92, 96, 98, 100, 102, 129, 156, 158, 162};
const Version V42{"V42", makeFrame<BTFrameCurveV42>, 24, 64, 68, 90, 94, 96, 98, 100, 127, 154, 156, 160};
const Version V36{"V36", makeFrame<BTFrameCurveV36>, 24, 64, 68, 90, 94, 96, 98, 0, 0, 100, 0, 104};
const Version V33{"V33", makeFrame<BTFrameCurveV33>, 24, 64, 68, 0, 92, 94, 96, 0, 0, 98, 0, 102};
const Version V32{"V32", makeFrame<BTFrameCurveV32>, 24, 64, 68, 0, 92, 94, 96, 0, 0, 98, 0, 102};

// Point i's raw speed, signed (a reverse run's speeds are negative), drawn from every code of its
// field: 16 bits in the 16-byte points, 32 in the 24-byte ones. The first points take the edges.
std::int32_t speedOf(int i, unsigned pointSize)
{
    static const std::int32_t edges16[] = {-32768, -1, 32767, 0, -13, 1};
    static const std::int32_t edges32[] = {INT32_MIN, -1, INT32_MAX, 0, -70000, 65535};
    if (i >= 0 && i < 6)
        return pointSize == 16 ? edges16[i] : edges32[i];
    const std::uint32_t code = static_cast<std::uint32_t>(i) * 2654435761u;
    return pointSize == 16 ? static_cast<std::int16_t>(code >> 16) : static_cast<std::int32_t>(code);
}

// Point i of a test ring: torque i + 1, angle 10 x i, current 3, speed speedOf(i), overall angle 20 x i,
// rate 5, no marker.
void putPoint(Frame& f, std::size_t at, unsigned pointSize, int i, unsigned ctrl = 0)
{
    const auto speed = static_cast<std::uint32_t>(speedOf(i, pointSize));
    f.u16(at, static_cast<unsigned>(i + 1)).u32(at + 2, static_cast<std::uint32_t>(10 * i));
    if (pointSize == 16)
        f.u16(at + 6, 3)
            .u16(at + 8, speed & 0xFFFF)
            .u32(at + 10, static_cast<std::uint32_t>(20 * i))
            .u8(at + 14, ctrl);
    else
        f.u32(at + 6, 3)
            .u32(at + 10, speed)
            .u32(at + 14, static_cast<std::uint32_t>(20 * i))
            .u32(at + 18, 5)
            .u8(at + 22, ctrl);
}

// A frame whose ring of rawSize bytes holds points in ring order ending at recordPos (point k of the
// delivered ones lies at (start + k x size) mod rawSize); the chained CRC is worked out here from the
// page rule: `prefeed` bytes before the start are fed, or `skip` bytes after it are not.
struct Ring
{
    unsigned rawSize, recordPos, points, recorded;
};
Frame curveFrame(const Version& v, const Ring& r, unsigned measNb, std::uint16_t init = 0x1234)
{
    Frame f(514 + r.rawSize);
    f.guid(2, 0x700);
    resultframetest::putDate(f, 18);
    f.u32(v.factor, 65536).accessory(v.accessory);
    if (v.recorded)
        f.u16(v.recorded, r.recorded);
    f.u16(v.pos, r.recordPos).u16(v.init, init).u16(v.measNb, measNb);
    const unsigned bytes = r.points * v.pointSize;
    const unsigned start = (r.rawSize + r.recordPos - bytes) % (r.rawSize ? r.rawSize : 1);
    // A point may run past the ring's end into its start.
    for (unsigned k = 0; k < r.points; ++k)
    {
        Frame point(v.pointSize);
        putPoint(point, 0, v.pointSize, static_cast<int>(k));
        for (unsigned b = 0; b < v.pointSize; ++b)
            f.bytes[512 + (start + k * v.pointSize + b) % r.rawSize] = point.bytes[b];
    }
    const std::uint8_t* ring = f.bytes.data() + 512;
    std::uint16_t crc = init;
    if (bytes <= r.recordPos) // from the start of the start's page to the record position
        crc = kermit(ring + start - start % 512, r.recordPos - (start - start % 512), init);
    else if (start > (r.recordPos - r.recordPos % 512) + 512)
        crc = kermit(ring, r.recordPos,
                     kermit(ring + start - start % 512, r.rawSize - (start - start % 512), init));
    else
    {
        const unsigned skipTo = start % 512 ? start + (512 - start % 512) : start;
        crc = kermit(ring, r.recordPos, kermit(ring + skipTo, r.rawSize - skipTo, init));
    }
    f.u16(v.final, crc);
    return f;
}

constexpr unsigned kRingEnd = ~0u;

struct CurveFrames : testing::Test
{
    CurveFrames() { resultframetest::makeTool(tool); }
    int run(const Version& v, Frame& f, int tu = 3, unsigned id = 7)
    {
        f.seal();
        return v.make()->extract(&curve, frametest::binaryOf(f.bytes), &tool, tu, id);
    }
    ToolParameters tool;
    Curve curve;
};

TEST_F(CurveFrames, RingWalksOfBothPointSizesEndAtTheRecordPosition)
{
    struct Case
    {
        const char* name;
        unsigned ringPoints, recordPos, points; // ring length in points, position in bytes
    } cases[] = {
        {"no wrap, start page fed", 100, 1200, 30},
        {"no wrap, whole ring", 40, kRingEnd, 40},
        {"wrap, rest of the start page skipped", 40, 160, 40},
        {"wrap, start page fed", 100, 96, 80},
        {"wrap ending at the ring's end", 40, 0, 40},
    };
    for (const Version* v : {&V56, &V50, &V47, &V42, &V36})
        for (const Case& c : cases)
        {
            const unsigned rawSize = c.ringPoints * v->pointSize;
            const Ring r{rawSize, c.recordPos == kRingEnd ? rawSize : c.recordPos, c.points, c.points};
            Frame f = curveFrame(*v, r, r.points);
            ASSERT_EQ(run(*v, f), 0) << v->name << " " << c.name;
            ASSERT_EQ(curve.getUiCurvePointCount(), r.points) << v->name << " " << c.name;
            for (unsigned k : {0u, r.points - 1})
            {
                EXPECT_FLOAT_EQ(curve.getAngleAt(k), static_cast<float>(10.0 * k * tool.getITMAngle(1)))
                    << v->name;
                EXPECT_FLOAT_EQ(curve.getTorqueAt(k),
                                static_cast<float>((k + 1) * tool.getITMTorque(1, 1.0)));
                EXPECT_FLOAT_EQ(curve.getOverallAngleAt(k),
                                static_cast<float>(20.0 * k * tool.getITMAngle(1)));
            }
            // A battery tool's rpm is the raw speed over the gear ratio (10).
            for (unsigned k = 0; k < r.points; ++k)
                ASSERT_FLOAT_EQ(curve.getSpeedAt(k), static_cast<float>(speedOf(int(k), v->pointSize) / 10.0))
                    << v->name << " " << c.name << " point " << k;
            EXPECT_FLOAT_EQ(curve.getTorqueRateAt(0),
                            v->pointSize == 24 ? static_cast<float>(5 * tool.getITMTorqueRate(1, 1.0))
                                               : 0.0f);
        }
}

TEST_F(CurveFrames, V56CurveOf2000PointsAndTheClampAbove)
{
    Frame f = curveFrame(V56, {32000, 32000, 2000, 2000}, 2000);
    ASSERT_EQ(run(V56, f), 0);
    EXPECT_EQ(curve.getUiCurvePointCount(), 2000u);
    EXPECT_EQ(curve.getUiTUId(), 7u);
    EXPECT_EQ(curve.getUiCurveSpindleId(), 7u);
    EXPECT_EQ(curve.getCurveGUID().getGuidPart1(), 0x700u);

    Frame over = curveFrame(V56, {32016, 32016, 2001, 2001}, 2001);
    frametest::LogCapture log;
    EXPECT_EQ(run(V56, over), 7);
    EXPECT_TRUE(log.has("ERROR", "[TU:3]BTFrameCurveV56", "convert",
                        "BytesCount=32016 > sizeof(pExtractedCurve->Points)=32000"));
}

TEST_F(CurveFrames, BadFramesGiveTheirErrorCodes)
{
    Frame crc = curveFrame(V56, {160, 160, 10, 10}, 10);
    crc.u16(V56.final, 0);
    Frame pos = curveFrame(V56, {160, 160, 10, 10}, 10);
    pos.u16(V56.pos, 176);
    Frame count = curveFrame(V56, {160, 160, 10, 10}, 11);
    Frame wrongMeas = curveFrame(V56, {160, 160, 10, 11}, 11);
    Frame tiny(513);
    Frame empty = curveFrame(V56, {0, 0, 0, 0}, 0, 0x55AA);
    Frame v47odd = curveFrame(V47, {40, 40, 1, 2}, 1);
    Frame v36count = curveFrame(V36, {2400, 2400, 100, 100}, 101);
    struct Case
    {
        const Version& v;
        Frame* f;
        int code;
        std::string message;
    } cases[] = {
        {V56, &crc, 9, "FinalCRC=0 != CRC="},
        {V56, &pos, 7, "uiRecordPos=176 > RawCurveSize=160"},
        {V56, &count, 8, "Incorrect Point Count =11 / 10"},
        {V56, &wrongMeas, 7, "BytesCount=160 > sizeof"},
        {V56, &tiny, 8, "Incorrect calculated RawCurveSize=4294967295"},
        {V56, &empty, 0, ""},
        {V47, &v47odd, 7, "BytesCount=40 not multiple of sizeof(st_CurveBTPoint_V32)=24"},
        {V36, &v36count, 8, "Incorrect Point Count =101 / 100"},
    };
    cases[3].message = "pExtractedCurve->PointCount=10 != measNb=11";
    for (const Case& c : cases)
    {
        frametest::LogCapture log;
        EXPECT_EQ(run(c.v, *c.f), c.code) << c.message;
        if (!c.message.empty())
        {
            EXPECT_NE(log.text().find(c.message), std::string::npos) << c.message;
        }
    }
    EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
}

TEST_F(CurveFrames, EnvelopeRefusalsLeaveTheCurveUntouched)
{
    Frame good = curveFrame(V56, {160, 160, 10, 10}, 10);
    good.seal();
    Frame badCrc = good;
    badCrc.bytes.back() ^= 1;
    Frame huge(49042); // a ring of 48,528 bytes would pass the V32 limit and leave the copy
    huge.u16(0, 49042 & 0xFFFF);
    std::vector<std::uint8_t> longer(good.bytes.begin(), good.bytes.begin() + 600);
    longer[0] = 601 >> 8;
    longer[1] = 601 & 0xFF;
    struct Case
    {
        std::vector<std::uint8_t> bytes;
        int code;
        std::string message;
    } cases[] = {{{0, 3, 0}, 8, "Incorrect data size, aBuffer.getSize()=3"},
                 {{0, 3, 0, 0}, 8, "Incorrect data size, uiDataSize=3"},
                 {longer, 8, "Incorrect data size, aBuffer.getSize()=600, uiDataSize=601"},
                 {badCrc.bytes, 9, "Incorrect CRC, uiCRC="},
                 {huge.bytes, 8, "Incorrect data size, uiDataSize=49042"}};
    for (const Case& c : cases)
    {
        curve.setUiCurveNb(42);
        frametest::LogCapture log;
        EXPECT_EQ(BTFrameCurveV32().extract(&curve, frametest::binaryOf(c.bytes), &tool, 3, 7), c.code)
            << c.message;
        EXPECT_EQ(curve.getUiCurveNb(), 42u);
        EXPECT_TRUE(log.has("ERROR", "[TU:3]BTFrameCurveV32", "extract", c.message)) << c.message;
    }
    frametest::LogCapture log;
    EXPECT_EQ(BTFrameCurveV56().extract(nullptr, frametest::binaryOf(good.bytes), &tool, 3, 7), 7);
    EXPECT_EQ(BTFrameCurveV56().extract(&curve, frametest::binaryOf(good.bytes), nullptr, 3, 7), 7);
    EXPECT_TRUE(log.has("ERROR", "[TU:3]BTFrameCurveV56", "convert", "&aToolParameters is NULL"));
    EXPECT_TRUE(BTFrameCurveV56().checkSize(48642));
    EXPECT_FALSE(BTFrameCurveV56().checkSize(48643));
    EXPECT_FALSE(BTFrameCurveV56().checkSize(0));
}

// Ten points, samples lastSample - 11 + k; extra points on samples of the ring.
TEST_F(CurveFrames, ExtraPointsMergeIntoTheRing)
{
    struct Case
    {
        const char* name;
        unsigned kind, point, ctrl; // extra record 0 on ring point `point`, whose control marker is ctrl
        unsigned startTorque;
        unsigned count, offset, extraAt;
    } cases[] = {
        {"kind 1 replaces a marker-less sample", 1, 4, 0, 0, 10, 0, 4},
        {"kind 1 goes before a marked sample", 1, 4, 15, 0, 10, 1, 4},
        {"kind 1 before a marked sample, start torque set", 1, 4, 15, 1, 11, 0, 4},
        {"kind 2 takes a marker-less sample's place", 2, 4, 0, 0, 10, 0, 4},
        {"kind 2 goes after a marked sample", 2, 4, 15, 1, 11, 0, 5},
    };
    for (const Case& c : cases)
    {
        Frame f = curveFrame(V56, {160, 160, 10, 10}, 10);
        putPoint(f, 512 + 16 * c.point, 16, static_cast<int>(c.point), c.ctrl);
        putPoint(f, V56.extra0, 16, 1000);
        f.u16(V56.lastSample, 111).u16(V56.extra0 + 16, 111 - 1 - 10 + c.point).u8(V56.extra0 + 18, c.kind);
        f.u16(V56.startTorque, c.startTorque);
        f.u16(V56.final, kermit(f.bytes.data() + 512, 160, 0x1234)); // the ring changed
        ASSERT_EQ(run(V56, f), 0) << c.name;
        EXPECT_EQ(curve.getUiCurvePointCount(), c.count) << c.name;
        EXPECT_EQ(curve.getUiCurveOffset(), c.offset) << c.name;
        // getAngleAt counts from the offset.
        EXPECT_FLOAT_EQ(curve.getAngleArray()[c.extraAt], static_cast<float>(10000 * tool.getITMAngle(1)))
            << c.name;
        EXPECT_FLOAT_EQ(
            curve.getAngleArray()[c.extraAt == 5 ? 4 : (c.ctrl ? 5 : 3)],
            static_cast<float>(10.0 * (c.extraAt == 5 ? 4 : (c.ctrl ? 4 : 3)) * tool.getITMAngle(1)))
            << c.name;
    }
}

TEST_F(CurveFrames, OlderVersionsAppendInRingOrderAndRoundInV32)
{
    // An angle factor of 0.1 degree: 360 / (0.87890625 x 4096).
    tool.getItsToolCharacteristics()->setRGearRatio(0.87890625);
    // A motor turning against its output negates both angles.
    for (const double sign : {1.0, -1.0})
        for (const Version* v : {&V32, &V33, &V36})
        {
            tool.getItsToolCharacteristics()->setIsMotorAndOutputInSameDirection(sign > 0);
            Frame f = curveFrame(*v, {240, 240, 10, 10}, 10);
            f.u32(512 + 2, 12345);
            f.u16(v->final, kermit(f.bytes.data() + 512, 240, 0x1234));
            curve = Curve();
            ASSERT_EQ(run(*v, f, 3, 7), 0) << v->name;
            EXPECT_EQ(curve.getUiTUId(), 3u) << v->name;
            EXPECT_EQ(curve.getUiCurveSpindleId(), 7u) << v->name;
            const double exact = 12345 * tool.getITMAngle(1);
            EXPECT_FLOAT_EQ(curve.getAngleAt(0), static_cast<float>(sign * (v == &V32 ? 1234.5 : exact)))
                << v->name;
            // Point 1's overall angle is 20 raw units.
            EXPECT_FLOAT_EQ(curve.getOverallAngleAt(1),
                            static_cast<float>(sign * (v == &V32 ? 2.0 : 20 * tool.getITMAngle(1))))
                << v->name;
            EXPECT_EQ(curve.getUiCurvePointCount(), 10u);
        }
}

TEST_F(CurveFrames, V32TakesTheLast48000BytesOfALargerRing)
{
    Frame f = curveFrame(V32, {48120, 48120, 2005, 0}, 2000);
    // Only the last 2,000 points are taken: the CRC starts at the page of byte 120.
    f.u16(V32.final, kermit(f.bytes.data() + 512, 48120, 0x1234));
    ASSERT_EQ(run(V32, f), 0);
    EXPECT_EQ(curve.getUiCurvePointCount(), 2000u);
    EXPECT_FLOAT_EQ(curve.getTorqueAt(0),
                    static_cast<float>(roundToPrecision(6 * tool.getITMTorque(1, 1.0), 4)));
}

TEST_F(CurveFrames, HeadersPerVersion)
{
    struct Case
    {
        const Version& v;
        unsigned psetGuid, global, type;
    } cases[] = {{V56, 28, 65, 26}, {V47, 28, 65, 26}, {V42, 26, 63, 0}, {V32, 26, 63, 0}};
    for (const Case& c : cases)
    {
        Frame f = curveFrame(c.v, {0, 0, 0, 0}, 0);
        f.u16(26, 0x0102).guid(c.psetGuid, 0xAB0).u8(c.global, 1);
        ASSERT_EQ(run(c.v, f), 0) << c.v.name;
        EXPECT_EQ(curve.getPsetGUID().getGuidPart1(), 0xAB0u) << c.v.name;
        EXPECT_TRUE(curve.getBGlobalReport()) << c.v.name;
        EXPECT_EQ(curve.getTResultType(), c.type ? 0x0102 : 0) << c.v.name;
    }
}

TEST_F(CurveFrames, FortyByteRingIsTwoPointsOfSixteenBytes)
{
    Frame f = curveFrame(V50, {40, 40, 2, 2}, 2);
    ASSERT_EQ(run(V50, f), 0);
    EXPECT_EQ(curve.getUiCurvePointCount(), 2u);
    EXPECT_FLOAT_EQ(curve.getAngleAt(1), static_cast<float>(10 * tool.getITMAngle(1)));
}
} // namespace curveframetest
