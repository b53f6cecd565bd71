/*
 * Sends the runtime's allocations through one process-wide allocator, with a default based on new
 * and delete. The first registration wins, and the first allocation registers the default if
 * nothing else has been.
 */
#include "OMMemoryManager.h"

#include <atomic>

namespace
{
std::atomic<IOxfMemoryAllocator*> gRegistered{nullptr};
}

void* OMMemoryManager::getMemory(size_t size)
{
    // Throws std::bad_alloc on failure instead of returning null.
    return new char[size];
}

void OMMemoryManager::returnMemory(void* memory, size_t size)
{
    delete[] static_cast<char*>(memory);
}

OMMemoryManager* OMMemoryManager::getDefaultManager()
{
    // Built on first use and never destroyed.
    static OMMemoryManager* instance = new OMMemoryManager;
    return instance;
}

IOxfMemoryAllocator* OMMemoryManager::getMemoryManager()
{
    IOxfMemoryAllocator* allocator = gRegistered.load(std::memory_order_acquire);
    if (allocator)
    {
        return allocator;
    }
    // Another thread may register first; this call then fails and the reload returns that thread's
    // allocator.
    setRegisteredManager(getDefaultManager());
    return gRegistered.load(std::memory_order_acquire);
}

void* OMMemoryManager::allocate(size_t size)
{
    return getMemoryManager()->getMemory(size);
}

void OMMemoryManager::release(void* memory, size_t size)
{
    getMemoryManager()->returnMemory(memory, size);
}

bool OMMemoryManager::setRegisteredManager(IOxfMemoryAllocator* allocator)
{
    IOxfMemoryAllocator* expected = nullptr;
    // Swaps only from null, so a registered allocator is never replaced and blocks go back to the
    // one that supplied them.
    return allocator && gRegistered.compare_exchange_strong(expected, allocator, std::memory_order_acq_rel);
}

IOxfMemoryAllocator* OMMemoryManager::getRegisteredManager()
{
    return gRegistered.load(std::memory_order_acquire);
}
