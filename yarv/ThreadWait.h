#pragma once

#include <chrono>

// The waits of a thread for a device: a transaction's answer, a pause between tries.
namespace BaseClassesPkg
{

// Told of the waits of the thread that installed it, on that thread, from inside the wait.
// It must neither start a wait of its own nor end what the waiting thread is using.
class IWaitObserver
{
public:
    virtual ~IWaitObserver() = default;
    // About every millisecond while the thread waits: the time since the wait began, and
    // the longest the wait may last from its start as far as its scopes said (zero when
    // none did).
    virtual void waiting(std::chrono::milliseconds waited, std::chrono::milliseconds longest) = 0;
    // The wait in which `waiting` was called has ended.
    virtual void waitEnded() = 0;
};

// Installs the observer of the calling thread's waits (nullptr: none); returns the one it
// replaces. A thread without one waits as before.
IWaitObserver* setWaitObserver(IWaitObserver* observer);
// Whether the calling thread's waits have an observer.
bool waitObserved();

// One wait of the calling thread, from construction to destruction: `tick` tells the
// thread's observer. A wait inside another is part of the outer one, counted from the
// outer one's start. A scope may say how long it lasts at most (zero: unknown); the
// wait's longest is the latest end that any of its scopes said.
class WaitScope
{
public:
    explicit WaitScope(std::chrono::milliseconds longest = std::chrono::milliseconds(0));
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    void tick();
};

} // namespace BaseClassesPkg
