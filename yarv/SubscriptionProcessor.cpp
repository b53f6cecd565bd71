#include "SubscriptionProcessor.h"

#include "BaseClassesPkg.h"
#include "ConnectionConfiguration.h"
#include "IEventLog.h"
#include "OMResourceGuard.h"
#include "SessionLayer.h"
#include "SubscriptionPool.h"
#include "TransactionLayer.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"
#include "YarvSubscriptionData.h"
#include "YarvTransitionEvents.h"
#include "evTerminate.h"

#include <algorithm>

namespace YarvStackImplementationPkg
{

SubscriptionProcessor::SubscriptionProcessor(IEventLog* eventLog, IOxfActive* thread)
    : OMReactive(thread), mEventLog(eventLog)
{
    setGuard(&mGuard);
}

SubscriptionProcessor::~SubscriptionProcessor()
{
    delete mSubscriptionPool;
    mSubscriptionPool = nullptr;
    if (mTransactionLayer != nullptr)
    {
        mEventLog->log(EventLogSeverity::WARNING,
                       "[SubscriptionProcessor::~SubscriptionProcessor] itsTransactionLayer is not NULL");
        mTransactionLayer->clearItsSubscriptionProcessor();
        mTransactionLayer = nullptr;
    }
    cancelTimeout(&mSegmentTimer);
    mPackets.clear();
    setGuard(nullptr);
}

void SubscriptionProcessor::setItsTransactionLayer(TransactionLayer* layer)
{
    if (mTransactionLayer != nullptr && mTransactionLayer != layer)
    {
        mTransactionLayer->clearItsSubscriptionProcessor();
    }
    mTransactionLayer = layer;
    if (layer != nullptr && layer->getItsSubscriptionProcessor() != this)
    {
        layer->setItsSubscriptionProcessor(this);
    }
}

void SubscriptionProcessor::configure(ConnectionConfiguration* configuration)
{
    PX2ASSERT_NOLOG(mEventLog != nullptr);
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Uninitialized relation");
    }
    mLinkPeriod = configuration->getLinkPeriod();
    mLinkTimeout = configuration->getLinkTimeout();
    mSegmentTimeout = configuration->getSegmentTimeout();
    delete mSubscriptionPool;
    mSubscriptionPool = new SubscriptionPool(configuration->getSubscriptionPoolSize());
}

bool SubscriptionProcessor::startBehavior()
{
    OMResourceGuard<OMProtected> lock(mGuard);
    return startStatechart();
}

void SubscriptionProcessor::enterDefaultState()
{
    mState = STATE_WAIT_SUBSCRIPTION;
}

void SubscriptionProcessor::takeTrigger(short id)
{
    OMResourceGuard<OMProtected> lock(mGuard);
    OMEvent trigger(id, this);
    processEvent(&trigger);
}

void SubscriptionProcessor::receivePacket(YarvGicPacket* packet)
{
    OMResourceGuard<OMProtected> lock(mGuard);
    if (mState == STATE_TERMINATED)
    {
        if (mPacketPool != nullptr)
        {
            mPacketPool->release(packet);
        }
        return;
    }
    mPackets.push_back(packet);
    if (packet->isMore())
    {
        takeTrigger(trSegmentedSubscriptionStarted_SubscriptionProcessor_Event::ID);
    }
    else
    {
        takeTrigger(trSubscriptionReceived_SubscriptionProcessor_Event::ID);
    }
}

void SubscriptionProcessor::removePacket(YarvGicPacket* packet)
{
    auto it = std::find(mPackets.begin(), mPackets.end(), packet);
    if (it != mPackets.end())
    {
        mPackets.erase(it);
    }
}

void SubscriptionProcessor::processSubscription()
{
    if (mSubscriptionPool == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "subscriptionPool is null");
    }
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "transactionLayer is null");
    }
    PX2ASSERT_NOLOG(!mPackets.empty());
    YarvGicPacket* first = mPackets.front();
    YarvSubscriptionData* data = mSubscriptionPool->allocate(first->getSource());
    if (data != nullptr)
    {
        bool good = true;
        bool overflow = false;
        for (YarvGicPacket* packet : mPackets)
        {
            const uint8_t answer = data->appendPacket(packet);
            good = good && answer == 0;
            overflow = overflow || answer == YarvSubscriptionData::STATUS_OVERFLOW;
        }
        if (good)
        {
            mTransactionLayer->acknowledgePacket(first, 0);
            SessionLayer* sessionLayer = mTransactionLayer->getItsSessionLayer();
            if (sessionLayer != nullptr)
            {
                sessionLayer->subscriptionReceived(data);
            }
            else
            {
                data->release();
            }
        }
        else
        {
            if (overflow)
            {
                mEventLog->log(EventLogSeverity::WARNING, "Subscription data overflow [limit:%d].",
                               YarvSubscriptionData::CAPACITY);
            }
            data->release();
            mEventLog->log(EventLogSeverity::WARNING, "Error on recieved subscription");
        }
    }
    releasePackets();
}

void SubscriptionProcessor::releasePackets()
{
    if (mTransactionLayer == nullptr || mPacketPool == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "itsTransactionLayer is null");
        return;
    }
    for (YarvGicPacket* packet : mPackets)
    {
        mPacketPool->release(packet);
    }
    mPackets.clear();
}

void SubscriptionProcessor::subscriptionTimeout()
{
    mEventLog->log(EventLogSeverity::WARNING, "Subscription timeout");
    releasePackets();
}

void SubscriptionProcessor::notifyTerminateCallback()
{
    if (mSubscriptionPool != nullptr)
    {
        delete mSubscriptionPool;
        mSubscriptionPool = nullptr;
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[SubscriptionProcessor::notifyTerminateCallback] itsSubscriptionPool is NULL");
    }
    mTransactionLayer = nullptr;
    if (mTerminateCallback != nullptr)
    {
        YarvStackSpecificationPkg::ILayerCallback* callback = mTerminateCallback;
        mTerminateCallback = nullptr;
        callback->lowerLayersTerminated();
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[SubscriptionProcessor::notifyTerminateCallback] CB is NULL");
    }
}

void SubscriptionProcessor::terminate(YarvStackSpecificationPkg::ILayerCallback* callback)
{
    mTerminateCallback = callback;
    send(new evTerminate);
}

int SubscriptionProcessor::dispatchToStatechart()
{
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    if (mState == STATE_TERMINATED)
    {
        return 0;
    }
    const bool isTimer =
        id == OMEvent::TIMEOUT_EVENT_ID && mSegmentTimer != nullptr && event == mSegmentTimer;
    if (isTimer)
    {
        mSegmentTimer = nullptr;
    }
    if (id == evTerminate_id)
    {
        cancelTimeout(&mSegmentTimer);
        notifyTerminateCallback();
        mState = STATE_TERMINATED;
        setTerminated();
        return 1;
    }
    if (mState == STATE_WAIT_SUBSCRIPTION)
    {
        if (id == trSubscriptionReceived_SubscriptionProcessor_Event::ID)
        {
            processSubscription();
            return 1;
        }
        if (id == trSegmentedSubscriptionStarted_SubscriptionProcessor_Event::ID)
        {
            mSegmentTimer = scheduleTimeout(mSegmentTimeout, nullptr);
            mState = STATE_WAIT_SEGMENTS;
            return 1;
        }
    }
    else if (mState == STATE_WAIT_SEGMENTS)
    {
        if (id == trSegmentedSubscriptionStarted_SubscriptionProcessor_Event::ID)
        {
            cancelTimeout(&mSegmentTimer);
            mSegmentTimer = scheduleTimeout(mSegmentTimeout, nullptr);
            return 1;
        }
        if (id == trSubscriptionReceived_SubscriptionProcessor_Event::ID)
        {
            cancelTimeout(&mSegmentTimer);
            processSubscription();
            mState = STATE_WAIT_SUBSCRIPTION;
            return 1;
        }
        if (isTimer)
        {
            subscriptionTimeout();
            mState = STATE_WAIT_SUBSCRIPTION;
            return 1;
        }
    }
    return 0;
}

} // namespace YarvStackImplementationPkg
