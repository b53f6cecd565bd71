#pragma once

#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>

// A small active object whose thread "_omCloseHandle" closes the OS handles of
// threads that have ended: an ending thread hands its own handle over just
// before it exits, and the close function (which waits for the thread's end)
// runs here, one request at a time, in queue order. One per process; it lives
// until the process ends.
class OMHandleCloser : public OMReactive
{
public:
    using CloseFunction = void (*)(void* handle);

    ~OMHandleCloser() override;
    OMHandleCloser(const OMHandleCloser&) = delete;
    OMHandleCloser& operator=(const OMHandleCloser&) = delete;

    bool startStatechart() override;
    void enterDefaultState() override;
    int dispatchToStatechart() override;

    // The singleton, built on first use with the close function.
    static OMHandleCloser* instance(CloseFunction closeFunction);
    // The singleton when it has a close function, else null.
    static OMHandleCloser* instanceIfStarted();
    // The singleton, with its thread rebuilt when it was ended before.
    static OMHandleCloser* startCloser(CloseFunction closeFunction);

    // Queues the closing of a thread's handle; ignored once the closer is destroyed.
    void requestClose(void* handle);
    void endCloser();

    static void* operator new(size_t size);
    static void operator delete(void* memory);

private:
    explicit OMHandleCloser(CloseFunction closeFunction);

    CloseFunction mCloseFunction;
    OMThread mThread;
    int mState = 0;
    int mSubState = 0;

    static std::atomic<OMHandleCloser*> sInstance;
    static std::atomic<bool> sClosed;
};
