#pragma once

#include "OMEvent.h"
#include "OMSelfLinkedMemoryAllocator.h"

namespace YarvStackImplementationPkg
{

// Base of the stack's events that are sent in bursts: each class T has a protected
// pool of its own with N embedded elements, growing by Increment elements. The
// pool is built on the class's first allocation and never destroyed, since events
// may still be released while statics are torn down.
template <class T, int N, int Increment> class YarvPooledEvent : public OMEvent
{
public:
    using Pool = OMSelfLinkedMemoryAllocator<T, N>;

    YarvPooledEvent() = default;

    static void* operator new(size_t size) noexcept { return getPool().getMemory(size); }
    static void operator delete(void* memory) { getPool().returnMemory(memory, 0); }

    static Pool& getPool()
    {
        static Pool* pool = new Pool(Increment, true);
        return *pool;
    }
    static void setPoolIncrement(int increment) { getPool().setIncrement(increment); }
    static void setPoolGrowthHook(bool enabled) { getPool().setGrowthHookEnabled(enabled); }
    static void setPoolCallback(OMPoolBlockCallback callback) { getPool().setCallback(callback); }
    static int countFreeInPool() { return getPool().countFree(); }
    // Called by the pool just before it adds a block; nothing to do here.
    static void poolGrowthHook() {}
};

} // namespace YarvStackImplementationPkg
