#pragma once

#include "OMReactive.h"
#include "OMThread.h"

#include <cstdint>
#include <list>

class OMOSEventFlag;

// A simulated processor in the timer manager's simulated time: threads bound
// to it ask for processor time, and the core serves all pending requests in
// equal shares as the simulated clock moves. Requests arrive as evGetBusy
// from any thread and are served on the core's own thread "OMCore".
class OMCore : public OMReactive
{
public:
    class TimeReqList
    {
    public:
        class TimeReq
        {
        public:
            TimeReq(OMOSEventFlag* requester, std::uint32_t remaining)
                : requester(requester), remaining(remaining)
            {
            }
            OMOSEventFlag* getRequester() const { return requester; }
            std::uint32_t getRemaining() const { return remaining; }
            void setRemaining(std::uint32_t value) { remaining = value; }

        private:
            OMOSEventFlag* requester;
            std::uint32_t remaining;
        };

        TimeReqList() = default;
        TimeReqList(const TimeReqList&) = delete;
        TimeReqList& operator=(const TimeReqList&) = delete;
        ~TimeReqList();

        void add(OMOSEventFlag* requester, std::uint32_t duration);
        // Time until the shortest request is served when all share the core;
        // -1 without requests.
        long nextDelay() const;
        // Shares the elapsed time among the requests and signals the requesters
        // of those that are served.
        void consume(std::uint32_t elapsed);
        bool isEmpty() const { return requests.empty(); }
        std::size_t size() const { return requests.size(); }

    private:
        std::list<TimeReq*> requests;
    };

    // States of the statechart.
    enum State
    {
        noState = 0,
        checking = 1,
        idle = 2,
        busy = 3
    };

    explicit OMCore(unsigned int coreNumber);
    ~OMCore() override;

    bool timeoutDeleted(IOxfTimeout* timeout) override;
    bool startStatechart() override;
    void enterDefaultState() override;
    int dispatchToStatechart() override;

    // Blocks the calling thread until the core has given it the duration (ms).
    void useProcessorTime(std::uint32_t duration);
    // Binds the thread (the main thread when none) to its core and uses the
    // duration there; nothing in real time.
    static void consumeTime(std::uint32_t duration, OMThread* thread);

    std::int32_t getTotal() const { return total; }
    void setTotal(std::int32_t value) { total = value; }
    unsigned int getCoreNumber() const { return coreNumber; }
    int getState() const { return state; }
    OMThread& getCoreThread() { return coreThread; }

private:
    std::int32_t elapsedSinceLast();
    void account();
    void enterBusy();
    void cancelCurrentTimeout();

    std::int32_t total = 0;
    std::int32_t lastTime = 0;
    unsigned int coreNumber;
    TimeReqList requests;
    OMThread coreThread;
    int state = noState;
    int subState = noState;
    OMTimeout* currentTimeout = nullptr;
};
