#pragma once

#include "IOxfReactive.h"
#include "OMEvent.h"
#include "OMMemoryManager.h"
#include "OMStartBehaviorEvent.h"
#include "OMTimeout.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

class OMProtected;
class OMThread;

// Base of every object that owns a statechart. Events reach it through the
// queue of its thread and are processed on that thread, one at a time; the
// derived statechart overrides enterDefaultState and dispatchToStatechart.
// An active class derives from OMThread first and OMReactive second and
// attaches itself with setThread(this, true).
class OMReactive : public IOxfReactive, public OMMemoryManagedObject
{
public:
    // Bits of the status word; the low 16 bits count the active null configurations.
    enum StatusFlag : std::uint32_t
    {
        nullConfigMask = 0x0000FFFFu,
        terminatedFlag = 1u << 16,
        terminatingFlag = 1u << 17,
        deleteOnTerminateFlag = 1u << 18,
        nullPendingFlag = 1u << 19,
        startedFlag = 1u << 20,
        terminationSentBackFlag = 1u << 21
    };

    explicit OMReactive(IOxfActive* thread = nullptr);
    ~OMReactive() override;

    bool send(IOxfEvent* ev, const IOxfEventGenerationParams& params) override;
    bool send(IOxfEvent* ev) override;
    bool timeoutDeleted(IOxfTimeout* timeout) override;
    void terminate() override;
    void setTerminated() override;
    int handleEvent(IOxfEvent* ev) override;
    void decNullConfig() override;
    void incNullConfig() override;
    bool startStatechart() override;
    void eventNotConsumed(IOxfEvent* ev, int reason) override;
    void handleTimeout(IOxfTimeout* timeout) override;
    OMTimeout* scheduleTimeout(long delay, const char* state) override;
    IOxfActive* getThread() const override { return thread; }
    void assignThread(IOxfActive* newThread) override { thread = newThread; }
    IOxfEvent* getCurrentEvent() const override { return currentEvent; }
    virtual void discardEvent(IOxfEvent* ev);
    virtual void timeoutLost(IOxfTimeout* timeout);
    virtual int processEvent(IOxfEvent* ev);
    virtual void enterDefaultState();
    virtual int dispatchToStatechart();

    void setThread(IOxfActive* newThread, bool owns);
    void setDeleteOnTerminate(bool value);
    void setGuard(OMProtected* newGuard) { guard = newGuard; }
    OMProtected* getGuard() const { return guard; }
    void setGuardedDispatch(bool value);
    bool getGuardedDispatch() const { return guardedDispatch; }
    void setCancelEventsOnDelete(bool value) { cancelEventsOnDelete = value; }
    void setAllowRestart(bool value) { allowRestart = value; }
    bool getOwnsThread() const { return ownsThread; }

    // Cancels the pointed time-out, when there is one, and clears the pointer.
    static void cancelTimeout(OMTimeout** timeout);
    void runNullTransitions();

    static int getNullTransitionLimit();
    static void setNullTransitionLimit(int limit);
    static void setGlobalCancelEventsOnDelete(bool value);
    static void setGlobalAllowRestart(bool value);

    bool isStarted() const { return (status.load() & startedFlag) != 0; }
    bool isTerminated() const { return (status.load() & terminatedFlag) != 0; }
    bool isTerminating() const { return (status.load() & terminatingFlag) != 0; }
    bool getDeleteOnTerminate() const { return (status.load() & deleteOnTerminateFlag) != 0; }
    bool hasNullConfigs() const { return getNullConfigCount() != 0; }
    unsigned getNullConfigCount() const { return status.load() & nullConfigMask; }
    bool isInDispatch() const { return inDispatch; }

protected:
    // Asks the thread to cancel the events still queued for this object.
    void cancelOwnEvents();

private:
    // Termination protocol: the termination event travels twice through the
    // queue, and the object is deleted on its second arrival.
    void terminationReceived(IOxfEvent* ev);
    bool shouldCancelEventsOnDelete() const;
    void setFlag(std::uint32_t flag) { status.fetch_or(flag); }
    void clearFlag(std::uint32_t flag) { status.fetch_and(~flag); }
    bool hasFlag(std::uint32_t flag) const { return (status.load() & flag) != 0; }

    // Written by the object's thread; terminate may set a flag from another one.
    std::atomic<std::uint32_t> status;
    OMStartBehaviorEvent startEvent;
    bool ownsThread;
    bool inDispatch;
    bool guardedDispatch;
    bool cancelEventsOnDelete;
    bool allowRestart;
    IOxfActive* thread;
    IOxfEvent* currentEvent;
    OMProtected* guard;
};
