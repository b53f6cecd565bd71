#pragma once

#include "ILayerCallback.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>
#include <cstdint>
#include <deque>

class IEventLog;

namespace YarvStackImplementationPkg
{

class ConnectionConfiguration;
class LinkLayer;
class LinkLayerEth;
class SessionLayer;
class SubscriptionProcessor;
class YarvLlpPacket;
class YarvPacketPool;
class YarvTransaction;

// Runs the exchanges of one serial connection one at a time; owns the packet pool.
// Its thread also dispatches the connection's link layer and subscription processor.
class TransactionLayer : public OMThread, public OMReactive, public YarvStackSpecificationPkg::ILayerCallback
{
public:
    static constexpr int BROADCAST_WAIT = 50;

    TransactionLayer(IEventLog* eventLog, int retryLimit);
    ~TransactionLayer() override;

    using OMReactive::terminate;

    virtual bool isWaitingAnswer() const = 0;
    virtual void restartAnswerTimeout() = 0;
    // Voids the pending answer time-out, also one already queued to the layer's thread.
    virtual void stopAnswerTimeout() = 0;
    virtual void setDisconnectingCallback(bool flag);
    virtual void setBootCheck(int commandCheck, int bootCrcMode);
    virtual void setRetryLimit(int count) { mRetryLimit = count; }
    void lowerLayersTerminated() override;
    virtual bool startBehavior();

    void configure(ConnectionConfiguration* configuration);
    void sendTransaction(YarvTransaction* transaction);
    void setDeviceType(int type) { mDeviceType = type; }
    int getDeviceType() const { return mDeviceType.load(); }
    int getRetryLimit() const { return mRetryLimit.load(); }
    void setMode(int mode);
    void setCommError(int code);
    void setCommErrorFlags(uint8_t flags);
    void linkDisconnected(LinkLayer* link);
    void disconnectLink();
    void handleBootPacket(YarvLlpPacket* packet, uint16_t lastSentByte3, bool shortLayout);
    void handleGicPacket(YarvLlpPacket* packet);
    void acknowledgePacket(YarvLlpPacket* packet, uint8_t status);
    void cancelTransactions(uint8_t low, uint8_t high);
    void terminate(YarvStackSpecificationPkg::ILayerCallback* callback);
    void terminateLowLayers();
    void notifyTerminateCallback();

    // Relations; each setter also sets the partner's side.
    void setItsLinkLayer(LinkLayerEth* link);
    void clearItsLinkLayer() { mLinkLayer = nullptr; }
    LinkLayerEth* getItsLinkLayer() const { return mLinkLayer; }
    void setItsSessionLayer(SessionLayer* layer);
    void clearItsSessionLayer() { mSessionLayer = nullptr; }
    SessionLayer* getItsSessionLayer() const { return mSessionLayer; }
    void setItsSubscriptionProcessor(SubscriptionProcessor* processor);
    void clearItsSubscriptionProcessor() { mSubscriptionProcessor = nullptr; }
    SubscriptionProcessor* getItsSubscriptionProcessor() const { return mSubscriptionProcessor; }
    YarvPacketPool* getItsYarvPacketPool() const { return mPool; }
    IEventLog* getItsEventLog() const { return mEventLog; }
    int getLowLayersCounter() const { return mLowLayersCounter; }
    // The layer's lock, shared by the link layer's receive path.
    OMProtected& getLayerGuard() { return OMThread::getGuard(); }

protected:
    void releasePacket(YarvLlpPacket* packet);
    // Hands an answer that ends the wait to the layer's thread; the answer decides, not a
    // time-out that fired while it was being taken.
    void answerTaken(IOxfEvent* event);
    // Finishes the current transaction with the status and forgets it.
    void finishCurrent(uint8_t status);
    // Every queued transaction ends with the status, in order.
    void finishQueued(uint8_t status);
    void takeNextQueued();
    void sendCurrent();

    IEventLog* mEventLog;
    std::atomic<int> mDeviceType{0};
    int mLowLayersCounter = 0;
    bool mIncompleteAnswer = false;
    int mMode = 0;
    int mLinkPeriod = 2500;
    int mLinkTimeout = 10000;
    int mBootCommandCheck = 1;
    int mAttempt = 0;
    std::atomic<int> mRetryLimit;
    std::deque<YarvTransaction*> mQueue;
    YarvStackSpecificationPkg::ILayerCallback* mTerminateCallback = nullptr;
    YarvTransaction* mCurrent = nullptr;

private:
    YarvPacketPool* mPool = nullptr;
    LinkLayerEth* mLinkLayer = nullptr;
    SessionLayer* mSessionLayer = nullptr;
    SubscriptionProcessor* mSubscriptionProcessor = nullptr;
};

} // namespace YarvStackImplementationPkg
