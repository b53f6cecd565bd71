#pragma once

class IOxfActive;
class IOxfEvent;
class IOxfMemoryAllocator;
class OMOSFactory;

// The static entry to the runtime: start it, end it, and the process-wide
// registrations it keeps. Each register-once setter answers false and changes
// nothing when a value is already registered.
class OXF
{
public:
    using EventQueuedHook = void (*)(IOxfActive* thread, IOxfEvent* ev);
    using QueueDrainedHook = void (*)(IOxfActive* thread);

    // Starts the timer manager (0 means 100 for both numbers), wraps the calling
    // thread as the main thread and starts the handle closer. Always true.
    static bool initialize(int tickPeriod = 100, int maxTimeouts = 100, bool realTime = true);
    // Runs the main thread's loop (on a new thread with fork).
    static void start(bool fork = false, long stackSize = 0);
    // Ends every thread, the handle closer and the timer manager.
    static void end();
    // Blocks the calling thread for the given milliseconds of the runtime's clock.
    static void delay(long milliseconds);

    static bool setMemoryManager(IOxfMemoryAllocator* allocator);
    static IOxfMemoryAllocator* getMemoryManager();
    static bool setMainThread(IOxfActive* thread);
    static IOxfActive* getMainThread();
    // A registered null counts as a registration too.
    static bool setTickTimerFactory(OMOSFactory* factory);
    static OMOSFactory* getTickTimerFactory();

    static void setEventQueuedHook(EventQueuedHook hook);
    static EventQueuedHook getEventQueuedHook();
    static void setQueueDrainedHook(QueueDrainedHook hook);
    static void callEventQueuedHook(IOxfActive* thread, IOxfEvent* ev);
    static void callQueueDrainedHook(IOxfActive* thread);
    static void setCancelEventsOnDelete(bool value);

    // The handle closer's close function: waits until the thread behind the
    // handle has ended, then closes the handle.
    static void closeThreadHandle(void* handle);
    static void startHandleCloser();

private:
    static void cleanUp();
    static void stopHandleCloser();
};

// Runtime diagnostics: the text goes to the standard error stream (or the
// standard output stream) and is flushed at once; a null text writes nothing.
void printRuntimeError(const char* text);
void printRuntimeText(const char* text);
