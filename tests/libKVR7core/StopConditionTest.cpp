/*
 * Checks that a stop condition stays consistent with its two embedded monitors, its list of
 * additional monitors and the strategy that holds it. Links run both ways: adding a monitor to a
 * stop condition also sets the monitor's own pointer, and through that chain a monitor answers
 * with the control type and the strategy type. A stop condition destroys the additional monitors
 * it still holds, so the tests hand over heap objects and detach those they want to keep. Its
 * check passes the abort values down to the monitors as context, which comparing two stop
 * conditions ignores.
 */
#include "ProgramTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

using namespace programtest;

namespace
{
// Takes a snapshot of the list as a vector, so a comparison covers both content and order. The
// pointers stay owned by the stop condition and must not be deleted through the result.
std::vector<MonitoringCondition*> listOf(const StopCondition& sc)
{
    return std::vector<MonitoringCondition*>(sc.beginAdditionalMonitoringCondition(),
                                             sc.endAdditionalMonitoringCondition());
}

// Returns a bare heap monitor with only its maximum set. The caller has to pass it to a stop
// condition or delete it.
MonitoringTorque* torqueWindow(double max)
{
    MonitoringTorque* m = new MonitoringTorque();
    m->setRMaxTorque(max);
    return m;
}
} // namespace

// Follows single monitors through adding, moving, refusal, removal and destruction. After each
// step the list and the monitor's back pointer must agree, since a monitor left in two lists would
// be destroyed twice.
TEST(StopCondition, AdditionalConditionsAreOwnedMovedAndUnlinked)
{
    TestStop a(0);
    TestStop b(0);
    EXPECT_EQ(a.getItsMonitoringAngle()->getItsStopCondition(), &a);
    // The number given to the constructor is the control type. A monitor reads it through its stop
    // condition, so the embedded one answers 0 at once, while the loose torque window below
    // answers -1 until it is added.
    EXPECT_EQ(a.getItsMonitoringTorque()->getControlType(), 0);
    MonitoringTorque* t = torqueWindow(1);
    MonitoringAngle* angle = new MonitoringAngle();
    EXPECT_EQ(t->getControlType(), -1);
    a.addItsAdditionalMonitoringCondition(t);
    a.addItsAdditionalMonitoringCondition(angle);
    a.addItsAdditionalMonitoringCondition(t); // moves to the end, once
    EXPECT_EQ(listOf(a), (std::vector<MonitoringCondition*>{angle, t}));
    EXPECT_EQ(t->getControlType(), 0);
    b.addItsAdditionalMonitoringCondition(t); // leaves a for b
    EXPECT_EQ(listOf(a), (std::vector<MonitoringCondition*>{angle}));
    EXPECT_EQ(listOf(b), (std::vector<MonitoringCondition*>{t}));
    EXPECT_EQ(t->getItsStopCondition(), &b);
    // The destructor has to take the entry out of the list of a. Otherwise a would keep a dangling
    // pointer and delete it again at the end of the test.
    delete angle; // unlinks itself
    EXPECT_EQ(a.getNbAdditionalMonitoringCondition(), 0);

    // The output of the two refused additions is captured only to keep it off the console; its
    // text is not compared.
    testing::internal::CaptureStdout();
    a.addItsAdditionalMonitoringCondition(nullptr);
    a.addItsAdditionalMonitoringCondition(b.getItsMonitoringTorque()); // an embedded monitor is never listed
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(a.getNbAdditionalMonitoringCondition(), 0);
    // The refused addition must not have touched the link: had the monitor been moved like a
    // listed one, it would now point to a.
    EXPECT_EQ(b.getItsMonitoringTorque()->getItsStopCondition(), &b);

    EXPECT_EQ(b.findAdditionalMonitoringCondition(MONITORING_TORQUE), t);
    EXPECT_EQ(b.findAdditionalMonitoringCondition(MONITORING_ANGLE), nullptr);
    // Removal by type unlinks the first match and gives ownership back to the caller, hence the
    // smart pointer. With no match left, the second call below returns null.
    std::unique_ptr<MonitoringCondition> back(b.removeAdditionalMonitoringCondition(MONITORING_TORQUE));
    EXPECT_EQ(back.get(), t);
    EXPECT_EQ(t->getItsStopCondition(), nullptr);
    EXPECT_EQ(b.removeAdditionalMonitoringCondition(MONITORING_TORQUE), nullptr);

    // This monitor lives on the stack, so the clear and remove calls used on it may only unlink.
    // Deleting it there would free memory that was never allocated on the heap.
    MonitoringAngle kept;
    b.addItsAdditionalMonitoringCondition(&kept);
    b.clearItsAdditionalMonitoringCondition();
    EXPECT_EQ(kept.getItsStopCondition(), nullptr);
    b.addItsAdditionalMonitoringCondition(&kept);
    b.removeItsAdditionalMonitoringCondition(&kept);
    EXPECT_EQ(b.getNbAdditionalMonitoringCondition(), 0);

    // Unlike clearing, the delete call destroys its entries as well as emptying the list, so heap
    // monitors can be handed over here without keeping a pointer.
    b.addItsAdditionalMonitoringCondition(torqueWindow(2));
    b.addItsAdditionalMonitoringCondition(new MonitoringAngle());
    b.deleteItsAdditionalMonitoringCondition();
    EXPECT_EQ(b.getNbAdditionalMonitoringCondition(), 0);
    a.addItsAdditionalMonitoringCondition(torqueWindow(3)); // destroyed with a
}

TEST(StopCondition, CheckOfTheAbortValues)
{
    // Control type 6: the two windows check nothing, only the base values report.
    struct Case
    {
        const char* name;
        // Selects the ceiling of the abort angle: 99999 for Cabled, 65535 for Family6. That is why
        // 70000 is refused in the Family6 row.
        Kind tool;
        double abortTorque;
        double abortAngle;
        double windowMax; // torque window, the recommended minimum of the abort torque
        // When set, conforming values are reported too, with code 0 and their limits, and the
        // status gains no bit.
        bool reportAll;
        // Bits the check is expected to add: 0x100 for an abort torque outside its hard limits,
        // 0x200 for an abort angle outside its own, 0x1 for a torque that is allowed but below the
        // window maximum.
        int status;
        // Each message holds the code, the parameter identifier and the lower and upper limit. A
        // torque of 10 under a window of 20 gives {1, 401, 20, 55}: the window maximum takes the
        // place of the hard minimum 0.001 in that message only.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"conforming, report all", Cabled, 30, 360, 20, true, 0, {{0, 401, 0.001, 55}, {0, 400, 0, 99999}}, ""},
        {"conforming", Cabled, 30, 360, 20, false, 0, {}, ""},
        {"abort torque rounding to the maximum", Cabled, 55.0004, 360, 20, false, 0, {}, ""},
        {"abort torque rounding above the maximum", Cabled, 55.0006, 360, 20, false, 0x100,
         {{256, 401, 0.001, 55}}, "AbortTorque: 55.001 should be <= 55"},
        {"abort torque 0", Cabled, 0, 360, 0, false, 0x100, {{256, 401, 0.001, 55}},
         "AbortTorque: 0 should be >= 0.001"},
        {"abort torque below the window", Cabled, 10, 360, 20, false, 0x1, {{1, 401, 20, 55}},
         "AbortTorque: 10 should be >= 20"},
        {"abort angle above the ceiling", Cabled, 30, 100000, 20, false, 0x200, {{512, 400, 0, 99999}},
         "AbortAngle: 100000 should be <= 99999"},
        {"abort angle rounding to the ceiling", Cabled, 30, 99999.04, 20, false, 0, {}, ""},
        {"family 6 ceiling", Family6, 30, 70000, 20, false, 0x200, {{512, 400, 0, 65535}},
         "AbortAngle: 70000 should be <= 65535"},
        {"negative abort angle", Cabled, 30, -0.1, 20, false, 0x200, {{512, 400, 0, 99999}},
         "AbortAngle: -0.1 should be >= 0"},
        {"NaN abort torque", Cabled, std::nan(""), 360, 20, false, 0x100, {{256, 401, 0.001, 55}}, ""},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = makeTool(c.tool);
        const CycleParameterPerSpindle spindle = makeSpindle();
        TestStop sc(6);
        sc.setRAbortTorque(c.abortTorque);
        sc.setRAbortAngle(c.abortAngle);
        sc.getItsMonitoringTorque()->setRMaxTorque(c.windowMax);
        CheckReport report;
        // Starts with a foreign bit set. The check has to add its bits to the status and not
        // assign it, so that several checks can share one variable.
        int status = 0x8000;
        testing::internal::CaptureStdout();
        sc.check(&tool, &spindle, &status, &report, c.reportAll);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0x8000 | c.status) << c.name;
        expectMessages(report, c.msgs, -1, c.name);
        if (*c.log)
        {
            EXPECT_NE(out.find(std::string("|StopCondition::check|") + c.log), std::string::npos) << c.name << out;
        }
        // the context reals handed down
        EXPECT_TRUE(sc.getItsMonitoringAngle()->getRCtxAbortTorque() == c.abortTorque ||
                    std::isnan(c.abortTorque));
        // The angle is finite in each row and can be compared directly. The torque test above
        // needs its second branch because NaN never equals itself.
        EXPECT_EQ(sc.getItsMonitoringAngle()->getRCtxAbortAngle(), c.abortAngle);
    }
}

// Null tool, spindle and report must not end the check early. The error is recorded as 0x2000, and
// the monitors are still visited and still receive their context.
TEST(StopCondition, MissingArgumentStillChecksTheMonitors)
{
    TestStop sc(0);
    // The stop condition stores this very object and not a copy, so the pointer stays usable for
    // reading the context after the check.
    MonitoringTorque* extra = torqueWindow(5);
    sc.addItsAdditionalMonitoringCondition(extra);
    sc.setRAbortAngle(90);
    sc.setRAbortTorque(12);
    int status = 0;
    testing::internal::CaptureStdout();
    sc.check(nullptr, nullptr, &status, nullptr, true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0x2000);
    EXPECT_NE(out.find("|StopCondition::check|Bad tool parameter"), std::string::npos);
    EXPECT_NE(out.find("MonitoringTorque|"), std::string::npos); // the monitors said so too
    // An additional torque window receives both abort values, 90 and 12. The embedded torque
    // window differs, as its angle context stays at 0.
    EXPECT_EQ(extra->getRCtxAbortAngle(), 90);
    EXPECT_EQ(extra->getRCtxAbortTorque(), 12);
    EXPECT_EQ(sc.getItsMonitoringTorque()->getRCtxAbortAngle(), 0); // the torque window gets the torque only
}

// Compares the additional monitors as a collection with repeats. {1, 1, 2} and {1, 2, 2} have the
// same size and each value occurs in both, so a plain containment test would call them equal; a
// matched entry has to be used up.
TEST(StopCondition, EqualityIgnoresOrderButCountsEachCondition)
{
    // Returning a smart pointer leaves the object at its address, so the monitors' back pointers
    // remain valid after the return.
    auto make = [](std::vector<double> maxima) {
        auto sc = std::make_unique<TestStop>(0);
        for (double m : maxima)
            sc->addItsAdditionalMonitoringCondition(torqueWindow(m));
        return sc;
    };
    EXPECT_TRUE(*make({1, 2}) == *make({2, 1}));
    EXPECT_FALSE(*make({1, 1, 2}) == *make({1, 2, 2}));
    EXPECT_FALSE(*make({1, 2}) == *make({1, 2, 2}));
    EXPECT_TRUE(*make({1, 1, 2}) == *make({1, 2, 1}));

    auto a = make({1});
    auto b = make({1});
    b->setEAssociatedFMId(3);
    EXPECT_TRUE(*a != *b);
    // Sets the field back to match a again, so that the next inequality can come only from the
    // embedded angle monitor. The same is done with the angle before the NaN case.
    b->setEAssociatedFMId(0);
    b->getItsMonitoringAngle()->setRMaxAngle(1);
    EXPECT_TRUE(*a != *b);
    b->getItsMonitoringAngle()->setRMaxAngle(0);
    // Two NaN values never compare equal, so the objects differ although they were set alike.
    // Comparing an object with itself must still give true, which requires an identity test ahead
    // of the values.
    a->setRAbortTorque(std::nan(""));
    b->setRAbortTorque(std::nan(""));
    EXPECT_FALSE(*a == *b);
    EXPECT_TRUE(*a == *a);
}

// Assignment copies the values and clones the list, but the links of the target stay its own:
// strategy, embedded monitors and additional monitors all keep or get pointers to the target side.
TEST(StopCondition, AssignmentReplacesTheListWithClonesAndKeepsTheStrategy)
{
    TestStrategy strategy;
    TestStop target(0);
    strategy.setItsStopCondition(&target);
    // This entry has to be destroyed by the assignment. If the clones were merely appended, the
    // count below would be 2 instead of 1.
    target.addItsAdditionalMonitoringCondition(new MonitoringAngle());
    TestStop source(0);
    source.setRAbortTorque(42);
    source.getItsMonitoringTorque()->setRMaxTorque(30);
    // A context value, set to show that assignment copies the context of the embedded monitors as
    // well.
    source.getItsMonitoringTorque()->setRCtxTargetTorque(7);
    MonitoringTorque* original = torqueWindow(9);
    source.addItsAdditionalMonitoringCondition(original);

    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ(target.getItsStrategy(), &strategy);
    EXPECT_EQ(source.getItsStrategy(), nullptr);
    ASSERT_EQ(target.getNbAdditionalMonitoringCondition(), 1);
    MonitoringCondition* copy = *target.beginAdditionalMonitoringCondition();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->getItsStopCondition(), &target);
    // A memberwise copy of the back pointer would leave this monitor pointing at the source.
    EXPECT_EQ(target.getItsMonitoringTorque()->getItsStopCondition(), &target);
    EXPECT_EQ(target.getItsMonitoringTorque()->getRCtxTargetTorque(), 7);

    // Assigning to itself must not empty the list before cloning from it; the single entry has to
    // survive.
    target = std::as_const(target);
    EXPECT_EQ(target.getNbAdditionalMonitoringCondition(), 1);

    // The caller owns the clone. Its embedded monitors must point to the clone itself, as the
    // source may be gone before it.
    std::unique_ptr<StopCondition> clone(source.clone());
    EXPECT_TRUE(*clone == source);
    EXPECT_EQ(clone->getItsStrategy(), nullptr);
    EXPECT_EQ(clone->getItsMonitoringAngle()->getItsStopCondition(), clone.get());
    strategy.setItsStopCondition(nullptr); // target lives on the stack
}

// The check writes 30 and 360 into the context of the copy's monitors, while the original's
// monitors are not touched. The two stop conditions must still be equal, so their comparison has
// to leave out the context of embedded and additional monitors alike.
TEST(StopCondition, CheckedCopyStaysEqualToItsOriginal)
{
    const ToolParameters tool = makeTool(Cabled);
    const CycleParameterPerSpindle spindle = makeSpindle();
    TestStop original(6);
    original.setRAbortTorque(30);
    original.setRAbortAngle(360);
    original.addItsAdditionalMonitoringCondition(torqueWindow(20));
    TestStop copy(original);
    CheckReport report;
    int status = 0;
    copy.check(&tool, &spindle, &status, &report, false);
    EXPECT_TRUE(copy == original);
    // the monitors alone still compare their context
    EXPECT_FALSE(*copy.getItsMonitoringAngle() == *original.getItsMonitoringAngle());
}

// Covers the plain attributes with their numbers and names, then the relations to the monitors,
// then the refusal of names that do not fit.
TEST(StopCondition, WritesItsKeysAndRelationsAndReadsThemBack)
{
    TestStop sc(0);
    sc.setRAbortAngle(720);
    sc.setRAbortTorque(33);
    sc.setResetNbPulses(false);
    sc.setEAssociatedFMId(4);
    sc.getItsMonitoringTorque()->setRMaxTorque(25);
    sc.getItsMonitoringAngle()->setRAngleThreshold(2.5);
    MonitoringAngle* extraAngle = new MonitoringAngle();
    extraAngle->setRMaxAngle(77);
    sc.addItsAdditionalMonitoringCondition(extraAngle);
    sc.addItsAdditionalMonitoringCondition(torqueWindow(11));

    RecordingSerializer s;
    sc.serializeAttributes(s);
    // The vector comparison fixes the order as well as the numbers and names. The monitors are
    // absent here because they are written as relations, not attributes.
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{
                             {1, "rAbortAngle"}, {2, "rAbortTorque"}, {3, "ResetNbPulses"}, {4, "eAssociatedFMId"}}));

    TestStop back(0);
    back.addItsAdditionalMonitoringCondition(torqueWindow(99)); // what a reader appends to
    back.deleteItsAdditionalMonitoringCondition();
    const std::vector<std::string> relations = roundTrip(sc, back);
    // Relations are written as relation name and class name, the embedded monitors ahead of the
    // additional ones, and those in list order. The reader needs the class name to create the
    // right kind of monitor.
    EXPECT_EQ(relations, (std::vector<std::string>{"itsMonitoringAngle/MonitoringAngle",
                                                   "itsMonitoringTorque/MonitoringTorque",
                                                   "itsAdditionalMonitoringCondition/MonitoringAngle",
                                                   "itsAdditionalMonitoringCondition/MonitoringTorque"}));
    EXPECT_TRUE(back == sc);
    EXPECT_EQ(back.getRAbortAngle(), 720);
    EXPECT_EQ(back.getEAssociatedFMId(), 4);
    ASSERT_EQ(back.getNbAdditionalMonitoringCondition(), 2);
    EXPECT_EQ((*back.beginAdditionalMonitoringCondition())->getItsStopCondition(), &back);

    bool created = true;
    testing::internal::CaptureStdout();
    // A relation with an unknown class and an embedded monitor asked for under the wrong class
    // both give null and one error line. The whole output is compared, so nothing else may be
    // printed.
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsAdditionalMonitoringCondition", "MonitoringBogus", 0,
                                                    created),
              nullptr);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsMonitoringTorque", "MonitoringAngle", 0, created), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ZELB ERROR | ERROR !!! StopCondition::unserializeGetCompositionPointer "
              "itsAdditionalMonitoringCondition/MonitoringBogus\n"
              "ZELB ERROR | ERROR !!! StopCondition::unserializeGetCompositionPointer "
              "itsMonitoringTorque/MonitoringAngle\n");
    EXPECT_EQ(back.getNbAdditionalMonitoringCondition(), 2);
}

// Looks up values by number through the real and the integer overload. Integers are cut toward
// zero: 123.9 gives 123 and -4.5 gives -4, where rounding down would give -5.
TEST(StopCondition, ParameterIdentifiers)
{
    TestStop sc(0);
    sc.setRAbortAngle(123.9);
    sc.setRAbortTorque(-4.5);
    sc.setResetNbPulses(false);
    sc.getItsMonitoringTorque()->setRMaxTorque(30.5);
    sc.getItsMonitoringTorque()->setRMinTorque(10);
    sc.getItsMonitoringTorque()->setTEnumTorqueMonitoring(2);
    sc.getItsMonitoringAngle()->setRMaxAngle(200);
    sc.getItsMonitoringAngle()->setBLatchThreshold(false);
    // Identifier 513 has to answer 200 from the embedded angle monitor; the 999 of this additional
    // monitor must not show through.
    MonitoringAngle* extra = new MonitoringAngle();
    extra->setRMaxAngle(999);
    sc.addItsAdditionalMonitoringCondition(extra);
    struct Case
    {
        unsigned int id;
        bool found;
        double real;
        int integer;
    } cases[] = {
        {400, true, 123.9, 123}, {401, true, -4.5, -4},  {451, true, 0, 0},     {542, true, 30.5, 30},
        {543, true, 10, 10},     {544, true, 2, 2},      {556, true, 1, 1},     {561, true, 0, 0},
        {510, true, 1, 1},       {511, true, 0, 0},      {512, true, 0, 0},     {513, true, 200, 200},
        {514, true, 0, 0},       {515, true, 1, 1},      {402, false, 0, 0},    {452, false, 0, 0},
        {547, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The value -77 shows whether a failed lookup leaves the output variable untouched.
        double real = -77;
        int integer = -77;
        testing::internal::CaptureStdout();
        EXPECT_EQ(sc.find(c.id, real), c.found) << c.id;
        EXPECT_EQ(sc.find(c.id, integer), c.found) << c.id;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_DOUBLE_EQ(real, c.found ? c.real : -77) << c.id;
        EXPECT_EQ(integer, c.found ? c.integer : -77) << c.id;
        // only the unknown identifiers up to 451 are logged
        EXPECT_EQ(out.find("|find|unable to find " + std::to_string(c.id)) != std::string::npos,
                  !c.found && c.id <= 451)
            << c.id << out;
    }
    // With the monitoring value 2, identifier 544 answered 2. With 3 it is no longer answered, and
    // 515 behaves the same way for the angle monitor.
    sc.getItsMonitoringTorque()->setTEnumTorqueMonitoring(3);
    sc.getItsMonitoringAngle()->setTEnumAngleMonitoring(3);
    double real = -77;
    EXPECT_FALSE(sc.find(544u, real));
    EXPECT_FALSE(sc.find(515u, real));
    // NaN has no integer value and converting it is undefined in C++, so the integer lookup has to
    // fail and leave its output alone.
    sc.setRAbortAngle(std::nan(""));
    int integer = -77;
    EXPECT_FALSE(sc.find(400u, integer));
    EXPECT_EQ(integer, -77);
}

// A strategy holds at most one stop condition and a stop condition at most one strategy. Either
// setter updates the other end and drops the previous partners, and the two must not go on calling
// each other.
TEST(Strategy, LinksBothWaysWithoutLoopingAndOwnsItsStopCondition)
{
    TestStrategy s1;
    TestStrategy s2;
    TestStop* a = new TestStop(0);
    TestStop* b = new TestStop(1);
    s1.setItsStopCondition(a);
    EXPECT_EQ(a->getItsStrategy(), &s1);
    EXPECT_EQ(s1.getControlType(), 0);
    s2.setItsStopCondition(a); // a leaves s1
    EXPECT_EQ(s1.getItsStopCondition(), nullptr);
    EXPECT_EQ(a->getItsStrategy(), &s2);
    b->setItsStrategy(&s2); // the mirror: a loses its strategy, not destroyed
    EXPECT_EQ(s2.getItsStopCondition(), b);
    EXPECT_EQ(a->getItsStrategy(), nullptr);
    // This works only because a was unlinked and not deleted when b took its place. From here on
    // s1 owns it and destroys it.
    a->setItsStrategy(&s1);
    EXPECT_EQ(s1.getItsStopCondition(), a);
    EXPECT_EQ(s1.getControlType(), 0);
    // Both answers come from the strategy: the stop condition asks it directly, the monitor by way
    // of its stop condition.
    EXPECT_EQ(a->getSpindleActionType(), 0);
    EXPECT_EQ(a->getItsMonitoringTorque()->getStrategyType(), 0);

    // Without clearing the link, s2 would later delete b a second time. A strategy with no stop
    // condition reports control type -1.
    delete b; // clears s2's link
    EXPECT_EQ(s2.getItsStopCondition(), nullptr);
    EXPECT_EQ(s2.getControlType(), -1);
    s2.addItsAdditionalMonitoringCondition(new MonitoringAngle()); // no stop condition: not leaked
    s2 = s1;
    ASSERT_NE(s2.getItsStopCondition(), nullptr);
    EXPECT_NE(s2.getItsStopCondition(), a);
    EXPECT_EQ(s2.getItsStopCondition()->getItsStrategy(), &s2);
    EXPECT_TRUE(s2 == s1);
    // Deleting the held stop condition before cloning would leave nothing to copy, so assigning to
    // itself has to keep it.
    s2 = std::as_const(s2);
    EXPECT_TRUE(s2 == s1);
    std::unique_ptr<Strategy> clone(s1.clone());
    EXPECT_TRUE(*clone == s1);
    EXPECT_EQ(clone->getItsStopCondition()->getItsStrategy(), clone.get());
    TestStrategy other(0, 1);
    EXPECT_TRUE(other == TestStrategy(0, 1));
    EXPECT_TRUE(TestStrategy() != other);
    EXPECT_TRUE(s1 != TestStrategy());
}

// The class name stored with the relation decides which stop condition is created on reading, and
// the new object is linked to the strategy that read it.
TEST(Strategy, ReadsItsStopConditionBackByClassName)
{
    TestStrategy s;
    s.setItsStopCondition(new TestStop(0));
    s.getItsStopCondition()->setRAbortTorque(8);
    TestStrategy back;
    back.setItsStopCondition(new TestStop(0)); // replaced by what is read
    EXPECT_EQ(roundTrip(s, back), std::vector<std::string>{"itsStopCondition/TestStop"});
    ASSERT_NE(back.getItsStopCondition(), nullptr);
    EXPECT_EQ(back.getItsStopCondition()->getRAbortTorque(), 8);
    EXPECT_EQ(back.getItsStopCondition()->getItsStrategy(), &back);
    EXPECT_TRUE(back == s);
    bool created = false;
    // An unknown class creates nothing, yet the stop condition held until now is still dropped.
    // The strategy is left empty instead of keeping old data.
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsStopCondition", "ControlBogus", 0, created), nullptr);
    EXPECT_EQ(back.getItsStopCondition(), nullptr);
    EXPECT_FALSE(back.unserializeSetLink("itsStopCondition", "", nullptr));
    s.resetToDefaults();
    EXPECT_EQ(s.getItsStopCondition(), nullptr);
}
