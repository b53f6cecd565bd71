#include "SubscriptionPool.h"

#include "OMResourceGuard.h"
#include "YarvSubscriptionData.h"

#include <algorithm>

namespace YarvStackImplementationPkg
{

using Lock = OMResourceGuard<OMProtected>;

SubscriptionPool::SubscriptionPool(int count)
{
    for (int i = 0; i < count; ++i)
    {
        YarvSubscriptionData* data = new YarvSubscriptionData;
        data->setItsSubscriptionPool(this);
        mFree.push_back(data);
    }
}

SubscriptionPool::~SubscriptionPool()
{
    while (!mAll.empty())
    {
        YarvSubscriptionData* data = mAll.front();
        data->setItsSubscriptionPool(nullptr);
        delete data;
    }
    mFree.clear();
}

YarvSubscriptionData* SubscriptionPool::allocate(uint8_t source)
{
    Lock lock(mGuard);
    if (mFree.empty())
    {
        return nullptr;
    }
    YarvSubscriptionData* data = mFree.front();
    mFree.pop_front();
    data->init(source);
    return data;
}

void SubscriptionPool::release(YarvSubscriptionData* data)
{
    Lock lock(mGuard);
    // A record given back twice is kept once.
    if (std::find(mFree.begin(), mFree.end(), data) == mFree.end())
    {
        mFree.push_back(data);
    }
}

int SubscriptionPool::countFree()
{
    Lock lock(mGuard);
    return static_cast<int>(mFree.size());
}

void SubscriptionPool::addRecord(YarvSubscriptionData* data)
{
    Lock lock(mGuard);
    mAll.push_back(data);
}

void SubscriptionPool::removeRecord(YarvSubscriptionData* data)
{
    Lock lock(mGuard);
    auto it = std::find(mAll.begin(), mAll.end(), data);
    if (it != mAll.end())
    {
        mAll.erase(it);
    }
    mFree.erase(std::remove(mFree.begin(), mFree.end(), data), mFree.end());
}

} // namespace YarvStackImplementationPkg
