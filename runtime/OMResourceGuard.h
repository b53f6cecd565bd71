#pragma once

// Scoped lock: locks the guarded object on construction, unlocks it on destruction.
template <class Guarded> class OMResourceGuard
{
public:
    // The flag is accepted for the callers' sake and ignored.
    explicit OMResourceGuard(const Guarded& guarded, bool flag = false) : mGuarded(guarded)
    {
        mGuarded.lock();
    }
    OMResourceGuard(const OMResourceGuard&) = delete;
    OMResourceGuard& operator=(const OMResourceGuard&) = delete;
    virtual ~OMResourceGuard() { mGuarded.unlock(); }

private:
    const Guarded& mGuarded;
};
