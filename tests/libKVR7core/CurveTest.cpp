/*
 * Tests the Curve, a bounded store of measured points with an offset and a count that mark the
 * part in use, and control markers that divide it into segments. Most cases start from one small
 * example curve whose torques tell its points apart. They cover segment lookup, the limits of the
 * room, writing and reading through a RecordingSerializer, comparison and copying, and the text
 * forms of the arrays. Some lookups count from the first stored point and others from the offset,
 * which matters when reading the expected indexes.
 */
#include "Curve.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Sets just the torque and the control marker and leaves the other quantities at zero, so these
// two identify a point.
void addMarked(Curve& c, int ctrl, double torque = 0.0)
{
    const int monitoring = 0;
    c.addPoint(0.0, 0.0, 0.0, 0.0, torque, 0.0, ctrl, monitoring, 0.0, 0.0);
}

// The example curve: offset 2, 5 points, control markers 0 0 0 26 0 15 0.
Curve exampleCurve()
{
    Curve c;
    const int markers[] = {0, 0, 0, 26, 0, 15, 0};
    // The torques become 1 to 7, so the point stored at index i has torque i + 1.
    for (int i = 0; i < 7; ++i)
        addMarked(c, markers[i], 1.0 + i);
    // Set after the points, because adding a point raises the count. The offset hides the points 0
    // and 1 but does not remove them: position 0 now reads stored point 2 with torque 3.
    c.setUiCurveOffset(2);
    c.setUiCurvePointCount(5);
    return c;
}
} // namespace

TEST(Curve, NewCurveDefaults)
{
    Curve c;
    EXPECT_EQ(c.getSToolModel(), "N/A");
    EXPECT_EQ(c.getSToolManufacturerName(), "N/A");
    EXPECT_EQ(c.getSTighteningStationComment(), "N/A");
    EXPECT_EQ(c.getIEvolutiveTUId(), -1);
    EXPECT_EQ(c.getTControlSensor(), 1);
    EXPECT_EQ(c.getUiCurvePointCount(), 0u);
    EXPECT_EQ(c.getUiNbMaxPoints(), 2000u);
    RecordingSerializer s;
    c.serializeAttributes(s);
    EXPECT_EQ(s.get<std::string>("sCurveGUID"), "");
    EXPECT_EQ(s.get<std::string>("sResultGUID"), "");
    EXPECT_EQ(s.get<std::string>("sPsetGUID"), "");

    // With one argument the id is carried over to the evolutive id as well; with two, each gets
    // its own value.
    c.setUiTUId(7);
    EXPECT_EQ(c.getIEvolutiveTUId(), 7);
    c.setUiTUId(7, -1);
    EXPECT_EQ(c.getUiTUId(), 7u);
    EXPECT_EQ(c.getIEvolutiveTUId(), -1);
}

TEST(Curve, SegmentsAndMarkersOfTheExample)
{
    // The markers 26 and 15 sit at stored indexes 3 and 5, which gives the segments 0 to 2, 3 to 4
    // and 5 to 6. Starts are stored indexes, not counted from the offset, and 7, the end of offset
    // plus count, is the answer when no further segment exists. Numbers 0 and 1 both answer 3.
    const Curve c = exampleCurve();
    EXPECT_EQ(c.findSegmentStart(0), 3u);
    EXPECT_EQ(c.findSegmentStart(1), 3u);
    EXPECT_EQ(c.findSegmentStart(2), 5u);
    EXPECT_EQ(c.findSegmentStart(3), 7u);
    EXPECT_EQ(c.getSegmentPointCount(0), 3u);
    EXPECT_EQ(c.getSegmentPointCount(1), 2u);
    EXPECT_EQ(c.getSegmentPointCount(2), 2u);
    EXPECT_EQ(c.countSegmentMarkers(), 2);
    EXPECT_EQ(c.countMarker26(), 1);
    // Here marker 26 alone divides the curve and 15 is passed over: 3 points before it and 4 from
    // it to the end.
    EXPECT_EQ(c.getMarker26SegmentPointCount(0), 3u);
    EXPECT_EQ(c.getMarker26SegmentPointCount(1), 4u);
    double torque = -1, angle = -1, current = -1, speed = -1, overall = -1;
    // This result is counted from the offset: stored index 3 minus offset 2 is 1. If the marker is
    // absent, -1 comes back and the outputs keep their old values, as the variable untouched
    // shows.
    EXPECT_EQ(c.findCtrlMarker(26, torque, angle, current, speed, overall), 1);
    EXPECT_DOUBLE_EQ(torque, 4.0);
    double untouched = -1;
    EXPECT_EQ(c.findCtrlMarker(99, untouched, angle, current, speed, overall), -1);
    EXPECT_DOUBLE_EQ(untouched, -1);
    EXPECT_EQ(c.getCtrlMarkerAt(1), 26);
    EXPECT_EQ(c.getCtrlMarkerAt(5), 0);
    EXPECT_DOUBLE_EQ(c.getTorqueAt(0), 3.0);
    EXPECT_DOUBLE_EQ(c.getTorqueAt(5), 0.0);
    // Occurrences are answered as stored indexes, and a second marker 15, which does not exist,
    // gives the end index 7.
    EXPECT_EQ(c.findCtrlMarkerOccurrence(15, 1), 5u);
    EXPECT_EQ(c.findCtrlMarkerOccurrence(15, 2), 7u);

    double buffer[Curve::kRoom];
    // Number -1 asks for the points from the offset on. Another negative number such as -5 is
    // treated as segment 0, and a number past the last segment gives no points.
    struct Segment
    {
        int number;
        std::vector<double> torques;
    } segments[] = {{-1, {3, 4, 5, 6, 7}}, {0, {1, 2, 3}}, {-5, {1, 2, 3}},
                    {1, {4, 5}},           {2, {6, 7}},    {3, {}}};
    for (const Segment& s : segments)
    {
        const int n = c.getSegmentTorque(buffer, s.number, torque);
        EXPECT_EQ(std::vector<double>(buffer, buffer + n), s.torques) << s.number;
        // Starts at zero, so the expected maximum of an empty segment is 0 as well.
        double largest = 0.0;
        for (double t : s.torques)
            largest = std::max(largest, t);
        EXPECT_DOUBLE_EQ(torque, largest) << s.number;
    }
    int markers[Curve::kRoom];
    // An ASSERT, since markers is not initialised and must not be read unless something was
    // written to it.
    ASSERT_EQ(c.getSegmentCtrlMarker(markers, 1), 2);
    EXPECT_EQ(markers[0], 26);
    c.getMaxTorque(torque);
    EXPECT_DOUBLE_EQ(torque, 7.0);
}

TEST(Curve, PointRoomIsBoundedAndAFullCurveComesBackWhole)
{
    Curve c;
    // Fills the room to its last place. The room holds 2004 points, a few more than the 2000 that
    // getUiNbMaxPoints reports, and a further point is dropped without raising the count.
    for (unsigned i = 0; i < Curve::kRoom; ++i)
        addMarked(c, int(i % 30), i * 0.5);
    EXPECT_EQ(c.getUiCurvePointCount(), 2004u);
    addMarked(c, 1, 99.0);
    EXPECT_EQ(c.getUiCurvePointCount(), 2004u);
    const int m = 0;
    // Index 2003 is the last valid one. The same call with 2004 must be ignored, so the torque
    // stays at 42 and does not become 43.
    c.setPoint(1, 2, 3, 4, 42.0, 5, m, m, 2003, 0, 0);
    EXPECT_DOUBLE_EQ(c.getTorqueAt(2003), 42.0);
    c.setPoint(1, 2, 3, 4, 43.0, 5, m, m, 2004, 0, 0);
    EXPECT_DOUBLE_EQ(c.getTorqueAt(2003), 42.0);

    Curve back;
    treeRoundTrip(c, back);
    EXPECT_EQ(back.getUiCurvePointCount(), 2004u);
    EXPECT_DOUBLE_EQ(back.getTorqueAt(2003), 42.0);
    EXPECT_EQ(back.getCtrlMarkerAt(2002), 2002 % 30);
    EXPECT_EQ(back, c);

    // Counts and offsets beyond the room reach nothing outside it.
    c.setUiCurveOffset(3000);
    // Offset and count are accepted as given, and the readers must limit them. Starting at 3000,
    // already past the room, leaves no points to read, count or write.
    c.setUiCurvePointCount(4000000000u);
    EXPECT_DOUBLE_EQ(c.getTorqueAt(10), 0.0);
    EXPECT_EQ(c.countCtrlMarker(0), 0);
    double buffer[Curve::kRoom];
    double largest = 0;
    EXPECT_EQ(c.getSegmentTorque(buffer, -1, largest), 0);
    RecordingSerializer s;
    c.serializeAttributes(s);
    EXPECT_TRUE(s.get<std::vector<float>>("sTorque").empty());
    Curve copy(c);
    EXPECT_EQ(copy, c);
    // With a start inside the room the huge count is cut to what is left: 2004 - 4 = 2000 points.
    c.setUiCurveOffset(4);
    EXPECT_EQ(c.getSegmentTorque(buffer, -1, largest), 2000);
}

TEST(Curve, WrittenArraysFollowTheCurveActionAndTheAdditionalSensor)
{
    // Actions 0 and 2 write the torque rate, 1 and 3 do not. Action 3 is also reported in the log
    // as undefined, while the rest of the curve is still written.
    struct Case
    {
        int action;
        bool additional;
        bool torqueRate;
        bool logged;
    } cases[] = {
        {0, false, true, false}, {2, true, true, false}, {1, false, false, false}, {3, false, false, true}};
    for (const Case& k : cases)
    {
        Curve c = exampleCurve();
        c.setTCurveAction(k.action);
        c.setBAreAdditionalSensorDataPresent(k.additional);
        RecordingSerializer s;
        const std::string log = loggedBy([&] { c.serializeAttributes(s); });
        EXPECT_EQ(s.indexOf("sTorqueRate") == 23, k.torqueRate) << k.action;
        EXPECT_EQ(s.has("sAngleAdditionalSensor"), k.additional);
        EXPECT_EQ(s.has("sTorqueAdditionalSensor"), k.additional);
        EXPECT_EQ(mentions(log, "Undefined serialization curve action!"), k.logged) << log;
        // The points from the offset on, the count of them.
        EXPECT_EQ(s.get<std::vector<float>>("sTorque"), (std::vector<float>{3, 4, 5, 6, 7}));
        EXPECT_EQ(s.get<std::vector<std::int32_t>>("sCtrlMarker"),
                  (std::vector<std::int32_t>{0, 26, 0, 15, 0}));
    }

    Curve c = exampleCurve();
    RecordingSerializer s;
    c.serializeAttributes(s);
    // The numbers under which the attributes are written do not follow their order, for instance
    // 37 comes right after 3, so the order is pinned here by itself. Number 28 is missing because
    // the example has no additional sensor data.
    const std::vector<int> order = {1,  2,  3,  37, 4,  5,  6,  7,  8,  9,  10, 33, 11,
                                    12, 13, 40, 14, 15, 16, 32, 17, 34, 41, 35, 36, 18,
                                    19, 20, 21, 22, 23, 24, 25, 30, 26, 27, 31, 38, 39};
    ASSERT_EQ(s.written.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(s.written[i].first, order[i]) << s.written[i].second;
}

TEST(Curve, ReadingDefaultsChecksAndIdentifiers)
{
    // Holds a few attributes, some of them bad: the sensor 4 is out of range and the result GUID
    // has 31 digits where the curve GUID has 32. What is not written here counts as missing when
    // the curve reads.
    RecordingSerializer s;
    s.writeUInt32(34, "uiTUId", 12);
    s.writeInt32(31, "tControlSensor", 4);
    s.writeText(6, "sCurveGUID", "0123456789ABCDEF0123456789ABCDEF");
    s.writeText(5, "sResultGUID", "0123456789ABCDEF0123456789ABCDE");
    s.writeFloatArray(28, "sAngleAdditionalSensor", {5.0f}, 3);
    Curve c;
    // Preset so that the effect of reading can be seen. Both GUIDs must end up null, one for a bad
    // text and one for a missing one, whereas the missing date keeps its value.
    c.getResultGUID().setGuidPart1(1);
    c.getPsetGUID().setGuidPart1(1);
    c.getTCurveDate() = TimeValue(1700000000);
    const std::string log = loggedBy([&] { c.unserializeAttributes(s); });
    // Without an evolutive id in the data, the plain id 12 fills it. The curve d below shows that
    // a written -1 wins over that rule.
    EXPECT_EQ(c.getIEvolutiveTUId(), 12);
    EXPECT_EQ(c.getTControlSensor(), 1);
    EXPECT_TRUE(
        mentions(log, "Reading Error param : tControlSensor set to default value : Enum_EMBEDDED_SENSOR"))
        << log;
    EXPECT_EQ(c.getCurveGUID().getHexString(), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_TRUE(c.getResultGUID().isNull());
    EXPECT_TRUE(c.getPsetGUID().isNull());
    // The additional array was in the data but its flag was not, so the array must not be taken
    // over.
    EXPECT_FALSE(c.getBAreAdditionalSensorDataPresent());
    EXPECT_EQ(c.getAngleAdditionalSensorArray()[0], 0.0f);
    EXPECT_EQ(c.getTCurveDate().getSeconds(), 1700000000);

    RecordingSerializer zero;
    zero.writeInt32(31, "tControlSensor", 0);
    zero.writeInt32(41, "iEvolutiveTUId", -1);
    zero.writeUInt32(34, "uiTUId", 12);
    Curve d;
    EXPECT_EQ(loggedBy([&] { d.unserializeAttributes(zero); }), "");
    EXPECT_EQ(d.getTControlSensor(), 0);
    EXPECT_EQ(d.getIEvolutiveTUId(), -1);
}

TEST(Curve, ComparisonCopyAndPointsBeyondTheCount)
{
    Curve a = exampleCurve();
    Curve b = exampleCurve();
    const int m = 0;
    // Index 10 lies past the end of the example, 2 + 5 = 7, so this point plays no part in the
    // comparison.
    b.setPoint(0, 0, 0, 0, 99.0, 0, m, m, 10, 0, 0);
    EXPECT_EQ(a, b);
    b.setPoint(0, 0, 0, 0, 99.0, 0, m, m, 1, 0, 0); // before the offset, still compared
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    // Real values are compared without a tolerance; a difference of a billionth is enough.
    b.setRCurveTimeElapsed(1e-9);
    EXPECT_NE(a, b);
    b = a;
    b.setBAreAdditionalSensorDataPresent(true);
    a.setBAreAdditionalSensorDataPresent(true);
    b.setPoint(0, 0, 0, 0, 0, 0, m, m, 3, 0, 2.0);
    EXPECT_NE(a, b);

    Curve target;
    // A leftover at index 100, beyond the points of the curve assigned next. Assignment leaves it
    // in place, and it shows again once the count reaches it: position 98 plus offset 2 is stored
    // index 100.
    target.setPoint(0, 0, 0, 0, 55.0, 0, m, m, 100, 0, 0);
    target = a;
    EXPECT_EQ(target, a);
    target.setUiCurvePointCount(99);
    EXPECT_DOUBLE_EQ(target.getTorqueAt(98), 55.0);

    a.getPointIndexes() = {1, 4, 6, 9, 12};
    // Both bounds are included, so 4, 6 and 9 are counted.
    EXPECT_EQ(a.countPointIndexesBetween(4, 9), 3u);
    EXPECT_EQ(a.countPointIndexesBetween(13, 20), 0u);

    Curve zeroes;
    // A curve without points counts as having only zeroes, but a null array gives false and a log
    // entry.
    EXPECT_TRUE(zeroes.arrayHasOnlyZeroes(zeroes.getTorqueArray()));
    addMarked(zeroes, 0, 0.0);
    addMarked(zeroes, 0, 1.0);
    EXPECT_FALSE(zeroes.arrayHasOnlyZeroes(zeroes.getTorqueArray()));
    EXPECT_TRUE(zeroes.arrayHasOnlyZeroes(zeroes.getAngleArray()));
    const std::string log = loggedBy([&] { EXPECT_FALSE(zeroes.arrayHasOnlyZeroes(nullptr)); });
    EXPECT_TRUE(mentions(log, "arrayHasOnlyZeroes array is NULL")) << log;
}

TEST(Curve, TextFormsOfArrays)
{
    const float values[] = {1.0f, 2.5f, 0.12345f};
    // Starts with old content to show that the text is replaced, even by an empty one when there
    // are no values. A tab stands before each value, the first included, and 0.12345 is shortened
    // to 0.123.
    std::string text = "old";
    Curve::realArrayToText(values, 3, text);
    EXPECT_EQ(text, "\t1\t2.5\t0.123");
    Curve::realArrayToText(values, 0, text);
    EXPECT_EQ(text, "");
    const std::int16_t markers[] = {15, -1, 26};
    Curve::markerArrayToText(markers, 3, text);
    EXPECT_EQ(text, "\t15\t-1\t26");

    float back[4] = {};
    // The last argument is the room in the target: of the three values two are stored, and back[2]
    // keeps its zero.
    EXPECT_EQ(Curve::textToRealArray("\t1\t2.5\t0.123", back, 2), 2u);
    EXPECT_FLOAT_EQ(back[1], 2.5f);
    EXPECT_FLOAT_EQ(back[2], 0.0f);
    std::int16_t marks[3] = {};
    EXPECT_EQ(Curve::textToMarkerArray("\t15\t-1\t26", marks, 3), 3u);
    EXPECT_EQ(marks[1], -1);
}
