#pragma once

#include "OMProtected.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class IEventLog;

namespace YarvStackImplementationPkg
{

class YarvLlpPacket;
class YarvPacketPool;

// One exchange with a device: a GIC request and its answer packets, or one boot
// command and the boot loader's answer. The requester owns it and waits until it is done.
class YarvTransaction
{
public:
    static constexpr uint8_t KIND_GIC = 0x33;
    static constexpr uint8_t KIND_BOOT = 0x2D;

    enum Status : uint8_t
    {
        STATUS_OK = 0,
        STATUS_BOOT_BUSY = 1,
        STATUS_BOOT_ERROR = 124,
        STATUS_PENDING = 125,
        STATUS_NO_ANSWER = 126,
        STATUS_LINK_DOWN = 127,
    };

    enum Flags : uint8_t
    {
        FLAG_DESTINATION = 0x01,
        FLAG_SOURCE = 0x02,
        FLAG_COUNTER = 0x04,
        FLAG_MESSAGE_ID = 0x08,
        FLAG_OVERFLOW = 0x10,
    };

    explicit YarvTransaction(IEventLog* eventLog);
    virtual OMProtected& getGuard() { return mGuard; }
    virtual ~YarvTransaction() = default;
    YarvTransaction(const YarvTransaction&) = delete;
    YarvTransaction& operator=(const YarvTransaction&) = delete;

    void initGic(int flag, uint8_t messageId, uint8_t destination, uint8_t source, uint8_t task, uint8_t key,
                 int maxWords, uint16_t* receiveBuffer, uint16_t receiveSize, uint16_t* transmitBuffer,
                 uint16_t transmitSize);
    // The receive buffer takes the whole boot answer; its capacity bounds the copy.
    void initBoot(int flag, uint8_t messageId, uint8_t destination, uint8_t source,
                  const uint8_t* transmitBuffer, uint16_t transmitSizeBytes, uint8_t* receiveBuffer,
                  uint16_t receiveCapacityBytes);

    void setTimeout(int milliseconds) { mTimeout = milliseconds; }
    void setCompleteWithoutAnswer(bool flag) { mCompleteWithoutAnswer = flag; }
    void setSimulatedCounterError(int counter) { mSimulatedCounterError = counter; }

    bool isDone();
    // Returns as soon as the transaction is done. A thread whose waits are observed tells
    // its observer about every millisecond meanwhile; `longest` is how long the wait may
    // last as far as the caller knows.
    void waitDone(std::chrono::milliseconds longest);
    uint8_t getStatus();
    void getWaitTime(int& seconds, int& nanoseconds);
    uint8_t getKind() const { return mKind; }
    uint8_t getDestination() const { return mDestination; }
    uint8_t getKey() const { return mKey; }
    uint8_t getTask() const { return mTask; }
    uint8_t getMessageId() const { return mMessageId; }
    // The command byte of a boot request (its byte 3), 0 when there is none.
    uint8_t getBootCommand() const;
    uint16_t getReceiveIndex();
    uint16_t getReceiveSize();
    int getTimeout() const { return mTimeout; }
    bool isCompleteWithoutAnswer() const { return mCompleteWithoutAnswer; }
    bool isAnswerStarted();
    // A GIC answer packet that is not this request's: under a message id it was never
    // sent with (a late answer to the request before), or a first packet under another
    // id once its answer has started (the late answer to another send of it).
    bool isStaleAnswer(uint8_t messageId, uint8_t counter);

    virtual YarvLlpPacket* buildNextPacket(YarvPacketPool* pool);
    YarvLlpPacket* buildBootPacket(YarvPacketPool* pool);
    bool hasMoreBootPackets();
    uint8_t pushPacket(YarvLlpPacket* packet);
    uint8_t checkAnswerHeader(YarvLlpPacket* packet);
    void storeBootAnswer(YarvLlpPacket* packet);
    void setWaitTime(int milliseconds);
    void resendWithOffset(uint16_t offset);
    void reset();
    void setStatus(uint8_t status);
    void complete();

private:
    OMProtected mGuard;
    IEventLog* mEventLog;
    uint8_t mKind = 0;
    uint8_t mDestination = 0;
    uint8_t mSource = 0;
    uint8_t mMessageId = 0;
    uint8_t mFirstMessageId = 0; // the id of the first send; each resend takes the one before
    uint8_t mCounter = 0;
    uint8_t mTask = 0;
    uint8_t mKey = 0;
    int mMaxWords = 0;
    uint16_t* mpTransmitBuffer = nullptr;
    const uint8_t* mpBootTransmit = nullptr;
    uint16_t mTransmitSize = 0;
    uint16_t mTransmitIndex = 0;
    // The first packet of the request (task and key) is built; a later one follows.
    bool mFirstPacketBuilt = false;
    uint16_t* mpReceiveBuffer = nullptr;
    uint8_t* mpBootReceive = nullptr;
    uint16_t mReceiveCapacityBytes = 0;
    uint16_t mReceiveSize = 0;
    uint16_t mReceiveIndex = 0;
    uint8_t mExpectedCounter = 1;
    uint8_t mExpectedMessageId = 0xFF;
    bool mAnswerStarted = false;
    bool mCounterError = false;
    uint8_t mStatus = 0;
    std::atomic<bool> mDone{false};
    // Done is set and told under this mutex, and read under it: whoever saw it done may
    // destroy the transaction at once.
    std::mutex mDoneMutex;
    std::condition_variable mDoneSignal;
    int mTimeout = 2500;
    bool mCompleteWithoutAnswer = false;
    int mSimulatedCounterError = 0;
    int mWaitSeconds = 0;
    int mWaitNanoseconds = 0;
};

} // namespace YarvStackImplementationPkg
