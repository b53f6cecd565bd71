#pragma once

#include "ILayerCallback.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

class IEventLog;

namespace YarvStackImplementationPkg
{

class ConnectionConfiguration;
class GenericDomainAdministrator;
class TransactionLayer;
class YarvSession;
class YarvSubscriptionData;
class YarvTransaction;

// The top of one connection's layer stack: owns the device sessions of the
// connection, keyed by device address, and routes what arrives to them.
class SessionLayer : public OMThread, public OMReactive, public YarvStackSpecificationPkg::ILayerCallback
{
public:
    using SessionMap = std::map<uint8_t, YarvSession*>;
    static constexpr uint8_t FIRST_DYNAMIC_ADDRESS = 128;
    static constexpr uint8_t LAST_DYNAMIC_ADDRESS = 254;
    static constexpr uint16_t STATUS_REFERENCE = 20;
    static constexpr uint16_t ARQ_BIT = 0x10;

    explicit SessionLayer(IEventLog* eventLog);
    ~SessionLayer() override;

    using OMReactive::terminate;

    virtual void arqCleared(YarvSession* session);
    virtual void toBoot() {}
    virtual void returnToApp() {}
    virtual void setBDisconnectingCallback(uint8_t flag);
    virtual void setBootCheck(uint8_t commandCheck, int bootCrcMode);
    virtual void setRetryLimit(int count);
    void lowerLayersTerminated() override;
    virtual bool startBehavior();
    virtual bool isToolInBoot() { return false; }
    // The link layer saw the tool back in its application.
    virtual void sessionBackFromBoot() {}

    YarvSession* deviceSearch(uint8_t address, uint8_t route);
    bool isRescueModeSet(uint8_t address) const;
    void broadcast(uint8_t task, uint8_t key, uint16_t* data, uint16_t wordCount);
    void sendTransaction(YarvTransaction* transaction);
    void postDisconnectSessions(uint8_t address);
    void postDisconnectParentSessions(uint8_t parent, uint8_t flag);
    void postDisconnectAllSessions();
    void sessionDeleted(YarvSession* session);
    void resetLink();
    void arqReceived(YarvSession* session);
    virtual void postCommError(int code);
    void statusReceived(int kind, uint16_t status);
    virtual void setSyncOptions(uint16_t options);
    virtual void subscriptionReceived(YarvSubscriptionData* data);
    uint32_t mainSessionWorkMode();
    int getRetryLimit();
    void linkLayerDisconnected();
    virtual void transactionLayerDisconnected(TransactionLayer* layer);
    void terminateLowLayers();
    void configure(ConnectionConfiguration* configuration);
    void clearSessionCallbacks();
    bool areDisconnectingSessionsDeleted();

    void setItsTransactionLayer(TransactionLayer* layer);
    void clearItsTransactionLayer() { mTransactionLayer = nullptr; }
    TransactionLayer* getItsTransactionLayer() const { return mTransactionLayer; }
    void setItsDomainAdministrator(GenericDomainAdministrator* administrator);
    void clearItsDomainAdministrator() { mDomainAdministrator = nullptr; }
    GenericDomainAdministrator* getItsDomainAdministrator() const { return mDomainAdministrator; }
    IEventLog* getItsEventLog() const { return mEventLog; }

    uint16_t getChannel() const { return mChannel; }
    uint8_t getDeviceAddress() const { return mDeviceAddress; }
    uint16_t getDeviceType() const { return mDeviceType; }
    uint8_t getRoutingFlag() const { return mRoutingFlag; }
    uint8_t getArqFlag() const { return mArqFlag.load(); }
    void setArqFlag(uint8_t flag) { mArqFlag = flag; }
    uint32_t getSearchDelay() const { return mSearchDelay; }
    uint32_t getWaitDeletedTime() const { return mWaitDeletedTime; }
    // Test hook: the wait before a layer whose link went down ends, set after configure in
    // place of the link time-out; the tool's reset timer keeps the link time-out.
    void setTerminationWait(uint32_t milliseconds) { mTerminationWait = milliseconds; }
    // Test hook: the boot time-outs of the sessions made from then on (a boot request's,
    // a bank write's), in place of the sessions' own.
    void setBootTimeouts(int milliseconds, int writeMilliseconds)
    {
        mBootTimeout = milliseconds;
        mBootWriteTimeout = writeMilliseconds;
    }
    void setRescueParameters(uint8_t mode, uint16_t deviceType, uint8_t rescueAddress);
    void setRescueModeAndType(uint8_t mode, uint16_t deviceType);
    uint8_t getRescueMode() const { return mRescueMode; }
    uint8_t getRescueAddress() const { return mRescueAddress; }
    // The session at an address, null when there is none.
    YarvSession* findSession(uint8_t address);
    size_t countSessions();
    size_t countDisconnectingSessions();

protected:
    // Statechart actions shared by the derived statechart.
    void toolSearch();
    virtual void onToolFound() {}
    virtual const char* toolSearchFailureText() const
    {
        return "[SessionLayerEth] ToolSearch state - Device Connection Failed";
    }
    void subscribeStatus();
    uint8_t nextDynamicAddress();
    void processArq(YarvSession* parent);
    void connectDynamicDevice(YarvSession* parent);
    void closeFailedSessions();
    void processArqCleared(YarvSession* session);
    void disconnectSessions(uint8_t low, uint8_t high);
    void disconnectParentSessions(uint8_t parent, uint8_t flag);
    // Closes every live session that matches, cancels its queued transactions (each
    // alone, or the whole range at once), then tells each that its device is gone.
    void disconnectMatching(const std::function<bool(uint8_t, YarvSession*)>& matches, bool eachAlone,
                            uint8_t low, uint8_t high);
    // Erases the session from the disconnecting ones; true when it was there.
    bool forgetSession(YarvSession* session);
    void routeCommError(int code);
    void notifyConnectFailedAll();

    std::atomic<uint8_t> mArqFlag{0};
    uint8_t mBroadcastSource = 3;
    uint8_t mDeviceAddress = 2;
    uint8_t mConnectFailed = 0;
    uint8_t mSessionCreated = 0;
    uint8_t mRoutingFlag = 0;
    uint32_t mSearchDelay = 2500;
    uint8_t mRescueAddress = 0;
    // Set by the caller's thread (setRescueMode) while the layer runs.
    std::atomic<uint16_t> mDeviceType{0};
    std::atomic<uint8_t> mRescueMode{0};
    uint32_t mWaitDeletedTime = 10000;
    uint32_t mTerminationWait = 10000;
    int mBootTimeout = -1;
    int mBootWriteTimeout = -1;
    uint16_t mBroadcastCounter = 0;
    uint16_t mChannel;
    // Changed on the layer's thread only; looked up from the others under the lock.
    std::recursive_mutex mMapsMutex;
    SessionMap mSessions;
    SessionMap mDisconnectingSessions;
    GenericDomainAdministrator* mDomainAdministrator = nullptr;
    TransactionLayer* mTransactionLayer = nullptr;
    IEventLog* mEventLog;

private:
    static std::atomic<uint16_t> sChannelCounter;
};

} // namespace YarvStackImplementationPkg
