#include "AssemblyTestDoubles.h"
#include "IdentifierHandlerPsetMode.h"
#include "IdentifierSlotSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace identifierhandlerticks
{
using assemblytest::Journal;

// The process-wide sequencer while it lives: records the tick subscriptions
// and ticks its listener from a thread of its own.
class TickingSequencer : public assemblytest::RecordingSequencer
{
public:
    explicit TickingSequencer(Journal& j) : RecordingSequencer(j) { ITUSequencer::setProcessSequencer(this); }
    ~TickingSequencer() override { ITUSequencer::setProcessSequencer(nullptr); }
    void subscribe(ListenerOnSequencerTick* l, int kind) override
    {
        listener = l;
        journal.add("subscribe " + std::to_string(kind));
    }
    void unsubscribe(ListenerOnSequencerTick*, int kind) override
    {
        listener = nullptr;
        journal.add("unsubscribe " + std::to_string(kind));
    }
    void tick(int times)
    {
        std::thread ticker(
            [&]
            {
                for (int i = 0; i < times; ++i)
                    listener->onSequencerTick();
            });
        ticker.join();
    }
    ListenerOnSequencerTick* listener = nullptr;
};

} // namespace identifierhandlerticks

using identifierhandlerticks::TickingSequencer;

TEST(IdentifierHandlerTicks, RaisedInputsAreLoweredOnTheFifthTickInActionOrder)
{
    assemblytest::Journal journal;
    assemblytest::RecordingIOCommand io(journal);
    TickingSequencer sequencer(journal);
    IdentifierHandlerPsetMode handler;
    handler.addItsIdentifierAction(identifierslots::action(40, 1, 2, 4));
    handler.addItsIdentifierAction(identifierslots::action(41, 1, 0, 4));
    ASSERT_TRUE(handler.INIT_Subscription());
    EXPECT_TRUE(handler.executeIdentifierActions(&io, 1, 4, "ANY", 0));
    EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"subscribe 2", "setInputEvent 40 1 2 1 8",
                                                            "setInputEvent 41 1 0 1 8"}));
    EXPECT_EQ(handler.getNbPendingResets(), 2);
    sequencer.tick(4);
    EXPECT_EQ(handler.getNbPendingResets(), 2);
    journal.clear();
    sequencer.tick(1);
    EXPECT_EQ(journal.snapshot(),
              (std::vector<std::string>{"setInputEvent 40 1 2 0 8", "setInputEvent 41 1 0 0 8"}));
    EXPECT_EQ(handler.getNbPendingResets(), 0);

    // Another source matches no action: nothing raised, false.
    journal.clear();
    EXPECT_FALSE(handler.executeIdentifierActions(&io, 1, 3, "ANY", 0));
    // Without an IO command interface a match raises nothing either.
    EXPECT_FALSE(handler.executeIdentifierActions(nullptr, 1, 4, "ANY", 0));
    EXPECT_TRUE(journal.snapshot().empty());
}

TEST(IdentifierHandlerTicks, WithoutTickSourceARaisedInputIsLoweredAtOnce)
{
    assemblytest::Journal journal;
    assemblytest::RecordingIOCommand io(journal);
    IdentifierHandlerPsetMode handler;
    handler.addItsIdentifierAction(identifierslots::action(40, 1, 2, 4));
    EXPECT_FALSE(handler.INIT_Subscription()); // "pSequencer is null !"
    EXPECT_TRUE(handler.executeIdentifierActions(&io, 1, 4, "ANY", 0));
    EXPECT_EQ(journal.snapshot(),
              (std::vector<std::string>{"setInputEvent 40 1 2 1 8", "setInputEvent 40 1 2 0 8"}));
    EXPECT_EQ(handler.getNbPendingResets(), 0);
}

TEST(IdentifierHandlerTicks, LeavingTheTickSourceLowersWhatIsStillRaised)
{
    assemblytest::Journal journal;
    assemblytest::RecordingIOCommand io(journal);
    TickingSequencer sequencer(journal);
    {
        IdentifierHandlerPsetMode handler;
        handler.addItsIdentifierAction(identifierslots::action(42, 2, 1, 4));
        ASSERT_TRUE(handler.INIT_Subscription());
        EXPECT_TRUE(handler.executeIdentifierActions(&io, 1, 4, "ANY", 0));
        sequencer.tick(2);
        // A copy takes the configuration, not the raised inputs.
        IdentifierHandlerPsetMode copy(handler);
        EXPECT_EQ(copy.getNbPendingResets(), 0);
        journal.clear();
    }
    EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"unsubscribe 2", "setInputEvent 42 2 1 0 8"}));
    EXPECT_EQ(sequencer.listener, nullptr);
}
