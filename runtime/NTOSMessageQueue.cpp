#include "NTOSMessageQueue.h"

#include <algorithm>
#include <mutex>

NTOSMessageQueue::NTOSMessageQueue(bool dynamic, int size) : mQueue(dynamic, size) {}

bool NTOSMessageQueue::put(void* message, bool /*flag*/)
{
    bool taken;
    bool wake;
    // Read first: once the message is in, the reader may take it, end and destroy
    // this queue before the signal is given. The flag's handle goes with the queue,
    // and a signal on it then fails quietly.
    void* const flag = mEventFlag.getHandle();
    {
        std::lock_guard<NTMutex> guard(mMutex);
        const bool wasEmpty = mQueue.isEmpty();
        taken = mQueue.put(message);
        wake = wasEmpty && taken;
    }
    // Signalled after the lock is left, so that the woken reader does not
    // block on it. A reader that took the message meanwhile and reset the
    // flag finds the queue empty after at most one early return from pend.
    if (wake)
    {
        NTOSEventFlag::signalHandle(flag);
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
