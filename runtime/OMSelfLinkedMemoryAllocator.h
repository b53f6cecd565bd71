#pragma once

#include "IOxfMemoryAllocator.h"
#include "OMMemoryManager.h"
#include "OMProtected.h"

#include <cstddef>
#include <cstdint>

// A pool of fixed-size elements of T: N of them embedded in the pool, more
// added by blocks of `increment` when the free list runs dry; nothing goes back
// to the system before the pool is destroyed. A free element keeps the link to
// the next one in its own last pointer-sized word. Requests of another size than
// T (a derived class without a pool of its own) go to the allocator in use.
// T provides a static poolGrowthHook(), called before a block is added.
//
// A block callback gives a block of count elements from OMMemoryManager::allocate
// (the pool takes it over and releases it through the memory manager), or null.
using OMPoolBlockCallback = void* (*)(int count);

template <class T, int N> class OMSelfLinkedMemoryAllocator : public IOxfMemoryAllocator
{
    static_assert(sizeof(T) >= sizeof(void*) && sizeof(T) % alignof(void*) == 0,
                  "a pooled element must end in a pointer-sized word");
    static_assert(N >= 0, "the embedded block cannot be negative");

public:
    using BlockCallback = OMPoolBlockCallback;

    OMSelfLinkedMemoryAllocator(int increment, bool isProtected)
        : mIncrement(increment), mProtected(isProtected), mLock(isProtected)
    {
        OMResourceGuard<OMProtected> guard(mLock);
        linkBlock(mInitial, N);
    }
    OMSelfLinkedMemoryAllocator(const OMSelfLinkedMemoryAllocator&) = delete;
    OMSelfLinkedMemoryAllocator& operator=(const OMSelfLinkedMemoryAllocator&) = delete;

    ~OMSelfLinkedMemoryAllocator() override
    {
        mCallback = nullptr;
        while (mBlocks)
        {
            BlockRecord* record = mBlocks;
            mBlocks = record->next;
            OMMemoryManager::release(record->block, 0);
            delete record;
        }
        mFree = nullptr;
    }

    void* getMemory(size_t size) override
    {
        if (size != 0 && size != sizeof(T))
        {
            return OMMemoryManager::allocate(size);
        }
        OMResourceGuard<OMProtected> guard(mLock);
        if (!mFree)
        {
            addBlock();
        }
        if (!mFree)
        {
            return nullptr;
        }
        unsigned char* element = mFree;
        mFree = linkOf(element);
        return element;
    }

    void returnMemory(void* memory, size_t size) override
    {
        if (!memory)
        {
            return;
        }
        if (size != 0 && size != sizeof(T))
        {
            OMMemoryManager::release(memory, size);
            return;
        }
        OMResourceGuard<OMProtected> guard(mLock);
        auto* element = static_cast<unsigned char*>(memory);
        linkOf(element) = mFree;
        mFree = element;
    }

    void setCallback(BlockCallback callback) { mCallback = callback; }
    void setIncrement(int increment) { mIncrement = increment; }
    int getIncrement() const { return mIncrement; }
    void setGrowthHookEnabled(bool enabled) { mGrowthHookEnabled = enabled; }

    int countFree() const
    {
        OMResourceGuard<OMProtected> guard(mLock);
        int count = 0;
        for (unsigned char* element = mFree; element; element = linkOf(element))
        {
            ++count;
        }
        return count;
    }

private:
    struct BlockRecord
    {
        BlockRecord* next;
        void* block;
    };

    static unsigned char*& linkOf(unsigned char* element)
    {
        return *reinterpret_cast<unsigned char**>(element + sizeof(T) - sizeof(void*));
    }

    // Puts count elements starting at block in front of the free list, in address order.
    void linkBlock(unsigned char* block, int count)
    {
        if (!block || count <= 0)
        {
            return;
        }
        for (int i = 0; i + 1 < count; ++i)
        {
            linkOf(block + i * sizeof(T)) = block + (i + 1) * sizeof(T);
        }
        linkOf(block + (count - 1) * sizeof(T)) = mFree;
        mFree = block;
    }

    static void* allocateBlock(int count)
    {
        return count > 0 ? OMMemoryManager::allocate(static_cast<size_t>(count) * sizeof(T)) : nullptr;
    }

    void addBlock()
    {
        if (mGrowthHookEnabled)
        {
            T::poolGrowthHook();
        }
        void* block = mCallback ? mCallback(mIncrement) : allocateBlock(mIncrement);
        if (!block)
        {
            return;
        }
        mBlocks = new BlockRecord{mBlocks, block};
        if (mIncrement > 0)
        {
            linkBlock(static_cast<unsigned char*>(block), mIncrement);
        }
    }

    BlockCallback mCallback = nullptr;
    unsigned char* mFree = nullptr;
    int mIncrement;
    // Aligned for T and for the link word every element ends in.
    alignas(alignof(T) > alignof(void*) ? alignof(T)
                                        : alignof(void*)) unsigned char mInitial[N > 0 ? N * sizeof(T) : 1];
    const bool mProtected;
    bool mGrowthHookEnabled = true;
    BlockRecord* mBlocks = nullptr;
    OMProtected mLock;
};
