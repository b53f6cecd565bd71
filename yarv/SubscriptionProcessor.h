#pragma once

#include "ILayerCallback.h"
#include "OMProtected.h"
#include "OMReactive.h"

#include <list>

class IEventLog;

namespace YarvStackImplementationPkg
{

class ConnectionConfiguration;
class SubscriptionPool;
class TransactionLayer;
class YarvLlpPacket;
using YarvGicPacket = YarvLlpPacket;
class YarvPacketPool;

// Joins the segments a device sends on its own into one record, acknowledges it and
// hands it to the session layer. Dispatched by the transaction layer's thread.
class SubscriptionProcessor : public OMReactive
{
public:
    enum State
    {
        STATE_ACTIVE,
        STATE_WAIT_SUBSCRIPTION,
        STATE_WAIT_SEGMENTS,
        STATE_TERMINATED,
    };

    SubscriptionProcessor(IEventLog* eventLog, IOxfActive* thread);
    ~SubscriptionProcessor() override;

    using OMReactive::terminate;

    void configure(ConnectionConfiguration* configuration);
    bool startBehavior();
    void receivePacket(YarvGicPacket* packet);
    void terminate(YarvStackSpecificationPkg::ILayerCallback* callback);
    void notifyTerminateCallback();
    void removePacket(YarvGicPacket* packet);

    void setItsTransactionLayer(TransactionLayer* layer);
    void clearItsTransactionLayer() { mTransactionLayer = nullptr; }
    TransactionLayer* getItsTransactionLayer() const { return mTransactionLayer; }
    void setItsYarvPacketPool(YarvPacketPool* pool) { mPacketPool = pool; }
    SubscriptionPool* getItsSubscriptionPool() const { return mSubscriptionPool; }
    int getState() const { return mState; }
    int getSegmentTimeout() const { return mSegmentTimeout; }
    // Test hook, before the statechart starts: the wait for a subscription's next segment
    // in place of the configuration's.
    void setSegmentTimeout(int milliseconds) { mSegmentTimeout = milliseconds; }

    void enterDefaultState() override;
    int dispatchToStatechart() override;

private:
    void takeTrigger(short id);
    void processSubscription();
    void releasePackets();
    void subscriptionTimeout();

    int mLinkPeriod = 0;
    int mLinkTimeout = 0;
    int mSegmentTimeout = 0;
    std::list<YarvGicPacket*> mPackets;
    YarvPacketPool* mPacketPool = nullptr;
    YarvStackSpecificationPkg::ILayerCallback* mTerminateCallback = nullptr;
    SubscriptionPool* mSubscriptionPool = nullptr;
    TransactionLayer* mTransactionLayer = nullptr;
    IEventLog* mEventLog;
    OMProtected mGuard;
    int mState = STATE_ACTIVE;
    OMTimeout* mSegmentTimer = nullptr;
};

} // namespace YarvStackImplementationPkg
