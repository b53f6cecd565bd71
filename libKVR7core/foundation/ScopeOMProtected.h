#pragma once

class OMProtected;

// Scoped hold of an OMProtected: construct it on the object's lock, call lock,
// and leaving the scope releases the lock (unlock may release it earlier). The
// lock is not owned and may be null. Lives on one thread's stack.
class ScopeOMProtected
{
public:
    explicit ScopeOMProtected(OMProtected* guarded);
    ScopeOMProtected(const ScopeOMProtected&) = delete;
    ScopeOMProtected& operator=(const ScopeOMProtected&) = delete;
    virtual ~ScopeOMProtected();

    // Takes the lock once; a second call while holding takes nothing more, so
    // the destructor's single release always balances it.
    void lock();
    void unlock();

private:
    OMProtected* pGuarded;
    bool bHeld;
};
