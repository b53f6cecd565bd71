#pragma once

#include "ConnectionConfiguration.h"
#include "IYarvStack.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class IEventLog;

namespace YarvStackImplementationPkg
{

class GenericYarvLog;
class LinkLayerTcpOverRs232;
class SessionLayer;
class SerialLinkEndpoint;
class SessionLayerEthOverRs232;
class TransactionLayerEth;
class YarvSession;

// Keeps the connections (one session layer each), builds the layer stack of a
// serial connection when its transport registers, and hands found devices on.
class GenericDomainAdministrator : public OMThread, public OMReactive
{
public:
    GenericDomainAdministrator();
    ~GenericDomainAdministrator() override;

    virtual int sessionConnect(YarvSession* session);
    virtual void init(IEventLog* eventLog, void* console);
    virtual bool startBehavior();
    virtual void terminateAll();
    virtual void registerEthConnection(uint16_t) {}
    virtual void* registerRs485Connection(void*) { return nullptr; }
    virtual void sessionDisconnect(YarvSession*) {}
    virtual void setLinkTimeouts(int timeout, int period);
    virtual int startDataStreamServer() { return 0; }
    virtual void stopDataStreamServer() {}
    virtual void unregisterEthConnection(uint16_t) {}
    virtual void
    unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection);
    virtual void unregisterRs485Connection(void*) {}
    void enterDefaultState() override {}
    int dispatchToStatechart() override;

    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                   uint8_t mode, uint16_t deviceType);
    void deleteAllConnection();
    bool areAllConnectionsDeleted();
    void setRescueMode(uint8_t mode, uint16_t deviceType);
    void setLogPort(int port);
    void setTransactionRetries(int retries) { mTransactionRetries = retries; }
    int getTransactionRetries() const { return mTransactionRetries; }
    int getLinkTimeout() const { return mLinkTimeout; }
    int getLinkPeriod() const { return mLinkPeriod; }
    // Test hook for the connections registered later: how long a layer whose link went
    // down waits before it ends (the link time-out while negative, as live); the tool's
    // reset timer stays the link time-out.
    void setTerminationWait(int milliseconds) { mTerminationWait = milliseconds; }
    // Test hook for the connections registered later: how long their sessions' boot
    // requests wait for an answer and their bank writes for theirs (the sessions' own,
    // 1500 and 5000 ms, while negative).
    void setBootTimeouts(int milliseconds, int writeMilliseconds)
    {
        mBootTimeout = milliseconds;
        mBootWriteTimeout = writeMilliseconds;
    }
    int getBootTimeout() const { return mBootTimeout; }
    int getBootWriteTimeout() const { return mBootWriteTimeout; }
    // Test hook for the connections registered later: how long their subscriptions wait for
    // the next segment (the configuration's 3083 ms while negative).
    void setSegmentTimeout(int milliseconds) { mSegmentTimeout = milliseconds; }
    void setItsIYarvStackCallback(YarvStackSpecificationPkg::IYarvStackCallback* callback)
    {
        mCallback = callback;
    }
    void setDataStreamServer(uint8_t enable, int port);
    void setAuxiliaryServer(uint8_t enable, int port);
    void clearRs485Option() { mConfiguration.getRs485().clearOption(); }
    void setRs485Option() { mConfiguration.getRs485().setOption(); }
    void setRs485Parameter(uint8_t value) { mConfiguration.getRs485().setParameter(value); }
    void disconnectSessionLayer(SessionLayer* layer);
    void disconnectLinkLayer(SessionLayer* layer);
    void deleteSessionLayer(SessionLayer* layer);
    IEventLog* getItsEventLog();
    void addSessionLayer(SessionLayer* layer);
    void removeSessionLayer(SessionLayer* layer);
    void setItsGenericYarvLog(GenericYarvLog* log) { mYarvLog = log; }
    GenericYarvLog* getItsGenericYarvLog() const { return mYarvLog; }
    YarvConfiguration& getConfiguration() { return mConfiguration; }
    size_t countSessionLayers();

    static uint8_t rescueAddressOf(uint16_t deviceType);

private:
    void keepThreadEnd(OMThread* thread);
    bool buildLayerStack(LinkLayerTcpOverRs232* link, TransactionLayerEth* transaction,
                         SessionLayerEthOverRs232* session, ConnectionConfiguration* configuration);

    std::mutex mListMutex;
    std::list<SessionLayer*> mSessionLayers;
    // The endpoint of each registered serial transport, kept until it unregisters.
    std::map<const YarvStackSpecificationPkg::IYarvEthOverRs232Connection*, std::shared_ptr<SerialLinkEndpoint>>
        mEndpoints;
    // Handles on the threads of the layers built here: a connection is deleted only
    // once they have ended, for its layers log and use the stack until then.
    std::vector<void*> mLayerThreads;
    YarvConfiguration mConfiguration;
    YarvStackSpecificationPkg::IYarvStackCallback* mCallback = nullptr;
    IEventLog* mEventLog = nullptr;
    int mLogPort = 0;
    uint32_t mSessionId = 0;
    int mTransactionRetries = 3;
    int mLinkPeriod = 2500;
    int mLinkTimeout = 10000;
    int mTerminationWait = -1;
    int mBootTimeout = -1;
    int mBootWriteTimeout = -1;
    int mSegmentTimeout = -1;
    GenericYarvLog* mYarvLog = nullptr;
};

} // namespace YarvStackImplementationPkg
