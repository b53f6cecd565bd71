#pragma once

#include "OMMemoryManager.h"

#include <type_traits>

// Ring queue of trivially copyable items, storage from the memory manager.
// Empty when head equals tail. A fixed queue holds at most capacity - 1 items;
// a growing queue never refuses: it enlarges to 2 x capacity + 1 when the tail
// would meet the head, keeping the items in order.
template <class T> class OMQueue
{
    static_assert(std::is_trivially_copyable<T>::value, "OMQueue holds trivially copyable items");

public:
    OMQueue(bool shouldGrow, int capacity)
        : mGrow(shouldGrow), mCapacity(capacity < 1 ? 1 : capacity), mItems(allocateItems(mCapacity))
    {
    }
    OMQueue(const OMQueue&) = delete;
    OMQueue& operator=(const OMQueue&) = delete;
    ~OMQueue() { OMMemoryManager::release(mItems, 0); }

    bool isEmpty() const { return mHead == mTail; }
    bool isFull() const
    {
        if (mGrow)
        {
            return false;
        }
        return (mTail + 1 == mCapacity && mHead == 0) || mTail + 1 == mHead;
    }

    bool put(T item)
    {
        if (isFull())
        {
            return false;
        }
        mItems[mTail] = item;
        ++mTail;
        if (mTail > mHead && mTail == mCapacity)
        {
            if (mHead > 0)
            {
                mTail = 0;
            }
            else
            {
                enlarge();
            }
        }
        else if (mTail == mHead)
        {
            // Wrapped round onto the head: move the wrapped part behind the old end.
            const int oldCapacity = mCapacity;
            enlarge();
            mTail = oldCapacity;
            for (int i = 0; i < mHead; ++i)
            {
                mItems[mTail++] = mItems[i];
            }
        }
        return true;
    }

    // The first item, taken off; a value-initialised T when empty.
    T get()
    {
        if (isEmpty())
        {
            return T();
        }
        T item = mItems[mHead];
        if (++mHead == mCapacity)
        {
            mHead = 0;
        }
        return item;
    }

    int getSize() const { return mCapacity; }
    int getCount() const { return mTail >= mHead ? mTail - mHead : mCapacity - mHead + mTail; }

    // Iteration in queue order: from getFirstPos while the position is not getSize().
    int getFirstPos() const { return isEmpty() ? mCapacity : mHead; }
    int getNextPos(int pos) const
    {
        int next = pos + 1;
        if (next == mCapacity)
        {
            next = 0;
        }
        return next == mTail ? mCapacity : next;
    }
    T getAt(int pos) const { return mItems[pos]; }

private:
    static T* allocateItems(int count)
    {
        return static_cast<T*>(OMMemoryManager::allocate(sizeof(T) * count));
    }

    void enlarge()
    {
        const int newCapacity = 2 * mCapacity + 1;
        T* items = allocateItems(newCapacity);
        for (int i = 0; i < mCapacity; ++i)
        {
            items[i] = mItems[i];
        }
        OMMemoryManager::release(mItems, 0);
        mItems = items;
        mCapacity = newCapacity;
    }

    const bool mGrow;
    int mHead = 0;
    int mCapacity;
    T* mItems;
    int mTail = 0;
};
