#pragma once

#include "IOxfMemoryAllocator.h"

// The default allocator (array new and delete) and the process-wide access to
// the allocator in use. The default instance is never destroyed, so objects
// released while statics are torn down still find a working allocator.
class OMMemoryManager : public IOxfMemoryAllocator
{
public:
    OMMemoryManager() = default;
    ~OMMemoryManager() override = default;

    void* getMemory(size_t size) override;
    void returnMemory(void* memory, size_t size) override;

    // The allocator in use; registers the default one when none is registered.
    static IOxfMemoryAllocator* getMemoryManager();
    static OMMemoryManager* getDefaultManager();
    static void* allocate(size_t size);
    static void release(void* memory, size_t size);

    // Registration of the allocator in use (OXF::setMemoryManager forwards here):
    // only the first registration counts; a later one answers false.
    static bool setRegisteredManager(IOxfMemoryAllocator* allocator);
    static IOxfMemoryAllocator* getRegisteredManager();
};

// Base of the runtime's classes whose objects come from the allocator in use.
class OMMemoryManagedObject
{
public:
    static void* operator new(size_t size) { return OMMemoryManager::allocate(size); }
    static void operator delete(void* memory) { OMMemoryManager::release(memory, 0); }
};
