#include "TransactionLayer.h"

#include "BaseClassesPkg.h"
#include "ConnectionConfiguration.h"
#include "IEventLog.h"
#include "LinkLayerEth.h"
#include "OMResourceGuard.h"
#include "SessionLayer.h"
#include "SubscriptionProcessor.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"
#include "YarvTransaction.h"
#include "evAllLowerLayersTerminated.h"
#include "evDisconnectedLink.h"
#include "evLowerLayersTerminated.h"
#include "evReplyBootStatus.h"
#include "evReplyComplete.h"
#include "evReplyTaskStatus.h"
#include "evTerminate.h"
#include "evTransaction.h"

namespace YarvStackImplementationPkg
{

using Lock = OMResourceGuard<OMProtected>;

TransactionLayer::TransactionLayer(IEventLog* eventLog, int retryLimit)
    : OMThread("TransactionLayer", 0, 0, 100, true), mEventLog(eventLog), mRetryLimit(retryLimit)
{
    setThread(this, true);
    OMReactive::setGuard(&OMThread::getGuard());
}

TransactionLayer::~TransactionLayer()
{
    if (mLinkLayer != nullptr)
    {
        mEventLog->log(EventLogSeverity::WARNING,
                       "[TransactionLayer::~TransactionLayer] itsLinkLayer is not NULL");
        mLinkLayer->setItsYarvPacketPool(nullptr);
        mLinkLayer->clearItsTransactionLayer();
        mLinkLayer = nullptr;
    }
    if (mSessionLayer != nullptr)
    {
        mEventLog->log(EventLogSeverity::WARNING,
                       "[TransactionLayer::~TransactionLayer] itsSessionLayer is not NULL");
        mSessionLayer->clearItsTransactionLayer();
        mSessionLayer = nullptr;
    }
    if (mSubscriptionProcessor != nullptr)
    {
        mEventLog->log(EventLogSeverity::WARNING,
                       "[TransactionLayer::~TransactionLayer] itsSubscriptionProcessor is not NULL");
        mSubscriptionProcessor->setItsYarvPacketPool(nullptr);
        mSubscriptionProcessor->clearItsTransactionLayer();
        mSubscriptionProcessor = nullptr;
    }
    // A waiting requester never stays without an answer.
    if (mCurrent != nullptr)
    {
        finishCurrent(YarvTransaction::STATUS_LINK_DOWN);
    }
    finishQueued(YarvTransaction::STATUS_LINK_DOWN);
    delete mPool;
    mPool = nullptr;
    OMReactive::setGuard(nullptr);
}

void TransactionLayer::setItsLinkLayer(LinkLayerEth* link)
{
    mLinkLayer = link;
    if (link != nullptr && link->getItsTransactionLayer() != this)
    {
        link->setItsTransactionLayer(this);
    }
}

void TransactionLayer::setItsSessionLayer(SessionLayer* layer)
{
    mSessionLayer = layer;
    if (layer != nullptr && layer->getItsTransactionLayer() != this)
    {
        layer->setItsTransactionLayer(this);
    }
}

void TransactionLayer::setItsSubscriptionProcessor(SubscriptionProcessor* processor)
{
    mSubscriptionProcessor = processor;
    if (processor != nullptr && processor->getItsTransactionLayer() != this)
    {
        processor->setItsTransactionLayer(this);
    }
}

void TransactionLayer::configure(ConnectionConfiguration* configuration)
{
    if (mLinkLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsLinkLayer is null");
    }
    if (mSubscriptionProcessor == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsSubscriptionProcessor is null");
    }
    if (configuration == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "pConfiguration is null");
    }
    if (mSessionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsSessionLayer is null");
    }
    mLinkPeriod = configuration->getLinkPeriod();
    mLinkTimeout = configuration->getLinkTimeout();
    delete mPool;
    mPool = new YarvPacketPool(configuration->getPacketPoolSize());
    mLinkLayer->setItsYarvPacketPool(mPool);
    mSubscriptionProcessor->setItsYarvPacketPool(mPool);
}

bool TransactionLayer::startBehavior()
{
    const bool started = startStatechart();
    if (started)
    {
        OMThread::start(false);
    }
    return started;
}

void TransactionLayer::sendTransaction(YarvTransaction* transaction)
{
    // An event the queue refuses completes its transaction with 127 (see evTransaction).
    send(new evTransaction(transaction));
}

void TransactionLayer::setMode(int mode)
{
    Lock lock(getLayerGuard());
    mMode = mode;
    if (mLinkLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsLinkLayer is null");
    }
    mLinkLayer->setMode(mode);
}

void TransactionLayer::setBootCheck(int commandCheck, int bootCrcMode)
{
    mBootCommandCheck = commandCheck;
    if (mLinkLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Link layer is null!");
    }
    mLinkLayer->setBootParameters(commandCheck, bootCrcMode);
}

void TransactionLayer::setDisconnectingCallback(bool flag)
{
    if (mSessionLayer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[TransactionLayar::setBDisconnectingCallback( bInput )] itsSessionLayer is NULL");
        return;
    }
    mSessionLayer->setBDisconnectingCallback(flag ? 1 : 0);
}

void TransactionLayer::setCommError(int code)
{
    if (mSessionLayer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "[TransactionLayar::setCommError()] itsSessionLayer is NULL");
        return;
    }
    mSessionLayer->postCommError(code);
}

void TransactionLayer::setCommErrorFlags(uint8_t flags)
{
    static const struct
    {
        uint8_t flag;
        int code;
    } codes[] = {{0x01, 8}, {0x02, 9}, {0x04, 10}, {0x08, 11}, {0x10, 14}};
    for (const auto& entry : codes)
    {
        if ((flags & entry.flag) != 0)
        {
            setCommError(entry.code);
        }
    }
}

void TransactionLayer::linkDisconnected(LinkLayer* link)
{
    if (link != mLinkLayer)
    {
        YARV_WIRING_FAULT(mEventLog, "Link layer missmatch");
    }
    mEventLog->log(EventLogSeverity::INFO, "Disconnected link layer.");
    if (mSessionLayer != nullptr)
    {
        mSessionLayer->transactionLayerDisconnected(this);
    }
    send(new evDisconnectedLink);
}

void TransactionLayer::disconnectLink()
{
    mEventLog->log(EventLogSeverity::INFO, "Disconnected link layer.");
    if (mLinkLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Link layer is null!");
    }
    mLinkLayer->disconnect();
}

void TransactionLayer::releasePacket(YarvLlpPacket* packet)
{
    if (mPool != nullptr)
    {
        mPool->release(packet);
    }
}

void TransactionLayer::handleBootPacket(YarvLlpPacket* llp, uint16_t lastSentByte3, bool shortLayout)
{
    Lock lock(getLayerGuard());
    if (mCurrent == nullptr)
    {
        setCommError(6);
        mEventLog->log(EventLogSeverity::WARNING, "Unexpected Boot packet received.");
        releasePacket(llp);
        return;
    }
    YarvBootPacket* packet = YarvBootPacket::of(llp);
    // The answer acknowledges the command of the transaction that waits for it.
    const uint8_t sent = mCurrent->getKind() == YarvTransaction::KIND_BOOT
                             ? mCurrent->getBootCommand()
                             : static_cast<uint8_t>(lastSentByte3);
    const uint16_t length = packet->length;
    const uint16_t ackAt = shortLayout ? 1 : 3;
    const uint16_t errorAt = shortLayout ? 3 : 5;
    const uint16_t waitAt = shortLayout ? 4 : 6;
    uint8_t status = YarvTransaction::STATUS_OK;
    if (length > 2 && packet->isSyncOptions())
    {
        if (length < 6)
        {
            status = YarvTransaction::STATUS_PENDING;
            mEventLog->log(EventLogSeverity::WARNING, "Boot packet too short [%d].", length);
        }
        else
        {
            mEventLog->log(EventLogSeverity::WARNING, "syncOptions=0x%.4X", packet->getSyncOptions());
            if (mSessionLayer != nullptr)
            {
                mSessionLayer->setSyncOptions(packet->getSyncOptions());
            }
        }
    }
    else if (length <= ackAt)
    {
        status = YarvTransaction::STATUS_PENDING;
        mEventLog->log(EventLogSeverity::WARNING, "Boot packet too short [%d].", length);
    }
    else if (packet->getAckCommand(shortLayout) != 0)
    {
        if (packet->getAckCommand(shortLayout) != sent && mBootCommandCheck == 1)
        {
            status = YarvTransaction::STATUS_BOOT_ERROR;
            setCommError(5);
            mEventLog->log(EventLogSeverity::WARNING, "Boot packet Cmd error received [%2X,%2X].",
                           packet->getAckCommand(shortLayout), sent);
        }
    }
    else if (length <= errorAt)
    {
        status = YarvTransaction::STATUS_PENDING;
        mEventLog->log(EventLogSeverity::WARNING, "Boot packet too short [%d].", length);
    }
    else if (packet->getErrorId(shortLayout) == 0xFE)
    {
        const uint16_t wait = length > waitAt + 1 ? packet->getWaitTime(shortLayout) : 0;
        status = YarvTransaction::STATUS_BOOT_BUSY;
        mEventLog->log(EventLogSeverity::WARNING,
                       "Boot packet work in progress [Cmd=%2X,ErrorId=%2X] wait time=%2X.",
                       packet->getCommand(shortLayout), packet->getErrorId(shortLayout), wait);
        mCurrent->setWaitTime(wait);
    }
    else
    {
        status = YarvTransaction::STATUS_BOOT_ERROR;
        setCommError(4);
        mEventLog->log(EventLogSeverity::WARNING, "Boot packet error received [%2X,%2X].",
                       packet->getCommand(shortLayout), packet->getErrorId(shortLayout));
    }
    mCurrent->storeBootAnswer(llp);
    answerTaken(new evReplyBootStatus(status));
    releasePacket(llp);
}

void TransactionLayer::handleGicPacket(YarvLlpPacket* llp)
{
    Lock lock(getLayerGuard());
    YarvGicPacket* packet = YarvGicPacket::of(llp);
    if (packet->length < YarvGicPacket::HEADER || YarvGicPacket::HEADER + packet->data[5] > packet->length)
    {
        // The length field promises more payload than the packet carries.
        setCommError(2);
        mEventLog->log(EventLogSeverity::WARNING, "GIC packet length error [%d;%d].", packet->length,
                       packet->length >= YarvGicPacket::HEADER ? packet->data[5] : 0);
        releasePacket(llp);
        return;
    }
    if (packet->isSubscription())
    {
        if (mSubscriptionProcessor == nullptr)
        {
            mEventLog->log(EventLogSeverity::ERROR, "itsSubscriptionProcessor layer is null");
            releasePacket(llp);
            return;
        }
        mSubscriptionProcessor->receivePacket(packet);
        return;
    }
    if (mCurrent == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "GIC (%02X) size %d received while no frame is in progress",
                       packet->data[7], packet->length);
        setCommError(7);
        releasePacket(llp);
        return;
    }
    if (mCurrent->isStaleAnswer(packet->getMessageId(), packet->getCounter()))
    {
        // Its request was sent again and both answers came: the first one counted.
        mEventLog->log(EventLogSeverity::WARNING, "Late GIC answer under message id %d dropped (key %02X).",
                       packet->getMessageId(), packet->data[7]);
        releasePacket(llp);
        return;
    }
    if (!mCurrent->isAnswerStarted() && packet->data[6] == 7 && packet->length >= 10)
    {
        answerTaken(new evReplyTaskStatus(packet->data[9]));
        releasePacket(llp);
        return;
    }
    const uint8_t flags = mCurrent->pushPacket(llp);
    if (flags != 0)
    {
        setCommErrorFlags(flags);
        if (!packet->isMore() && (flags & YarvTransaction::FLAG_COUNTER) != 0)
        {
            mIncompleteAnswer = true;
            answerTaken(new evReplyComplete);
        }
    }
    else if (!packet->isMore())
    {
        answerTaken(new evReplyComplete);
    }
    else
    {
        restartAnswerTimeout();
    }
    releasePacket(llp);
}

void TransactionLayer::answerTaken(IOxfEvent* event)
{
    // Under the layer's guard: the layer's thread takes the event only after this.
    if (send(event))
    {
        stopAnswerTimeout();
    }
}

void TransactionLayer::acknowledgePacket(YarvLlpPacket* llp, uint8_t status)
{
    if (mPool == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsYarvPacketPool is null");
    }
    if (mLinkLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsLinkLayer is null");
    }
    YarvGicPacket* packet = YarvGicPacket::of(llp);
    const uint16_t word = static_cast<uint16_t>(packet->data[7] | (status << 8));
    YarvLlpPacket* answer =
        mPool->allocateGicRequest(packet->getSource(), packet->getDestination(), packet->getMessageId(),
                                  packet->getCounter(), 3, false, 1, 7, packet->data[6], &word);
    if (answer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "Packet pool exhausted, acknowledgement not sent.");
        return;
    }
    mLinkLayer->transmitIfAllowed(answer);
}

void TransactionLayer::cancelTransactions(uint8_t low, uint8_t high)
{
    Lock lock(getLayerGuard());
    for (auto it = mQueue.begin(); it != mQueue.end();)
    {
        YarvTransaction* transaction = *it;
        if (transaction->getDestination() >= low && transaction->getDestination() <= high)
        {
            it = mQueue.erase(it);
            transaction->setStatus(YarvTransaction::STATUS_LINK_DOWN);
            transaction->complete();
        }
        else
        {
            ++it;
        }
    }
}

void TransactionLayer::terminate(YarvStackSpecificationPkg::ILayerCallback* callback)
{
    mTerminateCallback = callback;
    send(new evTerminate);
}

void TransactionLayer::lowerLayersTerminated()
{
    send(new evLowerLayersTerminated);
}

void TransactionLayer::terminateLowLayers()
{
    if (mLowLayersCounter > 0)
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[TransactionLayer::terminateLowLayers] iLowLayersCounter is not 0: %d",
                       mLowLayersCounter);
    }
    if (mLinkLayer != nullptr)
    {
        mLinkLayer->terminate(this);
        ++mLowLayersCounter;
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[TransactionLayer::terminateLowLayers] itsLinkLayer is NULL");
    }
    if (mSubscriptionProcessor != nullptr)
    {
        mSubscriptionProcessor->terminate(this);
        ++mLowLayersCounter;
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[TransactionLayer::terminateLowLayers] itsSubscriptionProcessor is NULL");
    }
    mLinkLayer = nullptr;
    mSubscriptionProcessor = nullptr;
    mSessionLayer = nullptr;
    if (mLowLayersCounter == 0)
    {
        // Nothing below will report: the layer ends at once.
        send(new evAllLowerLayersTerminated);
    }
}

void TransactionLayer::notifyTerminateCallback()
{
    if (mTerminateCallback == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "[TransactionLayer::notifyTerminateCallback] CB is NULL");
        return;
    }
    YarvStackSpecificationPkg::ILayerCallback* callback = mTerminateCallback;
    mTerminateCallback = nullptr;
    callback->lowerLayersTerminated();
}

void TransactionLayer::finishCurrent(uint8_t status)
{
    PX2ASSERT_NOLOG(mCurrent != nullptr);
    YarvTransaction* transaction = mCurrent;
    mCurrent = nullptr;
    transaction->setStatus(status);
    transaction->complete();
}

void TransactionLayer::finishQueued(uint8_t status)
{
    while (!mQueue.empty())
    {
        YarvTransaction* transaction = mQueue.front();
        mQueue.pop_front();
        transaction->setStatus(status);
        transaction->complete();
    }
}

void TransactionLayer::takeNextQueued()
{
    Lock lock(getLayerGuard());
    if (!mQueue.empty())
    {
        YarvTransaction* transaction = mQueue.front();
        mQueue.pop_front();
        send(new evTransaction(transaction));
    }
}

void TransactionLayer::sendCurrent()
{
    if (mCurrent == nullptr || mLinkLayer == nullptr || mPool == nullptr)
    {
        return;
    }
    if (mCurrent->getKind() == YarvTransaction::KIND_BOOT)
    {
        do
        {
            YarvLlpPacket* packet = mCurrent->buildBootPacket(mPool);
            if (packet == nullptr)
            {
                mEventLog->log(EventLogSeverity::ERROR, "Packet pool exhausted, request not sent.");
                return;
            }
            mLinkLayer->transmit(packet);
        } while (mCurrent->hasMoreBootPackets());
    }
    else
    {
        bool more = false;
        do
        {
            YarvLlpPacket* packet = mCurrent->buildNextPacket(mPool);
            if (packet == nullptr)
            {
                mEventLog->log(EventLogSeverity::ERROR, "Packet pool exhausted, request not sent.");
                return;
            }
            more = YarvGicPacket::of(packet)->isMore();
            mLinkLayer->transmitIfAllowed(packet);
        } while (more);
    }
}

} // namespace YarvStackImplementationPkg
