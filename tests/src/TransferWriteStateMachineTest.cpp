/*
 * Drives a TransferWriteStateMachine with posted event numbers and checks which states it enters,
 * and in what order. Each test builds a StartedMachine, whose recorder turns the machine's
 * sg_entering_ signals into short labels in one list. Tests then feed it numbers through run() and
 * compare that list, or ask the probe which state is active. No dock or tool takes part: the
 * numbers stand in for the outcome of each transfer step.
 */
#include "TransferWriteStateMachine.h"
#include "TransferMachineProbe.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using WriteStateMachine = TransferWriteStateMachine;
using WriteProbe = TransferMachineProbe<WriteStateMachine>;

void recordEntries(WriteStateMachine& machine, QStringList& entered)
{
    WriteProbe::recordEntries(
        machine, entered,
        {{&WriteStateMachine::sg_entering_toolNotConnectedState, "toolNotConnected"},
         {&WriteStateMachine::sg_entering_portAlreadyUsedState, "portAlreadyUsed"},
         {&WriteStateMachine::sg_entering_checkTypeState, "checkType"},
         {&WriteStateMachine::sg_entering_checkTypeErrorState, "checkTypeError"},
         {&WriteStateMachine::sg_entering_checkState, "check"},
         {&WriteStateMachine::sg_entering_checkErrorState, "checkError"},
         {&WriteStateMachine::sg_entering_checkToolSerialNumberState, "checkToolSerialNumber"},
         {&WriteStateMachine::sg_entering_checkToolSerialNumberWarningState, "checkToolSerialNumberWarning"},
         {&WriteStateMachine::sg_entering_startTransferState, "startTransfer"},
         {&WriteStateMachine::sg_entering_transferOKState, "transferOK"},
         {&WriteStateMachine::sg_entering_transferNOKState, "transferNOK"},
         {&WriteStateMachine::sg_entering_finalState, "final"}});
}

// A started machine with its entry signals recorded.
struct StartedMachine
{
    // Recording is connected before start(), so no entry can be missed. The start takes effect in
    // the event loop, hence the processEvents() call: without it the first posted event could come
    // before the machine is in its start state.
    StartedMachine()
    {
        recordEntries(machine, entered);
        machine.start();
        QCoreApplication::processEvents();
    }
    // Returns every label since the start, not just those added by this call, so callers that run
    // twice or want the tail cut the list with mid() or last().
    QStringList run(std::initializer_list<int> values)
    {
        WriteProbe::post<OvikTransfertWriteEvent>(machine, values);
        WriteProbe::settle();
        return entered;
    }

    WriteStateMachine machine;
    QStringList entered;
};
} // namespace

TEST(WriteMachine, SuccessfulWriteVisitsEveryCheckInOrder)
{
    StartedMachine m;
    EXPECT_TRUE(WriteProbe::isIn(m.machine, "TransferWriteStateMachine_startState"));
    EXPECT_EQ(m.run({0, 3, 5, 7, 10, 12}), QStringList({"checkType", "check", "checkToolSerialNumber",
                                                        "startTransfer", "transferOK", "final"}));
    EXPECT_TRUE(WriteProbe::isIn(m.machine, "TransferWriteStateMachine_finalState"));
}

TEST(WriteMachine, SerialNumberMismatchPassesThroughTheWarning)
{
    StartedMachine m;
    // mid(2) drops checkType and check, entered on 0 and 3. Event 8 then takes the warning branch
    // where 7 would go straight on, and 9 leads from the warning to startTransfer.
    EXPECT_EQ(m.run({0, 3, 5, 8, 9}).mid(2),
              QStringList({"checkToolSerialNumber", "checkToolSerialNumberWarning", "startTransfer"}));
}

TEST(WriteMachine, TransferFailureLeavesEveryStepForTheFailedState)
{
    // Each path stops in a different state, from the start state (empty path) to the warning (8)
    // and startTransfer (7).
    const std::initializer_list<int> paths[] = {{}, {0}, {0, 3}, {0, 3, 5}, {0, 3, 5, 8}, {0, 3, 5, 7}};
    for (const auto& path : paths)
    {
        StartedMachine m;
        m.run(path);
        const QStringList entered = m.run({11, 12});
        // The empty path gives exactly two labels, transferNOK and final.
        ASSERT_GE(entered.size(), 2);
        EXPECT_EQ(entered.mid(entered.size() - 2), QStringList({"transferNOK", "final"}))
            << "after " << path.size() << " steps";
    }
}

TEST(WriteMachine, EachEndStateLeadsToFinal)
{
    struct Case
    {
        std::initializer_list<int> values;
        const char* end;
    };
    const Case cases[] = {
        {{1}, "toolNotConnected"}, {{2}, "portAlreadyUsed"},          {{0, 4}, "checkTypeError"},
        {{0, 3, 6}, "checkError"}, {{0, 3, 5, 7, 11}, "transferNOK"}, {{0, 3, 5, 7, 10}, "transferOK"},
    };
    for (const Case& c : cases)
    {
        StartedMachine m;
        EXPECT_EQ(m.run(c.values).last(), c.end);
        EXPECT_EQ(m.run({12}).last(), "final") << c.end;
    }
}

TEST(WriteMachine, PortInUseStateCarriesTheReadMachineName)
{
    StartedMachine m;
    m.run({2});
    EXPECT_TRUE(WriteProbe::isIn(m.machine, "TransferReadStateMachine_PortAlreadyUsedState"));
}

TEST(WriteMachine, EventsWithoutTransitionAreDiscarded)
{
    StartedMachine m;
    // Allocated with new because the machine takes ownership of a posted event.
    m.machine.postEvent(new OvikTransfertReadEvent(READ_EVENT_TOOL_CONNECTED));
    EXPECT_TRUE(m.run({12, 10, 9}).isEmpty());
    EXPECT_TRUE(WriteProbe::isIn(m.machine, "TransferWriteStateMachine_startState"));

    // The start state still reacts to 1, so the discarded events left nothing behind; from final,
    // no write event adds a label.
    m.run({1, 12});
    for (int value = WRITE_EVENT_TOOL_CONNECTED; value <= WRITE_EVENT_TRANSFER_ENDED; ++value)
    {
        m.run({value});
    }
    EXPECT_EQ(m.entered, QStringList({"toolNotConnected", "final"}));
}
