#pragma once

#include <cstddef>

// Where the runtime's objects get their memory from.
class IOxfMemoryAllocator
{
public:
    virtual ~IOxfMemoryAllocator() = default;
    virtual void* getMemory(size_t size) = 0;
    virtual void returnMemory(void* memory, size_t size) = 0;
};
