#pragma once

#include "AOTightening.h"

#include "AssemblyEvents.h"
#include "AssemblyOperation.h"
#include "IAssemblyRunner.h"
#include "IIOCommandAPI.h"
#include "ITUSequencer.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

// Recording stand-ins for the controller interfaces that the assembly model
// only calls, and a runner whose one thread dispatches a whole tree.
namespace assemblytest
{
// A tightening of one PSet on one unit.
inline AOTightening* tight(int pset, int unit = 1)
{
    auto* t = new AOTightening();
    t->setIPsetId(pset);
    t->setITightUnitId(unit);
    return t;
}

constexpr auto kGenerousLimit = std::chrono::seconds(10);

// What the doubles saw, in order, from any thread; the test waits on it.
class Journal
{
public:
    void add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
        changed.notify_all();
    }
    std::vector<std::string> snapshot() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return entries;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.clear();
    }
    bool contains(const std::string& entry) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& e : entries)
            if (e == entry)
                return true;
        return false;
    }
    // Waits until n entries start with the prefix.
    bool waitForPrefix(const std::string& prefix, size_t n = 1)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kGenerousLimit,
                                [&]
                                {
                                    size_t found = 0;
                                    for (const std::string& e : entries)
                                        if (e.compare(0, prefix.size(), prefix) == 0)
                                            ++found;
                                    return found >= n;
                                });
    }
    bool waitFor(const std::string& entry)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kGenerousLimit,
                                [&]
                                {
                                    for (const std::string& e : entries)
                                        if (e == entry)
                                            return true;
                                    return false;
                                });
    }

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> entries;
};

// The sequencer of one unit: records every call; a started operation is kept
// so that the test can end it as a sequencer would, with an event.
class RecordingSequencer : public ITUSequencer
{
public:
    explicit RecordingSequencer(Journal& journal) : journal(journal) {}
    void abortOperation(bool flag1, bool flag2) override
    {
        journal.add(std::string("abortOperation ") + (flag1 ? "1" : "0") + (flag2 ? "1" : "0"));
        if (answerAbortWithAborted && started)
            started->sendAborted();
    }
    void decrement() override { journal.add("decrement"); }
    void decrementSpecifiedPset(int pset) override
    {
        journal.add("decrementSpecifiedPset " + std::to_string(pset));
    }
    void increment() override { journal.add("increment"); }
    void resetCurrentBatch() override { journal.add("resetCurrentBatch"); }
    void resetBatchSpecified(int pset) override
    {
        journal.add("resetBatchSpecified " + std::to_string(pset));
    }
    void resetNumberOfRetries() override { journal.add("resetNumberOfRetries"); }
    void startOperation(AssemblyOperation* operation) override
    {
        started = operation;
        startedOps.push_back(operation);
        journal.add("startOperation " + operation->toString());
    }
    void selectPset(int, int&, bool) override { journal.add("selectPset"); }
    void forcePset(int pset, int& source, bool flag) override
    {
        journal.add(forcePsetDetail ? "forcePset " + std::to_string(pset) + " " + std::to_string(source) +
                                          " " + (flag ? "1" : "0")
                                    : std::string("forcePset"));
    }
    void releasePset() override { journal.add("releasePset"); }
    void setIdentifierConfiguration(IdentifierHandlerPsetMode*, IIdentifierCallback*) override
    {
        journal.add("setIdentifierConfiguration");
    }
    // Each forwarded query is recorded and answers its arguments' sum plus its own offset.
    int forwardedQueryA(int v) override { return forwarded("A", v, 100); }
    int forwardedQueryB(int v) override { return forwarded("B", v, 200); }
    int forwardedQueryC() override { return forwarded("C", 0, 300); }
    int forwardedQueryD(int v) override { return forwarded("D", v, 400); }
    int forwardedQueryE(int a, int b) override
    {
        journal.add("forwardedQueryE " + std::to_string(a) + " " + std::to_string(b));
        return 500 + a + b;
    }
    int forwarded(const char* name, int v, int offset)
    {
        journal.add(std::string("forwardedQuery") + name + " " + std::to_string(v));
        return offset + v;
    }
    void subscribe(ListenerOnSequencerTick*, int) override {}
    void unsubscribe(ListenerOnSequencerTick*, int) override {}

    Journal& journal;
    AssemblyOperation* started = nullptr;
    std::vector<AssemblyOperation*> startedOps; // on the runner's thread only
    bool answerAbortWithAborted = true;
    bool forcePsetDetail = false;
};

// Registered as the process-wide IO command interface while it lives.
class RecordingIOCommand : public IIOCommandAPI
{
public:
    explicit RecordingIOCommand(Journal& journal) : journal(journal) {}
    void setOutputEvent(const int& event, unsigned unit, unsigned spindle, int value) override
    {
        journal.add("setOutputEvent " + std::to_string(event) + " " + std::to_string(unit) + " " +
                    std::to_string(spindle) + " " + std::to_string(value));
    }
    void setResultOutputEvent(const int& event, unsigned unit, unsigned spindle, int value) override
    {
        journal.add("setResultOutputEvent " + std::to_string(event) + " " + std::to_string(unit) + " " +
                    std::to_string(spindle) + " " + std::to_string(value));
    }
    void setInputEvent(const int& event, unsigned unit, unsigned spindle, int value, int origin) override
    {
        journal.add("setInputEvent " + std::to_string(event) + " " + std::to_string(unit) + " " +
                    std::to_string(spindle) + " " + std::to_string(value) + " " + std::to_string(origin));
    }
    Journal& journal;
};

// A closure to run on the runner's thread.
class RunClosure : public OMEvent
{
public:
    static constexpr short eventId = 9001;
    explicit RunClosure(std::function<void()> f) : OMEvent(eventId), f(std::move(f)) {}
    std::function<void()> f;
};

// The runner's reactive part: records the end reports of the root and runs closures.
class RunnerInbox : public OMReactive
{
public:
    RunnerInbox(IOxfActive* thread, Journal& journal) : OMReactive(thread), journal(journal) {}
    int dispatchToStatechart() override
    {
        IOxfEvent* ev = getCurrentEvent();
        switch (ev->getId())
        {
        case RunClosure::eventId:
            static_cast<RunClosure*>(ev)->f();
            return 1;
        case msgAPCompleted_id:
            journal.add("msgAPCompleted");
            return 1;
        case msgAPFailed_id:
            journal.add("msgAPFailed");
            return 1;
        case msgAPAborted_id:
            journal.add("msgAPAborted");
            return 1;
        default:
            return 0;
        }
    }
    Journal& journal;
};

// A runner with its own thread: the operations of a tree run on it, end
// reports and status codes go to the journal, the sequencer is optional.
class RecordingRunner : public IAssemblyRunner
{
public:
    explicit RecordingRunner(Journal& journal)
        : journal(journal), thread("ASSER_TYPE2: APRunner"), inbox(&thread, journal)
    {
        thread.start();
    }
    ~RecordingRunner() override
    {
        drain();
        thread.cleanUpThread();
    }
    IOxfActive* getRunnerThread() override { return &thread; }
    void sendToRunner(IOxfEvent* event) override { inbox.send(event); }
    void updateAPStatus(const int& status) override { journal.add("status " + std::to_string(status)); }
    ITUSequencer* getItsSequencer() override { return sequencer; }

    // Runs f on the runner's thread and waits until it has run.
    void run(const std::function<void()>& f)
    {
        std::mutex m;
        std::condition_variable cv;
        bool ran = false;
        inbox.send(new RunClosure(
            [&]
            {
                f();
                std::lock_guard<std::mutex> lock(m);
                ran = true;
                cv.notify_all();
            }));
        std::unique_lock<std::mutex> lock(m);
        if (!cv.wait_for(lock, kGenerousLimit, [&] { return ran; }))
        {
            ADD_FAILURE() << "the runner's thread did not run the closure";
            // The closure still refers to this frame: wait for it.
            cv.wait(lock, [&] { return ran; });
        }
    }
    // Lets every chain of queued events up to that length pass.
    void drain(int rounds = 40)
    {
        for (int i = 0; i < rounds; ++i)
            run([] {});
    }

    Journal& journal;
    ITUSequencer* sequencer = nullptr;
    OMThread thread;
    RunnerInbox inbox;
};

} // namespace assemblytest
