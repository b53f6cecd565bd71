#pragma once

#include "OMProtected.h"
#include "YarvGicPacket.h"

#include <deque>
#include <vector>

namespace YarvStackImplementationPkg
{

// The fixed set of packet buffers of one connection, reused in turn.
class YarvPacketPool
{
public:
    explicit YarvPacketPool(int count);
    virtual OMProtected& getGuard() { return mGuard; }
    virtual ~YarvPacketPool();
    YarvPacketPool(const YarvPacketPool&) = delete;
    YarvPacketPool& operator=(const YarvPacketPool&) = delete;

    // Null when every buffer is held.
    YarvLlpPacket* allocate();
    void release(YarvLlpPacket* packet);
    YarvLlpPacket* allocateGic(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                               uint8_t attributes, bool more, uint16_t wordCount, const uint16_t* words);
    YarvLlpPacket* allocateGicRequest(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                                      uint8_t attributes, bool more, uint16_t wordCount, uint8_t task,
                                      uint8_t key, const uint16_t* words);
    YarvLlpPacket* allocateLcp(uint8_t code);
    YarvLlpPacket* allocateRaw(const uint8_t* bytes, uint16_t length);

    int countFree();
    int getCount() const { return static_cast<int>(mAll.size()); }

private:
    OMProtected mGuard;
    std::deque<YarvLlpPacket*> mFree;
    std::vector<YarvLlpPacket*> mAll;
};

} // namespace YarvStackImplementationPkg
