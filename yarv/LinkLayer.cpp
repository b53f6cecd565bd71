#include "LinkLayer.h"

#include "BaseClassesPkg.h"
#include "ConnectionConfiguration.h"
#include "GenericYarvLog.h"
#include "IEventLog.h"
#include "LinkLayerEth.h"
#include "TransactionLayer.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"
#include "evKeepAlive.h"
#include "evLcpFullDuplex.h"
#include "evSlaveTransmitionEnd.h"
#include "evTerminate.h"

#include <cstdio>

namespace YarvStackImplementationPkg
{

LinkLayer::LinkLayer(IEventLog* eventLog, IOxfActive* thread) : OMReactive(thread), mEventLog(eventLog)
{
    setGuard(&mGuard);
}

LinkLayer::~LinkLayer()
{
    if (TransactionLayer* layer = mTransactionLayer.exchange(nullptr))
    {
        if (mEventLog != nullptr)
        {
            mEventLog->log(EventLogSeverity::WARNING,
                           "[LinkLayer::~LinkLayer] itsTransactionLayer is not NULL");
        }
        layer->clearItsLinkLayer();
    }
    mYarvLog = nullptr;
    mPool.store(nullptr);
    setGuard(nullptr);
}

void LinkLayer::setItsTransactionLayer(TransactionLayer* layer)
{
    mTransactionLayer = layer;
    LinkLayerEth* self = dynamic_cast<LinkLayerEth*>(this);
    if (layer != nullptr && self != nullptr && layer->getItsLinkLayer() != self)
    {
        layer->setItsLinkLayer(self);
    }
}

void LinkLayer::configure(ConnectionConfiguration* configuration)
{
    PX2ASSERT_NOLOG(mEventLog != nullptr && mYarvLog != nullptr);
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Uninitialized relation");
    }
    mLinkPeriod = configuration->getLinkPeriod();
    mLinkTimeout = configuration->getLinkTimeout();
}

void LinkLayer::setBootParameters(int commandCheck, int bootCrcMode)
{
    mBootCommandCheck = commandCheck;
    mBootCrc = bootCrcMode;
}

void LinkLayer::terminate(YarvStackSpecificationPkg::ILayerCallback* callback)
{
    mTerminateCallback = callback;
    send(new evTerminate);
}

void LinkLayer::onTerminated()
{
    mTransactionLayer = nullptr;
    notifyTerminateCallback();
}

void LinkLayer::notifyTerminateCallback()
{
    if (mTerminateCallback == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "[LinkLayer::notifyTerminateCallback] CB is NULL");
        return;
    }
    YarvStackSpecificationPkg::ILayerCallback* callback = mTerminateCallback;
    mTerminateCallback = nullptr;
    callback->lowerLayersTerminated();
}

void LinkLayer::setCommError(int code)
{
    TransactionLayer* layer = mTransactionLayer.load();
    if (layer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "transactionLayer is null");
        return;
    }
    layer->setCommError(code);
}

void LinkLayer::sendLcp(uint8_t code)
{
    YarvPacketPool* pool = mPool.load();
    if (pool == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "Packet pool missing");
        return;
    }
    YarvLlpPacket* packet = pool->allocateLcp(code);
    if (packet == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "Packet pool exhausted");
        return;
    }
    transmit(packet);
}

void LinkLayer::releasePacket(YarvLlpPacket* packet, const char* missingPoolText)
{
    YarvPacketPool* pool = mPool.load();
    if (pool == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, missingPoolText);
        return;
    }
    pool->release(packet);
}

void LinkLayer::hexBytes(const YarvLlpPacket* packet, char* text, size_t size)
{
    size_t used = 0;
    text[0] = '\0';
    for (uint16_t i = 0; i < packet->length && used + 4 < size; ++i)
    {
        used += static_cast<size_t>(std::snprintf(text + used, size - used, "%02X ", packet->data[i]));
    }
}

void LinkLayer::parseLLP(YarvLlpPacket* packet)
{
    TransactionLayer* layer = mTransactionLayer.load();
    if (layer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "transactionLayer is null");
        releasePacket(packet, "YarvPacketPool is null");
        return;
    }
    if (mYarvLog == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsYarvLog is null");
    }
    mYarvLog->logPacket(mChannel, 1, packet);
    switch (packet->getType())
    {
    case YarvLlpPacket::KIND_BOOT:
        layer->handleBootPacket(packet, mLastSentByte3.load(), mShortBootLayout.load());
        return;
    case YarvLlpPacket::KIND_GIC:
        layer->handleGicPacket(packet);
        return;
    case YarvLlpPacket::KIND_LCP:
        parseLCP(packet);
        return;
    default:
    {
        char bytes[3 * YarvLlpPacket::CAPACITY + 1];
        hexBytes(packet, bytes, sizeof bytes);
        mEventLog->log(EventLogSeverity::ERROR,
                       "LinkLayer::parseLLP unknow type [%d] recognized inside frame [%s].",
                       packet->getType(), bytes);
        releasePacket(packet, "YarvPacketPool is null");
        return;
    }
    }
}

void LinkLayer::parseLCP(YarvLlpPacket* packet)
{
    switch (YarvLcpPacket::of(packet)->getCode())
    {
    case YarvLcpPacket::END_OF_SLAVE_TRANSMISSION:
    case YarvLcpPacket::END_OF_SLAVE_TRANSMISSION_2:
        if (TransactionLayer* layer = mTransactionLayer.load())
        {
            layer->send(new evSlaveTransmitionEnd);
        }
        break;
    case YarvLcpPacket::KEEP_ALIVE:
        send(new evKeepAlive);
        break;
    case YarvLcpPacket::FULL_DUPLEX:
        send(new evLcpFullDuplex);
        break;
    default:
    {
        char bytes[3 * YarvLlpPacket::CAPACITY + 1];
        hexBytes(packet, bytes, sizeof bytes);
        mEventLog->log(EventLogSeverity::ERROR,
                       "LinkLayer parseLCP unknow cmd [%d] recognized inside frame [%s].",
                       YarvLcpPacket::of(packet)->getCode(), bytes);
        break;
    }
    }
    releasePacket(packet, "yarvPacketPool is null");
}

uint16_t LinkLayer::applyBootCrcMode(uint16_t computed, uint16_t received)
{
    const uint16_t swapped = static_cast<uint16_t>((received >> 8) | (received << 8));
    switch (mBootCrc.load())
    {
    case BOOT_CRC_UNCHECKED:
        return computed;
    case BOOT_CRC_BIG_ENDIAN:
        return swapped;
    case BOOT_CRC_DETECT:
    {
        TransactionLayer* layer = mTransactionLayer.load();
        if (layer == nullptr)
        {
            mEventLog->log(EventLogSeverity::WARNING, "Transaction layer is null!");
            return received;
        }
        if (received != computed && swapped != computed)
        {
            // Neither byte order: a damaged frame tells nothing about the order. It is
            // refused, and the next boot frame is tried again, so that checking is
            // never turned off for the rest of the transfer.
            return received;
        }
        const int mode = received == computed ? BOOT_CRC_LITTLE_ENDIAN : BOOT_CRC_BIG_ENDIAN;
        mBootCrc = mode;
        mShortBootLayout = layer->getDeviceType() == 0x8001 && mBootCommandCheck.load() != 1;
        mEventLog->log(EventLogSeverity::WARNING, "mBootCrc detected [%d].", mode);
        return computed;
    }
    default:
        return received;
    }
}

} // namespace YarvStackImplementationPkg
