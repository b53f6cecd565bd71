#include "YarvSession.h"

#include "BaseClassesPkg.h"
#include "FrameTraceMask.h"
#include "IEventLog.h"
#include "OMResourceGuard.h"
#include "SessionLayer.h"
#include "TransactionLayer.h"
#include "YarvSubscriptionData.h"
#include "YarvTransaction.h"
#include "evCloseSession.h"
#include "evCommError.h"
#include "evDeviceAccess.h"
#include "evDeviceConnectFailed.h"
#include "evDeviceDisconnected.h"
#include "evNotifyARQSet.h"
#include "evPollDevice.h"
#include "evSetPriority.h"
#include "evStartDevicePoll.h"
#include "evStatus.h"
#include "evSubscriptionOther.h"
#include "evTerminate.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace YarvStackImplementationPkg
{

using Lock = OMResourceGuard<OMProtected>;

namespace
{
constexpr int ERROR_READ = 19;
constexpr int ERROR_WRITE = 20;
constexpr int ERROR_CHECKSUM = 21;
constexpr int ERROR_RESET_TIMER = 22;
constexpr int ERROR_LINK_TIMEOUT = 23;
constexpr int ERROR_UNSUBSCRIBE = 24;
constexpr uint16_t BOOT_ANSWER_CAPACITY = 267;

std::atomic<int> g_bootRestartWaitMs{YarvSession::DEFAULT_TIMEOUT};

bool switchesLinkToBoot(uint8_t deviceAddress)
{
    return deviceAddress == 0 || deviceAddress == 2 || deviceAddress == 6 || deviceAddress == 20;
}
} // namespace

void YarvSession::setBootRestartWaitMs(int milliseconds)
{
    g_bootRestartWaitMs = milliseconds;
}

int YarvSession::bootRestartWaitMs()
{
    return g_bootRestartWaitMs;
}

YarvSession::YarvSession(uint8_t deviceAddress, uint8_t ownAddress, IEventLog* eventLog,
                         uint8_t parentAddress)
    : OMThread("YarvSession", 0, 0, 100, true), mOwnAddress(ownAddress), mDeviceAddress(deviceAddress),
      mParentAddress(parentAddress), mEventLog(eventLog)
{
    setThread(this, true);
}

YarvSession::UnderWay::UnderWay(YarvSession& session) : mSession(session)
{
    std::lock_guard<std::mutex> lock(mSession.mUnderWayMutex);
    mSession.mUnderWay.push_back(std::this_thread::get_id());
}

YarvSession::UnderWay::~UnderWay()
{
    std::lock_guard<std::mutex> lock(mSession.mUnderWayMutex);
    auto& threads = mSession.mUnderWay;
    threads.erase(std::find(threads.begin(), threads.end(), std::this_thread::get_id()));
    mSession.mUnderWayEnded.notify_all();
}

void YarvSession::waitRequestsReturned()
{
    // A request of another thread returns once its transaction is done: the stack ends it
    // when the link goes. One of the deleting thread itself cannot be waited for.
    const std::thread::id self = std::this_thread::get_id();
    const auto othersDone = [&] {
        return std::all_of(mUnderWay.begin(), mUnderWay.end(),
                           [&](std::thread::id id) { return id == self; });
    };
    std::unique_lock<std::mutex> lock(mUnderWayMutex);
    if (!othersDone())
    {
        mEventLog->log(EventLogSeverity::INFO, "YarvSession ends once the requests under way have returned.");
        mUnderWayEnded.wait(lock, othersDone);
    }
}

YarvSession::~YarvSession()
{
    waitRequestsReturned();
    if (layer() != nullptr)
    {
        layer()->sessionDeleted(this);
    }
    delete mPendingArq;
    mPendingArq = nullptr;
    mCallback = nullptr;
    mSessionLayer.store(nullptr);
    cancelTimeout(&mPollTimer);
}

bool YarvSession::start()
{
    const bool started = startStatechart();
    if (started)
    {
        OMThread::start(false);
    }
    return started;
}

void YarvSession::logWarning(const char* format, ...)
{
    char message[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    mEventLog->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::WARNING, "YarvSession: %s", message);
}

void YarvSession::reportIfFailed(uint8_t status, int code)
{
    if (status != 0 && mEventLog != nullptr)
    {
        reportCommError(code);
    }
}

uint8_t YarvSession::exchange(YarvTransaction& transaction)
{
    int sends = 1;
    {
        Lock lock(OMThread::getGuard());
        if (isDisconnected() || layer() == nullptr)
        {
            return YarvTransaction::STATUS_LINK_DOWN;
        }
        sends = std::max(1, layer()->getRetryLimit());
        layer()->sendTransaction(&transaction);
    }
    // The whole exchange is one wait: its sends, each waited for up to the transaction's
    // time-out. It ends when the answer's last packet is in.
    transaction.waitDone(std::chrono::milliseconds(transaction.getTimeout()) * sends);
    const uint8_t status = transaction.getStatus();
    if (status == 0 && mState.load() == STATE_POLLING)
    {
        send(new evDeviceAccess);
    }
    return status;
}

uint8_t YarvSession::gic(uint8_t deviceAddress, uint8_t task, uint8_t key, uint16_t* words, uint16_t count,
                         uint16_t* reply, uint16_t replySize, int timeout, bool completeWithoutAnswer,
                         int simulatedCounterError)
{
    YarvTransaction transaction(mEventLog);
    uint8_t messageId = 0;
    {
        Lock lock(OMThread::getGuard());
        messageId = mGicCounter;
        mGicCounter = static_cast<uint8_t>((mGicCounter + 1) % 16);
    }
    int maxWords = mMaxGicLength;
    maxWords = maxWords < 1 ? 1 : (maxWords > 127 ? 127 : maxWords);
    transaction.initGic(0, messageId, destinationOf(deviceAddress), mOwnAddress, task, key, maxWords, reply,
                        replySize, words, count);
    transaction.setTimeout(timeout);
    transaction.setCompleteWithoutAnswer(completeWithoutAnswer);
    transaction.setSimulatedCounterError(simulatedCounterError);
    return exchange(transaction);
}

uint8_t YarvSession::nextBootCounter()
{
    Lock lock(OMThread::getGuard());
    const uint8_t counter = mBootCounter;
    mBootCounter = static_cast<uint8_t>((mBootCounter + 1) % 128);
    if (mBootCounter == 0)
    {
        mBootCounter = 1;
    }
    return counter;
}

uint8_t YarvSession::boot(uint8_t deviceAddress, uint8_t command, const uint8_t* bytes, uint16_t count,
                          uint16_t length, uint8_t* answer, uint16_t& answerLength, int timeout,
                          int* waitMilliseconds)
{
    uint8_t request[260] = {};
    const uint8_t destination = destinationOf(deviceAddress);
    request[0] = YarvTransaction::KIND_BOOT;
    request[1] = destination;
    request[2] = nextBootCounter();
    request[3] = command;
    if (count != 0 && bytes != nullptr)
    {
        std::memcpy(request + 4, bytes, count);
    }
    uint8_t received[BOOT_ANSWER_CAPACITY] = {};
    YarvTransaction transaction(mEventLog);
    transaction.initBoot(0, 0, destination, mOwnAddress, request, length, received, sizeof received);
    transaction.setTimeout(timeout);
    const uint8_t status = exchange(transaction);
    answerLength = transaction.getReceiveIndex();
    if (answer != nullptr)
    {
        std::memcpy(answer, received, answerLength);
    }
    if (waitMilliseconds != nullptr)
    {
        int seconds = 0;
        int nanoseconds = 0;
        transaction.getWaitTime(seconds, nanoseconds);
        *waitMilliseconds = seconds * 1000 + nanoseconds / 1000000;
    }
    return status;
}

uint8_t YarvSession::bootAnswer(uint8_t deviceAddress, uint8_t command, const uint8_t* bytes, uint16_t count,
                                uint16_t length, uint8_t* answer, uint16_t& answerLength,
                                uint16_t minAnswerLength)
{
    const uint8_t status =
        boot(deviceAddress, command, bytes, count, length, answer, answerLength, mBootTimeout);
    if (status == 0 && answerLength < minAnswerLength)
    {
        logWarning("Boot answer too short [%d;%d].", answerLength, minAnswerLength);
        return YarvTransaction::STATUS_PENDING;
    }
    return status;
}

// ---- GIC requests -------------------------------------------------------------

uint8_t YarvSession::read(uint16_t reference, uint16_t offset, uint16_t size, uint16_t* words,
                          uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    int simulated = 0;
    {
        Lock lock(OMThread::getGuard());
        if (mSimulatedPosition != 0 && mSimulatedCount != 0)
        {
            simulated = static_cast<int>(mSimulatedPosition);
            --mSimulatedCount;
        }
    }
    uint16_t request[2] = {offset, size};
    const uint8_t status = gic(deviceAddress, 28, static_cast<uint8_t>(reference), request, 2, words, size,
                               static_cast<int>(mTransactionTimeout), false, simulated);
    if (status != 0)
    {
        logWarning("Read error %d [%d %d %d] at address %d (device type %d)", status, reference, offset, size,
                   destinationOf(deviceAddress), mDeviceType);
        std::cout << "[YarvSession::read()] Read error  : " << int(status) << " reference : " << reference
                  << " offset : " << offset << " size : " << size << std::endl;
        std::cout << "[YarvSession::read()] mAddressDevice  : " << int(destinationOf(deviceAddress))
                  << " mDeviceType : " << mDeviceType << std::endl;
        reportIfFailed(status, ERROR_READ);
    }
    return status;
}

uint8_t YarvSession::sRead(uint16_t reference, uint16_t& word, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t status = gic(deviceAddress, 19, static_cast<uint8_t>(reference), nullptr, 0, &word, 1,
                               static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        logWarning("Single read error %d [%d] at address %d (device type %d)", status, reference,
                   destinationOf(deviceAddress), mDeviceType);
        std::cout << "[YarvSession::sRead()] Read error  : " << int(status) << " reference : " << reference
                  << " mAddressDevice : " << int(destinationOf(deviceAddress))
                  << " mDeviceType : " << mDeviceType << std::endl;
        reportIfFailed(status, ERROR_READ);
    }
    return status;
}

uint8_t YarvSession::sWrite(uint16_t reference, uint16_t word, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    uint16_t request[1] = {word};
    const uint8_t status = gic(deviceAddress, 20, static_cast<uint8_t>(reference), request, 1, nullptr, 0,
                               static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        // A secret's word stays out of the log.
        const std::string value = FrameTraceMask::isSecretReference(static_cast<uint8_t>(reference))
                                      ? std::string(FrameTraceMask::MASK)
                                      : std::to_string(word);
        logWarning("Single write error %d [%d %s] at address %d (device type %d)", status, reference,
                   value.c_str(), destinationOf(deviceAddress), mDeviceType);
        reportIfFailed(status, ERROR_WRITE);
    }
    return status;
}

uint8_t YarvSession::write(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* words,
                           uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    std::vector<uint16_t> request(static_cast<size_t>(count) + 2);
    request[0] = offset;
    request[1] = count;
    if (count != 0 && words != nullptr)
    {
        std::memcpy(request.data() + 2, words, static_cast<size_t>(count) * 2);
    }
    const uint8_t status =
        gic(deviceAddress, 27, static_cast<uint8_t>(reference), request.data(),
            static_cast<uint16_t>(count + 2), nullptr, 0, static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        logWarning("Write error %d [%d %d %d] at address %d (device type %d)", status, reference, offset,
                   count, destinationOf(deviceAddress), mDeviceType);
        reportIfFailed(status, ERROR_WRITE);
    }
    return status;
}

void YarvSession::broadcastWrite(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* words)
{
    const UnderWay underWay(*this);
    Lock lock(OMThread::getGuard());
    if (isDisconnected() || layer() == nullptr)
    {
        return;
    }
    std::vector<uint16_t> request(static_cast<size_t>(count) + 2);
    request[0] = offset;
    request[1] = count;
    if (count != 0 && words != nullptr)
    {
        std::memcpy(request.data() + 2, words, static_cast<size_t>(count) * 2);
    }
    layer()->broadcast(27, static_cast<uint8_t>(reference), request.data(), static_cast<uint16_t>(count + 2));
}

uint8_t YarvSession::updateChecksum(uint8_t group, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    uint16_t identity[2] = {mDeviceType, mDeviceId};
    if (deviceAddress != 0)
    {
        gic(deviceAddress, 3, 4, nullptr, 0, identity, 2, static_cast<int>(mTransactionTimeout));
    }
    const uint8_t status = gic(deviceAddress, 32, group, identity, 2, nullptr, 0, DEFAULT_TIMEOUT);
    if (status != 0)
    {
        logWarning("Checksum update error %d [%d] at address %d (device type %d)", status, group,
                   mDeviceAddress, mDeviceType);
        reportIfFailed(status, ERROR_CHECKSUM);
    }
    return status;
}

uint8_t YarvSession::setResetTimer(uint32_t value)
{
    const UnderWay underWay(*this);
    uint16_t request[1] = {static_cast<uint16_t>(value)};
    const uint8_t status = gic(0, 5, 2, request, 1, nullptr, 0, DEFAULT_TIMEOUT);
    if (status != 0)
    {
        logWarning("Set reset timer error %d [%d] at address %d (device type %d)", status, value,
                   mDeviceAddress, mDeviceType);
        reportIfFailed(status, ERROR_RESET_TIMER);
    }
    return status;
}

uint8_t YarvSession::setLinkTimeout(uint32_t value)
{
    const UnderWay underWay(*this);
    uint16_t request[1] = {static_cast<uint16_t>(value * 10)};
    const uint8_t status = gic(0, 4, 2, request, 1, nullptr, 0, DEFAULT_TIMEOUT);
    if (status != 0)
    {
        logWarning("Set link timeout error %d [%d].", status, request[0]);
        reportIfFailed(status, ERROR_LINK_TIMEOUT);
    }
    return status;
}

uint8_t YarvSession::readMaxGicLength(uint16_t& length)
{
    const UnderWay underWay(*this);
    const uint8_t status = gic(0, 25, 0, nullptr, 0, &length, 1, static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        reportIfFailed(status, ERROR_READ);
        logWarning("Get max gic length error %d [%d].", status, length);
    }
    return status;
}

uint8_t YarvSession::setMaxGicLength(uint16_t length)
{
    const UnderWay underWay(*this);
    uint16_t maximum = 0;
    uint8_t status = gic(0, 25, 0, nullptr, 0, &maximum, 1, static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        reportIfFailed(status, ERROR_WRITE);
        return status;
    }
    const bool supported = length == 4 || length == 8 || length == 16 || length == 32 || length == 64 ||
                           length == 128 || length == 254;
    if (!supported || length > maximum)
    {
        logWarning("Set max gic length error. Unsupported length [%d].", length);
        return 0;
    }
    uint16_t request[1] = {length};
    status = gic(0, 25, 2, request, 1, nullptr, 0, static_cast<int>(mTransactionTimeout));
    if (status == 0)
    {
        mMaxGicLength = static_cast<uint16_t>(length / 2);
    }
    else
    {
        reportIfFailed(status, ERROR_WRITE);
        logWarning("Set max gic length error %d [%d].", status, length);
    }
    return status;
}

uint8_t YarvSession::setWorkMode(uint32_t mode)
{
    const UnderWay underWay(*this);
    static const uint16_t codes[] = {0, 1, 3, 41, 12, 30, 40, 127};
    Lock lock(OMThread::getGuard());
    if (isDisconnected())
    {
        return YarvTransaction::STATUS_LINK_DOWN;
    }
    if (mode > 7)
    {
        logWarning("Unsupported work mode [%d].", mode);
        return 1;
    }
    uint16_t word = 0;
    uint8_t status = sRead(WORK_MODE_REFERENCE, word, 0);
    if (status != 0)
    {
        return status;
    }
    const uint16_t code = codes[mode];
    if ((word & 0x7F) == code)
    {
        return 0;
    }
    if (layer() != nullptr)
    {
        layer()->postDisconnectParentSessions(mDeviceAddress, 1);
    }
    status = sWrite(WORK_MODE_REFERENCE, static_cast<uint16_t>((word & 0xFF80) | code), 0);
    if (status == 0)
    {
        mWorkMode = mode;
    }
    return status;
}

void YarvSession::identify(uint8_t& status)
{
    uint16_t identity[2] = {0, 0};
    status = gic(0, 3, 4, nullptr, 0, identity, 2, static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        return;
    }
    mDeviceType = identity[0];
    mDeviceId = identity[1];
    uint16_t length = 0;
    const uint8_t lengthStatus = gic(0, 25, 0, nullptr, 0, &length, 1, static_cast<int>(mTransactionTimeout));
    if (lengthStatus == 0)
    {
        mMaxGicLength = static_cast<uint16_t>(length / 2);
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR, "GIC lenght read error [type: %d, id: %d].", mDeviceType,
                       mDeviceId);
    }
    uint16_t word = 0;
    status = gic(0, 2, 0, nullptr, 0, &word, 1, static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        return;
    }
    mAlpVersion = word;
    status = gic(0, 1, 0, nullptr, 0, &word, 1, static_cast<int>(mTransactionTimeout));
    if (status != 0)
    {
        return;
    }
    mDlpVersion = word;
    if ((mDlpVersion & 0x20) != 0)
    {
        status = gic(0, 41, 0, nullptr, 0, &word, 1, static_cast<int>(mTransactionTimeout));
        if (status != 0)
        {
            return;
        }
        mDeviceType = word;
        status = gic(0, 40, 0, nullptr, 0, &word, 1, static_cast<int>(mTransactionTimeout));
        if (status != 0)
        {
            return;
        }
        mAlpVersion = word;
    }
    status = gic(0, 0, 0, nullptr, 0, &word, 1, static_cast<int>(mTransactionTimeout));
    if (status == 0)
    {
        mLlpVersion = word;
    }
}

uint8_t YarvSession::tryConnect()
{
    const UnderWay underWay(*this);
    uint8_t status = 0;
    if ((mDeviceAddress & 0x80) == 0)
    {
        identify(status);
        return status;
    }
    const uint8_t assigned = mDeviceAddress;
    mDeviceAddress = 255;
    uint16_t identity[2] = {0, 0};
    status = gic(0, 3, 5, nullptr, 0, identity, 2, static_cast<int>(mTransactionTimeout));
    if (status == 0)
    {
        status = gic(0, 17, assigned, identity, 2, nullptr, 0, static_cast<int>(mTransactionTimeout));
    }
    mDeviceAddress = assigned;
    if (status == 0)
    {
        identify(status);
    }
    return status;
}

void YarvSession::setRescueIdentity(uint16_t deviceType)
{
    mDeviceType = deviceType;
    if (deviceType == 0x8006)
    {
        mDeviceId = 3692;
        mAlpVersion = 512;
        mDlpVersion = 8992;
        mLlpVersion = 2822;
    }
    else
    {
        mDeviceId = 22136;
        mAlpVersion = 2;
        mDlpVersion = 1540;
        mLlpVersion = 8067;
    }
    mMaxGicLength = 64;
}

uint16_t YarvSession::getChannel()
{
    if (isDisconnected() || layer() == nullptr)
    {
        return 0;
    }
    return layer()->getChannel();
}

void YarvSession::disconnectLink()
{
    Lock lock(OMThread::getGuard());
    PX2ASSERT_NOLOG(layer() != nullptr);
    layer()->resetLink();
}

int32_t YarvSession::getNbRetries()
{
    return layer() != nullptr ? layer()->getRetryLimit() : -1;
}

void YarvSession::setNbRetries(int count)
{
    if (layer() != nullptr)
    {
        layer()->setRetryLimit(count);
    }
}

void YarvSession::getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third)
{
    timeout = mTransactionTimeout;
    second = 0;
    third = 0;
}

void YarvSession::simulateCounterError(uint32_t position, uint32_t count)
{
    Lock lock(OMThread::getGuard());
    mSimulatedPosition = position;
    mSimulatedCount = count;
}

void YarvSession::setBootOptions(uint8_t options, int crcMode)
{
    PX2ASSERT_NOLOG(layer() != nullptr);
    mBootOptionsFlag = options;
    layer()->setBootCheck(options, crcMode);
}

// ---- boot-loader commands -------------------------------------------------------

uint8_t YarvSession::getSync(uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    {
        Lock lock(OMThread::getGuard());
        mBootCounter = 0;
    }
    const uint8_t bytes[2] = {0x20, 0x00};
    uint16_t length = 0;
    const uint8_t status = boot(deviceAddress, 0x03, bytes, 2, 6, nullptr, length, mBootTimeout);
    if (status != 0)
    {
        logWarning("getSync error status %d ", status);
    }
    return status;
}

uint8_t YarvSession::setCommSpeed(uint8_t deviceAddress, uint8_t speed)
{
    const UnderWay underWay(*this);
    const uint8_t bytes[2] = {speed, 0x00};
    uint16_t length = 0;
    const uint8_t status = boot(deviceAddress, 0x03, bytes, 2, 6, nullptr, length, mBootTimeout);
    if (status != 0)
    {
        logWarning("setCommSpeed error status %d", status);
    }
    return status;
}

uint8_t YarvSession::selectBank(uint32_t address, uint8_t bank, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t bytes[4] = {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
                              static_cast<uint8_t>(address >> 16), static_cast<uint8_t>(address >> 24)};
    uint16_t length = 0;
    const uint8_t status =
        boot(deviceAddress, static_cast<uint8_t>(0x10 | bank), bytes, 4, 8, nullptr, length, mBootTimeout);
    if (status != 0)
    {
        logWarning("Select Bank error %d.", status);
    }
    return status;
}

namespace
{
// The next chunk of a bank transfer: the low byte of the size rounded down to 16
// while more than 16 bytes remain, then what remains. Sizes above 255 bytes move in
// chunks of 240.
uint16_t bankChunk(uint16_t size, uint16_t remaining)
{
    if (remaining <= 16)
    {
        return remaining;
    }
    if (size <= 255)
    {
        return static_cast<uint16_t>(size & 0xF0);
    }
    return static_cast<uint16_t>((remaining < 240 ? remaining : 240) & 0xF0);
}
} // namespace

uint8_t YarvSession::readBank(uint16_t size, uint8_t* bytes, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    uint16_t done = 0;
    uint8_t answer[BOOT_ANSWER_CAPACITY];
    while (done < size)
    {
        const uint16_t chunk = bankChunk(size, static_cast<uint16_t>(size - done));
        const uint8_t command =
            chunk >= 16 ? static_cast<uint8_t>(0x40 | (chunk / 16)) : static_cast<uint8_t>(0x20 | chunk);
        uint16_t length = 0;
        uint8_t status = bootAnswer(deviceAddress, command, nullptr, 0, 4, answer, length, 4 + chunk);
        if (status != 0)
        {
            mEventLog->log(EventLogSeverity::WARNING, "Read bank error %d.", status);
            return status;
        }
        std::memcpy(bytes + done, answer + 4, chunk);
        done = static_cast<uint16_t>(done + chunk);
    }
    return 0;
}

uint8_t YarvSession::writeBank(uint16_t size, const uint8_t* bytes, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    uint16_t done = 0;
    while (done < size)
    {
        const uint16_t chunk = bankChunk(size, static_cast<uint16_t>(size - done));
        const uint8_t command =
            chunk >= 16 ? static_cast<uint8_t>(0x50 | (chunk / 16)) : static_cast<uint8_t>(0x30 | chunk);
        uint16_t length = 0;
        const uint8_t status = boot(deviceAddress, command, bytes + done, chunk,
                                    static_cast<uint16_t>(chunk + 4), nullptr, length, mBootWriteTimeout);
        if (status != 0)
        {
            mEventLog->log(EventLogSeverity::WARNING, "Write bank error %d at address %d (device type %d)",
                           status, mDeviceAddress, mDeviceType);
            return status;
        }
        done = static_cast<uint16_t>(done + chunk);
    }
    return 0;
}

uint8_t YarvSession::busyRoad(uint8_t deviceAddress, uint8_t command, bool package)
{
    uint16_t length = 0;
    int wait = 0;
    uint8_t status = boot(deviceAddress, command, nullptr, 0, 4, nullptr, length, mBootTimeout, &wait);
    if (status != YarvTransaction::STATUS_BOOT_BUSY)
    {
        return status;
    }
    if (package && mCallback != nullptr)
    {
        mCallback->loadBusyCallback();
    }
    BaseClassesPkg::sleep(wait / 1000, (wait % 1000) * 1000000);
    if (package && deviceAddress == 130)
    {
        return 0;
    }
    return boot(deviceAddress, command, nullptr, 0, 4, nullptr, length, mBootTimeout);
}

uint8_t YarvSession::processPackage(uint8_t package, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t status = busyRoad(deviceAddress, static_cast<uint8_t>(0x60 | package), true);
    if (status != 0)
    {
        logWarning("Process package error status %d ", status);
    }
    return status;
}

uint8_t YarvSession::eraseApplication(uint8_t area, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    uint8_t status = 0;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        std::cout << "Retry erase =" << attempt << std::endl;
        status = busyRoad(deviceAddress, static_cast<uint8_t>(0xA0 | area), false);
        if (status == 0 || status == YarvTransaction::STATUS_LINK_DOWN)
        {
            break;
        }
    }
    if (status != 0)
    {
        logWarning("eraseApplication error status %d ", status);
    }
    return status;
}

uint8_t YarvSession::getBankInfo(uint8_t* info, uint8_t bank, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    uint8_t answer[BOOT_ANSWER_CAPACITY];
    uint16_t length = 0;
    uint8_t status =
        bootAnswer(deviceAddress, static_cast<uint8_t>(0xB0 | bank), nullptr, 0, 4, answer, length, 2);
    if (status != 0)
    {
        logWarning("getBankInfo error %d.", status);
        return status;
    }
    if (info != nullptr)
    {
        std::memcpy(info, answer, 2);
    }
    return 0;
}

uint8_t YarvSession::getCommInfo(uint8_t* bytes, uint8_t kind, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t filler[4] = {};
    uint8_t answer[BOOT_ANSWER_CAPACITY];
    uint16_t length = 0;
    uint8_t status =
        bootAnswer(deviceAddress, static_cast<uint8_t>(0xC0 | kind), filler, 4, 8, answer, length, 10);
    if (status != 0)
    {
        logWarning("getCommInfo error status %d", status);
        return status;
    }
    if (bytes != nullptr)
    {
        std::memcpy(bytes, answer + 2, 8);
    }
    return 0;
}

uint8_t YarvSession::getTaskInfo(uint8_t* info, uint8_t task, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t filler[12] = {};
    uint8_t answer[BOOT_ANSWER_CAPACITY];
    uint16_t length = 0;
    uint8_t status =
        bootAnswer(deviceAddress, static_cast<uint8_t>(0xE0 | task), filler, 12, 16, answer, length, 4);
    if (status != 0)
    {
        logWarning("GetTaskInfo error status %d for task info %d", status, task);
        return status;
    }
    if (info != nullptr)
    {
        std::memcpy(info, answer, 4);
    }
    return 0;
}

uint8_t YarvSession::getModelType(uint16_t& model, uint16_t& variant, uint8_t deviceAddress, uint8_t task)
{
    const UnderWay underWay(*this);
    model = 0;
    variant = 0;
    uint8_t answer[BOOT_ANSWER_CAPACITY];
    uint16_t length = 0;
    uint8_t status =
        boot(deviceAddress, static_cast<uint8_t>(0xE0 | task), nullptr, 0, 4, answer, length, mBootTimeout);
    if (status != 0)
    {
        logWarning("GetTaskInfo error status %d for task info %d", status, task);
        return status;
    }
    if (length <= 8)
    {
        mEventLog->log(EventLogSeverity::WARNING, "Boot task info receive length fault");
        return 1;
    }
    const uint32_t address = static_cast<uint32_t>(answer[5]) | (static_cast<uint32_t>(answer[6]) << 8) |
                             (static_cast<uint32_t>(answer[7]) << 16) |
                             (static_cast<uint32_t>(answer[8]) << 24);
    // The record is read from the board that told where it lies.
    status = selectBank(address, answer[4], deviceAddress);
    if (status != 0)
    {
        return status;
    }
    status = bootAnswer(deviceAddress, 0x24, nullptr, 0, 4, answer, length, 8);
    if (status != 0)
    {
        logWarning("Boot read error %d.", status);
        return status;
    }
    mEventLog->log(EventLogSeverity::WARNING, "model type: %d %d %d %d", answer[4], answer[5], answer[6],
                   answer[7]);
    model = static_cast<uint16_t>(answer[4] | (answer[5] << 8));
    variant = static_cast<uint16_t>(answer[6] | (answer[7] << 8));
    return 0;
}

uint8_t YarvSession::taskCommand(uint8_t command, uint8_t deviceAddress, uint8_t& echo)
{
    uint8_t answer[BOOT_ANSWER_CAPACITY] = {};
    uint16_t length = 0;
    const uint8_t status = boot(deviceAddress, command, nullptr, 0, 4, answer, length, mBootTimeout);
    echo = length > 3 ? answer[3] : 0;
    return status;
}

uint8_t YarvSession::taskStart(uint8_t task, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t command = static_cast<uint8_t>(0xF0 | task);
    uint8_t echo = 0;
    const uint8_t status = taskCommand(command, deviceAddress, echo);
    if (status != 0 || echo != command)
    {
        mEventLog->log(EventLogSeverity::WARNING, "Task start status = %d and reply = %d.", status, echo);
        return status != 0 ? status : 125;
    }
    if (task == 0)
    {
        returnToApplication();
    }
    return 0;
}

uint8_t YarvSession::completeLoad(uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    mEventLog->log(EventLogSeverity::WARNING, "YarvSession - Complete load for channel %d.", getChannel());
    const uint8_t command = 0xF0;
    uint8_t echo = 0;
    const uint8_t status = taskCommand(command, deviceAddress, echo);
    if (status != 0 || echo != command)
    {
        mEventLog->log(EventLogSeverity::WARNING, "Task start status = %d and reply = %d.", status, echo);
    }
    else if (switchesLinkToBoot(deviceAddress))
    {
        returnToApplication();
    }
    return status;
}

bool YarvSession::taskCheck(uint8_t task, uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    const uint8_t command = static_cast<uint8_t>(0xFC | task);
    uint8_t echo = 0;
    const uint8_t status = taskCommand(command, deviceAddress, echo);
    if (status == 0 && echo == command)
    {
        return true;
    }
    mEventLog->log(EventLogSeverity::WARNING, "Task check status = %d and reply = %d.", status, echo);
    return false;
}

void YarvSession::forgetSubscriptions()
{
    Lock lock(OMThread::getGuard());
    for (auto& entry : mSubscriptions)
    {
        entry = nullptr;
    }
}

void YarvSession::switchToBoot(uint8_t deviceAddress)
{
    if (!switchesLinkToBoot(deviceAddress))
    {
        return;
    }
    forgetSubscriptions();
    PX2ASSERT_NOLOG(layer() != nullptr);
    layer()->toBoot();
}

uint8_t YarvSession::syncAttempts(const char* text)
{
    uint8_t status = 0;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        std::cout << text << attempt << std::endl;
        status = getSync(0);
        if (status == 0 || status == YarvTransaction::STATUS_LINK_DOWN)
        {
            break;
        }
        BaseClassesPkg::sleep(0, 1000000);
    }
    return status;
}

uint8_t YarvSession::prepareLoadImage(uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    mEventLog->log(EventLogSeverity::WARNING, "YarvSession - Prepare load for channel %d", getChannel());
    if (deviceAddress != 129)
    {
        setWorkMode(0);
    }
    // The device restarts into its boot loader instead of answering.
    uint8_t status = gic(deviceAddress, 8, 0, nullptr, 0, nullptr, 0, bootRestartWaitMs(), true);
    switchToBoot(deviceAddress);
    if (mBootOptionsFlag != 0)
    {
        status = syncAttempts(" retry prepareLoadImage = ");
    }
    if (status != 0)
    {
        logWarning("No connection with boot [status %d].", status);
    }
    return status;
}

uint8_t YarvSession::prepareLoadInBoot(uint8_t deviceAddress)
{
    const UnderWay underWay(*this);
    mEventLog->log(EventLogSeverity::WARNING, "YarvSession - Prepare load for channel %d", getChannel());
    switchToBoot(deviceAddress);
    const uint8_t status = syncAttempts(" retry in boot = ");
    if (status != 0)
    {
        logWarning("No connection with boot [status %d].", status);
    }
    return status;
}

void YarvSession::returnToApplication()
{
    const UnderWay underWay(*this);
    PX2ASSERT_NOLOG(layer() != nullptr);
    layer()->returnToApp();
}

void YarvSession::selectBootProtocol(uint16_t options)
{
    if ((options & 0x20) != 0)
    {
        mBootProtocol = 32;
        std::cout << "protocol 1.3 selected" << std::endl;
    }
    else if ((options & 0x08) != 0)
    {
        mBootProtocol = 8;
        std::cout << "protocol 1.2 selected" << std::endl;
    }
    else if ((options & 0x04) != 0)
    {
        mBootProtocol = 4;
        std::cout << "protocol 1.1 selected" << std::endl;
    }
    else
    {
        mBootProtocol = 8;
        std::cout << "default protocol 1.2 selected" << std::endl;
    }
}

void YarvSession::resyncAndStart()
{
    const UnderWay underWay(*this);
    {
        Lock lock(OMThread::getGuard());
        mBootCounter = 0;
    }
    uint16_t length = 0;
    boot(0, 0x03, nullptr, 0, 4, nullptr, length, static_cast<int>(mTransactionTimeout));
    boot(0, 0xF0, nullptr, 0, 4, nullptr, length, 1100);
}

// ---- subscriptions ------------------------------------------------------------

YarvStackSpecificationPkg::IYarvSubscriptionCallback* YarvSession::getSubscription(uint8_t reference) const
{
    return reference < REFERENCES ? mSubscriptions[reference] : nullptr;
}

uint8_t YarvSession::subscribe(IYarvSubscriptionCallback* callback, uint16_t period, uint8_t reference,
                               uint16_t offset, uint16_t size)
{
    const UnderWay underWay(*this);
    Lock lock(OMThread::getGuard());
    if (reference == STATUS_REFERENCE)
    {
        logWarning(
            "Subscriptio(LogLevel)n to status reference should be done by subscribeToStatusReference()");
        return 1;
    }
    if (reference >= REFERENCES || size > MAX_SUBSCRIPTION_WORDS)
    {
        logWarning("Subscription refused [%d %d].", reference, size);
        return 1;
    }
    uint16_t request[3] = {offset, size, period};
    const uint8_t status = gic(0, 34, reference, request, 3, nullptr, 0, DEFAULT_TIMEOUT);
    if (status == 0)
    {
        mSubscriptions[reference] = callback;
    }
    else
    {
        logWarning("Subscription error %d [%d %d %d].", status, reference, offset, size);
    }
    return status;
}

uint8_t YarvSession::unsubscribe(uint8_t reference)
{
    const UnderWay underWay(*this);
    Lock lock(OMThread::getGuard());
    const uint8_t status = gic(0, 36, reference, nullptr, 0, nullptr, 0, DEFAULT_TIMEOUT);
    if (reference < REFERENCES)
    {
        mSubscriptions[reference] = nullptr;
    }
    if (status != 0)
    {
        logWarning("Subscription stop error %d for reference %d.", status, reference);
        reportIfFailed(status, ERROR_UNSUBSCRIBE);
    }
    return status;
}

uint8_t YarvSession::subscribeToStatusReference()
{
    Lock lock(OMThread::getGuard());
    return 1;
}

void YarvSession::dispatchSubscription(YarvSubscriptionData* data)
{
    Lock lock(OMThread::getGuard());
    if (data->getReference() == STATUS_REFERENCE)
    {
        notifyStatus(data->getFirstDataWord());
        data->release();
        return;
    }
    send(new evSubscriptionOther(data));
}

void YarvSession::deliverSubscription(YarvSubscriptionData* data)
{
    const uint8_t reference = data->getReference();
    IYarvSubscriptionCallback* callback = getSubscription(reference);
    if (callback != nullptr)
    {
        // The count the device announced never reaches past the words received.
        const uint16_t received =
            data->getWordCount() > 2 ? static_cast<uint16_t>(data->getWordCount() - 2) : 0;
        const uint16_t count = data->getDataWordCount() < received ? data->getDataWordCount() : received;
        callback->subscriptionCallback(this, reference, data->getData(), count);
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR, "Reference not found [reference: %d].", reference);
    }
    data->release();
}

// ---- notifications --------------------------------------------------------------

void YarvSession::closeSession()
{
    send(new evCloseSession);
}

void YarvSession::clearARQ()
{
    if (layer() != nullptr)
    {
        layer()->arqCleared(this);
    }
}

void YarvSession::pollDevice()
{
    send(new evPollDevice);
}

void YarvSession::setPriority(int priority)
{
    send(new evSetPriority(priority));
}

void YarvSession::startDevicePoll()
{
    send(new evStartDevicePoll);
}

void YarvSession::terminate()
{
    if (isTerminated())
    {
        OMReactive::terminate();
        return;
    }
    send(new evTerminate);
}

void YarvSession::reportCommError(int code)
{
    if (mCallback != nullptr)
    {
        mCallback->commErrorCallback(code);
    }
}

void YarvSession::notifyStatus(uint16_t status)
{
    send(new evStatus(this, status));
}

void YarvSession::notifyARQSet(uint16_t status)
{
    send(new evNotifyARQSet(status));
}

void YarvSession::notifyDeviceDisconnected()
{
    send(new evDeviceDisconnected);
}

void YarvSession::notifyConnectFailed()
{
    send(new evDeviceConnectFailed);
}

void YarvSession::notifyCommError(int code)
{
    send(new evCommError(code));
}

void YarvSession::setBDisconnecting(uint8_t flag)
{
    if (mCallback != nullptr)
    {
        mCallback->setBDisconnectingCallback(flag);
    }
}

// ---- statechart ---------------------------------------------------------------

void YarvSession::handleStatus(uint16_t status)
{
    if (layer() != nullptr)
    {
        const bool arq = (status & SessionLayer::ARQ_BIT) != 0;
        if (arq && layer()->getArqFlag() == 0)
        {
            layer()->setArqFlag(1);
            layer()->arqReceived(this);
        }
        else if (!arq && layer()->getArqFlag() != 0)
        {
            layer()->setArqFlag(0);
            layer()->arqCleared(this);
        }
    }
    if (mFirstStatus)
    {
        mFirstStatus = false;
        for (int check = 0; check < 10 && mCallback == nullptr; ++check)
        {
            BaseClassesPkg::sleep(0, 500000000);
        }
    }
    if (mCallback != nullptr)
    {
        mCallback->statusCallback(this, status);
    }
}

void YarvSession::startPollTimer()
{
    cancelTimeout(&mPollTimer);
    mPollTimer = scheduleTimeout(static_cast<long>(mDevicePollPeriod), nullptr);
}

bool YarvSession::pollOnce()
{
    uint16_t word = 0;
    return sRead(STATUS_REFERENCE, word, 0) == 0;
}

void YarvSession::enterDisconnected()
{
    cancelTimeout(&mPollTimer);
    mState = STATE_DISCONNECTED;
    if (layer() != nullptr)
    {
        layer()->postDisconnectSessions(mDeviceAddress);
    }
    mEventLog->log(EventLogSeverity::INFO, "YarvSession is in Disconnected state.");
}

void YarvSession::handleDeviceDisconnected()
{
    mEventLog->log(EventLogSeverity::INFO, "Device disconnected [type:%d, id:%d]", mDeviceType, mDeviceId);
    mState = STATE_TERMINATE;
    if (mCallback == nullptr)
    {
        terminate();
        return;
    }
    handleStatus(0);
    mCallback->disconnectCallback(this);
}

bool YarvSession::timeoutDeleted(IOxfTimeout* timeout)
{
    if (timeout != nullptr && timeout == mPollTimer)
    {
        mPollTimer = nullptr;
        return true;
    }
    return false;
}

void YarvSession::enterDefaultState()
{
    mState = STATE_POLL_IDLE;
}

int YarvSession::dispatchToStatechart()
{
    if (isTerminated())
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    const int state = mState.load();
    const bool isTimer = id == OMEvent::TIMEOUT_EVENT_ID && mPollTimer != nullptr && event == mPollTimer;
    if (isTimer)
    {
        mPollTimer = nullptr;
    }
    if (id == OMEvent::TIMEOUT_EVENT_ID && !isTimer)
    {
        return 0;
    }
    if (state == STATE_POLL_IDLE || state == STATE_POLLING)
    {
        switch (id)
        {
        case evCommError_id:
            reportCommError(static_cast<evCommError*>(event)->code);
            return 1;
        case evNotifyARQSet_id:
            if (mCallback != nullptr)
            {
                mCallback->arqCallback(this, static_cast<evNotifyARQSet*>(event)->status);
            }
            else
            {
                clearARQ();
            }
            return 1;
        case evStatus_id:
            handleStatus(static_cast<evStatus*>(event)->status);
            return 1;
        case evSubscriptionOther_id:
            deliverSubscription(static_cast<evSubscriptionOther*>(event)->take());
            return 1;
        case evSetPriority_id:
            return 1;
        case evCloseSession_id:
            enterDisconnected();
            return 1;
        case evDeviceConnectFailed_id:
            cancelTimeout(&mPollTimer);
            setTerminated();
            return 1;
        case evStartDevicePoll_id:
            if (state == STATE_POLL_IDLE)
            {
                mState = STATE_POLLING;
                startPollTimer();
            }
            return 1;
        case evDeviceAccess_id:
            if (state == STATE_POLLING)
            {
                startPollTimer();
            }
            return 1;
        case evPollDevice_id:
            if (state == STATE_POLLING && !pollOnce())
            {
                enterDisconnected();
            }
            return 1;
        case OMEvent::TIMEOUT_EVENT_ID:
            if (state == STATE_POLLING)
            {
                if (pollOnce())
                {
                    startPollTimer();
                }
                else
                {
                    mEventLog->log(EventLogSeverity::INFO, "Dynamic device poll, no reply [type:%d, id:%d]",
                                   mDeviceType, mDeviceId);
                    enterDisconnected();
                }
            }
            return 1;
        case evTerminate_id:
            // Only a session that is gone should be ended; one asked early ends at once.
            mEventLog->log(EventLogSeverity::ERROR, "YarvSession (@%d) is in Terminate state.",
                           static_cast<int>(reinterpret_cast<uintptr_t>(this) & 0xFFFF));
            cancelTimeout(&mPollTimer);
            setTerminated();
            return 1;
        default:
            return 0;
        }
    }
    switch (id)
    {
    case evCommError_id:
    case evSetPriority_id:
    case evCloseSession_id:
    case evStatus_id:
        return 1;
    case evSubscriptionOther_id:
    {
        YarvSubscriptionData* data = static_cast<evSubscriptionOther*>(event)->take();
        if (data != nullptr)
        {
            data->release();
        }
        return 1;
    }
    case evNotifyARQSet_id:
        if (state == STATE_DISCONNECTED)
        {
            clearARQ();
        }
        return 1;
    case evDeviceDisconnected_id:
        if (state == STATE_DISCONNECTED)
        {
            handleDeviceDisconnected();
        }
        return 1;
    case evTerminate_id:
        mEventLog->log(EventLogSeverity::ERROR, "YarvSession (@%d) is in Terminate state.",
                       static_cast<int>(reinterpret_cast<uintptr_t>(this) & 0xFFFF));
        setTerminated();
        return 1;
    default:
        return 0;
    }
}

} // namespace YarvStackImplementationPkg
