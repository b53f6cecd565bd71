#include "YarvSubscriptionData.h"

#include "OMResourceGuard.h"
#include "SubscriptionPool.h"
#include "YarvGicPacket.h"

namespace YarvStackImplementationPkg
{

YarvSubscriptionData::~YarvSubscriptionData()
{
    if (mPool != nullptr)
    {
        SubscriptionPool* pool = mPool;
        mPool = nullptr;
        pool->removeRecord(this);
    }
}

void YarvSubscriptionData::init(uint8_t source)
{
    OMResourceGuard<OMProtected> lock(mGuard);
    mExpectedCounter = 1;
    mSource = source;
    mWordCount = 0;
}

uint8_t YarvSubscriptionData::appendPacket(const YarvGicPacket* packet)
{
    OMResourceGuard<OMProtected> lock(mGuard);
    if (packet->getCounter() != mExpectedCounter)
    {
        return STATUS_COUNTER;
    }
    const uint16_t words = packet->getWordCount();
    if (mWordCount + words > CAPACITY)
    {
        return STATUS_OVERFLOW;
    }
    mExpectedCounter = static_cast<uint8_t>(mExpectedCounter % 15 + 1);
    packet->copyWords(mData + mWordCount, words);
    mWordCount = static_cast<uint16_t>(mWordCount + words);
    return 0;
}

void YarvSubscriptionData::release()
{
    if (mPool != nullptr)
    {
        mPool->release(this);
    }
}

void YarvSubscriptionData::setItsSubscriptionPool(SubscriptionPool* pool)
{
    if (mPool != nullptr)
    {
        mPool->removeRecord(this);
    }
    mPool = pool;
    if (pool != nullptr)
    {
        pool->addRecord(this);
    }
}

} // namespace YarvStackImplementationPkg
