/*
 * Checks the geolocation records, the tracking unit characteristics and the UWB tracker
 * configuration as plain data: defaults, equality, copying, reset and serialization. The
 * four-speaker record builds on the three-speaker one, so the tests look both at what it adds,
 * speaker D, and at what it passes down. Attributes go through a serializer by number and name,
 * while embedded objects are found by name and filled in place. The tracker test runs as one
 * sequence on one object, so each step relies on the values set before it.
 */
#include "TUCharacteristics.h"
#include "ToolGeoLocPositioning4Speakers.h"
#include "ToolGeoLocTracking.h"
#include "ToolRecordTest.h"
#include "UWBTrackerConfiguration.h"

#include <cmath>

TEST(ToolGeoLoc, KindsEqualityAndReset)
{
    ToolGeoLocPositioning4Speakers four;
    EXPECT_EQ(four.getTGeoLocDeviceType(), 3);
    ToolGeoLocTracking tracking;
    ToolGeoLocPositioning3Speakers three;
    tracking.setEGeoTagId(5);
    three.setEGeoTagId(5);
    // Both have tag 5, so only their kind differs. The casts to the base class make sure the base
    // comparison is the one tested.
    EXPECT_FALSE(static_cast<ToolGeoLocParam&>(tracking) == static_cast<ToolGeoLocParam&>(three));
    ToolGeoLocPositioning3Speakers other = three;
    // A change in one coordinate of one speaker is enough to make the records unequal; the same is
    // checked for speaker D below.
    other.getItsSpeakerC().setRZ(1.5);
    EXPECT_TRUE(other != three);
    ToolGeoLocPositioning4Speakers fourB = four;
    EXPECT_TRUE(fourB == four);
    fourB.getItsSpeakerD().setRX(2);
    EXPECT_TRUE(fourB != four);
    fourB.setEGeoTagId(9);
    // The reset clears the tag and the coordinates but keeps the device type, which belongs to the
    // kind of record and not to its data.
    fourB.resetAttributes();
    EXPECT_EQ(fourB.getEGeoTagId(), 0u);
    EXPECT_EQ(fourB.getItsSpeakerD().getRX(), 0.0);
    EXPECT_EQ(fourB.getTGeoLocDeviceType(), 3);
}

TEST(ToolGeoLoc, PointsAndRelations)
{
    Point p(1, 2, NAN);
    // NaN is unequal to itself, so a point with an unset coordinate does not even equal itself. Do
    // not use equality to look up such points.
    EXPECT_FALSE(p == p);
    Point q(1, 2, 3);
    EXPECT_TRUE(q.equals(Point(1, 2, 3)));
    // The caller owns the clone and has to delete it.
    GeoLocShape* copy = q.clone();
    EXPECT_TRUE(copy->equals(q));
    delete copy;
    q.assignFrom(p);
    EXPECT_EQ(q.getRZ(), 3.0) << "assignFrom takes the type only";
    EXPECT_EQ(q.getShapeType(), 1);
    Point back;
    expectRoundTrip(q, back, {{1, "rX"}, {2, "rY"}, {3, "rZ"}});

    ToolGeoLocPositioning4Speakers four;
    RecordingSerializer s;
    four.serializeRelations(s);
    // This is an ASSERT because index 4 is read next; with fewer relations the test must stop
    // here.
    ASSERT_EQ(s.relations.size(), 5u);
    EXPECT_EQ(s.relations[4].first, "itsSpeakerD");
    bool created = true;
    // The lookup returns the address of the member itself, so loading fills the existing speaker
    // and no second object has to be handed over.
    EXPECT_EQ(four.unserializeGetCompositionPointer("itsSpeakerA", "Point", 0, created),
              &four.getItsSpeakerA());
    EXPECT_EQ(four.unserializeGetCompositionPointer("itsSpeakerD", "Point", 0, created),
              &four.getItsSpeakerD());
    testing::internal::CaptureStdout();
    EXPECT_EQ(four.unserializeGetCompositionPointer("itsSpeakerE", "Point", 0, created), nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    // The message comes from the three-speaker class, which shows that the four-speaker lookup
    // passes on a name it does not know.
    EXPECT_NE(log.find("ToolGeoLocPositioning3Speakers|"), std::string::npos) << log;
    EXPECT_NE(log.find("Cannot unserialize unknown sCompNameitsSpeakerE"), std::string::npos) << log;
}

TEST(TUCharacteristics, DefaultsAndCopy)
{
    TUCharacteristics t;
    for (int n = 0; n <= 100; ++n)
    {
        // The default set has a gap at 4 and 5 and ends at 15; the loop runs on to 100 to show
        // that nothing later is available.
        const bool expected = n <= 3 || (n >= 6 && n <= 15);
        EXPECT_EQ(t.isCharacteristicAvailable(n), expected) << n;
    }
    EXPECT_EQ(t.getCapabilityState(59), 2);
    // State 2 is not an available state, yet characteristic 0 is available, so getStateAt(n)
    // cannot stand in for isCharacteristicAvailable(n).
    EXPECT_EQ(t.getStateAt(0), 2);
    EXPECT_EQ(t.getValueAt(14), 0);
    EXPECT_EQ(t.getStateAt(84), 0);
    // Only 1 and 3 count as available; 4 and -1 check values on either side of the others.
    for (int state : {0, 1, 2, 3, 4, -1})
        EXPECT_EQ(TUCharacteristics::isAvailableState(state), state == 1 || state == 3) << state;
    TUCharacteristics copy;
    copy = t;
    for (unsigned int i = 0; i < TUCharacteristics::kNbStates; ++i)
        EXPECT_EQ(copy.getStateAt(i), t.getStateAt(i));
    EXPECT_TRUE(copy.getList().empty());
}

TEST(UWBTrackerConfiguration, VersionsRoundTripDumpAndFailingText)
{
    WestZone zone;
    UWBTrackerConfiguration u;
    EXPECT_EQ(u.getBootLoaderVersionText(), "0.0.0");
    struct Case
    {
        const char* text;
        std::uint16_t v, r, b;
    };
    // Empty parts are skipped, so "3..7" reads as 3, 7 and a missing build of 0. Text without
    // numbers gives zeros. Numbers wrap at 16 bits: 70000 - 65536 = 4464.
    for (const Case& c : {Case{"3.12.7", 3, 12, 7}, Case{"3..7", 3, 7, 0}, Case{"none", 0, 0, 0},
                          Case{"70000.1.1", 4464, 1, 1}})
    {
        u.setApplicationVersionFromText(c.text);
        EXPECT_EQ(u.getUsApplicationVersion(), c.v) << c.text;
        EXPECT_EQ(u.getUsApplicationRevision(), c.r) << c.text;
        EXPECT_EQ(u.getUsApplicationBuild(), c.b) << c.text;
    }
    // The loop left 4464.1.1 behind, and the round trip and the dump below both expect 3.12.7.
    u.setApplicationVersionFromText("3.12.7");
    EXPECT_EQ(u.getApplicationVersionText(), "3.12.7");
    u.setSModel("UWB-T1");
    u.setSMACAddress("00:11:22:33:44:55");
    u.getProductionDate().setFromDateString("09/09/2022");
    u.setUsUWBChannel(9);
    UWBTrackerConfiguration target;
    expectRoundTrip(u, target,
                    {{1, "usApplicationVersion"},
                     {2, "usApplicationRevision"},
                     {3, "usApplicationBuild"},
                     {4, "usBootLoaderVersion"},
                     {5, "usBootLoaderRevision"},
                     {6, "usBootLoaderBuild"},
                     {7, "sModel"},
                     {8, "sSerialNumber"},
                     {9, "sUserComment"},
                     {10, "ProductionDate"},
                     {11, "sHWVersion"},
                     {12, "sMACAddress"},
                     {13, "usUWBChannel"}});
    // The dump has its own order, which is not that of the attribute numbers. An empty text still
    // leaves the space after its colon, and the comparison is exact.
    EXPECT_EQ(u.dump(), "UWBTrackerConfiguration\n"
                        "  ProductionDate : 09/09/2022\n"
                        "  sModel : UWB-T1\n"
                        "  sSerialNumber : \n"
                        "  sUserComment : \n"
                        "  usApplicationBuild : 7\n"
                        "  usApplicationRevision : 12\n"
                        "  usApplicationVersion : 3\n"
                        "  usBootLoaderBuild : 0\n"
                        "  usBootLoaderRevision : 0\n"
                        "  usBootLoaderVersion : 0\n"
                        "  sHWVersion : \n"
                        "  sMACAddress : 00:11:22:33:44:55\n"
                        "  usUWBChannel : 9\n");
    std::string text = "kept";
    testing::internal::CaptureStdout();
    // Reading stores the record into the text and writing loads it from the text, hence the
    // wording of the two messages. On failure the caller's text is left as it was.
    EXPECT_FALSE(u.readUWBTrackerConfig(text));
    EXPECT_FALSE(u.writeUWBTrackerConfig("ConfigFile\n"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, "kept");
    EXPECT_NE(log.find("UWBTrackerConfiguration::readUWBTrackerConfig|Error when storing parameters"),
              std::string::npos);
    EXPECT_NE(log.find("UWBTrackerConfiguration::writeUWBTrackerConfig|Error when loading parameters"),
              std::string::npos);
    RecordingSerializer empty;
    // The target still holds 09/09/2022 from the round trip, so this shows that an absent date
    // overwrites the old one.
    target.unserializeAttributes(empty);
    EXPECT_EQ(target.getProductionDate().getSeconds(), 0) << "an absent date gives time 0";
    u.clear();
    EXPECT_EQ(u.getProductionDate().format(1), "01/01/1970");
}
