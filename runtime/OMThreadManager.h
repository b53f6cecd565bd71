#pragma once

#include "IOxfAnimThreadManager.h"
#include "OMProtected.h"

#include <map>
#include <vector>

class IOxfEvent;
class OMCore;
class OMThread;

// The registry of every thread object, through which the runtime ends or
// destroys all threads at once; it also owns the simulated cores. It lives
// to the end of the process.
class OMThreadManager : public IOxfAnimThreadManager
{
public:
    using CoreMap = std::map<unsigned int, OMCore*>;

    static OMThreadManager& instance();

    ~OMThreadManager() override;
    void notifyThread(OMThread* thread) override;
    virtual OMProtected& getGuard() { return guard; }

    void registerThread(OMThread* thread);
    void unregisterThread(OMThread* thread);
    bool isRegistered(const OMThread* thread);
    // Destroys every thread that may be destroyed; answers the calling
    // thread's object, which the caller deletes last.
    OMThread* destroyAllThreads();
    // Ends every thread that may be ended but except, then the main thread;
    // answers the calling thread's object.
    OMThread* endAllThreadsExcept(OMThread* except);

    void registerCore(unsigned int coreNumber, OMCore* core);
    OMCore* findCore(unsigned int coreNumber);
    CoreMap& getCoreMap() { return cores; }

private:
    OMThreadManager() = default;

    OMProtected guard;
    std::vector<OMThread*> threads;
    CoreMap cores;
};
