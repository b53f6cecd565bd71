#include "YarvPacketPool.h"

#include "OMResourceGuard.h"

namespace YarvStackImplementationPkg
{

YarvPacketPool::YarvPacketPool(int count)
{
    for (int i = 0; i < count; ++i)
    {
        YarvLlpPacket* packet = new YarvLlpPacket;
        mAll.push_back(packet);
        mFree.push_back(packet);
    }
}

YarvPacketPool::~YarvPacketPool()
{
    for (YarvLlpPacket* packet : mAll)
    {
        delete packet;
    }
    mAll.clear();
    mFree.clear();
}

YarvLlpPacket* YarvPacketPool::allocate()
{
    OMResourceGuard<OMProtected> lock(mGuard);
    if (mFree.empty())
    {
        return nullptr;
    }
    YarvLlpPacket* packet = mFree.front();
    mFree.pop_front();
    return packet;
}

void YarvPacketPool::release(YarvLlpPacket* packet)
{
    if (packet == nullptr)
    {
        return;
    }
    OMResourceGuard<OMProtected> lock(mGuard);
    mFree.push_back(packet);
}

int YarvPacketPool::countFree()
{
    OMResourceGuard<OMProtected> lock(mGuard);
    return static_cast<int>(mFree.size());
}

YarvLlpPacket* YarvPacketPool::allocateGic(uint8_t destination, uint8_t source, uint8_t messageId,
                                           uint8_t counter, uint8_t attributes, bool more, uint16_t wordCount,
                                           const uint16_t* words)
{
    YarvLlpPacket* packet = allocate();
    if (packet != nullptr)
    {
        YarvGicPacket::of(packet)->buildData(destination, source, messageId, counter, attributes, more,
                                             wordCount, words);
    }
    return packet;
}

YarvLlpPacket* YarvPacketPool::allocateGicRequest(uint8_t destination, uint8_t source, uint8_t messageId,
                                                  uint8_t counter, uint8_t attributes, bool more,
                                                  uint16_t wordCount, uint8_t task, uint8_t key,
                                                  const uint16_t* words)
{
    YarvLlpPacket* packet = allocate();
    if (packet != nullptr)
    {
        YarvGicPacket::of(packet)->buildRequest(destination, source, messageId, counter, attributes, more,
                                                wordCount, task, key, words);
    }
    return packet;
}

YarvLlpPacket* YarvPacketPool::allocateLcp(uint8_t code)
{
    YarvLlpPacket* packet = allocate();
    if (packet != nullptr)
    {
        YarvLcpPacket::of(packet)->build(code);
    }
    return packet;
}

YarvLlpPacket* YarvPacketPool::allocateRaw(const uint8_t* bytes, uint16_t length)
{
    YarvLlpPacket* packet = allocate();
    if (packet != nullptr)
    {
        packet->setRawData(bytes, length);
    }
    return packet;
}

} // namespace YarvStackImplementationPkg
