#include "TransactionLayerEth.h"

#include "IEventLog.h"
#include "LinkLayerEth.h"
#include "YarvTransaction.h"
#include "evAllLowerLayersTerminated.h"
#include "evDisconnectedLink.h"
#include "evReplyBootStatus.h"
#include "evReplyComplete.h"
#include "evReplyTaskStatus.h"
#include "evTerminate.h"
#include "evTransaction.h"

#include <string>

namespace YarvStackImplementationPkg
{

TransactionLayerEth::TransactionLayerEth(IEventLog* eventLog, int retryLimit)
    : TransactionLayer(eventLog, retryLimit)
{
}

TransactionLayerEth::~TransactionLayerEth()
{
    cancelTimeout(&mTimer);
}

int TransactionLayerEth::getStateInfo(int& topState) const
{
    topState = mTopState;
    return mLeafState.load();
}

void TransactionLayerEth::logDefault(uint32_t severity, const char* format, int a, int b, int c)
{
    const std::string text = std::string("TransactionLayerEth: ") + format;
    mEventLog->logCategory(EventLogCategory::DEFAULT, severity, text.c_str(), a, b, c);
}

void TransactionLayerEth::restartAnswerTimeout()
{
    if (mLeafState.load() == STATE_WAIT_ANSWER && mTimer != nullptr && mCurrent != nullptr)
    {
        cancelTimeout(&mTimer);
        mTimer = scheduleTimeout(mCurrent->getTimeout(), nullptr);
    }
}

void TransactionLayerEth::stopAnswerTimeout()
{
    // A time-out event still queued is dropped, or ignored as no longer the pending one.
    if (mLeafState.load() == STATE_WAIT_ANSWER)
    {
        cancelTimeout(&mTimer);
    }
}

void TransactionLayerEth::onNoAnswer()
{
    logDefault(EventLogSeverity::ERROR, "No answer to GIC %02X : resend GIC", mCurrent->getKey());
    mCurrent->reset();
    ++mAttempt;
}

void TransactionLayerEth::onIncompleteAnswer()
{
    logDefault(EventLogSeverity::ERROR,
               "Incomplete answer to GIC %02X (received index %d size %d) : resend GIC with offset",
               mCurrent->getKey(), mCurrent->getReceiveIndex(), mCurrent->getReceiveSize());
    mIncompleteAnswer = false;
    mCurrent->resendWithOffset(mCurrent->getReceiveIndex());
    ++mAttempt;
}

void TransactionLayerEth::enterDefaultState()
{
    mTopState = STATE_ACTIVE;
    enterState(STATE_IDLE);
}

void TransactionLayerEth::exitLeaf()
{
    const int leaf = mLeafState.load();
    if (leaf == STATE_WAIT_ANSWER || leaf == STATE_WAIT_AFTER_BROADCAST)
    {
        cancelTimeout(&mTimer);
    }
}

void TransactionLayerEth::enterState(State state)
{
    mLeafState = state;
    switch (state)
    {
    case STATE_IDLE:
        mTopState = STATE_ACTIVE;
        takeNextQueued();
        break;
    case STATE_WAIT_ANSWER:
        mTopState = STATE_ACTIVE;
        mTimer = scheduleTimeout(mCurrent != nullptr ? mCurrent->getTimeout() : 2500, nullptr);
        break;
    case STATE_WAIT_AFTER_BROADCAST:
        mTopState = STATE_ACTIVE;
        mTimer = scheduleTimeout(BROADCAST_WAIT, nullptr);
        break;
    case STATE_DISCONNECTED:
        mTopState = STATE_ACTIVE;
        mEventLog->log(EventLogSeverity::INFO, "TransactionLayerEth is in Disconnected state.");
        takeNextQueued();
        break;
    case STATE_TERMINATE:
        enterTerminate();
        break;
    default:
        break;
    }
}

void TransactionLayerEth::enterTerminate()
{
    mTopState = STATE_TERMINATE;
    mEventLog->log(EventLogSeverity::INFO, "TransactionLayerEth is in Terminate state.");
    // No requester stays waiting for a layer that ends.
    finishQueued(YarvTransaction::STATUS_LINK_DOWN);
    terminateLowLayers();
}

bool TransactionLayerEth::handleActiveEvent(short id, IOxfEvent* event)
{
    const int leaf = mLeafState.load();
    const bool isTimer = id == OMEvent::TIMEOUT_EVENT_ID && mTimer != nullptr && event == mTimer;
    if (id == OMEvent::TIMEOUT_EVENT_ID && !isTimer)
    {
        return false;
    }
    if (isTimer)
    {
        mTimer = nullptr;
    }
    if (id == evTransaction_id)
    {
        YarvTransaction* transaction = static_cast<evTransaction*>(event)->take();
        if (transaction == nullptr)
        {
            return true;
        }
        if (leaf == STATE_IDLE)
        {
            mAttempt = 1;
            mCurrent = transaction;
            if (transaction->getDestination() != 0)
            {
                sendCurrent();
                if (mCurrent != nullptr && getItsLinkLayer() != nullptr && getItsLinkLayer()->isConnected())
                {
                    getItsLinkLayer()->masterTransmissionEnd();
                }
                enterState(STATE_WAIT_ANSWER);
            }
            else
            {
                sendCurrent();
                if (getItsLinkLayer() != nullptr)
                {
                    getItsLinkLayer()->masterTransmissionEnd();
                }
                finishCurrent(YarvTransaction::STATUS_OK);
                enterState(STATE_WAIT_AFTER_BROADCAST);
            }
            return true;
        }
        if (leaf == STATE_DISCONNECTED)
        {
            mCurrent = transaction;
            finishCurrent(YarvTransaction::STATUS_LINK_DOWN);
            return true;
        }
        mQueue.push_back(transaction);
        return true;
    }
    switch (leaf)
    {
    case STATE_IDLE:
        if (id == evDisconnectedLink_id)
        {
            mAttempt = 1;
            enterState(STATE_DISCONNECTED);
            return true;
        }
        break;
    case STATE_WAIT_ANSWER:
        if (id == evReplyComplete_id)
        {
            if (mIncompleteAnswer)
            {
                exitLeaf();
                onIncompleteAnswer();
                if (mAttempt <= mRetryLimit.load())
                {
                    sendCurrent();
                    if (getItsLinkLayer() != nullptr && getItsLinkLayer()->isConnected())
                    {
                        getItsLinkLayer()->masterTransmissionEnd();
                    }
                }
                enterState(STATE_WAIT_ANSWER);
            }
            else
            {
                exitLeaf();
                finishCurrent(YarvTransaction::STATUS_OK);
                enterState(STATE_IDLE);
            }
            return true;
        }
        if (id == evReplyBootStatus_id || id == evReplyTaskStatus_id)
        {
            const uint8_t status = id == evReplyBootStatus_id
                                       ? static_cast<evReplyBootStatus*>(event)->status
                                       : static_cast<evReplyTaskStatus*>(event)->status;
            exitLeaf();
            finishCurrent(status);
            enterState(STATE_IDLE);
            return true;
        }
        if (isTimer)
        {
            if (mCurrent->isCompleteWithoutAnswer())
            {
                onNoAnswer();
                finishCurrent(YarvTransaction::STATUS_OK);
                enterState(STATE_IDLE);
            }
            else
            {
                onNoAnswer();
                if (mAttempt <= mRetryLimit.load())
                {
                    sendCurrent();
                    if (getItsLinkLayer() != nullptr && getItsLinkLayer()->isConnected())
                    {
                        getItsLinkLayer()->masterTransmissionEnd();
                    }
                }
                enterState(STATE_WAIT_ANSWER);
            }
            return true;
        }
        if (id == evDisconnectedLink_id)
        {
            exitLeaf();
            finishCurrent(YarvTransaction::STATUS_LINK_DOWN);
            enterState(STATE_DISCONNECTED);
            return true;
        }
        if (id == evTerminate_id)
        {
            exitLeaf();
            finishCurrent(YarvTransaction::STATUS_LINK_DOWN);
            logDefault(EventLogSeverity::NOTICE, "TransactionLayerEth terminated during ongoing transaction");
            enterState(STATE_TERMINATE);
            return true;
        }
        break;
    case STATE_WAIT_AFTER_BROADCAST:
        if (isTimer)
        {
            enterState(STATE_IDLE);
            return true;
        }
        if (id == evDisconnectedLink_id)
        {
            exitLeaf();
            enterState(STATE_DISCONNECTED);
            return true;
        }
        break;
    default:
        break;
    }
    if (id == evTerminate_id)
    {
        exitLeaf();
        enterState(STATE_TERMINATE);
        return true;
    }
    return false;
}

int TransactionLayerEth::dispatchToStatechart()
{
    if (isTerminated())
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    if (mTopState == STATE_ACTIVE)
    {
        const bool consumed = handleActiveEvent(id, event);
        // WaitAnswer's completion: the last send has had its time-out.
        if (consumed && mLeafState.load() == STATE_WAIT_ANSWER && mAttempt > mRetryLimit.load())
        {
            exitLeaf();
            finishCurrent(YarvTransaction::STATUS_NO_ANSWER);
            enterState(STATE_IDLE);
        }
        return consumed ? 1 : 0;
    }
    if (mTopState == STATE_TERMINATE)
    {
        if (id == evTransaction_id)
        {
            YarvTransaction* transaction = static_cast<evTransaction*>(event)->take();
            if (transaction != nullptr)
            {
                transaction->setStatus(YarvTransaction::STATUS_LINK_DOWN);
                transaction->complete();
            }
            return 1;
        }
        if (id == evLowerLayersTerminated_id)
        {
            if (mLowLayersCounter > 0)
            {
                --mLowLayersCounter;
            }
            if (mLowLayersCounter == 0)
            {
                send(new evAllLowerLayersTerminated);
            }
            return 1;
        }
        if (id == evAllLowerLayersTerminated_id)
        {
            notifyTerminateCallback();
            setTerminated();
            return 1;
        }
    }
    return 0;
}

} // namespace YarvStackImplementationPkg
