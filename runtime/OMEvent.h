#pragma once

#include "IOxfTimeout.h"

#include <atomic>
#include <cstddef>

// Base of every event. Application events use positive ids; negative ids are
// the runtime's own. Plain events answer the time-out operations neutrally.
// Memory comes from the allocator in use unless a class has a pool of its own.
// The id and the destination are atomic: another thread cancels a queued event or
// time-out (new id, no destination) while the receiving thread looks at it.
class OMEvent : public IOxfTimeout
{
public:
    // Reserved ids.
    static constexpr short NULL_EVENT_ID = -1;
    static constexpr short TIMEOUT_EVENT_ID = -2;
    static constexpr short CANCELLED_EVENT_ID = -3;
    static constexpr short START_BEHAVIOR_EVENT_ID = -5;
    static constexpr short END_THREAD_EVENT_ID = -6;
    static constexpr short CLOSE_HANDLE_EVENT_ID = -7;
    static constexpr short DELAY_TIMEOUT_EVENT_ID = -8;
    static constexpr short TERMINATION_EVENT_ID = -9;
    static constexpr short THREAD_NOTICE_EVENT_ID = -10;

    explicit OMEvent(short id = 0, IOxfReactive* destination = nullptr);
    OMEvent(const OMEvent& other);
    OMEvent& operator=(const OMEvent& other);
    ~OMEvent() override;

    // Deletes the event when it is deleted after use; otherwise nothing.
    void destroy() override;
    bool isRuntimeEvent() const override { return mRuntimeEvent; }
    bool hasId(short id) const override { return mId == id; }
    short getId() const override { return mId; }
    void setId(short id) override { mId = id; }
    void* getAuxPointer() const override { return mAuxPointer; }
    void setAuxPointer(void* pointer) override { mAuxPointer = pointer; }
    bool getAuxFlag() const override { return mAuxFlag; }
    void setAuxFlag(bool flag) override { mAuxFlag = flag; }
    IOxfReactive* getDestination() const override { return mDestination; }
    void setDestination(IOxfReactive* destination) override { mDestination = destination; }

    void cancel() override {}
    bool isCancelled() const override { return false; }
    int32_t getDelay() const override { return 0; }
    void setDelay(int32_t) override {}
    uint32_t getDueTime() const override { return 0; }
    void setDueTime(uint32_t) override {}

    bool getDeleteAfterUse() const { return mDeleteAfterUse; }
    void setDeleteAfterUse(bool value) { mDeleteAfterUse = value; }
    void setRuntimeEvent(bool value) { mRuntimeEvent = value; }
    // The ids statechart code sees: application ids, the null event and time-outs.
    bool isStatechartVisible() const { return mId >= TIMEOUT_EVENT_ID; }

    static void* operator new(size_t size);
    static void operator delete(void* memory);

private:
    std::atomic<short> mId;
    bool mDeleteAfterUse = true;
    bool mRuntimeEvent = false;
    void* mAuxPointer = nullptr;
    bool mAuxFlag = false;
    std::atomic<IOxfReactive*> mDestination;
};
