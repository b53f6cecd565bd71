/*
 * Checks the parameter bundle of one spindle and one of its records, OverallTimeMonitoring. The
 * bundle's check runs the checks of its records in a fixed order, ORs their flags and gathers
 * their messages in one report. Further tests cover the two resets, which end in different states,
 * the ownership of the optional reindex part, and a walk that writes a bundle and fills a second
 * one from it.
 */
#include "ReindexTubenutParam.h"
#include "SpindleRecordTestTools.h"

#include <gtest/gtest.h>
#include <utility>

using namespace spindletest;
using programtest::Battery;
using programtest::Cabled;
using B = CycleParameterPerSpindle;

namespace
{
// Writes the bundle as the persistence walks it (attributes, composed parts by
// role and class, links) into to; answers the roles in writing order.
std::vector<std::string> walk(B& from, B& to)
{
    attributeRoundTrip(from, to);
    RecordingSerializer relations;
    from.serializeRelations(relations);
    std::vector<std::string> roles;
    for (const auto& relation : relations.relations)
    {
        // The role is noted before the test for null, so an absent optional part still shows in
        // the order of writing.
        roles.push_back(relation.first);
        Serializable* part = relation.second.front();
        if (!part)
            continue;
        bool created = false;
        // The receiving bundle names the object to fill, looked up by role and class. A null
        // answer means that it does not know the pair, and the part is then skipped after the
        // failed expectation.
        Serializable* target =
            to.unserializeGetCompositionPointer(relation.first, part->getClassName(), 0, created);
        EXPECT_NE(target, nullptr) << relation.first;
        if (!target)
            continue;
        attributeRoundTrip(*part, *target);
        if (relation.first == "itsReindexTubenutParam")
        {
            // The link is set after the attributes have been read into the part, so the bundle
            // receives a part that already has its values.
            EXPECT_TRUE(to.unserializeSetLink(relation.first, part->getClassName(), target));
        }
    }
    return roles;
}
} // namespace

TEST(OverallTimeMonitoring, Check)
{
    using O = OverallTimeMonitoring;
    auto window = [](double min, double max, double threshold = 0)
    {
        // Captured by value, because the returned setup runs after window has ended and its
        // parameters are gone. It also switches the monitoring on, which the "off" case leaves out
        // to show that bad values then pass.
        return [=](O& o, ToolParameters&)
        {
            o.setTOverallTimeMode(1);
            o.setRMinOverallTime(min);
            o.setRMaxOverallTime(max);
            o.setROverallTimeThreshold(threshold);
        };
    };
    // Each message is a flag, a parameter number and the permitted range, and the range depends on
    // the other value. With 100 to 120 on a battery tool the maximum is first capped to 99, so the
    // minimum may be 0 to 99 and the maximum 100 to 99, a range nothing fits. With 5 to 3 the
    // minimum may reach 3 and the maximum must start at 5. The limits themselves are permitted: a
    // threshold of 50 passes where 50.001 fails. With reporting of everything on, entries that
    // pass appear with flag 0.
    runCases<O>(
        {
            {"off whatever the values",
             Battery,
             [](O& o, ToolParameters&) { o.setRMinOverallTime(-1), o.setROverallTimeThreshold(-1); },
             true,
             0,
             {}},
            {"maximum above a battery tool's limit",
             Battery,
             window(0, 120),
             false,
             0x1000,
             {{0x1000, 10803, 0, 99}},
             "Max OverallTime: 120 must be <= 99"},
            {"minimum bounded by the capped maximum",
             Battery,
             window(100, 120),
             false,
             0x1000,
             {{0x1000, 10802, 0, 99}, {0x1000, 10803, 100, 99}},
             "Min OverallTime: 100 must be <= 99"},
            {"minimum above maximum",
             Battery,
             window(5, 3),
             false,
             0x1000,
             {{0x1000, 10802, 0, 3}, {0x1000, 10803, 5, 99}},
             "Max OverallTime: 3 must be >= 5"},
            {"negative minimum",
             Battery,
             window(-1, 3),
             false,
             0x1000,
             {{0x1000, 10802, 0, 3}},
             "Min OverallTime: -1 must be >= 0"},
            {"threshold equal to the tool", Battery, window(0, 10, 50), false, 0, {}},
            {"threshold just above the tool",
             Battery,
             window(0, 10, 50.001),
             false,
             0x100,
             {{0x100, 10801, 0, 50}},
             "Overall Time Threshold: 50.001 must be <= ToolMaxTorque: 50"},
            {"everything in range",
             Battery,
             window(0, 10),
             true,
             0,
             {{0, 10802, 0, 10}, {0, 10803, 0, 99}, {0, 10801, 0, 50}}},
            {"the constructor maximum on a cabled tool", Cabled, window(0, 999.99), false, 0, {}},
        },
        [](const O& o, const ToolParameters& t, CheckReport& r, bool all) { return o.check(&t, &r, all); },
        "OverallTimeMonitoring", "OverallTimeMonitoring::check");
    O o;
    o.setTOverallTimeMode(1);
    // A missing tool answers 0x2000 even with no report to write to, so neither pointer may be
    // used before it is tested.
    EXPECT_EQ(o.check(nullptr, nullptr, true), 0x2000);
}

TEST(CycleParameterPerSpindle, Check)
{
    // Sets both switches explicitly, so the three cases differ in nothing else and show that the
    // conflict needs the two together.
    auto both = [](bool rehit, bool crossThread)
    {
        return [=](B& b, ToolParameters&)
        {
            b.getItsRehitMonitoringParameters()->setBRehitEnabled(rehit);
            b.getItsCrossThreadPreventionParameters()->setBCrossThreadPreventionEnabled(crossThread);
        };
    };
    // In the last case the curve time of 0.5 lies below its minimum of 1 and gives 0x1000, while
    // the vibration threshold of 10000 is one above its limit and gives 0x100. The result holds
    // both bits, and the messages follow the order of the check, not the size of the flag.
    runCases<B>(
        {
            {"rehit and cross-thread prevention exclude each other",
             Cabled,
             both(true, true),
             false,
             0x20,
             {{0x20, 10900, -1, -1}},
             "Rehit and CrossThreadPrevention are selected, but these options are exclusive each other"},
            {"rehit alone", Cabled, both(true, false), false, 0, {}},
            {"cross-thread prevention alone", Cabled, both(false, true), false, 0, {}},
            {"records' findings are ORed",
             Battery,
             [](B& b, ToolParameters&)
             {
                 b.getItsCurveParameters()->setRTime(0.5);
                 b.getItsVibration()->setUiThresholdTorque(10000);
             },
             false,
             0x100 | 0x1000,
             {{0x1000, 10102, 1, 99}, {0x100, 10601, 0, 3720}, {0x100, 11502, 0, 9999}}},
        },
        [](const B& b, const ToolParameters& t, CheckReport& r, bool all) { return b.check(&t, &r, all); },
        "CycleParameterPerSpindle", "CycleParameterPerSpindle::check");

    // reportAll: the records' entries in the fixed order of the check.
    B b;
    // These options start switched off. They are turned on here so that their records are checked
    // as active ones and enter the full list.
    b.getItsQuenvardParameters()->setBQuenvardEnabled(true);
    b.getItsJogParametersPerSpindle()->setBJogEnabled(true);
    b.getItsSocketRelaxationParameters()->setBSocketRelaxationEnabled(true);
    b.getItsSocketRelaxationParameters()->setRReleaseAngle(70); // passes: the extended range is on
    b.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(100);
    const ToolParameters tool = programtest::makeTool(Cabled);
    CheckReport report;
    testing::internal::CaptureStdout();
    EXPECT_EQ(b.check(&tool, &report, true), 0x2); // the release angle's warning only
    testing::internal::GetCapturedStdout();
    std::vector<int> parameters;
    for (const CheckMsg* m : programtest::messages(report))
        parameters.push_back(m->getParameter());
    // The order is that of the calls and not of the numbers: 11600 and 11601 come before 11501. No
    // 108xx entry appears, because the overall time monitoring is left off and then reports
    // nothing.
    EXPECT_EQ(parameters, (std::vector<int>{10000, 10001, 10002, 10101, 10102, 10301, 10502, 10503,
                                            10504, 10505, 10506, 10507, 10600, 10601, 11001, 11002,
                                            11003, 11004, 11005, 11006, 11600, 11601, 11501, 11502}));

    CheckReport none;
    // A value that would be reported if the records were reached. The report stays empty, which
    // shows that a missing tool ends the check before them.
    b.getItsCurveParameters()->setRTime(-5);
    testing::internal::CaptureStdout();
    EXPECT_EQ(b.check(nullptr, &none, true), 0x2000);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool parameter"), std::string::npos);
    EXPECT_EQ(none.getMsgCount(), 0);
}

TEST(CycleParameterPerSpindle, DefaultsAndTwoResets)
{
    B b;
    // The constructor and initDefaultValue set different values: here 0 against -1, and for the
    // jog switch false against true. A change to one must not be carried over to the other by
    // habit.
    EXPECT_EQ(b.getTExternalStopPset(), 0);
    EXPECT_FALSE(b.getItsJogParametersPerSpindle()->getBJogEnabled());
    EXPECT_EQ(b.getItsReindexTubenutParam(), nullptr);
    // From here on the bundle is moved away from its initial values, so that both resets have
    // something to undo.
    b.getItsEndFittingGuid()->setGuidPart1(77);
    b.setUiSpindleNumber(3);
    b.getItsCurveParameters()->setRTime(7);
    const ReindexTubenutParam reindex;
    b.setItsReindexTubenutParam(&reindex);

    b.initDefaultValue();
    EXPECT_EQ(b.getTExternalStopPset(), -1);
    EXPECT_EQ(b.getUiSpindleNumber(), 0u);
    EXPECT_TRUE(b.getItsJogParametersPerSpindle()->getBJogEnabled());
    EXPECT_EQ(b.getItsMeasurementControl()->getRRemoveFastenerTorqueLimit(), 50.0);
    EXPECT_EQ(b.getItsCurveParameters()->getSComment(), " ");
    EXPECT_EQ(b.getItsSocketRelaxationParameters()->getRReleaseTimeout(), 0.0);
    EXPECT_EQ(b.getItsReindexTubenutParam(), nullptr);
    EXPECT_EQ(b.getItsEndFittingGuid()->getGuidPart1(), 77u); // identifiers keep their values

    b.setItsReindexTubenutParam(&reindex);
    b.resetAttributes();
    // resetAttributes goes back to the constructed state, identifiers included, whereas
    // initDefaultValue kept the 77 set above.
    EXPECT_TRUE(b == B());
    EXPECT_EQ(b.getItsReindexTubenutParam(), nullptr);
    EXPECT_EQ(b.getItsEndFittingGuid()->getGuidPart1(), B().getItsEndFittingGuid()->getGuidPart1());

    // The three queries on the bundle answer from its parts, so setting the part is enough to
    // change them.
    b.getItsGyroMonitoringParameters()->setBECompassEnabled(true);
    b.getItsOverallAngleControl()->setOverallAngleMode(2);
    b.setBEnableEndFitting(true);
    EXPECT_TRUE(b.isECompassEnabled());
    EXPECT_TRUE(b.isOverallAngleModeTwo());
    EXPECT_TRUE(b.isEndFittingEnabled());
}

TEST(CycleParameterPerSpindle, OwnsItsReindexParameters)
{
    ReindexTubenutParam mine;
    mine.setRIndexSpeed(33);
    B with;
    with.setItsReindexTubenutParam(&mine);
    ASSERT_NE(with.getItsReindexTubenutParam(), nullptr);
    // The setter takes a copy. That is why the caller may pass a local object, change it later or
    // let it go without touching the bundle.
    EXPECT_NE(with.getItsReindexTubenutParam(), &mine);
    mine.setRIndexSpeed(44);
    EXPECT_EQ(with.getItsReindexTubenutParam()->getRIndexSpeed(), 33.0); // the caller's object stays its own

    B without;
    EXPECT_TRUE(with != without); // presence alone differs
    B copy(with);
    EXPECT_TRUE(copy == with);
    // Changing the copy's part must leave the source at 33; a copied pointer would change both,
    // and both bundles would then hold the same object.
    copy.getItsReindexTubenutParam()->setRIndexSpeed(55);
    EXPECT_EQ(with.getItsReindexTubenutParam()->getRIndexSpeed(), 33.0);
    EXPECT_TRUE(copy != with);

    copy = without; // deletes the held one
    EXPECT_EQ(copy.getItsReindexTubenutParam(), nullptr);
    without = with; // creates a copy
    ASSERT_NE(without.getItsReindexTubenutParam(), nullptr);
    EXPECT_NE(without.getItsReindexTubenutParam(), with.getItsReindexTubenutParam());
    EXPECT_TRUE(without == with);
    // Self-assignment must keep the held part. An assignment that deleted its own part before
    // copying the source's would read a freed object here.
    without = std::as_const(without);
    EXPECT_TRUE(without == with);

    with.setItsReindexTubenutParam(nullptr);
    EXPECT_EQ(with.getItsReindexTubenutParam(), nullptr);

    B other;
    other.getItsVibration()->setTVibrationMode(1);
    EXPECT_TRUE(other != B());
    // Back to a default bundle first, so the next difference comes from the identifier alone and
    // proves that identifiers count in the comparison.
    other = B();
    other.getItsRemovableAccessoryGuid()->setGuidPart4(1);
    EXPECT_TRUE(other != B());
}

TEST(CycleParameterPerSpindle, PersistenceWalk)
{
    B from;
    from.setUiSpindleNumber(2);
    from.setTExternalStopPset(5);
    from.getItsRehitMonitoringParameters()->setRRehitAngle(9);
    from.getItsEndFittingGuid()->setGuidPart2(12);
    from.getItsCurveParameters()->setSComment("curve");
    ReindexTubenutParam reindex;
    reindex.setUiIndexTorque(9);
    from.setItsReindexTubenutParam(&reindex);

    B to;
    const std::vector<std::string> roles = walk(from, to);
    // The order in which the roles are written is fixed by this list. The optional reindex part
    // keeps its place in the middle, so a new role has to be entered here at the position where it
    // is written.
    EXPECT_EQ(roles, (std::vector<std::string>{
                         "itsCalibrationFactorsParameters", "itsEndFittingGuid", "itsJogParametersPerSpindle",
                         "itsRehitMonitoringParameters", "itsSocketRelaxationParameters",
                         "itsRemovableAccessoryGuid", "itsQuenvardParameters", "itsGyroMonitoringParameters",
                         "itsMeasurementControl", "itsOverallAngleControl", "itsOverallTimeMonitoring",
                         "itsCurveParameters", "itsReindexTubenutParam", "itsCrossThreadPreventionParameters",
                         "itsEndPSetTime", "itsVibration"}));
    EXPECT_TRUE(to == from);

    // Without the optional part the link is written empty and the copy has none.
    B plain, back;
    walk(plain, back);
    EXPECT_EQ(back.getItsReindexTubenutParam(), nullptr);
    EXPECT_TRUE(back == plain);

    bool created = true;
    // Role and class must fit together: a known role with another part's class gives null, just as
    // an unknown role does.
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsVibration", "EndPSetTime", 0, created), nullptr);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsNothing", "Vibration", 0, created), nullptr);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsVibration", "Vibration", 0, created),
              back.getItsVibration());
    // The flag went in as true, so false shows that the bundle clears it: the object handed out is
    // its own existing member and was not newly made.
    EXPECT_FALSE(created);
    // The role has a part but is no link, so there is nothing to set and the answer is false.
    EXPECT_FALSE(back.unserializeSetLink("itsVibration", "Vibration", back.getItsVibration()));
    // A link to an object of another class leaves the part absent.
    back.setItsReindexTubenutParam(&reindex);
    // The answer is true because the role is a link, although the object is of the wrong class.
    // The earlier part is dropped, so true does not mean that a part is present afterwards.
    EXPECT_TRUE(back.unserializeSetLink("itsReindexTubenutParam", "Vibration", back.getItsVibration()));
    EXPECT_EQ(back.getItsReindexTubenutParam(), nullptr);

    // Written alone, the links hold just the reindex part, and as a pointer to the object the
    // bundle owns; the fixed parts are not links.
    RecordingSerializer links;
    from.serializeLinks(links);
    ASSERT_EQ(links.relations.size(), 1u);
    EXPECT_EQ(links.relations[0].first, "itsReindexTubenutParam");
    EXPECT_EQ(links.relations[0].second.front(), from.getItsReindexTubenutParam());
}
