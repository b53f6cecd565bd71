#pragma once

#include "IYarvSession.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class IEventLog;

namespace YarvStackImplementationPkg
{

class SessionLayer;
class YarvSubscriptionData;
class YarvTransaction;

// The PC side of one device on a serial link: its requests, boot-loader commands,
// subscriptions, status words and poll, on a thread of its own.
class YarvSession : public OMThread, public OMReactive, public YarvStackSpecificationPkg::IYarvSession
{
public:
    using IYarvSession = YarvStackSpecificationPkg::IYarvSession;
    using IYarvSessionCallback = YarvStackSpecificationPkg::IYarvSessionCallback;
    using IYarvSubscriptionCallback = YarvStackSpecificationPkg::IYarvSubscriptionCallback;

    // Waits to see the attention request of a session acknowledged.
    class PendingARQAckItem
    {
    public:
        explicit PendingARQAckItem(IYarvSession* session) : session(session) {}
        virtual ~PendingARQAckItem() = default;
        IYarvSession* session;
    };

    enum State
    {
        STATE_POLL_IDLE,
        STATE_POLLING,
        STATE_DISCONNECTED,
        STATE_TERMINATE,
    };

    static constexpr uint16_t STATUS_REFERENCE = 20;
    static constexpr uint16_t WORK_MODE_REFERENCE = 65;
    static constexpr int REFERENCES = 255;
    static constexpr uint16_t MAX_SUBSCRIPTION_WORDS = 1296;
    static constexpr int BOOT_TIMEOUT = 1500;
    static constexpr int BOOT_WRITE_TIMEOUT = 5000;
    static constexpr int DEFAULT_TIMEOUT = 2500;

    // How long `prepareLoadImage` waits out the answer that a device restarting into its
    // boot loader does not give (DEFAULT_TIMEOUT live); for every session, tests shorten it.
    static void setBootRestartWaitMs(int milliseconds);
    static int bootRestartWaitMs();

    YarvSession(uint8_t deviceAddress, uint8_t ownAddress, IEventLog* eventLog, uint8_t parentAddress);
    ~YarvSession() override;

    // IYarvSession
    void broadcastWrite(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* words) override;
    void closeSession() override;
    uint8_t completeLoad(uint8_t deviceAddress) override;
    void disconnectLink() override;
    uint32_t getWorkMode() override { return mWorkMode; }
    uint8_t getBankInfo(uint8_t* info, uint8_t bank, uint8_t deviceAddress) override;
    uint16_t getChannel() override;
    uint8_t getCommInfo(uint8_t* bytes, uint8_t kind, uint8_t deviceAddress) override;
    YarvSession* getYarvSession() override { return this; }
    uint16_t getDeviceType() override { return mDeviceType; }
    uint16_t getMaxGicLength() override { return mMaxGicLength; }
    uint8_t getModelType(uint16_t& model, uint16_t& variant, uint8_t deviceAddress, uint8_t task) override;
    uint8_t getSync(uint8_t deviceAddress) override;
    uint8_t getTaskInfo(uint8_t* info, uint8_t task, uint8_t deviceAddress) override;
    uint16_t getAlpVersion() override { return mAlpVersion; }
    uint16_t getDlpVersion() override { return mDlpVersion; }
    uint16_t getLlpVersion() override { return mLlpVersion; }
    void clearARQ() override;
    void pollDevice() override;
    uint8_t prepareLoadImage(uint8_t deviceAddress) override;
    uint8_t read(uint16_t reference, uint16_t offset, uint16_t size, uint16_t* words,
                 uint8_t deviceAddress) override;
    uint8_t readBank(uint16_t size, uint8_t* bytes, uint8_t deviceAddress) override;
    uint8_t sRead(uint16_t reference, uint16_t& word, uint8_t deviceAddress) override;
    uint8_t sWrite(uint16_t reference, uint16_t word, uint8_t deviceAddress) override;
    uint8_t selectBank(uint32_t address, uint8_t bank, uint8_t deviceAddress) override;
    uint8_t setWorkMode(uint32_t mode) override;
    void setBootOptions(uint8_t options, int crcMode) override;
    void setPriority(int priority) override;
    void setItsIYarvSessionCallback(IYarvSessionCallback* callback) override { mCallback = callback; }
    uint8_t subscribe(IYarvSubscriptionCallback* callback, uint16_t period, uint8_t reference,
                      uint16_t offset, uint16_t size) override;
    bool taskCheck(uint8_t task, uint8_t deviceAddress) override;
    uint8_t taskStart(uint8_t task, uint8_t deviceAddress) override;
    void startDevicePoll() override;
    // Asks the session to end; the runtime's own call ends a session marked to end.
    void terminate() override;
    uint8_t unsubscribe(uint8_t reference) override;
    uint8_t updateChecksum(uint8_t group, uint8_t deviceAddress) override;
    uint8_t write(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* words,
                  uint8_t deviceAddress) override;
    uint8_t writeBank(uint16_t size, const uint8_t* bytes, uint8_t deviceAddress) override;
    uint8_t getDeviceAddress() override { return mDeviceAddress; }
    uint32_t getSessionId() override { return mSessionId; }
    uint8_t readMaxGicLength(uint16_t& length) override;
    int32_t getNbRetries() override;
    uint32_t getBootProtocol() override { return mBootProtocol; }
    void getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third) override;
    uint8_t prepareLoadInBoot(uint8_t deviceAddress) override;
    void returnToApplication() override;
    uint8_t processPackage(uint8_t package, uint8_t deviceAddress) override;
    void simulateCounterError(uint32_t position, uint32_t count) override;
    void reportCommError(int code) override;
    uint8_t setCommSpeed(uint8_t deviceAddress, uint8_t speed) override;
    uint8_t setMaxGicLength(uint16_t length) override;
    void setNbRetries(int count) override;
    void setSessionCallback(IYarvSessionCallback* callback) override { mCallback = callback; }
    void setTransactionTimeout(uint32_t milliseconds) override { mTransactionTimeout = milliseconds; }
    uint32_t getTransactionTimeout() const { return mTransactionTimeout; }
    uint8_t subscribeToStatusReference() override;
    uint8_t eraseApplication(uint8_t area, uint8_t deviceAddress) override;

    // Called by the session layer.
    bool start();
    // The thread alone, as OMThread starts it (not hidden by the one above).
    void start(bool fork) override { OMThread::start(fork); }
    uint8_t tryConnect();
    uint8_t setLinkTimeout(uint32_t value);
    uint8_t setResetTimer(uint32_t value);
    void selectBootProtocol(uint16_t options);
    void setRescueIdentity(uint16_t deviceType);
    void setSessionId(uint32_t id) { mSessionId = id; }
    // Test hook, set before the session is handed out: how long a boot request waits for
    // its answer and a bank write for its own (BOOT_TIMEOUT and BOOT_WRITE_TIMEOUT live).
    void setBootTimeouts(int milliseconds, int writeMilliseconds)
    {
        mBootTimeout = milliseconds;
        mBootWriteTimeout = writeMilliseconds;
    }
    int getBootTimeout() const { return mBootTimeout; }
    int getBootWriteTimeout() const { return mBootWriteTimeout; }
    void notifyStatus(uint16_t status);
    void notifyARQSet(uint16_t status);
    void dispatchSubscription(YarvSubscriptionData* data);
    void notifyDeviceDisconnected();
    void notifyConnectFailed();
    void setBDisconnecting(uint8_t flag);
    void notifyCommError(int code);
    void resyncAndStart();

    IYarvSessionCallback* getItsIYarvSessionCallback() const { return mCallback; }
    PendingARQAckItem* getPendingARQAckItem() const { return mPendingArq; }
    void setPendingARQAckItem(PendingARQAckItem* item) { mPendingArq = item; }
    uint8_t getParentAddress() const { return mParentAddress; }
    void setParentAddress(uint8_t address) { mParentAddress = address; }
    uint8_t getParentLink() const { return mParentLink; }
    void setParentLink(uint8_t link) { mParentLink = link; }
    void setItsSessionLayer(SessionLayer* layer) { mSessionLayer.store(layer); }
    SessionLayer* getItsSessionLayer() const { return mSessionLayer.load(); }
    uint16_t getDeviceId() const { return mDeviceId; }
    int getState() const { return mState.load(); }
    bool isDisconnected() const { return mState.load() >= STATE_DISCONNECTED; }
    uint8_t getBootCounter() const { return mBootCounter; }
    uint8_t getGicCounter() const { return mGicCounter; }
    IYarvSubscriptionCallback* getSubscription(uint8_t reference) const;
    uint32_t getDevicePollPeriod() const { return mDevicePollPeriod; }
    void setDevicePollPeriod(uint32_t period) { mDevicePollPeriod = period; }

    void enterDefaultState() override;
    int dispatchToStatechart() override;
    bool timeoutDeleted(IOxfTimeout* timeout) override;

private:
    // Marks a request under way on the calling thread for its whole call: the session is
    // not deleted before it has returned.
    class UnderWay
    {
    public:
        explicit UnderWay(YarvSession& session);
        ~UnderWay();
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;

    private:
        YarvSession& mSession;
    };
    void waitRequestsReturned();

    SessionLayer* layer() const { return mSessionLayer.load(); }
    uint8_t exchange(YarvTransaction& transaction);
    uint8_t gic(uint8_t deviceAddress, uint8_t task, uint8_t key, uint16_t* words, uint16_t count,
                uint16_t* reply, uint16_t replySize, int timeout, bool completeWithoutAnswer = false,
                int simulatedCounterError = 0);
    // One boot command: header, the given bytes, zero filler up to length. The answer
    // (the whole boot packet) goes to answer, its length to answerLength.
    uint8_t boot(uint8_t deviceAddress, uint8_t command, const uint8_t* bytes, uint16_t count,
                 uint16_t length, uint8_t* answer, uint16_t& answerLength, int timeout,
                 int* waitMilliseconds = nullptr);
    // A boot exchange whose answer must hold at least minAnswerLength bytes; a shorter one gives 125.
    uint8_t bootAnswer(uint8_t deviceAddress, uint8_t command, const uint8_t* bytes, uint16_t count,
                       uint16_t length, uint8_t* answer, uint16_t& answerLength, uint16_t minAnswerLength);
    uint8_t destinationOf(uint8_t deviceAddress) const
    {
        return deviceAddress != 0 ? deviceAddress : mDeviceAddress;
    }
    uint8_t nextBootCounter();
    void logWarning(const char* format, ...);
    void reportIfFailed(uint8_t status, int code);
    void identify(uint8_t& status);
    void switchToBoot(uint8_t deviceAddress);
    uint8_t syncAttempts(const char* text);
    uint8_t busyRoad(uint8_t deviceAddress, uint8_t command, bool package);
    uint8_t taskCommand(uint8_t command, uint8_t deviceAddress, uint8_t& echo);
    void handleStatus(uint16_t status);
    void deliverSubscription(YarvSubscriptionData* data);
    void handleDeviceDisconnected();
    void enterDisconnected();
    bool pollOnce();
    void startPollTimer();
    void forgetSubscriptions();

    uint8_t mOwnAddress;
    uint8_t mDeviceAddress;
    uint8_t mParentAddress;
    uint32_t mSessionId = 0;
    uint16_t mDeviceType = 0;
    uint16_t mDeviceId = 0;
    uint16_t mMaxGicLength = 8;
    uint16_t mAlpVersion = 0;
    uint16_t mDlpVersion = 0;
    uint16_t mLlpVersion = 0;
    uint32_t mBootProtocol = 8;
    uint32_t mWorkMode = 2;
    uint8_t mBootOptionsFlag = 1;
    uint8_t mGicCounter = 0;
    uint8_t mBootCounter = 1;
    uint32_t mTransactionTimeout = 2500;
    int mBootTimeout = BOOT_TIMEOUT;
    int mBootWriteTimeout = BOOT_WRITE_TIMEOUT;
    uint32_t mSimulatedPosition = 0;
    uint32_t mSimulatedCount = 0;
    IEventLog* mEventLog;
    std::atomic<SessionLayer*> mSessionLayer{nullptr};
    IYarvSessionCallback* mCallback = nullptr;
    IYarvSubscriptionCallback* mSubscriptions[REFERENCES] = {};
    PendingARQAckItem* mPendingArq = nullptr;
    bool mFirstStatus = true;
    uint32_t mDevicePollPeriod = 30000;
    OMTimeout* mPollTimer = nullptr;
    uint8_t mParentLink = 1;
    std::atomic<int> mState{STATE_POLL_IDLE};
    // The threads with a request under way, once per call in progress.
    std::mutex mUnderWayMutex;
    std::condition_variable mUnderWayEnded;
    std::vector<std::thread::id> mUnderWay;
};

} // namespace YarvStackImplementationPkg
