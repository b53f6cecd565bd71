#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Signalled by an active object's destructor, which runs on its own thread, so that an
// owner that only forgets the object can still wait, bounded, for its end.
class ActiveObjectEnd
{
public:
    void signal()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
        changed.notify_all();
    }
    bool waitFor(long milliseconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return ended; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
};
