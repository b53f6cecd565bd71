/*
 * Drives the communication state machine with posted events and compares the name of the state
 * then active with the expected one. The machine advances in the test thread's event loop, so a
 * test starts the machine, posts an event, lets the loop turn and then reads the active state.
 * Entry signals are counted as well, because a state that is left and entered again keeps the same
 * name. The last test posts from a second thread while the main thread turns the loop, and shares
 * with it an entry counter and an end flag, both atomic.
 */
#include "ComStateMachine.h"

#include <QAbstractState>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QState>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
const QString kPrefix = "TransferReadStateMachine_";

// The one active state below the global state, without its prefix.
QString activeState(const ComStateMachine& machine)
{
    // The configuration holds the global state together with its active child, in no fixed order,
    // so the parent is skipped by name. A machine that isn't running has no active states and
    // gives an empty string, which matches no expected name.
    for (QAbstractState* state : machine.configuration())
    {
        if (state->objectName() != kPrefix + "globalState")
        {
            return state->objectName().mid(kPrefix.size());
        }
    }
    return QString();
}

// Handling one event can queue further events, for example when the machine leaves one state and
// enters the next, so the loop is turned several times. It doesn't wait: work that becomes due
// later is not covered.
void settle()
{
    for (int i = 0; i < 5; ++i)
    {
        QCoreApplication::processEvents();
    }
}

struct Road
{
    const char* name;
    bool bBootLoader;
    // An event of -1 posts nothing and checks the state reached by starting the machine. The
    // numbers are cast to Enum_ComEvent, so renumbering that enum changes the meaning of the
    // tables.
    std::vector<std::pair<int, const char*>> steps; // event posted, state then active
};
} // namespace

TEST(ComStateMachine, StatesOfTheMachineWithAndWithoutTheBootLoader)
{
    ComEvent::registerType();
    for (const bool bBootLoader : {false, true})
    {
        ComStateMachine machine(bBootLoader);
        const QList<QAbstractState*> states = machine.findChildren<QAbstractState*>();
        // The count includes the global state, since findChildren searches at every depth. The
        // boot loader adds three states.
        EXPECT_EQ(states.size(), bBootLoader ? 20 : 17);
        int iGetCommand = 0;
        for (QAbstractState* s : states)
        {
            EXPECT_TRUE(s->objectName().startsWith(kPrefix));
            // The comparison adds 1 for a match and 0 otherwise. Two different states share this
            // name, so a check by name alone can't tell which of them is active.
            iGetCommand += s->objectName() == kPrefix + "Get_command_NOK";
        }
        EXPECT_EQ(iGetCommand, 2);
    }
}

TEST(ComStateMachine, RoadsOfTheEvents)
{
    ComEvent::registerType();
    const Road roads[] = {
        {"success through the boot loader",
         true,
         {{-1, "init_serial_port"},
          {1, "go_to_bootloader_mode"},
          {28, "command_mode"},
          {6, "command_mode"},
          {5, "AT_ready"},
          {8, "start_read"},
          {13, "start_read"},
          {10, "send_command"},
          {15, "send_command"},
          {16, "start_read"},
          {10, "send_command"},
          {14, "start_read"},
          {11, "end_of_read"},
          {18, "send_result_to_IHM"},
          {19, "erro_manage"},
          {20, "close_connection"},
          {21, "go_to_YARV_application"},
          {29, "read_end"}}},
        {"communication answer skips command mode",
         true,
         {{-1, "init_serial_port"}, {1, "go_to_bootloader_mode"}, {8, "start_read"}}},
        {"without boot loader",
         false,
         {{-1, "init_serial_port"},
          {2, "init_serial_port"},
          {1, "command_mode"},
          {7, "command_mode_NOK"},
          {6, "command_mode"},
          {7, "command_mode_NOK"},
          {23, "erro_manage"},
          {20, "close_connection"},
          {21, "read_end"}}},
        {"events of other states, and the two without a road, move nothing",
         false,
         {{-1, "init_serial_port"},
          {30, "init_serial_port"},
          {13, "init_serial_port"},
          {28, "init_serial_port"},
          {14, "init_serial_port"},
          {3, "serial_NOK"},
          {22, "erro_manage"}}},
        {"error states",
         true,
         {{-1, "init_serial_port"},
          {1, "go_to_bootloader_mode"},
          {4, "YARV_Answer_Error"},
          {27, "erro_manage"}}},
        {"command errors",
         false,
         {{-1, "init_serial_port"}, {1, "command_mode"}, {5, "AT_ready"}, {9, "Get_command_NOK"}}},
        {"a refused answer",
         false,
         {{-1, "init_serial_port"},
          {1, "command_mode"},
          {5, "AT_ready"},
          {8, "start_read"},
          {10, "send_command"},
          {17, "AT_command_NOK"},
          {24, "erro_manage"}}},
    };
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        ComStateMachine machine(road.bBootLoader);
        // Set up before the start, so that no entry is missed.
        QSignalSpy entries(&machine, SIGNAL(sg_entering_CommandModeState()));
        machine.start();
        for (const auto& step : road.steps)
        {
            if (step.first >= 0)
            {
                // The machine takes ownership of the posted event and deletes it, so it must come
                // from the heap.
                machine.postEvent(new ComEvent(static_cast<Enum_ComEvent>(step.first)));
            }
            settle();
            // A wrong state ends the whole test, because the later steps of a road start from this
            // one.
            ASSERT_EQ(activeState(machine), step.second) << "after event " << step.first;
        }
        // On this road event 1 enters command_mode first and event 6 enters it again from
        // command_mode_NOK, which makes two entries.
        if (QString(road.name) == "without boot loader")
        {
            // Each entry into command mode asks the job again.
            EXPECT_EQ(entries.size(), 2);
        }
    }
}

TEST(ComStateMachine, EventOfAnotherTypeMovesNothing)
{
    ComEvent::registerType();
    ComStateMachine machine(false);
    machine.start();
    settle();
    ASSERT_EQ(activeState(machine), "init_serial_port");
    // One type number is newly registered and the other is the first one open to applications.
    // Neither may be taken for a ComEvent.
    machine.postEvent(new QEvent(static_cast<QEvent::Type>(QEvent::registerEventType())));
    machine.postEvent(new QEvent(QEvent::User));
    settle();
    EXPECT_EQ(activeState(machine), "init_serial_port");
    // A reserved event has no name and gives a null pointer, which a caller must check before
    // using it as text.
    EXPECT_EQ(comEventName(EVENT_TRANSFER_RESERVED_13), nullptr);
    EXPECT_STREQ(comEventName(EVENT_TRANSFER_END), "EVENT_TRANSFER_END");
}

// A job posts each step's outcome from its own thread as soon as the machine has entered
// the step's state: every such event reaches the machine, however the post meets the end
// of the machine's processing of the event before (each post here comes a little later
// after the entry than the one before, over a few microseconds).
TEST(ComStateMachine, EventsPostedFromAnotherThreadAllArrive)
{
    ComEvent::registerType();
    constexpr int kRounds = 5000;
    ComStateMachine machine(false);
    std::atomic<int> entries{0};
    std::atomic<bool> bEnd{false};
    // There is no receiver object, so the lambda runs directly in the thread that emits the
    // signal, here the one running the machine. The poster reads the counter meanwhile, hence the
    // atomic.
    QObject::connect(&machine, &ComStateMachine::sg_entering_CommandModeState, [&] { ++entries; });
    std::thread poster(
        [&]
        {
            int iSeen = 0;
            // One event is posted for each new count seen. The next post has to wait until the
            // machine has entered command mode again, so a single lost event stops the exchange.
            while (!bEnd)
            {
                const int iEntries = entries.load();
                if (iEntries == iSeen)
                {
                    std::this_thread::yield();
                    continue;
                }
                iSeen = iEntries;
                // The delay grows by 37 ns per entry and wraps below 3000: entry 81 waits 2997 ns,
                // entry 82 waits 34 ns.
                const auto until =
                    std::chrono::steady_clock::now() + std::chrono::nanoseconds(iEntries * 37 % 3000);
                // A busy wait, since a sleep is far too coarse for delays of nanoseconds.
                while (std::chrono::steady_clock::now() < until)
                {
                }
                // Entries 1 to 4999 are answered with a retry, which enters command mode again.
                // Entry 5000 gets the OK that leads to AT_ready, so the count ends exactly at
                // kRounds.
                machine.postComEvent(iEntries < kRounds ? EVENT_TRANSFER_COMMAND_MODE_RETRY
                                                        : EVENT_TRANSFER_COMMAND_MODE_OK);
            }
        });
    QSignalSpy ready(&machine, SIGNAL(sg_entering_ATReadyState()));
    machine.start();
    settle();
    machine.postComEvent(EVENT_TRANSFER_INIT_SERIAL_CONNECT_OK);
    // Waited for as long as the machine moves on.
    for (int iBefore = -1; ready.isEmpty() && entries.load() != iBefore;)
    {
        iBefore = entries.load();
        // Runs the event loop that moves the machine and returns early once AT_ready is entered.
        // If five seconds pass without a new entry the loop ends, so a stalled machine fails the
        // checks below and doesn't hang the test.
        ready.wait(5000);
    }
    // Must be set before the join, or the poster would go on yielding for ever. No ASSERT may
    // stand between the thread's creation and the join: its early return would destroy a joinable
    // thread and terminate the program.
    bEnd = true;
    poster.join();
    EXPECT_EQ(ready.size(), 1) << "the machine stopped moving after " << entries.load() << " entries";
    EXPECT_EQ(entries.load(), kRounds);
    EXPECT_EQ(activeState(machine), "AT_ready");
}
