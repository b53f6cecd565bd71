#include "ThreadWait.h"

namespace BaseClassesPkg
{

namespace
{
using Clock = std::chrono::steady_clock;

struct ThreadWaitState
{
    IWaitObserver* observer = nullptr;
    int depth = 0; // open scopes
    Clock::time_point since;
    Clock::time_point until; // the latest end a scope of the open wait said; `since`: none
    bool told = false;       // the observer heard of the open wait
    bool inObserver = false; // an observer call is running
};

thread_local ThreadWaitState tWait;
} // namespace

IWaitObserver* setWaitObserver(IWaitObserver* observer)
{
    IWaitObserver* previous = tWait.observer;
    tWait.observer = observer;
    tWait.told = false;
    return previous;
}

bool waitObserved()
{
    return tWait.observer != nullptr;
}

WaitScope::WaitScope(std::chrono::milliseconds longest)
{
    const Clock::time_point now = Clock::now();
    if (tWait.depth++ == 0)
    {
        tWait.since = now;
        tWait.until = now;
        tWait.told = false;
    }
    if (longest.count() > 0 && now + longest > tWait.until)
    {
        tWait.until = now + longest;
    }
}

WaitScope::~WaitScope()
{
    if (--tWait.depth == 0 && tWait.told && tWait.observer != nullptr && !tWait.inObserver)
    {
        tWait.told = false;
        tWait.inObserver = true;
        tWait.observer->waitEnded();
        tWait.inObserver = false;
    }
}

void WaitScope::tick()
{
    if (tWait.observer == nullptr || tWait.inObserver)
    {
        return;
    }
    tWait.told = true;
    tWait.inObserver = true;
    tWait.observer->waiting(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - tWait.since),
                            std::chrono::duration_cast<std::chrono::milliseconds>(tWait.until - tWait.since));
    tWait.inObserver = false;
}

} // namespace BaseClassesPkg
