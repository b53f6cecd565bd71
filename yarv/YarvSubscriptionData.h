#pragma once

#include "OMProtected.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{

class SubscriptionPool;
class YarvLlpPacket;
using YarvGicPacket = YarvLlpPacket;

// One received subscription being assembled from its segments.
class YarvSubscriptionData
{
public:
    static constexpr uint16_t CAPACITY = 1298;
    static constexpr uint8_t STATUS_COUNTER = 0x04;
    static constexpr uint8_t STATUS_OVERFLOW = 0x10;

    YarvSubscriptionData() = default;
    virtual OMProtected& getGuard() { return mGuard; }
    virtual ~YarvSubscriptionData();
    YarvSubscriptionData(const YarvSubscriptionData&) = delete;
    YarvSubscriptionData& operator=(const YarvSubscriptionData&) = delete;

    void init(uint8_t source);
    // 0 when the packet was appended; 4 for a packet out of sequence, 0x10 when its
    // words would not fit behind those assembled.
    uint8_t appendPacket(const YarvGicPacket* packet);

    uint8_t getSource() const { return mSource; }
    uint8_t getReference() const { return static_cast<uint8_t>(mData[0] >> 8); }
    uint16_t getDataWordCount() const { return mData[1]; }
    const uint16_t* getData() const { return mData + 2; }
    uint16_t getWordCount() const { return mWordCount; }
    uint16_t getFirstDataWord() const { return mData[2]; }
    void release();

    void setItsSubscriptionPool(SubscriptionPool* pool);
    void clearItsSubscriptionPool() { mPool = nullptr; }
    SubscriptionPool* getItsSubscriptionPool() const { return mPool; }

private:
    OMProtected mGuard;
    uint8_t mSource = 0;
    uint16_t mWordCount = 0;
    uint8_t mExpectedCounter = 1;
    uint16_t mData[CAPACITY] = {};
    SubscriptionPool* mPool = nullptr;
};

} // namespace YarvStackImplementationPkg
