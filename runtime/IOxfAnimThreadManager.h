#pragma once

class OMThread;

// The registry of threads as the runtime's tools see it.
class IOxfAnimThreadManager
{
public:
    virtual ~IOxfAnimThreadManager() = default;
    // Queues the thread manager's notice on the thread.
    virtual void notifyThread(OMThread* thread) = 0;
};
