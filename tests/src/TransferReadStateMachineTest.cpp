/*
 * Checks which states the read machine enters for given sequences of numbered step results. Entry
 * signals are connected to one name list before the machine starts, so the list shows the path in
 * order. Posting only queues events; settling then runs the event loop, after which the list and
 * the active states are compared. Most sequences are plain integers, so renumbering the read
 * events changes the paths they take.
 */
#include "TransferReadStateMachine.h"
#include "TransferMachineProbe.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using Machine = TransferReadStateMachine;
using Probe = TransferMachineProbe<Machine>;

// A signal left out of this list never shows in a log, so a new state needs its entry here before
// a test can expect it.
void recordEntries(Machine& machine, QStringList& entered)
{
    Probe::recordEntries(
        machine, entered,
        {{&Machine::sg_entering_toolNotConnectedState, "toolNotConnected"},
         {&Machine::sg_entering_portAlreadyUsedState, "portAlreadyUsed"},
         {&Machine::sg_entering_checkTypeState, "checkType"},
         {&Machine::sg_entering_checkTypeErrorState, "checkTypeError"},
         {&Machine::sg_entering_checkState, "check"},
         {&Machine::sg_entering_checkErrorState, "checkError"},
         {&Machine::sg_entering_checkTableState, "checkTable"},
         {&Machine::sg_entering_checkTableErrorState, "checkTableError"},
         {&Machine::sg_entering_checkIdentifierState, "checkIdentifier"},
         {&Machine::sg_entering_checkIdentifierWarningState, "checkIdentifierWarning"},
         {&Machine::sg_entering_checkToolSerialNumberState, "checkToolSerialNumber"},
         {&Machine::sg_entering_checkToolSerialNumberWarningState, "checkToolSerialNumberWarning"},
         {&Machine::sg_entering_startTransferState, "startTransfer"},
         {&Machine::sg_entering_transferOKState, "transferOK"},
         {&Machine::sg_entering_transferNOKState, "transferNOK"},
         {&Machine::sg_entering_finalState, "final"},
         {&Machine::sg_entering_wifiCardEnabled, "wifiCardEnabled"},
         {&Machine::sg_entering_wifiCardDisabled, "wifiCardDisabled"}});
}

void post(Machine& machine, std::initializer_list<int> values)
{
    Probe::post<OvikTransfertReadEvent>(machine, values);
}

class ReadMachine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recordEntries(machine, entered);
        // The spy exists before start(), and the wait is needed because the machine enters its
        // first state from the event loop.
        QSignalSpy started(&machine, &QStateMachine::started);
        machine.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 1; }, 10000));
    }

    void postAndSettle(std::initializer_list<int> values)
    {
        post(machine, values);
        Probe::settle();
    }
    bool isIn(const char* objectName) const { return Probe::isIn(machine, objectName); }

    Machine machine;
    QStringList entered;
};
} // namespace

TEST_F(ReadMachine, StartsInItsStartStateWithoutEntrySignal)
{
    EXPECT_TRUE(isIn("TransferReadStateMachine_globalState"));
    EXPECT_TRUE(isIn("TransferReadStateMachine_startState"));
    EXPECT_TRUE(entered.isEmpty());
}

TEST_F(ReadMachine, SuccessfulReadVisitsEveryCheckInOrder)
{
    // One entry per event: 0 enters checkType, 3 checkTable, 5 checkIdentifier, 7 check, 10
    // checkToolSerialNumber, 12 startTransfer, 15 transferOK and 17 final.
    postAndSettle({0, 3, 5, 7, 10, 12, 15, 17});
    EXPECT_EQ(entered, QStringList({"checkType", "checkTable", "checkIdentifier", "check",
                                    "checkToolSerialNumber", "startTransfer", "transferOK", "final"}));
    EXPECT_TRUE(isIn("TransferReadStateMachine_finalState"));
}

TEST_F(ReadMachine, SerialNumberMismatchPassesThroughTheWarning)
{
    // 13 takes the place of 12 and enters the warning, and 14 goes on to the transfer; mid(4)
    // drops the four entries up to check.
    postAndSettle({0, 3, 5, 7, 10, 13, 14});
    EXPECT_EQ(entered.mid(4),
              QStringList({"checkToolSerialNumber", "checkToolSerialNumberWarning", "startTransfer"}));
    EXPECT_TRUE(isIn("TransferReadStateMachine_transferState"));
}

TEST_F(ReadMachine, EachFailureLeadsToItsStateAndThenToFinal)
{
    struct Case
    {
        std::initializer_list<int> values;
        const char* failure;
    };
    const Case cases[] = {
        {{1}, "toolNotConnected"},
        {{2}, "portAlreadyUsed"},
        {{16}, "transferNOK"},
        {{0, 4}, "checkTypeError"},
        {{0, 3, 6}, "checkTableError"},
        {{0, 3, 5, 7, 11}, "checkError"},
        {{0, 3, 5, 7, 10, 12, 16}, "transferNOK"},
    };
    for (const Case& c : cases)
    {
        // Each case needs a fresh machine, since the final state has no way out.
        Machine local;
        QStringList log;
        recordEntries(local, log);
        local.start();
        QCoreApplication::processEvents();
        post(local, c.values);
        post(local, {READ_EVENT_TRANSFER_ENDED});
        Probe::settle();
        ASSERT_GE(log.size(), 2) << c.failure;
        // Only the last two names count: {0, 4} logs checkType, checkTypeError, final, and the
        // first is ignored. The size check above keeps the start position from going negative.
        EXPECT_EQ(log.mid(log.size() - 2), QStringList({c.failure, "final"}))
            << c.failure << " after " << c.values.size() << " events";
        EXPECT_TRUE(Probe::isIn(local, "TransferReadStateMachine_finalState")) << c.failure;
    }
}

TEST_F(ReadMachine, EventsWithoutTransitionAreDiscarded)
{
    // The end value at start, and a write event carrying the number of "connected".
    post(machine, {17});
    // Transitions must test the event's type as well as its number, or this event would leave the
    // start state.
    machine.postEvent(new OvikTransfertWriteEvent(WRITE_EVENT_TOOL_CONNECTED));
    Probe::settle();
    EXPECT_TRUE(entered.isEmpty());
    EXPECT_TRUE(isIn("TransferReadStateMachine_startState"));

    // The identifier warning and its way on, which no step posts today, still work.
    postAndSettle({0, 3, 5, 8, 9});
    // 8 enters the warning and 9 rejoins the path at check, where 7 leads directly.
    EXPECT_EQ(entered.mid(2), QStringList({"checkIdentifier", "checkIdentifierWarning", "check"}));
}

TEST_F(ReadMachine, FinalStateIgnoresEveryFurtherEvent)
{
    postAndSettle({1, 17});
    ASSERT_EQ(entered, QStringList({"toolNotConnected", "final"}));
    for (int value = READ_EVENT_TOOL_CONNECTED; value <= READ_EVENT_TRANSFER_ENDED; ++value)
    {
        post(machine, {value});
    }
    Probe::settle();
    EXPECT_EQ(entered, QStringList({"toolNotConnected", "final"}));
    EXPECT_TRUE(isIn("TransferReadStateMachine_finalState"));
    // Reaching this final state does not stop the machine, so the events above were delivered and
    // ignored, not refused by a stopped machine.
    EXPECT_TRUE(machine.isRunning());
}
