#pragma once

#include "OMThread.h"

// The process-wide thread object that wraps the thread which initialises the
// runtime; it serves every reactive object created without a thread. Its loop
// runs only when start is called.
class OMMainThread : public OMThread
{
public:
    // The registered main thread; with create, the static object is registered
    // (and made to wrap the calling thread again after an end) when none is.
    static IOxfActive* instance(bool create = true);
    static void setStackSize(long size);
    static long getStackSize();

    // fork false runs the loop on the calling thread until it ends; true moves
    // it to a new OS thread "mainThread".
    void start(bool fork = false) override;
    // Only cleans up: the object is static.
    void destroyThread() override;

protected:
    bool destroyDeletesObject() const override { return false; }

private:
    OMMainThread();
};
