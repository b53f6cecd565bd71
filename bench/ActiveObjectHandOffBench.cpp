// One event handed to another thread and acknowledged back: through an active
// object's queue and dispatch, and through a bare mutex-and-condition-variable
// queue as the baseline. The ratios of the two, by wall time and by the
// processor time of the whole process (both threads), are printed at the end.
#include "OMEvent.h"
#include "OMReactive.h"
#include "OMThread.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace
{
// The acknowledgement both variants use: the sender waits until it is given.
class Ack
{
public:
    void give()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            given = true;
        }
        changed.notify_one();
    }
    void take()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return given; });
        given = false;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool given = false;
};

constexpr short handOffId = 301;

class HandOff : public OMEvent
{
public:
    HandOff() : OMEvent(handOffId, nullptr) {}
};

class Acknowledger : public OMThread, public OMReactive
{
public:
    explicit Acknowledger(Ack& ack) : OMThread("Acknowledger"), ack(ack) { setThread(this, true); }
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
        ack.give();
        return 1;
    }

private:
    Ack& ack;
};

void ActiveObjectQueue(benchmark::State& state)
{
    Ack ack;
    Acknowledger* const receiver = new Acknowledger(ack);
    receiver->startStatechart();
    for (auto _ : state)
    {
        receiver->send(new HandOff);
        ack.take();
    }
    // The object deletes itself on its own thread.
    receiver->terminate();
}
BENCHMARK(ActiveObjectQueue)->MeasureProcessCPUTime()->UseRealTime();

// The same hand-off over a plain queue guarded by a mutex and a condition variable.
void MutexConditionQueue(benchmark::State& state)
{
    Ack ack;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<int*> queue;
    bool stop = false;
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
                int* const message = queue.front();
                queue.pop_front();
                lock.unlock();
                delete message;
                ack.give();
            }
        });
    for (auto _ : state)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(new int(1));
        }
        changed.notify_one();
        ack.take();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    changed.notify_one();
    worker.join();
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
