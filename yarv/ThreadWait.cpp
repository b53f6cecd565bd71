#include "ThreadWait.h"

namespace BaseClassesPkg
{

namespace
{
struct ThreadWaitState
{
    IWaitObserver* observer = nullptr;
    int depth = 0; // open scopes
    std::chrono::steady_clock::time_point since;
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

WaitScope::WaitScope()
{
    if (tWait.depth++ == 0)
    {
        tWait.since = std::chrono::steady_clock::now();
        tWait.told = false;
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
    tWait.observer->waiting(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - tWait.since));
    tWait.inObserver = false;
}

} // namespace BaseClassesPkg
