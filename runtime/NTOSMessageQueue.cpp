#include "NTOSMessageQueue.h"

#include <algorithm>
#include <mutex>

NTOSMessageQueue::NTOSMessageQueue(bool dynamic, int size) : mQueue(dynamic, size) {}

bool NTOSMessageQueue::put(void* message, bool flag)
{
    std::lock_guard<NTMutex> guard(mMutex);
    const bool wasEmpty = mQueue.isEmpty();
    const bool taken = mQueue.put(message);
    if (wasEmpty && taken)
    {
        mEventFlag.signal();
    }
    return taken;
}

void* NTOSMessageQueue::get()
{
    std::lock_guard<NTMutex> guard(mMutex);
    if (mQueue.isEmpty())
    {
        return nullptr;
    }
    void* message = mQueue.get();
    if (mQueue.isEmpty())
    {
        mEventFlag.reset();
    }
    return message;
}

void NTOSMessageQueue::getMessageList(std::vector<void*>& list)
{
    list.clear();
    std::lock_guard<NTMutex> guard(mMutex);
    list.reserve(mQueue.getCount());
    for (int pos = mQueue.getFirstPos(); pos != mQueue.getSize(); pos = mQueue.getNextPos(pos))
    {
        list.push_back(mQueue.getAt(pos));
    }
    std::reverse(list.begin(), list.end());
}

bool NTOSMessageQueue::isEmpty()
{
    std::lock_guard<NTMutex> guard(mMutex);
    return mQueue.isEmpty();
}

bool NTOSMessageQueue::isFull()
{
    std::lock_guard<NTMutex> guard(mMutex);
    return mQueue.isFull();
}

void NTOSMessageQueue::pend()
{
    if (isEmpty())
    {
        mEventFlag.wait(-1);
    }
}
