/*
 * The tests fill Result objects through small helper functions and then push them through reset,
 * copy, exchange, comparison and serialization, checking which data survives each step. The
 * helpers build on one another: one fills a typical result, one adds values on top of it, and one
 * makes a smaller result that would expose leftovers. Serialization is checked by recording an
 * object into a RecordingSerializer or a recorded tree and replaying that into a new object. Log
 * output is part of the tested behaviour, so several checks capture the text written during a
 * call. The later tests treat the owned records on their own: loosening, spindle parameters, LED
 * states and process data.
 */
#include "Result.h"
#include "BatchActionResults.h"
#include "DriveError.h"
#include "LooseningResult.h"
#include "LooseningResultBySpindle.h"
#include "ObjectTreeRecording.h"
#include "QZXMLProcessInfos.h"
#include "RecordingSerializer.h"
#include "ResultFields.h"
#include "SocketsByAddr.h"
#include "SpindleParams.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"
#include "ToolError.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace
{
// A result filled as the result frames fill one: a tightening of two
// spindles, two tight codes, LED states, spindle records, curve GUIDs and
// process data.
void fillResult(Result& r)
{
    r.setUiIdTightStation(4);
    r.setUiIdRes(812);
    r.setUiIdResExt(3);
    r.setTenumGeneralStatus(1);
    r.setTenumBatchStatus(1);
    // The getter hands out a reference, so this assignment changes the result itself; the begin
    // time is then copied from it and must come second.
    r.getTimeEnd() = TimeValue(1600000000);
    r.setTimeBegining(r.getTimeEnd());
    r.getItsUid()->setGuidPart1(0xABCD);
    r.getItsTightUnitParams()->setSTightUnitName("Line 3");
    TighteningResult* t = r.newTighteningResult();
    for (std::uint32_t spindle : {1u, 2u})
    {
        TighteningResultBySpindle* bySpindle = t->getOrNewItsTighteningResultBySpindle(spindle);
        // Spindle 1 gets report 1 and spindle 2 gets -1, so a lookup that returns the wrong
        // spindle shows up as a wrong status.
        bySpindle->setTReport(spindle == 1 ? 1 : -1);
        // Both spindles share step (1, 1): the first pass finds nothing and creates it, the second
        // pass finds it and adds its own step result to it.
        TighteningResultByStep* step = t->getItsTighteningResultByStep(1, 1);
        if (!step)
            step = t->newItsTighteningResultByStep(1, 1);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
        // Gives 12.5 for spindle 1 and 25 for spindle 2, the value the displayable result is later
        // checked against.
        stepResult->getItsSpindleActionResult()->setRTorque(12.5f * spindle);
        stepResult->getItsSpindleActionResult()->setRAngle(90.0f);
        // The same step result is stored twice, as the spindle's reference and as its last
        // executed one. Copies, exchanges and replays are checked for keeping both pointers on one
        // object.
        bySpindle->setItsRefStepResult(stepResult);
        t->addItsLastExecutedStepResultBySpindle(spindle, stepResult);
        LedState* led = r.newItsLedState();
        led->setISpindleID(static_cast<int>(spindle));
        led->setBGreenLedState(spindle == 1);
        SpindleParams* params = r.newItsSpindleParams();
        params->setISpindleID(static_cast<int>(spindle));
        params->setSModel("OVK-S 8");
        UniqueIdentifier* curve = r.newItsUid_CrvRes();
        // Key and fourth GUID part both hold the spindle number, so a lookup by key can be
        // verified from the content it returns.
        curve->setKey(static_cast<int>(spindle));
        curve->setGuidPart4(spindle);
    }
    // Filed as 7 then 2; the comparison test files the same codes as 2 then 7 and still expects
    // equal results.
    r.newItsTightCode(7)->setSCode("B7");
    r.newItsTightCode(2)->setSCode("A2");
    r.newItsQZXMLProcessInfos()->setPID_sPI1("part-1");
}
} // namespace

TEST(Result, ResetDefaults)
{
    Result r;
    fillResult(r);
    r.reset();
    // Several defaults are not zero: version 2, batch status 3 and evolutive id -1. A reset that
    // simply cleared memory would fail here.
    EXPECT_EQ(r.getUiVersion(), 2u);
    EXPECT_EQ(r.getTenumBatchStatus(), 3);
    EXPECT_EQ(r.getIEvolutiveTUId(), -1);
    EXPECT_EQ(r.getTimeBegining().getSeconds(), 0);
    EXPECT_EQ(r.getItsActionResult(), nullptr);
    EXPECT_TRUE(r.getItsTightCode().empty());
    EXPECT_TRUE(r.getItsLedState().empty());
    EXPECT_TRUE(r.getItsSpindleParams().empty());
    EXPECT_TRUE(r.getItsUid_CrvRes().empty());
    // The process data is gone after the reset, whereas the unit parameters object stays reachable
    // and is merely emptied.
    EXPECT_EQ(r.getItsQZXMLProcessInfos(), nullptr);
    EXPECT_TRUE(r.getItsTightUnitParams()->getSTightUnitName().empty());
}

namespace
{
// fillResult, and every value a frame never sets: ANOK information, fault records, sockets, flags,
// trends, texts and numbers of the tight codes, curve GUIDs and process data.
void fillEverything(Result& r)
{
    fillResult(r);
    r.setUiAdditionalId(5);
    r.setSAuxText("aux");
    TighteningResult* t = r.getTighteningResult();
    t->setUiCycleId(31);
    t->getItsSocketUsed()->setUiDeviceID(3);
    SocketsByAddr tray(2);
    tray.addSocket(6);
    t->getItsSocketUsed()->getItsSocketsCollection()->addItsSocketsByAddr(2, tray);
    // Runs for the two spindles that fillResult made, so both carry ANOK information and reserved
    // values that a later reset has to clear.
    for (TighteningResultBySpindle* spindle : t->getItsTighteningResultBySpindle())
    {
        spindle->getOrNewItsANOKInfoBySpindle()->setBRejectedANOKGroupOfTools(true);
        spindle->setIPulseCount(4);
        spindle->setBReserved(true);
        spindle->setUiReserved(8);
    }
    // Ten more steps, (2, 2) to (11, 2), beside step (1, 1). That is far more than fillSmall
    // makes, so its three steps can reveal data left in a reused object.
    for (std::int32_t id = 2; id <= 11; ++id)
    {
        TighteningResultByStep* step = t->newItsTighteningResultByStep(id, 2);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(1);
        stepResult->setUiNbDigit(4);
        stepResult->setTighteningReportStatus(1);
        SpindleActionResult* a = stepResult->getItsSpindleActionResult();
        a->setRGyroAngle(7.0f);
        a->setRAngleAdditionalSensor(3.0f);
        a->setTEnumControlSensor(2);
        a->setIPulseCount(9);
        a->setBStickSlip(true);
        a->getItsSpindleActionTrend()->setTEnumGyroscopeAngleTrend(1);
        // The fault records are handed over as raw heap pointers and are not freed here.
        a->setItsToolDefault(new ToolError());
        a->setItsDriveDefault(new DriveError());
        t->addItsLastExecutedStepResultBySpindle(1, stepResult);
    }
    // Numbers 3 to 6 lie between the codes 2 and 7 already filed. The result must not hold them
    // yet, because a taken number yields null and the next line dereferences the pointer.
    for (std::uint32_t number = 3; number <= 6; ++number)
    {
        TightCode* code = r.newItsTightCode(number);
        code->setSCode("C" + std::to_string(number));
        code->setSComment("comment");
        code->setSName("name");
    }
    // Covers the step from fillResult as well as the ten made above; both members are public and
    // are set directly.
    for (TighteningResultByStep* step : t->getItsTighteningResultByStep())
    {
        step->bKeepWhenUnreferenced = true;
        step->bExtracted = 1;
    }
    r.getItsUid_CrvRes().front()->setFormat(0);
    // Not null here, because fillResult has already created the process data.
    QZXMLProcessInfos* infos = r.getItsQZXMLProcessInfos();
    infos->setUiCNO(12);
    infos->setGRS_uiGNR(4);
    infos->setEPRSorGRS(1);
}

// A smaller result built the way a frame builds one, through the same calls each time.
void fillSmall(Result& r)
{
    r.setUiIdRes(9);
    TighteningResult* t = r.newTighteningResult();
    TighteningResultBySpindle* bySpindle = t->newItsTighteningResultBySpindle();
    // The spindle record is made without an id and numbered afterwards, a different creation path
    // from the one in fillResult.
    bySpindle->setUiSpindleID(1);
    for (std::uint32_t i = 0; i < 3; ++i)
    {
        // Makes steps (0, 100), (1, 101) and (2, 102), with torques 2, 3 and 4 set below.
        TighteningStepResultBySpindle* stepResult =
            t->newItsTighteningResultByStep(static_cast<std::int32_t>(i), 100 + i)
                ->newItsTighteningStepResultBySpindle();
        stepResult->setISpindleID(1);
        stepResult->getItsSpindleActionResult()->setRTorque(2.0f + i);
        // Called in each pass, so the reference ends on the third step result, the one with torque
        // 4.
        bySpindle->setItsRefStepResult(stepResult);
        t->addItsLastExecutedStepResultBySpindle(1, stepResult);
    }
    r.newItsTightCode(4)->setSCode("S4");
    r.newItsUid_CrvRes()->setKey(1);
    r.newItsQZXMLProcessInfos();
}
} // namespace

TEST(Result, ObjectsKeptByAResetCarryNothingIntoTheNextResult)
{
    // Each case is one action that is run on a heavily used result and on a new one; both must end
    // up the same.
    struct Case
    {
        const char* name;
        std::function<void(Result&)> then; // after fillEverything, and on a new result
    } cases[] = {
        {"reset", [](Result& r) { r.reset(); }},
        {"reset, then a smaller result", [](Result& r) { r.reset(), fillSmall(r); }},
        {"reset twice, then a smaller result", [](Result& r) { r.reset(), r.reset(), fillSmall(r); }},
        {"reset, then a step result made without its ids",
         [](Result& r)
         {
             r.reset();
             // No ids are passed and none are set later, so an id left from the earlier steps
             // would remain visible.
             r.newTighteningResult()->newItsTighteningResultByStep()->newItsTighteningStepResultBySpindle();
         }},
        {"a loosening in between",
         [](Result& r)
         {
             r.reset();
             // LooseningResult::reset leaves this flag as it is, which makes it a likely value to
             // leak through a reused object.
             r.newLooseningResult()->setBRunReverseDone(true);
             r.reset();
             fillSmall(r);
         }},
        {"a smaller result copied in",
         [](Result& r)
         {
             Result small;
             fillSmall(small);
             // Assigns over a filled result without a reset first, so the assignment itself has to
             // drop the steps, codes and faults that the small result lacks.
             r = small;
         }},
        {"the same again",
         [](Result& r)
         {
             r.reset();
             // The reset before this frees the tight code numbers; without it newItsTightCode
             // would return null for the numbers still held.
             fillEverything(r);
         }},
    };
    for (const Case& c : cases)
    {
        Result reused;
        fillEverything(reused);
        c.then(reused);
        Result fresh;
        c.then(fresh);
        // The field listing returns an empty text when nothing differs. It is checked beside
        // operator== because that operator ignores some members, such as the begin time and the
        // fourth LED state.
        EXPECT_EQ(resultfields::firstDifference(resultfields::of(reused), resultfields::of(fresh)), "")
            << c.name;
        EXPECT_TRUE(reused == fresh) << c.name;
    }

    // A tightening made over the one held, and a tight code made again after its deletion, are new ones.
    Result r;
    fillEverything(r);
    // No reset comes first: making a tightening while one is held must still give an object whose
    // fields match a default constructed one.
    TighteningResult* t = r.newTighteningResult();
    resultfields::Lines made, asNew;
    resultfields::tightening(made, *t);
    TighteningResult plain;
    resultfields::tightening(asNew, plain);
    EXPECT_EQ(resultfields::firstDifference(made.lines, asNew.lines), "");
    // Code 5 was filled with a code, a comment and a name, so the code made again under that
    // number would differ from TightCode(5) if a text were left in it.
    r.deleteItsTightCode(5);
    TightCode* code = r.newItsTightCode(5);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(*code, TightCode(5));
}

TEST(Result, ActionResultKindsAndTypedAccess)
{
    Result r;
    // Kinds 0, 7 and 9 create nothing; 7 is a gap inside the known range 1 to 8.
    for (std::uint16_t type : {0, 7, 9})
        EXPECT_EQ(r.newItsActionResult(type), nullptr) << type;
    ASSERT_NE(r.newItsActionResult(1), nullptr);
    // A refused kind must not disturb what is held: the tightening made just before is still
    // there.
    EXPECT_EQ(r.newItsActionResult(7), nullptr);
    EXPECT_NE(r.getTighteningResult(), nullptr);
    // A successful creation replaces the held action result, and the typed getter of the former
    // kind then returns null.
    ASSERT_NE(r.newItsActionResult(2), nullptr);
    EXPECT_EQ(r.getTighteningResult(), nullptr);
    EXPECT_NE(r.getLooseningResult(), nullptr);
    EXPECT_EQ(r.getActionResultType(), 2);
    struct Kind
    {
        std::uint16_t code;
        const char* name;
    } kinds[] = {{3, "BatchIncrementResult"},
                 {4, "BatchDecrementResult"},
                 {5, "BatchAbortResult"},
                 {6, "BatchResetResult"},
                 {8, "BatchResetNokCounter"}};
    // Each creation replaces the previous object, so the pointer is used only within its own pass.
    for (const Kind& k : kinds)
    {
        ActionResult* a = r.newItsActionResult(k.code);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getClassName(), k.name);
        EXPECT_EQ(r.getActionResultType(), k.code);
    }
    EXPECT_NE(r.getBatchResetNokCounter(), nullptr);
    EXPECT_EQ(r.getBatchIncrementResult(), nullptr);
    r.deleteItsActionResult();
    // Type 0 means that no action result is held, which is also why 0 cannot be created above.
    EXPECT_EQ(r.getActionResultType(), 0);
}

namespace
{
// An action result of a kind the result does not know, or one that claims a
// known code without being of that class.
class ForeignActionResult : public ActionResult
{
public:
    // The code is free to choose, so an object can report a kind that its class does not match.
    explicit ForeignActionResult(int code) : code(code) {}
    std::string getClassName() const override { return "ForeignActionResult"; }
    void reset() override {}
    int getTypeResult() const override { return code; }
    int code;
};
} // namespace

TEST(Result, UnknownOrImpostorActionResultIsNeitherCastNorCopied)
{
    Result r;
    r.setItsActionResult(new ForeignActionResult(1));
    // The object reports code 1, the tightening code, yet the getter returns null. The typed
    // getter therefore cannot rest on the code alone, and the display values fall back to status
    // 0.
    EXPECT_EQ(r.getTighteningResult(), nullptr);
    EXPECT_EQ(r.getDisplayableResult(1).getIStatus(), 0);

    r.setItsActionResult(new ForeignActionResult(7)); // the replaced one is deleted
    Result copy;
    const std::string copied = loggedBy([&] { copy = r; });
    EXPECT_TRUE(mentions(copied, "Unknown type of ActionResult (LocalActionResult->getTypeResult()=7)"))
        << copied;
    // A copy of an unknown kind is not attempted: the problem is logged and the copy holds no
    // action result, which makes it unequal to its source.
    EXPECT_EQ(copy.getItsActionResult(), nullptr);
    EXPECT_NE(copy, r);

    Result other;
    other.setItsActionResult(new ForeignActionResult(7));
    bool same = false;
    const std::string compared = loggedBy([&] { same = r == other; });
    // Two unknown action results with the same code do not make the results unequal; the
    // comparison logs them and goes on.
    EXPECT_TRUE(same);
    EXPECT_TRUE(mentions(compared, "Unknown type of ActionResult (itsActionResult->getTypeResult()=7)"))
        << compared;
}

TEST(Result, TightCodesKeptInRangeAndUniqueByNumber)
{
    Result r;
    // 0 and 11 are refused with a null pointer and a log entry that names the number.
    for (std::uint32_t number : {0u, 11u})
    {
        TightCode* code = nullptr;
        const std::string log = loggedBy([&] { code = r.newItsTightCode(number); });
        EXPECT_EQ(code, nullptr);
        EXPECT_TRUE(mentions(log, "uiTightCodeNbr is out of range (" + std::to_string(number) + ")")) << log;
    }
    EXPECT_NE(r.newItsTightCode(3), nullptr);
    // A number already taken is refused as well, and the log uses the same out of range text
    // although 3 is a valid number.
    const std::string log = loggedBy([&] { EXPECT_EQ(r.newItsTightCode(3), nullptr); });
    EXPECT_TRUE(mentions(log, "uiTightCodeNbr is out of range (3)")) << log;
    r.deleteItsTightCode(3);
    // With no codes left, both the highest number and the count are 0.
    EXPECT_EQ(r.getMaxTightCodeNbr(), 0u);
    EXPECT_EQ(r.getNbTightCode(), 0);
    r.newItsTightCode(7);
    r.newItsTightCode(2);
    EXPECT_EQ(r.getMaxTightCodeNbr(), 7u);
    EXPECT_EQ(r.getNbTightCode(), 2);
    // Code 2 was made after code 7 but comes first, so the list is ordered by number and not by
    // creation.
    EXPECT_EQ(r.getItsTightCode()[0]->getUiTightCodeNbr(), 2u);

    // Filing a code again, or another code under a taken number, keeps one owner per code.
    TightCode* two = r.getItsTightCode(2);
    // Filing the same object under its own number must not delete it as a replaced entry.
    r.addItsTightCode(2, two);
    EXPECT_EQ(r.getItsTightCode(2), two);
    // Filing it under 5 moves it: number 2 becomes empty, so the object is not owned twice.
    r.addItsTightCode(5, two);
    EXPECT_EQ(r.getItsTightCode(2), nullptr);
    EXPECT_EQ(r.getItsTightCode(5), two);
    r.addItsTightCode(5, new TightCode(5));
    // Code 5 now belongs to the new object; from here on the old pointer is compared by address
    // and not dereferenced.
    EXPECT_NE(r.getItsTightCode(5), two);
    TightCode* removed = r.getItsTightCode(7);
    // Removing gives the object back to the caller, who has to delete it, unlike
    // deleteItsTightCode, after which nothing is left to free.
    r.removeItsTightCode(removed);
    EXPECT_EQ(r.getItsTightCode(7), nullptr);
    delete removed;

    TightCode referenced;
    // The reference list holds a pointer to a local object, which is taken out again before that
    // object goes out of scope.
    r.addItsTightCodeRef(&referenced);
    r.removeItsTightCodeRef(&referenced);
    EXPECT_TRUE(r.getItsTightCodeRef().empty());
}

TEST(Result, CopyAndComparisonOfAFilledResult)
{
    Result source;
    fillResult(source);
    source.setSAuxText("not copied");
    source.getTimeEnd().setNanoseconds(5000);

    Result copy(source);
    // Equality holds although the auxiliary text differs, since the copy leaves it empty and the
    // comparison does not look at it.
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.getSAuxText(), "");
    EXPECT_EQ(copy.getTimeEnd().getNanoseconds(), 5000u);
    EXPECT_EQ(copy.getUiIdResExt(), 3u);
    ASSERT_NE(copy.getTighteningResult(), nullptr);
    // The action result is duplicated, not shared, and within the copy the reference and the last
    // executed entry must again meet in one object of the copy.
    EXPECT_NE(copy.getTighteningResult(), source.getTighteningResult());
    EXPECT_EQ(copy.getTighteningResult()->getItsTighteningResultBySpindle(2)->getItsRefStepResult(),
              copy.getTighteningResult()->getItsLastExecutedStepResultBySpindle(2));
    EXPECT_EQ(copy.getItsUid_CrvRes(2)->getGuidPart4(), 2u);

    // The begin time is left out of the comparison, so changing it in the copy keeps the two
    // equal.
    copy.getTimeBegining().setNanoseconds(7);
    EXPECT_EQ(copy, source);

    Result otherOrder;
    fillResult(otherOrder);
    // Both codes are removed and filed again in the opposite order; tight codes compare by number,
    // so the order of creation has no effect.
    otherOrder.deleteItsTightCode(2);
    otherOrder.deleteItsTightCode(7);
    otherOrder.newItsTightCode(2)->setSCode("A2");
    otherOrder.newItsTightCode(7)->setSCode("B7");
    EXPECT_EQ(otherOrder, source);

    Result extraLed(source);
    extraLed.newItsLedState();
    EXPECT_NE(extraLed, source);
    Result swappedLeds(source);
    std::vector<LedState*> leds = swappedLeds.getItsLedState();
    // Swaps the contents of the two LED states. Unlike tight codes, LED states compare by
    // position, so the same two values in another order are unequal.
    std::swap(*leds[0], *leds[1]);
    EXPECT_NE(swappedLeds, source);

    Result differentProcess(source);
    differentProcess.getItsQZXMLProcessInfos()->setUiCIO(1);
    EXPECT_NE(differentProcess, source);
    // Self-assignment through a const reference to the same object; it must leave the content
    // intact.
    copy = std::as_const(copy);
    EXPECT_EQ(copy, source);
}

TEST(Result, AnExchangeTakesWhatACopyTakesAndGivesBackTheFormerValue)
{
    Result source;
    fillResult(source);
    source.setUiAdditionalId(41);
    source.setSAuxText("not copied");
    source.setUiAuxValue(6);
    // Keeps the value of the source, because the exchange below overwrites it; targetValue does
    // the same for the other side.
    const Result sourceValue(source);
    Result assigned;
    // Shows what a plain assignment transfers. It is the yardstick for the auxiliary members that
    // operator== does not cover.
    assigned = source;

    Result target;
    target.setUiIdRes(99);
    target.setUiAdditionalId(5);
    target.newLooseningResult();
    target.newItsTightCode(3)->setSCode("C3");
    target.setSAuxText("mine");
    target.setUiAuxValue(2);
    TightCode referenced;
    target.addItsTightCodeRef(&referenced);
    const Result targetValue(target);

    target.exchangeValue(source);
    EXPECT_EQ(target, sourceValue);
    EXPECT_EQ(target, assigned);
    EXPECT_EQ(target.getUiAdditionalId(), 41u);
    EXPECT_EQ(target.getSAuxText(), assigned.getSAuxText());
    EXPECT_EQ(target.getUiAuxValue(), assigned.getUiAuxValue());
    // References to tight codes stay with the target and do not pass to the source, which ends
    // with an empty list.
    EXPECT_EQ(target.getItsTightCodeRef(), std::vector<TightCode*>{&referenced});
    ASSERT_NE(target.getTighteningResult(), nullptr);
    EXPECT_EQ(target.getTighteningResult()->getItsTighteningResultBySpindle(2)->getItsRefStepResult(),
              target.getTighteningResult()->getItsLastExecutedStepResultBySpindle(2));

    EXPECT_EQ(source, targetValue);
    EXPECT_EQ(source.getUiAdditionalId(), 5u);
    // The exchange is not symmetric for the auxiliary text: the target ends with what an
    // assignment would give it, while the source receives the target's former text.
    EXPECT_EQ(source.getSAuxText(), "mine");
    EXPECT_EQ(source.getUiAuxValue(), 2u);
    EXPECT_TRUE(source.getItsTightCodeRef().empty());

    // Each is reset and filled again on its own objects.
    source.reset();
    fillResult(source);
    EXPECT_EQ(source, sourceValue);
    // Refilling the source must leave the target untouched, which would fail if the two still
    // shared an object after the exchange.
    EXPECT_EQ(target, sourceValue);
}

TEST(Result, EvolutiveUnitIdCurrentInPercentAndToolParameters)
{
    Result r;
    // With one argument the evolutive id follows the station id; a second argument sets it
    // separately, here to 9 beside station 5.
    r.setUiIdTightStation(5);
    EXPECT_EQ(r.getIEvolutiveTUId(), 5);
    r.setUiIdTightStation(5, 9);
    EXPECT_EQ(r.getIEvolutiveTUId(), 9);

    SpindleParams* params = r.newItsSpindleParams();
    params->setISpindleID(1);
    params->setRToolMaximumTorque(20.0);
    params->setRTorqueCurrentFactor(4.0);
    // Torque 10 times factor 4, divided by the maximum of 20, gives 2, that is 200 percent; the
    // value is not capped at 100.
    EXPECT_DOUBLE_EQ(r.getCurrentInPercent(10.0, 1), 200.0);
    // A maximum torque of zero gives 0 without a log entry, and NaN gives 0 too. A spindle without
    // parameters also gives 0, but that is logged.
    params->setRToolMaximumTorque(0.0);
    EXPECT_EQ(loggedBy([&] { EXPECT_DOUBLE_EQ(r.getCurrentInPercent(10.0, 1), 0.0); }), "");
    params->setRToolMaximumTorque(std::nan(""));
    EXPECT_DOUBLE_EQ(r.getCurrentInPercent(10.0, 1), 0.0);
    const std::string log = loggedBy([&] { EXPECT_DOUBLE_EQ(r.getCurrentInPercent(10.0, 2), 0.0); });
    EXPECT_TRUE(mentions(log, "No spindle parameters for spindle 2")) << log;

    ToolParameters tool;
    tool.reset();
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(35.0);
    tool.getItsToolIdentification()->setSSerialNumber("SN-1");
    // Spindle 1 already has parameters, so this update leaves its serial number empty; spindle 3
    // has none yet and gets a new record filled from the tool.
    r.updateResultFromToolParam(1, tool);
    EXPECT_EQ(r.getItsSpindleParams(1)->getSSerialNumber(), "");
    r.updateResultFromToolParam(3, tool);
    ASSERT_NE(r.getItsSpindleParams(3), nullptr);
    EXPECT_DOUBLE_EQ(r.getItsSpindleParams(3)->getRToolMaximumTorque(), 35.0);
    EXPECT_EQ(r.getItsSpindleParams(3)->getSSerialNumber(), "SN-1");
    EXPECT_FALSE(r.getItsSpindleParams(3)->getBIsSecondSensorPresent());
}

TEST(Result, DisplayableResultByKind)
{
    Result r;
    // Without an action result the status is 0, the same neutral answer as for a spindle the
    // result does not hold.
    EXPECT_EQ(r.getDisplayableResult(1).getIStatus(), 0);
    fillResult(r);
    DisplayableResult two = r.getDisplayableResult(2);
    // For a tightening the status is the report of the spindle, and torque and angle come from its
    // step result: 12.5 times 2 gives 25.
    EXPECT_EQ(two.getIStatus(), -1);
    EXPECT_DOUBLE_EQ(two.getRTorque(), 25.0);
    EXPECT_DOUBLE_EQ(two.getRAngle(), 90.0);
    EXPECT_DOUBLE_EQ(r.getDisplayableResult(3).getRTorque(), 0.0);

    // Replaces the tightening, so the values shown now come from the run reverse report and a
    // completed run reverse gives status 1.
    LooseningResult* loosening = r.newLooseningResult();
    LooseningResultBySpindle* spindle = loosening->newItsLooseningResultBySpindle();
    spindle->setISpindleID(1);
    spindle->getItsRunReverseReport()->setBRunReverseDone(true);
    spindle->getItsRunReverseReport()->setRTorque(3.5);
    spindle->getItsRunReverseReport()->setRAngle(720.0);
    DisplayableResult one = r.getDisplayableResult(1);
    EXPECT_EQ(one.getIStatus(), 1);
    EXPECT_DOUBLE_EQ(one.getRTorque(), 3.5);
    EXPECT_DOUBLE_EQ(one.getRAngle(), 720.0);
    EXPECT_EQ(r.getDisplayableResult(2).getIStatus(), 0);

    // Batch actions carry no spindle values, so status and torque read 0 for a spindle that had
    // values a moment ago.
    r.newBatchIncrementResult();
    EXPECT_EQ(r.getDisplayableResult(1).getIStatus(), 0);
    EXPECT_DOUBLE_EQ(r.getDisplayableResult(1).getRTorque(), 0.0);
}

TEST(Result, WriteOrderAndReadChecks)
{
    Result r;
    RecordingSerializer s;
    r.serializeAttributes(s);
    // The numbers are the attribute keys in the order written, which is not ascending: 12 comes
    // before 10, and 14 before 11.
    const std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 14, 11, 13};
    ASSERT_EQ(s.written.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(s.written[i].first, order[i]);
    // The name is part of the stored record, so its spelling has to stay as it is.
    EXPECT_EQ(s.written[2].second, "timeBegining");

    struct Case
    {
        const char* key;
        std::int32_t stored;
        std::int32_t expected;
        bool logged;
    } cases[] = {
        {"tTypeTU", 11, 0, true},
        {"tTypeTU", -1, 0, true},
        {"tTypeTU", 10, 10, false},
        {"tenumBatchStatus", 5, 3, true},
        {"tenumBatchStatus", -1, 3, true},
        {"tenumBatchStatus", 0, 0, false},
        {"tenumBatchStatus", 4, 4, false},
        {"tenumGeneralStatus", -2, 0, true},
        {"tenumGeneralStatus", 2, 0, true},
        {"tenumGeneralStatus", -1, -1, false},
        {"tenumGeneralStatus", 1, 1, false},
    };
    // Accepted values are kept and others replaced by a default with a log entry: a batch status
    // of 5 or -1 becomes 3, a general status of 2 or -2 becomes 0, and a type of 11 or -1 becomes
    // 0. The values at the edge, such as 4, 1 and 10, pass unlogged.
    for (const Case& c : cases)
    {
        RecordingSerializer in;
        // Gives the records a valid type. In the tTypeTU rows the name is written twice, and the
        // expected values rely on the later entry being the one read.
        in.writeInt32(0, "tTypeTU", 2);
        in.writeInt32(0, c.key, c.stored);
        Result back;
        const std::string log = loggedBy([&] { back.unserializeAttributes(in); });
        // The value is checked by writing the result out again, so the test needs no getter for
        // each key.
        RecordingSerializer out;
        back.serializeAttributes(out);
        EXPECT_EQ(out.get<std::int32_t>(c.key), c.expected) << c.key << " " << c.stored;
        EXPECT_EQ(mentions(log, std::string("Reading Error param : ") + c.key), c.logged) << log;
    }

    // When the evolutive id is absent from the record it takes the station id, here 6.
    RecordingSerializer withoutEvolutive;
    withoutEvolutive.writeUInt32(10, "uiIdTightStation", 6);
    withoutEvolutive.writeInt32(13, "tTypeTU", 1);
    Result back;
    back.unserializeAttributes(withoutEvolutive);
    EXPECT_EQ(back.getIEvolutiveTUId(), 6);
}

TEST(Result, RoundTripOfAFilledResult)
{
    Result source;
    fillResult(source);
    auto recorded = recordObject(source);
    // The unused identifier is not recorded at all; once one part of it is set, further down, it
    // is recorded once.
    EXPECT_EQ(recorded->count("itsUid_APRes"), 0);
    EXPECT_EQ(recorded->count("itsTightCode"), 2);
    Result back;
    replayObject(*recorded, back);
    // The second result number is kept in memory only.
    EXPECT_EQ(back.getUiIdResExt(), 0u);
    EXPECT_NE(back, source);
    // Setting this one number by hand restores equality, which shows that nothing else compared
    // was lost in the round trip.
    back.setUiIdResExt(3);
    EXPECT_EQ(back, source);
    EXPECT_EQ(back.getItsTightCode(7)->getSCode(), "B7");
    ASSERT_NE(back.getTighteningResult(), nullptr);
    // After the replay both paths must again lead to one object and not to two equal ones.
    EXPECT_EQ(back.getTighteningResult()->getItsLastExecutedStepResultBySpindle(1),
              back.getTighteningResult()->getItsTighteningResultBySpindle(1)->getItsRefStepResult());

    source.getItsUid_APRes()->setGuidPart3(1);
    EXPECT_EQ(recordObject(source)->count("itsUid_APRes"), 1);

    // A tight code read back with number 12 is filed, but a copy leaves it out.
    TightCode twelve(12);
    twelve.setSCode("Z");
    auto code = recordObject(twelve);
    Result withTwelve;
    bool created = false;
    // The object is created before its number is known. It is filed under that number in a second
    // step, once its attributes have been read.
    Serializable* into = withTwelve.unserializeGetCompositionPointer("itsTightCode", "TightCode", 0, created);
    ASSERT_TRUE(created);
    replayObject(*code, *into);
    EXPECT_TRUE(withTwelve.unserializeFillMap("itsTightCode", into));
    EXPECT_EQ(withTwelve.getItsTightCode(12), into);
    Result copy;
    // The copy makes its codes under the same range check as newItsTightCode, so number 12 is
    // logged and dropped and the two results differ.
    const std::string log = loggedBy([&] { copy = withTwelve; });
    EXPECT_TRUE(mentions(log, "uiTightCodeNbr is out of range (12)")) << log;
    EXPECT_EQ(copy.getItsTightCode(12), nullptr);
    EXPECT_NE(copy, withTwelve);
}

TEST(LooseningResult, FlagKeptByResetComparedAndNotWritten)
{
    LooseningResult l;
    l.setBRunReverseDone(true);
    l.setUiCycleId(8);
    LooseningResultBySpindle* first = l.newItsLooseningResultBySpindle();
    first->setISpindleID(2);
    first->setUiExecutionId(5);
    LooseningResultBySpindle* second = l.newItsLooseningResultBySpindle();
    second->setISpindleID(2);
    // Two records share spindle id 2 and the lookup returns the first one; an unknown id gives
    // null.
    EXPECT_EQ(l.getItsLooseningResultBySpindle(2), first);
    EXPECT_EQ(l.getItsLooseningResultBySpindle(9), nullptr);

    LooseningResult back;
    treeRoundTrip(l, back);
    EXPECT_FALSE(back.getBRunReverseDone());
    EXPECT_EQ(back.getUiCycleId(), 8u);
    ASSERT_EQ(back.getItsLooseningResultBySpindle().size(), 2u);
    // Execution id 5 belongs to the first record, so the round trip has kept the order of the two.
    EXPECT_EQ(back.getItsLooseningResultBySpindle(2)->getUiExecutionId(), 5u);
    EXPECT_NE(back, l);
    back.setBRunReverseDone(true);
    EXPECT_EQ(back, l);

    LooseningResult copy;
    copy = l;
    EXPECT_TRUE(copy.getBRunReverseDone());
    EXPECT_EQ(copy, l);
    LooseningResultBySpindle stranger;
    // An object that the list does not hold is ignored. It lives on the stack here, so deleting it
    // would be an error.
    copy.deleteItsLooseningResultBySpindle(&stranger);
    EXPECT_EQ(copy.getItsLooseningResultBySpindle().size(), 2u);
    // Removes the first of the two records with id 2; the other one stays.
    copy.deleteItsLooseningResultBySpindle(copy.getItsLooseningResultBySpindle(2));
    EXPECT_EQ(copy.getItsLooseningResultBySpindle().size(), 1u);

    l.reset();
    // The reset clears the cycle id and the spindle records but leaves this flag set.
    EXPECT_TRUE(l.getBRunReverseDone());
    EXPECT_EQ(l.getUiCycleId(), 0u);
    EXPECT_TRUE(l.getItsLooseningResultBySpindle().empty());

    LooseningResultBySpindle digits;
    // The digit count starts at 2 and returns to 2 on reset, not to 0.
    EXPECT_EQ(digits.getUiNbDigit(), 2u);
    digits.setUiNbDigit(4);
    digits.reset();
    EXPECT_EQ(digits.getUiNbDigit(), 2u);
}

TEST(ResultRecords, CalibrationDateIsWrittenAsItsDay)
{
    SpindleParams params;
    TimeValue date;
    // The time 14:30 is not part of the written text "03/03/2021", so reading it back gives
    // midnight of the same day.
    date.setFromCalendar(3, 3, 2021, 14, 30, 0);
    params.setTorqueLastCalibrationDate(date);
    RecordingSerializer s;
    params.serializeAttributes(s);
    EXPECT_EQ(s.get<std::string>("TorqueLastCalibrationDate"), "03/03/2021");
    EXPECT_EQ(s.written.size(), 17u);
    SpindleParams back;
    back.unserializeAttributes(s);
    TimeValue midnight;
    midnight.setFromCalendar(3, 3, 2021, 0, 0, 0);
    EXPECT_EQ(back.getTorqueLastCalibrationDate().getSeconds(), midnight.getSeconds());
    // The round trip still counts as equal, although the time of day was not written.
    EXPECT_EQ(back, params);

    // A date without leading zeros, one with month 13 and a record without the date all read as
    // time 0.
    for (const char* text : {"3/3/2021", "31/13/2021", ""})
    {
        RecordingSerializer in;
        if (*text)
            in.writeText(8, "TorqueLastCalibrationDate", text);
        SpindleParams read;
        // Sets a valid date first, so that a result of 0 shows the reading replaced it and did not
        // merely leave a new object's default.
        read.setTorqueLastCalibrationDate(date);
        read.unserializeAttributes(in);
        EXPECT_EQ(read.getTorqueLastCalibrationDate().getSeconds(), 0) << text;
    }
}

TEST(ResultRecords, SpindleLedAndUnitComparisons)
{
    SpindleParams a;
    SpindleParams b;
    b.setUsApplicationRevision(1);
    EXPECT_NE(a, b);
    // NaN is unequal to itself, so a record holding one differs even from its own copy.
    a.setRToolMaximumTorque(std::nan(""));
    b = a;
    EXPECT_NE(a, b);

    RecordingSerializer withSecondSensor;
    withSecondSensor.writeText(13, "sSerialNumberSecondSensor", "S2");
    withSecondSensor.writeBool(14, "bIsSecondSensorPresent", true);
    SpindleParams filled;
    filled.unserializeAttributes(withSecondSensor);
    filled.setSCableUserComment("cable");
    filled.setUiTotalToolCounter(44);
    ToolParameters tool;
    tool.reset();
    // The tool has no additional sensor, so the second sensor's flag and serial number are
    // cleared, while the cable comment and the tool counter keep their values.
    filled.updateFromToolParam(tool);
    EXPECT_FALSE(filled.getBIsSecondSensorPresent());
    EXPECT_EQ(filled.getSSerialNumberSecondSensor(), "");
    EXPECT_EQ(filled.getSCableUserComment(), "cable");
    EXPECT_EQ(filled.getUiTotalToolCounter(), 44u);

    ToolParameters sensor;
    sensor.reset();
    sensor.getItsToolIdentification()->setSSerialNumber("AUX-9");
    // With an additional sensor attached, the same call sets the flag and takes the serial number
    // from the sensor's own identification.
    tool.setAdditionalSensorParameters(&sensor);
    filled.updateFromToolParam(tool);
    EXPECT_TRUE(filled.getBIsSecondSensorPresent());
    EXPECT_EQ(filled.getSSerialNumberSecondSensor(), "AUX-9");

    LedState fresh;
    EXPECT_FALSE(fresh.getBFourthLedState());
    LedState led;
    led.setBFourthLedState(true);
    // The fourth LED state is ignored by the comparison, yet an assignment copies it and a reset
    // keeps it, while the red state is cleared.
    EXPECT_EQ(led, fresh);
    LedState copy;
    copy = led;
    EXPECT_TRUE(copy.getBFourthLedState());
    copy.setBRedLedState(true);
    copy.reset();
    EXPECT_TRUE(copy.getBFourthLedState());
    EXPECT_FALSE(copy.getBRedLedState());

    TightUnitParams unit;
    unit.setSTightUnitComment("c");
    EXPECT_NE(unit, TightUnitParams());
    unit.reset();
    EXPECT_EQ(unit, TightUnitParams());
}

TEST(QZXMLProcessInfos, AbsentItemValuesGrsAndSpindleData)
{
    QZXMLProcessInfos fresh;
    QZXMLProcessInfos reset;
    reset.setUiMNO(3);
    reset.reset();
    // A new object and a reset one must agree; their unset items hold marker values, such as
    // "#N/A#" for a text and 777777 for a number, and not empty or zero values.
    EXPECT_EQ(fresh, reset);
    EXPECT_EQ(fresh.getPID_sPI1(), "#N/A#");
    EXPECT_EQ(fresh.getPRS_uiKNR(), 777777u);
    auto written = recordObject(fresh);
    EXPECT_EQ(written->attributes.written.size(), 24u);
    // The relation for the spindle data is recorded even when it has no entries.
    ASSERT_EQ(written->relations.size(), 1u);
    EXPECT_EQ(written->count("aSpindleDatas"), 0);

    QZXMLProcessInfos disabled;
    // Disabling GRS does not affect equality but shortens the record: 21 attributes instead of 24,
    // and no relation.
    disabled.disableGRS();
    EXPECT_EQ(disabled, fresh);
    auto short_ = recordObject(disabled);
    EXPECT_EQ(short_->attributes.written.size(), 21u);
    EXPECT_TRUE(short_->relations.empty());
    // An object with GRS disabled can still read the longer record of 24 attributes.
    disabled.unserializeAttributes(written->attributes);
    EXPECT_EQ(disabled, fresh);

    // Two spindle data read in order, in another order unequal.
    QZXMLProcessInfos a;
    bool created = false;
    RecordingSerializer first;
    first.writeUInt32(3, "uiKNR", 1);
    RecordingSerializer second;
    second.writeUInt32(3, "uiKNR", 2);
    // The index selects the entry, so positions 0 and 1 are filled in turn, and the created flag
    // is still false after the second call.
    a.unserializeGetCompositionPointer("aSpindleDatas", "QZXMLSpindleDatas", 0, created)
        ->unserializeAttributes(first);
    a.unserializeGetCompositionPointer("aSpindleDatas", "QZXMLSpindleDatas", 1, created)
        ->unserializeAttributes(second);
    EXPECT_FALSE(created);
    QZXMLProcessInfos b;
    b.unserializeGetCompositionPointer("aSpindleDatas", "QZXMLSpindleDatas", 0, created)
        ->unserializeAttributes(second);
    b.unserializeGetCompositionPointer("aSpindleDatas", "QZXMLSpindleDatas", 1, created)
        ->unserializeAttributes(first);
    // Both hold the same two entries in opposite order, so the comparison goes by position.
    EXPECT_NE(a, b);
    QZXMLProcessInfos back;
    treeRoundTrip(a, back);
    EXPECT_EQ(back, a);
    EXPECT_EQ(recordObject(a)->count("aSpindleDatas"), 2);
    // The reset must also drop the two spindle data entries, otherwise the object would not equal
    // a new one.
    a.reset();
    EXPECT_EQ(a, fresh);

    RecordingSerializer tools;
    tools.writeInt32Array(24, "vExcludedToolsForGRS", {1, 2});
    RecordingSerializer reversed;
    reversed.writeInt32Array(24, "vExcludedToolsForGRS", {2, 1});
    QZXMLProcessInfos x;
    QZXMLProcessInfos y;
    x.unserializeAttributes(tools);
    y.unserializeAttributes(reversed);
    // The excluded tools are compared as a sequence: {1, 2} and {2, 1} name the same tools but
    // count as different.
    EXPECT_NE(x, y);
}
