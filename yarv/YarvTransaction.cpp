#include "YarvTransaction.h"

#include "BaseClassesPkg.h"
#include "FrameTraceMask.h"
#include "IEventLog.h"
#include "OMResourceGuard.h"
#include "ThreadWait.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"

#include <cstdio>
#include <cstring>

namespace YarvStackImplementationPkg
{

using Lock = OMResourceGuard<OMProtected>;

namespace
{
// The bytes of a packet shown in a log: its header and its first word.
constexpr uint16_t DATA_SHOWN = YarvLlpPacket::HEADER + 2;
} // namespace

YarvTransaction::YarvTransaction(IEventLog* eventLog) : mEventLog(eventLog) {}

void YarvTransaction::initGic(int /*flag*/, uint8_t messageId, uint8_t destination, uint8_t source,
                              uint8_t task, uint8_t key, int maxWords, uint16_t* receiveBuffer,
                              uint16_t receiveSize, uint16_t* transmitBuffer, uint16_t transmitSize)
{
    Lock lock(mGuard);
    mKind = KIND_GIC;
    mMessageId = messageId;
    mFirstMessageId = messageId;
    mDestination = destination;
    mSource = source;
    mTask = task;
    mKey = key;
    mMaxWords = maxWords;
    mpReceiveBuffer = receiveBuffer;
    mpBootReceive = nullptr;
    mReceiveSize = receiveBuffer != nullptr ? receiveSize : 0;
    mReceiveCapacityBytes = static_cast<uint16_t>(2 * mReceiveSize);
    mpTransmitBuffer = transmitBuffer;
    mpBootTransmit = nullptr;
    mTransmitSize = transmitSize;
    mStatus = STATUS_PENDING;
    mDone = false;
    mCounter = 1;
    mTransmitIndex = 0;
    mFirstPacketBuilt = false;
    mReceiveIndex = 0;
    mExpectedCounter = 1;
    mExpectedMessageId = 0xFF;
    mAnswerStarted = false;
    mCounterError = false;
}

void YarvTransaction::initBoot(int /*flag*/, uint8_t messageId, uint8_t destination, uint8_t source,
                               const uint8_t* transmitBuffer, uint16_t transmitSizeBytes,
                               uint8_t* receiveBuffer, uint16_t receiveCapacityBytes)
{
    Lock lock(mGuard);
    mKind = KIND_BOOT;
    mMessageId = messageId;
    mFirstMessageId = messageId;
    mDestination = destination;
    mSource = source;
    mpBootTransmit = transmitBuffer;
    mpTransmitBuffer = nullptr;
    mTransmitSize = transmitSizeBytes;
    mpBootReceive = receiveBuffer;
    mpReceiveBuffer = nullptr;
    mReceiveCapacityBytes = receiveBuffer != nullptr ? receiveCapacityBytes : 0;
    mStatus = STATUS_OK;
    mDone = false;
    mCounter = 1;
    mTransmitIndex = 0;
    mFirstPacketBuilt = false;
    mReceiveIndex = 0;
    mReceiveSize = 0;
    mExpectedCounter = 1;
    mExpectedMessageId = 0xFF;
    mAnswerStarted = false;
    mCounterError = false;
}

bool YarvTransaction::isStaleAnswer(uint8_t messageId, uint8_t counter)
{
    Lock lock(mGuard);
    if (mKind != KIND_GIC)
    {
        return false;
    }
    const int resends = (mFirstMessageId - mMessageId + 16) % 16;
    const int back = (mFirstMessageId - messageId + 16) % 16;
    if (back > resends)
    {
        return true;
    }
    return mAnswerStarted && counter == 1 && messageId != mExpectedMessageId;
}

bool YarvTransaction::isDone()
{
    std::lock_guard<std::mutex> lock(mDoneMutex);
    return mDone.load(std::memory_order_acquire);
}

void YarvTransaction::waitDone(std::chrono::milliseconds longest)
{
    BaseClassesPkg::WaitScope wait{longest};
    const auto done = [this] { return mDone.load(std::memory_order_acquire); };
    std::unique_lock<std::mutex> lock(mDoneMutex);
    if (!BaseClassesPkg::waitObserved())
    {
        mDoneSignal.wait(lock, done);
        return;
    }
    while (!mDoneSignal.wait_for(lock, std::chrono::milliseconds(1), done))
    {
        lock.unlock();
        wait.tick();
        lock.lock();
    }
}

uint8_t YarvTransaction::getStatus()
{
    Lock lock(mGuard);
    return mStatus;
}

void YarvTransaction::getWaitTime(int& seconds, int& nanoseconds)
{
    Lock lock(mGuard);
    seconds = mWaitSeconds;
    nanoseconds = mWaitNanoseconds;
}

uint8_t YarvTransaction::getBootCommand() const
{
    return mKind == KIND_BOOT && mpBootTransmit != nullptr && mTransmitSize > 3 ? mpBootTransmit[3] : 0;
}

uint16_t YarvTransaction::getReceiveIndex()
{
    Lock lock(mGuard);
    return mReceiveIndex;
}

uint16_t YarvTransaction::getReceiveSize()
{
    Lock lock(mGuard);
    return mReceiveSize;
}

bool YarvTransaction::isAnswerStarted()
{
    Lock lock(mGuard);
    return mAnswerStarted;
}

YarvLlpPacket* YarvTransaction::buildNextPacket(YarvPacketPool* pool)
{
    Lock lock(mGuard);
    PX2ASSERT_NOLOG(mMaxWords >= 1 && mMaxWords <= 127);
    PX2ASSERT_NOLOG(mTransmitIndex <= mTransmitSize);
    PX2ASSERT_NOLOG(mpTransmitBuffer != nullptr || mTransmitSize == 0);
    YarvLlpPacket* packet = nullptr;
    uint16_t words = 0;
    const uint16_t* from = mpTransmitBuffer != nullptr ? mpTransmitBuffer + mTransmitIndex : nullptr;
    if (!mFirstPacketBuilt)
    {
        // With one word a packet the first carries the task and the key alone.
        mFirstPacketBuilt = true;
        const uint16_t room = static_cast<uint16_t>(mMaxWords - 1);
        words = mTransmitSize < room ? mTransmitSize : room;
        const bool more = mTransmitSize > room;
        packet = pool->allocateGicRequest(mDestination, mSource, mMessageId, mCounter, 0, more, words, mTask,
                                          mKey, from);
    }
    else
    {
        const uint16_t remaining = static_cast<uint16_t>(mTransmitSize - mTransmitIndex);
        const uint16_t room = static_cast<uint16_t>(mMaxWords);
        words = remaining < room ? remaining : room;
        packet =
            pool->allocateGic(mDestination, mSource, mMessageId, mCounter, 0, remaining > room, words, from);
    }
    mTransmitIndex = static_cast<uint16_t>(mTransmitIndex + words);
    mCounter = static_cast<uint8_t>(mCounter % 15 + 1);
    return packet;
}

YarvLlpPacket* YarvTransaction::buildBootPacket(YarvPacketPool* pool)
{
    Lock lock(mGuard);
    PX2ASSERT_NOLOG(mpBootTransmit != nullptr);
    YarvLlpPacket* packet = pool->allocateRaw(mpBootTransmit, mTransmitSize);
    mTransmitIndex = static_cast<uint16_t>(mTransmitIndex + mTransmitSize);
    return packet;
}

bool YarvTransaction::hasMoreBootPackets()
{
    Lock lock(mGuard);
    return mTransmitIndex < mTransmitSize;
}

uint8_t YarvTransaction::pushPacket(YarvLlpPacket* llp)
{
    Lock lock(mGuard);
    YarvGicPacket* packet = YarvGicPacket::of(llp);
    uint16_t words[YarvGicPacket::MAX_PAYLOAD / 2];
    const uint16_t packetWords = packet->getWordCount();
    packet->copyWords(words, packetWords);
    int count = packetWords;
    int skip = 0;
    uint8_t flags = 0;
    if (!mAnswerStarted && !mCounterError)
    {
        if (packet->getCounter() == 1 && mExpectedCounter == 1)
        {
            mExpectedMessageId = packet->getMessageId();
            --count;
            ++skip;
            if (packet->data[6] == 12)
            {
                --count;
                ++skip;
            }
            mAnswerStarted = true;
        }
        else
        {
            flags = FLAG_COUNTER;
            mEventLog->log(EventLogSeverity::ERROR, "GIC counter error for 1st packet [Exp:%02X ; Is:%02X].",
                           mExpectedCounter, packet->getCounter());
            mCounterError = true;
        }
    }
    if (mAnswerStarted)
    {
        if (count <= 0 || count > packetWords || skip >= packetWords)
        {
            mEventLog->log(EventLogSeverity::ERROR, "GIC pushPacket error pkt=%d size=%d index=%d",
                           packetWords, count, skip);
        }
        flags = checkAnswerHeader(llp);
        if (flags != 0)
        {
            if ((flags & FLAG_MESSAGE_ID) != 0)
            {
                if (packet->length > 534)
                {
                    mEventLog->log(EventLogSeverity::ERROR,
                                   "GIC packet verification failed ERROR[%02d] size[%d] : PACKET SIZE ERROR",
                                   flags, packet->length);
                }
                else
                {
                    char bytes[3 * YarvLlpPacket::CAPACITY + 1];
                    size_t used = 0;
                    bytes[0] = '\0';
                    for (uint16_t i = 0; i < packet->length && used + 6 < sizeof bytes; ++i)
                    {
                        // The header and the first word; the data of an answer to some
                        // other request may be a secret's value.
                        used += static_cast<size_t>(
                            i < DATA_SHOWN
                                ? std::snprintf(bytes + used, sizeof bytes - used, "0x%02x ", packet->data[i])
                                : std::snprintf(bytes + used, sizeof bytes - used, "0x%s ",
                                                FrameTraceMask::MASK));
                    }
                    mEventLog->log(EventLogSeverity::ERROR,
                                   "GIC packet verification failed ERROR[%02d] size[%d] : %s", flags,
                                   packet->length, bytes);
                }
            }
            else
            {
                mEventLog->log(EventLogSeverity::ERROR, "GIC packet verification failed ERROR[%02d]", flags);
            }
        }
        else if (count > 0)
        {
            // The buffer bounds the copy too: a boot answer stored into this transaction
            // counts its size in bytes, and a boot transaction has no word buffer.
            const int room = mpReceiveBuffer != nullptr ? mReceiveCapacityBytes / 2 : 0;
            if (mReceiveIndex + count > mReceiveSize || mReceiveIndex + count > room)
            {
                flags = FLAG_OVERFLOW;
                mEventLog->log(EventLogSeverity::ERROR, "Incoming read overflow [%d;%d;%d]", mReceiveIndex,
                               count, mReceiveSize);
            }
            else
            {
                std::memcpy(mpReceiveBuffer + mReceiveIndex, words + skip, static_cast<size_t>(count) * 2);
                mReceiveIndex = static_cast<uint16_t>(mReceiveIndex + count);
                mExpectedCounter = static_cast<uint8_t>(mExpectedCounter % 15 + 1);
            }
        }
        else
        {
            mExpectedCounter = static_cast<uint8_t>(mExpectedCounter % 15 + 1);
        }
    }
    else
    {
        flags |= FLAG_COUNTER;
    }
    return flags;
}

uint8_t YarvTransaction::checkAnswerHeader(YarvLlpPacket* llp)
{
    Lock lock(mGuard);
    YarvGicPacket* packet = YarvGicPacket::of(llp);
    uint8_t flags = 0;
    if (packet->getDestination() != mSource)
    {
        flags |= FLAG_DESTINATION;
        mEventLog->log(EventLogSeverity::ERROR, "GIC source error [Exp=%02X ; Is:%02X].", mSource,
                       packet->getDestination());
    }
    if (packet->getSource() != mDestination)
    {
        flags |= FLAG_SOURCE;
        mEventLog->log(EventLogSeverity::ERROR, "GIC destination error [Exp=%02X ; Is:%02X].", mDestination,
                       packet->getSource());
    }
    if (packet->getCounter() != mExpectedCounter)
    {
        flags |= FLAG_COUNTER;
        mEventLog->log(EventLogSeverity::ERROR, "GIC counter error [Exp:%02X ; Is:%02X].", mExpectedCounter,
                       packet->getCounter());
        mCounterError = true;
    }
    else if (mSimulatedCounterError != 0 && mSimulatedCounterError == mExpectedCounter)
    {
        mSimulatedCounterError = 0;
        flags |= FLAG_COUNTER;
        mEventLog->log(EventLogSeverity::ERROR, "GIC counter error SIMU [Exp:%02X ; Is:%02X].",
                       mExpectedCounter, packet->getCounter());
        mCounterError = true;
    }
    else if (mCounterError)
    {
        flags |= FLAG_COUNTER;
        mEventLog->log(EventLogSeverity::ERROR, "GIC counter error KEEP [Exp:%02X ; Is:%02X].",
                       mExpectedCounter, packet->getCounter());
    }
    if (packet->getMessageId() != mExpectedMessageId)
    {
        flags |= FLAG_MESSAGE_ID;
        mEventLog->log(EventLogSeverity::ERROR, "GIC message ID error [Exp:%02X ; Is:%02X].",
                       mExpectedMessageId, packet->getMessageId());
    }
    return flags;
}

void YarvTransaction::storeBootAnswer(YarvLlpPacket* packet)
{
    Lock lock(mGuard);
    uint16_t length = packet->length;
    if (length > mReceiveCapacityBytes)
    {
        mEventLog->log(EventLogSeverity::ERROR, "Boot answer of %d bytes cut to the receive buffer of %d.",
                       length, mReceiveCapacityBytes);
        length = mReceiveCapacityBytes;
    }
    uint8_t* destination =
        mpBootReceive != nullptr ? mpBootReceive : reinterpret_cast<uint8_t*>(mpReceiveBuffer);
    if (destination != nullptr && length != 0)
    {
        BaseClassesPkg::copyBytes(destination, packet->data, length);
    }
    mReceiveSize = length;
    mReceiveIndex = length;
}

void YarvTransaction::setWaitTime(int milliseconds)
{
    Lock lock(mGuard);
    mWaitSeconds = milliseconds / 1000;
    mWaitNanoseconds = (milliseconds % 1000) * 1000000;
}

void YarvTransaction::resendWithOffset(uint16_t offset)
{
    Lock lock(mGuard);
    mStatus = STATUS_PENDING;
    mDone = false;
    if (mpTransmitBuffer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "mpTransmitBuffer is NULL !");
    }
    else if (mTransmitSize < 2)
    {
        mEventLog->log(EventLogSeverity::ERROR, "mTransmitSize is < 2 ! mTransmitSize = %d", mTransmitSize);
    }
    else
    {
        mpTransmitBuffer[0] = static_cast<uint16_t>(mpTransmitBuffer[0] + offset);
        mpTransmitBuffer[1] = static_cast<uint16_t>(mpTransmitBuffer[1] - offset);
    }
    mTransmitIndex = 0;
    mFirstPacketBuilt = false;
    mCounter = 1;
    mAnswerStarted = false;
    mExpectedCounter = 1;
    mCounterError = false;
}

void YarvTransaction::reset()
{
    Lock lock(mGuard);
    mEventLog->log(EventLogSeverity::NOTICE, "Transaction reset");
    mMessageId = static_cast<uint8_t>((mMessageId + 15) % 16);
    mAnswerStarted = false;
    mExpectedCounter = 1;
    mReceiveIndex = 0;
    mTransmitIndex = 0;
    mFirstPacketBuilt = false;
    mCounter = 1;
    mCounterError = false;
}

void YarvTransaction::setStatus(uint8_t status)
{
    Lock lock(mGuard);
    mStatus = status;
}

void YarvTransaction::complete()
{
    {
        Lock lock(mGuard);
        if (mReceiveIndex != mReceiveSize && mStatus == STATUS_OK)
        {
            mStatus = STATUS_PENDING;
            mEventLog->log(EventLogSeverity::ERROR,
                           "GIC reply size corrupt [task: %d key: %d received: %d expected: %d].", mTask,
                           mKey, mReceiveIndex, mReceiveSize);
        }
    }
    // The last touch of the transaction: once it is done its requester may destroy it, so
    // the waiter is told before the mutex is let go.
    std::lock_guard<std::mutex> lock(mDoneMutex);
    mDone.store(true, std::memory_order_release);
    mDoneSignal.notify_all();
}

} // namespace YarvStackImplementationPkg
