// One event handed to another thread and acknowledged back: through an active
// object's queue and dispatch, and through a bare mutex-and-condition-variable
// queue as the baseline. Before the timed hand-offs, each receiver is sent a burst: it
// first takes some hand-offs one at a time, so that its queue's head is well inside it,
// then, while it holds the next, more than twice its queue's size are sent, so that its
// queue wraps round and grows with many items on both sides of its end, and every one
// must be acknowledged. Both receivers keep count of what they handled, in what order
// and on which thread, and of the hand-offs freed; a run that handled its hand-offs
// otherwise, left one of them unfreed, or whose send() said a hand-off was not queued, is
// an error. Every wait is bounded: a hand-off that never comes ends the run in an error.
// The ratios of the two, by wall time and by the processor time of the whole process
// (both threads), are printed at the end.
#include "OMEvent.h"
#include "OMOSFactory.h"
#include "OMReactive.h"
#include "OMThread.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The acknowledgements both variants use, counted: the sender takes one for each hand-off.
class Ack
{
public:
    void give()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++given;
        }
        changed.notify_one();
    }
    // False when none came within the bound.
    bool takeWithin(std::chrono::seconds bound = std::chrono::seconds(30))
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, bound, [this] { return given > 0; }))
        {
            return false;
        }
        --given;
        return true;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    long given = 0;
};

// The active object's queue size (the runtime's default, given here so that the burst
// below outgrows it).
constexpr long queueSize = 100;
// Hand-offs taken one at a time before the burst: the queue's head then stands at the one
// after them when the burst wraps round, so that each grow moves that many items.
constexpr long leadSize = 49;
// Hand-offs sent while the receiver holds the one after the lead: the queue wraps round at
// its end and grows when it meets its head, twice.
constexpr long burstSize = 2 * queueSize + 50;

// The receiver holds the hand-off after the lead until the burst behind it is sent, or
// for 30 s at most: a sender that cannot go on while it is held (a hand-off handled on its
// own thread) is then told by `heldTooLong`.
struct BurstGate
{
    Ack holding;
    Ack release;
    std::atomic<bool> heldTooLong{false};

    void hold(long number)
    {
        if (number == leadSize)
        {
            holding.give();
            if (!release.takeWithin())
            {
                heldTooLong = true;
            }
        }
    }
};

// Sends the lead, each acknowledged before the next, then the held hand-off, then, once
// the receiver holds it, the burst, and lets the receiver go; empty when every hand-off
// was acknowledged. `send` says whether it queued.
template <class Send> std::string sendBurst(Send send, Ack& ack, BurstGate& gate, long& sent, long& notQueued)
{
    const long first = sent;
    long queued = 0;
    std::string difference;
    for (long i = 0; i < leadSize && difference.empty(); ++i)
    {
        if (!send(sent++))
        {
            continue;
        }
        ++queued;
        if (!ack.takeWithin())
        {
            difference = "hand-off " + std::to_string(i) + " before the burst was not acknowledged";
        }
    }
    long burstQueued = 0;
    for (long i = 0; i <= burstSize && difference.empty(); ++i)
    {
        const bool bQueued = send(sent++);
        burstQueued += bQueued ? 1 : 0;
        if (i == 0 && bQueued && !gate.holding.takeWithin())
        {
            difference = "the first hand-off of the burst was not handled";
        }
    }
    queued += burstQueued;
    notQueued += (sent - first) - queued;
    gate.release.give();
    for (long i = 0; i < burstQueued && difference.empty(); ++i)
    {
        if (!ack.takeWithin())
        {
            difference = std::to_string(i) + " of the burst's " + std::to_string(burstQueued) +
                         " queued hand-offs acknowledged";
        }
    }
    if (difference.empty() && gate.heldTooLong)
    {
        difference = "the sender did not go on while the receiver held a hand-off (30 s): it was handled on "
                     "the sender's thread";
    }
    return difference;
}

constexpr short handOffId = 301;

// Hand-offs freed so far, by whichever thread frees them.
std::atomic<long> s_freed{0};

class HandOff : public OMEvent
{
public:
    explicit HandOff(long number) : OMEvent(handOffId, nullptr), number(number) {}
    ~HandOff() override { s_freed.fetch_add(1); }
    const long number;
};

// Empty when every one of `sent` hand-offs was freed once.
std::string unfreed(long sent, long freed)
{
    if (freed == sent)
    {
        return std::string();
    }
    return std::to_string(freed) + " of " + std::to_string(sent) + " hand-offs freed";
}

// What the receiving side saw of the hand-offs, written by the receiving thread only and
// read by the sender once the receiver has been told to end: how many were handled, the
// first one out of the order sent, how many ran on a thread other than the receiver's.
struct Handled
{
    long count = 0;
    long firstOutOfOrder = -1;
    long onOtherThread = 0;

    void take(long number, bool bOwnThread)
    {
        if (number != count && firstOutOfOrder < 0)
        {
            firstOutOfOrder = count;
        }
        ++count;
        onOtherThread += bOwnThread ? 0 : 1;
    }
    // Empty when `sent` hand-offs were handled in order on the receiver's thread.
    std::string difference(long sent) const
    {
        if (count != sent)
        {
            return std::to_string(count) + " of " + std::to_string(sent) + " hand-offs handled";
        }
        if (firstOutOfOrder >= 0)
        {
            return "hand-off " + std::to_string(firstOutOfOrder) + " handled out of the order sent";
        }
        if (onOtherThread > 0)
        {
            return std::to_string(onOtherThread) + " hand-offs handled on a thread not the receiver's own";
        }
        return std::string();
    }
};

class Acknowledger : public OMThread, public OMReactive
{
public:
    Acknowledger(Ack& ack, BurstGate& gate, Handled& handled, std::thread::id sender)
        : OMThread("Acknowledger", 0, 0, queueSize, true), ack(ack), gate(gate), handled(handled),
          sender(sender)
    {
        setThread(this, true);
    }
    bool startStatechart() override
    {
        const bool started = OMReactive::startStatechart();
        if (started)
        {
            OMThread::start(false);
        }
        return started;
    }
    int dispatchToStatechart() override
    {
        if (!getCurrentEvent()->hasId(handOffId))
        {
            return 0;
        }
        // The receiver's own thread: the one its runtime started, not the sender's.
        const bool bOwnThread = std::this_thread::get_id() != sender &&
                                OMOSFactory::instance()->getCurrentThreadId() == getOSThreadId();
        const long number = static_cast<const HandOff*>(getCurrentEvent())->number;
        handled.take(number, bOwnThread);
        gate.hold(number);
        ack.give();
        return 1;
    }

private:
    Ack& ack;
    BurstGate& gate;
    Handled& handled;
    const std::thread::id sender;
};

// The receiver's destructor runs on its own thread once it has handled its last event:
// the check waits for it before it reads what was handled.
class EndedAcknowledger : public Acknowledger
{
public:
    EndedAcknowledger(Ack& ack, BurstGate& gate, Handled& handled, Ack& ended)
        : Acknowledger(ack, gate, handled, std::this_thread::get_id()), ended(ended)
    {
    }
    ~EndedAcknowledger() override { ended.give(); }

private:
    Ack& ended;
};

// What the receiver shares with the sender; left to a receiver that did not end in time.
struct Receiving
{
    Ack ack;
    Ack ended;
    BurstGate gate;
    Handled handled;
};

void ActiveObjectQueue(benchmark::State& state)
{
    Receiving* const shared = new Receiving;
    Ack& ack = shared->ack;
    Acknowledger* const receiver = new EndedAcknowledger(ack, shared->gate, shared->handled, shared->ended);
    receiver->startStatechart();
    const long freedBefore = s_freed.load();
    long sent = 0;
    // A hand-off that send() says it did not queue has no acknowledgement to wait for.
    long notQueued = 0;
    const std::string burst = sendBurst([&](long number) { return receiver->send(new HandOff(number)); }, ack,
                                        shared->gate, sent, notQueued);
    if (!burst.empty())
    {
        state.SkipWithError(burst.c_str());
    }
    for (auto _ : state)
    {
        if (!receiver->send(new HandOff(sent++)))
        {
            ++notQueued;
        }
        else if (!ack.takeWithin())
        {
            state.SkipWithError("a hand-off was not acknowledged within 30 s");
            break;
        }
    }
    // The object deletes itself on its own thread.
    receiver->terminate();
    if (!shared->ended.takeWithin())
    {
        if (!state.error_occurred())
        {
            state.SkipWithError("the receiver did not end within 30 s of being told to");
        }
        return;
    }
    const Handled handled = shared->handled;
    delete shared;
    if (state.error_occurred())
    {
        return;
    }
    std::string difference;
    if (notQueued > 0)
    {
        difference = "send() said " + std::to_string(notQueued) + " of " + std::to_string(sent) +
                     " hand-offs not queued";
    }
    if (difference.empty())
    {
        difference = handled.difference(sent);
    }
    if (difference.empty())
    {
        difference = unfreed(sent, s_freed.load() - freedBefore);
    }
    if (!difference.empty())
    {
        state.SkipWithError(difference.c_str());
    }
}
BENCHMARK(ActiveObjectQueue)->MeasureProcessCPUTime()->UseRealTime();

// The same hand-off over a plain queue guarded by a mutex and a condition variable.
void MutexConditionQueue(benchmark::State& state)
{
    Ack ack;
    BurstGate gate;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<long*> queue;
    bool stop = false;
    Handled handled;
    long freed = 0;
    const std::thread::id sender = std::this_thread::get_id();
    std::thread worker(
        [&]
        {
            for (;;)
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return stop || !queue.empty(); });
                if (queue.empty())
                {
                    return;
                }
                long* const message = queue.front();
                queue.pop_front();
                lock.unlock();
                handled.take(*message, std::this_thread::get_id() != sender);
                gate.hold(*message);
                delete message;
                ++freed;
                ack.give();
            }
        });
    const auto send = [&](long number)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(new long(number));
        }
        changed.notify_one();
        return true;
    };
    long sent = 0;
    long notQueued = 0;
    const std::string burst = sendBurst(send, ack, gate, sent, notQueued);
    if (!burst.empty())
    {
        state.SkipWithError(burst.c_str());
    }
    for (auto _ : state)
    {
        send(sent++);
        if (!ack.takeWithin())
        {
            state.SkipWithError("a hand-off was not acknowledged within 30 s");
            break;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    changed.notify_one();
    worker.join();
    if (state.error_occurred())
    {
        return;
    }
    std::string difference = handled.difference(sent);
    if (difference.empty())
    {
        difference = unfreed(sent, freed);
    }
    if (!difference.empty())
    {
        state.SkipWithError(difference.c_str());
    }
}
BENCHMARK(MutexConditionQueue)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("ActiveObjectQueue/process_time/real_time",
                         "MutexConditionQueue/process_time/real_time",
                         "active object hand-off / mutex-and-condition hand-off");
    benchmark::Shutdown();
    return reporter.exitStatus();
}
