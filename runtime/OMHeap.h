#pragma once

#include "OMMemoryManager.h"
#include "OXF.h"

#include <cstdint>

// Array min-heap of pointers ordered by due time (unsigned 32-bit), entries at
// indexes 1 to count (the parent of i is i / 2). It grows when full; an entry
// with the same due time as an earlier one stays below it.
template <class T> class OMHeap
{
public:
    explicit OMHeap(int capacity) : mCapacity(capacity < 2 ? 2 : capacity), mItems(allocateItems(mCapacity))
    {
    }
    OMHeap(const OMHeap&) = delete;
    OMHeap& operator=(const OMHeap&) = delete;
    virtual ~OMHeap() { releaseItems(); }

    virtual T* getAt(int index) const { return index >= 1 && index <= mCount ? mItems[index] : nullptr; }
    virtual int firstIndex() const { return 1; }
    virtual int nextIndex(int index) const { return index + 1; }

    // False, with a message, only when the storage cannot grow.
    bool insert(T* item)
    {
        if (mCount + 1 >= mCapacity && !grow())
        {
            printRuntimeError("\n\nHeap overflow\n\n");
            return false;
        }
        ++mCount;
        siftUp(mCount, item);
        return true;
    }

    void removeTop()
    {
        if (mCount == 0)
        {
            return;
        }
        T* last = mItems[mCount];
        --mCount;
        if (mCount > 0)
        {
            siftDown(1, last);
        }
    }

    // The first entry that matches the pattern, taken out of the heap, or null.
    T* remove(const T& pattern)
    {
        const int index = find(pattern);
        if (index == 0)
        {
            return nullptr;
        }
        T* removed = mItems[index];
        T* last = mItems[mCount];
        --mCount;
        if (index <= mCount)
        {
            if (index == 1 || last->getDueTime() > mItems[index / 2]->getDueTime())
            {
                siftDown(index, last);
            }
            else
            {
                siftUp(index, last);
            }
        }
        return removed;
    }

    // Index of the first entry that matches (both cancelled, or neither cancelled with equal
    // due times), or 0. A cancelled pattern thus never matches a live time-out.
    int find(const T& pattern) const
    {
        for (int i = 1; i <= mCount; ++i)
        {
            const T* item = mItems[i];
            if (item->isCancelled() ? pattern.isCancelled()
                                    : !pattern.isCancelled() && item->getDueTime() == pattern.getDueTime())
            {
                return i;
            }
        }
        return 0;
    }

    T* top() const { return mCount > 0 ? mItems[1] : nullptr; }
    bool isEmpty() const { return mCount == 0; }
    int getCount() const { return mCount; }
    int getCapacity() const { return mCapacity; }

    void siftUp(int index, T* item)
    {
        while (index / 2 > 0 && mItems[index / 2]->getDueTime() > item->getDueTime())
        {
            mItems[index] = mItems[index / 2];
            index /= 2;
        }
        mItems[index] = item;
    }

    void siftDown(int index, T* item)
    {
        while (true)
        {
            int child = 2 * index;
            if (child > mCount)
            {
                break;
            }
            if (child < mCount && mItems[child]->getDueTime() > mItems[child + 1]->getDueTime())
            {
                ++child;
            }
            if (mItems[child]->getDueTime() < item->getDueTime())
            {
                mItems[index] = mItems[child];
                index = child;
            }
            else
            {
                break;
            }
        }
        mItems[index] = item;
    }

    // Releases the storage; the heap holds nothing afterwards.
    void releaseItems()
    {
        OMMemoryManager::release(mItems, 0);
        mItems = nullptr;
        mCount = 0;
        mCapacity = 0;
    }

private:
    static T** allocateItems(int count)
    {
        return static_cast<T**>(OMMemoryManager::allocate(sizeof(T*) * count));
    }

    bool grow()
    {
        const int capacity = mCapacity < 2 ? 2 : 2 * mCapacity;
        T** items = allocateItems(capacity);
        if (!items)
        {
            return false;
        }
        for (int i = 1; i <= mCount; ++i)
        {
            items[i] = mItems[i];
        }
        OMMemoryManager::release(mItems, 0);
        mItems = items;
        mCapacity = capacity;
        return true;
    }

    int mCount = 0;
    int mCapacity;
    T** mItems;
};
