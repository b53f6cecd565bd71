#pragma once

#include "OMResourceGuard.h"

class OMOSMutex;

// The general lock of the runtime and the core library: a recursive OS mutex
// from the OS factory. Without a mutex (never created, or deleted) lock and
// unlock do nothing. A copy gets a mutex of its own, never the copied one.
class OMProtected
{
public:
    OMProtected();
    explicit OMProtected(bool createMutex);
    OMProtected(const OMProtected& other);
    // Assignment keeps each object's own mutex.
    OMProtected& operator=(const OMProtected&) { return *this; }
    virtual ~OMProtected();

    virtual const OMProtected& getGuard() const { return *this; }

    // Creates the mutex when there is none.
    void initProtected();
    void deleteMutex();
    void lock() const;
    void unlock() const;

private:
    OMOSMutex* mMutex = nullptr;
};
