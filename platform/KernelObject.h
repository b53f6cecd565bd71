#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

// Kernel objects of the Windows-like services the runtime adapter uses, over
// std:: primitives. Handles are small numbers in one process-wide table, so a
// stale or invalid handle fails quietly instead of touching freed memory.
namespace oskernel
{

using Handle = void*;

constexpr uint32_t WAIT_INFINITE = 0xFFFFFFFFu;
constexpr uint32_t WAIT_SIGNALED = 0;
constexpr uint32_t WAIT_TIMED_OUT = 258;
constexpr uint32_t WAIT_FAILED_RESULT = 0xFFFFFFFFu;

// Pseudo handles: valid only in the calling thread, never closed.
Handle currentProcessPseudoHandle();
Handle currentThreadPseudoHandle();

// What a handle refers to. A wait returns when trySatisfy() answers true; it is
// called with the object's lock held and may consume the state (auto-reset
// events, semaphores).
class KernelObject
{
public:
    // What kind of object it is, so that a handle's type is checked without RTTI.
    enum class Kind
    {
        event,
        semaphore,
        thread,
        other
    };

    explicit KernelObject(Kind kind) : mKind(kind) {}
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject() = default;

    virtual bool trySatisfy() = 0;

    Kind kind() const { return mKind; }

    std::mutex& lock() { return mMutex; }
    std::condition_variable& changed() { return mChanged; }
    // Wakes every waiter so that it re-checks the object.
    void wakeAll();

private:
    const Kind mKind;
    std::mutex mMutex;
    std::condition_variable mChanged;
};

// Enters an object in the handle table; answers its new handle.
Handle registerObject(std::shared_ptr<KernelObject> object);
// The object behind a handle (the calling thread's for its pseudo handle), or null.
std::shared_ptr<KernelObject> lookupObject(Handle handle);
// The object behind a handle when it is a T (a class with a static kKind), or null.
template <class T> std::shared_ptr<T> lookupAs(Handle handle)
{
    std::shared_ptr<KernelObject> object = lookupObject(handle);
    if (!object || object->kind() != T::kKind)
    {
        return nullptr;
    }
    return std::static_pointer_cast<T>(std::move(object));
}

// Removes the handle; the object lives on while other handles or users hold it.
bool closeHandle(Handle handle);
// A new handle to the object behind source (a pseudo handle gives a real one).
bool duplicateHandle(Handle source, Handle* target);
// WAIT_SIGNALED, WAIT_TIMED_OUT or WAIT_FAILED_RESULT (invalid handle).
uint32_t waitForSingleObject(Handle handle, uint32_t milliseconds);

} // namespace oskernel
