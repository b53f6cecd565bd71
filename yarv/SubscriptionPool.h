#pragma once

#include "OMProtected.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace YarvStackImplementationPkg
{

class YarvSubscriptionData;

// The fixed set of subscription records, lent out first in, first out.
class SubscriptionPool
{
public:
    SubscriptionPool() = default;
    explicit SubscriptionPool(int count);
    virtual OMProtected& getGuard() { return mGuard; }
    virtual ~SubscriptionPool();
    SubscriptionPool(const SubscriptionPool&) = delete;
    SubscriptionPool& operator=(const SubscriptionPool&) = delete;

    // Null when every record is lent.
    YarvSubscriptionData* allocate(uint8_t source);
    void release(YarvSubscriptionData* data);
    void addRecord(YarvSubscriptionData* data);
    void removeRecord(YarvSubscriptionData* data);
    int countFree();

private:
    OMProtected mGuard;
    std::deque<YarvSubscriptionData*> mFree;
    std::vector<YarvSubscriptionData*> mAll;
};

} // namespace YarvStackImplementationPkg
