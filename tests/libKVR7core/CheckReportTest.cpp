/*
 * Exercises the messages a check produces, the flag helpers that read their status, and the report
 * that collects them. The first tests take messages singly: their text, the severity drawn from
 * the status number, and clone. The report tests then rest on those properties, because the report
 * stores clones, builds its text from theirs and has an error once one of its messages has. Cloned
 * messages belong to the caller here, so the tests that call clone directly also delete the
 * result.
 */
#include "CheckReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A message whose clone fails: the report must ignore it.
class NullCloneMsg : public CheckMsgBase
{
public:
    // A null clone is the case under test. The other two overrides only make the class concrete,
    // yet isError returns true so that a report which kept this message anyway would show an
    // error.
    CheckMsgBase* clone() const override { return nullptr; }
    int getSeverity() const override { return 0; }
    bool isError() const override { return true; }
};

// Varies the status alone. The severity and error tests depend on nothing else in the message, so
// the remaining arguments are fixed fillers.
CheckMsg makeMsg(Enum_ERROR status)
{
    return CheckMsg(0, -1, status, -1, 18, 0, 0);
}
} // namespace

TEST(CheckMsg, DisplayLayout)
{
    const CheckMsg msg(0, -1, 256, 10002, 18, 0, 3.5);
    EXPECT_EQ(msg.display(),
              "CheckReport::display() message:256 spindle ID: 0 step type: -1 parameter: 10002 "
              "information: 18 [ min : 0 /  max : 3.5 ] \n");
    // Picks values that strain the formatting: a spindle ID above the signed 32-bit range must not
    // print as negative, -1/3 is cut to ten significant digits, and 1e12 needs more than ten
    // digits and so switches to exponent form.
    const CheckMsg big(4000000000u, 3, -5, 7, 0, -1.0 / 3.0, 1e12);
    EXPECT_EQ(big.display(),
              "CheckReport::display() message:-5 spindle ID: 4000000000 step type: 3 parameter: 7 "
              "information: 0 [ min : -0.3333333333 /  max : 1e+12 ] \n");
}

TEST(CheckMsg, SeverityAndErrorByStatus)
{
    struct Case
    {
        Enum_ERROR status;
        int severity;
        bool error;
    };
    // The sign and size of the status decide, not single bits: below 0 gives -1, 0 gives 0, 1 to
    // 31 gives 1, and 32 upwards gives 2, the one severity that counts as an error. The pairs
    // 31/32 and -1/0 pin the borders.
    const Case cases[] = {{INT32_MIN, -1, false}, {-1, -1, false},    {0, 0, false},        {1, 1, false},
                          {16, 1, false},         {31, 1, false},     {32, 2, true},        {33, 2, true},
                          {0x100, 2, true},       {0x40000, 2, true}, {0x40000000, 2, true}};
    for (const Case& c : cases)
    {
        const CheckMsg msg = makeMsg(c.status);
        EXPECT_EQ(msg.getSeverity(), c.severity) << c.status;
        EXPECT_EQ(msg.isError(), c.error) << c.status;
    }
}

TEST(CheckMsg, CloneCopiesEveryField)
{
    // Each field gets a different value, so a clone that swapped two of them would fail one of the
    // comparisons below.
    const CheckMsg msg(7, 12, 0x200, 409, 13, -2.5, 8.25);
    CheckMsgBase* copy = msg.clone();
    CheckMsg* c = dynamic_cast<CheckMsg*>(copy);
    // Must stop the test on a failed cast, since the lines below dereference the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getSpindleId(), 7u);
    EXPECT_EQ(c->getStepType(), 12);
    EXPECT_EQ(c->getStatus(), 0x200);
    EXPECT_EQ(c->getParameter(), 409);
    EXPECT_EQ(c->getInformation(), 13);
    EXPECT_EQ(c->getMin(), -2.5);
    EXPECT_EQ(c->getMax(), 8.25);
    EXPECT_STREQ(c->getClassName(), "CheckMsg");
    delete copy;
}

TEST(CheckMsgAccessory, DisplayInputAndOutput)
{
    // The second argument is the information code and selects the word in the text: 19 prints
    // input, 20 prints output. The bit number 4294967295 is the largest unsigned 32-bit value and
    // must come out unsigned.
    const CheckMsg_Accessory in(3, 19);
    const CheckMsg_Accessory out(4294967295u, 20);
    EXPECT_EQ(in.display(), "CheckMsg_Accessory::display() message:incoherentinput on bit number 3\n");
    EXPECT_EQ(out.display(),
              "CheckMsg_Accessory::display() message:incoherentoutput on bit number 4294967295\n");
    EXPECT_EQ(in.getSeverity(), 1);
    EXPECT_FALSE(in.isError());
    CheckMsgBase* copy = out.clone();
    ASSERT_NE(dynamic_cast<CheckMsg_Accessory*>(copy), nullptr);
    EXPECT_EQ(static_cast<CheckMsg_Accessory*>(copy)->getBitNumber(), 4294967295u);
    EXPECT_EQ(copy->getInformation(), 20);
    delete copy;
}

TEST(ErrorFlags, TextOfSetNamedBits)
{
    struct Case
    {
        Enum_ERROR status;
        const char* text;
    };
    // Each set bit that has a name adds that name and a trailing comma and space, lowest bit
    // first. 0x101 has bits 0 and 8 and gives two names; 0x40000 and 0x200000 have none and add
    // nothing, so a nonzero status can yield an empty text.
    const Case cases[] = {
        {0, ""},
        {0x101, "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_CRITICAL_TORQUE, "},
        {0x20000, "Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR, "},
        {0x40000 | 0x200000, ""},
        {0x40000 | 0x20, "Enum_ERROR_CRITICAL, "},
        {-1,
         "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_WARNING_ANGLE, Enum_ERROR_WARNING_SPEED, "
         "Enum_ERROR_WARNING_TIME, Enum_ERROR_WARNING_CURRENT, Enum_ERROR_CRITICAL, "
         "Enum_ERROR_CRITICAL_NO_ACTION, Enum_ERROR_CRITICAL_MAX_ACTION, Enum_ERROR_CRITICAL_TORQUE, "
         "Enum_ERROR_CRITICAL_ANGLE, Enum_ERROR_CRITICAL_CURRENT, Enum_ERROR_CRITICAL_SPEED, "
         "Enum_ERROR_CRITICAL_TIME, Enum_ERROR_CRITICAL_TOOL, Enum_ERROR_CRITICAL_PARSING_ERROR, "
         "Enum_ERROR_CRITICAL_ENDIANNESS, Enum_ERROR_CRITICAL_JUMP, Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR, "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorFlagsToText(c.status), c.text) << c.status;
}

TEST(ErrorFlags, ValidIsZeroOrOneNamedBit)
{
    // Bits 0 to 17 are the 18 named ones, the same 18 that the text for -1 lists.
    for (int bit = 0; bit < 18; ++bit)
    {
        const Enum_ERROR v = 1 << bit;
        EXPECT_TRUE(isValidErrorFlag(v)) << v;
    }
    // Two kinds of refusal: 3, 0x101 and -1 combine several bits, while 0x40000, 0x200000 and
    // INT32_MIN are single bits without a name.
    const Enum_ERROR invalid[] = {3, 0x101, 0x40000, 0x200000, -1, INT32_MIN};
    for (Enum_ERROR v : invalid)
        EXPECT_FALSE(isValidErrorFlag(v)) << v;
    EXPECT_TRUE(isValidErrorFlag(Enum_ERROR_NO));
}

TEST(CheckReport, EmptyReport)
{
    CheckReport report;
    EXPECT_EQ(report.display(), "");
    EXPECT_FALSE(report.hasError());
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_EQ(report.getMsg(-1), nullptr);
    EXPECT_EQ(report.beginCheckMsg(), report.endCheckMsg());
    EXPECT_STREQ(report.getClassName(), "CheckReport");
}

TEST(CheckReport, CheckMsgGoesToBothListsAccessoryOnlyToBase)
{
    CheckReport report;
    report.add(1, 2, 0x8, 100, 18, -1, -1);
    report.addMsg(CheckMsg_Accessory(5, 19));
    report.add(2, 3, 0x100, 101, 18, 0, 10);

    EXPECT_EQ(report.getMsgCount(), 3);
    ASSERT_NE(report.getMsg(2), nullptr);
    // An index equal to the count gives null, so valid indexes run from 0 to 2 here.
    EXPECT_EQ(report.getMsg(3), nullptr);
    EXPECT_NE(dynamic_cast<CheckMsg_Accessory*>(report.getMsg(1)), nullptr);

    // The iterators walk only the CheckMsg entries. The accessory message sits between the two in
    // the full list, so the result {1, 2} shows that it is skipped and the order kept.
    std::vector<uint32_t> spindles;
    for (CheckReport::CheckMsgIterator it = report.beginCheckMsg(); it != report.endCheckMsg(); ++it)
        spindles.push_back((*it)->getSpindleId());
    EXPECT_EQ(spindles, (std::vector<uint32_t>{1, 2}));

    EXPECT_EQ(report.display(),
              report.getMsg(0)->display() + report.getMsg(1)->display() + report.getMsg(2)->display());
    // Only the third message, status 0x100, is an error; 0x8 and the accessory message are below
    // that level.
    EXPECT_TRUE(report.hasError());

    // Clearing has to empty both lists, hence the check of the count and of the iterators.
    report.clear();
    EXPECT_EQ(report.getMsgCount(), 0);
    EXPECT_EQ(report.beginCheckMsg(), report.endCheckMsg());
}

TEST(CheckReport, KeepsACopyNotTheCallersMessage)
{
    CheckReport report;
    {
        CheckMsg_Accessory* mine = new CheckMsg_Accessory(9, 20);
        report.addMsg(*mine);
        EXPECT_NE(report.getMsg(0), mine);
        // Deleting the original before the stored message is read proves that the report does not
        // depend on the caller's object. The pointer comparison comes first, while the original
        // still exists.
        delete mine;
    }
    ASSERT_NE(report.getMsg(0), nullptr);
    EXPECT_EQ(static_cast<CheckMsg_Accessory*>(report.getMsg(0))->getBitNumber(), 9u);
}

TEST(CheckReport, NullCloneIsIgnored)
{
    CheckReport report;
    report.addMsg(NullCloneMsg());
    EXPECT_EQ(report.getMsgCount(), 0);
    EXPECT_FALSE(report.hasError());
}

TEST(CheckReport, HasErrorOnceAMessageIsCritical)
{
    struct Case
    {
        const char* why;
        std::vector<Enum_ERROR> statuses;
        bool accessory;
        bool error;
    };
    // Statuses are judged one message at a time: three warnings, even 31 with five bits set, never
    // add up to an error. A single status of 32 or more is enough, named or not, and -1 is no
    // error although it has every bit set.
    const Case cases[] = {
        {"warnings only", {Enum_ERROR_WARNING_TORQUE, Enum_ERROR_WARNING_CURRENT, 31}, true, false},
        {"in range only", {Enum_ERROR_NO, Enum_ERROR_NO}, false, false},
        {"a plain critical error", {Enum_ERROR_WARNING_TIME, Enum_ERROR_CRITICAL}, false, true},
        {"a critical torque bound", {Enum_ERROR_CRITICAL_TORQUE}, true, true},
        {"an unnamed critical bit", {0x200000}, false, true},
        {"a negative status", {-1}, false, false},
    };
    for (const Case& c : cases)
    {
        // A new report for each case, so that an error from one row cannot carry over to the next.
        CheckReport report;
        for (Enum_ERROR status : c.statuses)
            report.add(0, -1, status, -1, 18, 0, 0);
        if (c.accessory)
            report.addMsg(CheckMsg_Accessory(1, 19));
        EXPECT_EQ(report.hasError(), c.error) << c.why;
    }
}
