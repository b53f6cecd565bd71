#include "GenericDomainAdministrator.h"

#include "BaseClassesPkg.h"
#include "GenericYarvLog.h"
#include "IEventLog.h"
#include "KernelObject.h"
#include "LinkLayerTcpOverRs232.h"
#include "SerialLinkEndpoint.h"
#include "SessionLayerEthOverRs232.h"
#include "SubscriptionProcessor.h"
#include "TransactionLayerEth.h"
#include "YarvSession.h"
#include "evDisconnectedLinkLayer.h"
#include "evDisconnectedSessionLayer.h"
#include "evTerminate.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace YarvStackImplementationPkg
{

using ListLock = std::lock_guard<std::mutex>;

GenericDomainAdministrator::GenericDomainAdministrator()
    : OMThread("GenericDomainAdministrator", 0, 0, 100, true)
{
    setThread(this, true);
}

GenericDomainAdministrator::~GenericDomainAdministrator()
{
    for (void* handle : mLayerThreads)
    {
        oskernel::closeHandle(handle);
    }
}

uint8_t GenericDomainAdministrator::rescueAddressOf(uint16_t deviceType)
{
    switch (deviceType)
    {
    case 4:
        return 6;
    case 7:
    case 0x8000:
    case 0x8001:
    case 0x8002:
    case 0x8003:
    case 0x8004:
        return 2;
    case 46:
        return 128;
    case 0x8006:
        return 129;
    case 0x8007:
        return 130;
    default:
        return 0;
    }
}

void GenericDomainAdministrator::init(IEventLog* eventLog, void* /*console*/)
{
    PX2ASSERT_NOLOG(eventLog != nullptr);
    mEventLog = eventLog;
}

IEventLog* GenericDomainAdministrator::getItsEventLog()
{
    PX2ASSERT_NOLOG(mEventLog != nullptr);
    return mEventLog;
}

void GenericDomainAdministrator::setLinkTimeouts(int timeout, int period)
{
    mLinkTimeout = timeout;
    mLinkPeriod = period;
}

void GenericDomainAdministrator::setDataStreamServer(uint8_t enable, int port)
{
    mConfiguration.getEth().setDataStreamServerEnable(enable);
    mConfiguration.getEth().setDataStreamServerPort(port);
}

void GenericDomainAdministrator::setAuxiliaryServer(uint8_t enable, int port)
{
    mConfiguration.getEth().setAuxiliaryServerEnable(enable);
    mConfiguration.getEth().setAuxiliaryServerPort(port);
}

void GenericDomainAdministrator::setLogPort(int port)
{
    mLogPort = port;
    if (mYarvLog != nullptr)
    {
        const int result = mYarvLog->bindPort(port);
        if (result != 0 && mEventLog != nullptr)
        {
            mEventLog->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::WARNING,
                                   "GenericDomainAdministrator: Failed [%d] to bind log port [%d].", result,
                                   port);
        }
    }
}

bool GenericDomainAdministrator::startBehavior()
{
    bool result = true;
    std::vector<SessionLayer*> layers;
    {
        ListLock lock(mListMutex);
        layers.assign(mSessionLayers.begin(), mSessionLayers.end());
    }
    for (SessionLayer* layer : layers)
    {
        result = layer->startBehavior() && result;
    }
    const bool started = startStatechart();
    if (result && started)
    {
        OMThread::start(false);
    }
    return result && started;
}

void GenericDomainAdministrator::terminateAll()
{
    std::vector<SessionLayer*> layers;
    {
        ListLock lock(mListMutex);
        layers.assign(mSessionLayers.begin(), mSessionLayers.end());
        mSessionLayers.clear();
    }
    for (SessionLayer* layer : layers)
    {
        layer->send(new evTerminate);
    }
    OMReactive::terminate();
}

void GenericDomainAdministrator::addSessionLayer(SessionLayer* layer)
{
    ListLock lock(mListMutex);
    mSessionLayers.push_back(layer);
}

void GenericDomainAdministrator::removeSessionLayer(SessionLayer* layer)
{
    ListLock lock(mListMutex);
    auto it = std::find(mSessionLayers.begin(), mSessionLayers.end(), layer);
    if (it != mSessionLayers.end())
    {
        mSessionLayers.erase(it);
    }
}

size_t GenericDomainAdministrator::countSessionLayers()
{
    ListLock lock(mListMutex);
    return mSessionLayers.size();
}

bool GenericDomainAdministrator::areAllConnectionsDeleted()
{
    ListLock lock(mListMutex);
    if (std::any_of(mSessionLayers.begin(), mSessionLayers.end(),
                    [](SessionLayer* layer) { return layer != nullptr; }))
    {
        return false;
    }
    // A layer taken off the list still terminates on its thread.
    for (auto it = mLayerThreads.begin(); it != mLayerThreads.end();)
    {
        if (oskernel::waitForSingleObject(*it, 0) != oskernel::WAIT_SIGNALED)
        {
            return false;
        }
        oskernel::closeHandle(*it);
        it = mLayerThreads.erase(it);
    }
    return true;
}

void GenericDomainAdministrator::keepThreadEnd(OMThread* thread)
{
    void* handle = nullptr;
    if (thread->getOSHandle() != nullptr && oskernel::duplicateHandle(thread->getOSHandle(), &handle))
    {
        ListLock lock(mListMutex);
        mLayerThreads.push_back(handle);
    }
}

YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
GenericDomainAdministrator::registerEthOverRs232Connection(
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection, uint8_t mode, uint16_t deviceType)
{
    IEventLog* log = getItsEventLog();
    TransactionLayerEth* transaction = new TransactionLayerEth(log, mTransactionRetries);
    LinkLayerTcpOverRs232* link = new LinkLayerTcpOverRs232(log, mTransactionRetries, transaction);
    link->setItsIYarvEthOverRs232Connection(connection);
    SessionLayerEthOverRs232* session = new SessionLayerEthOverRs232(log);
    session->setConnection(connection);
    ConfigurationEth& eth = mConfiguration.getEth();
    if (mode != 0)
    {
        const uint8_t rescue = rescueAddressOf(deviceType);
        session->setRescueParameters(mode, deviceType, rescue);
        eth.setDeviceAddress(rescue);
        link->setRescueMode(true);
    }
    eth.setLinkTimeout(mLinkTimeout);
    eth.setLinkPeriod(mLinkPeriod);
    // The transport holds the endpoint, not the layer: the layer is deleted when the
    // link is lost, the endpoint only when the transport unregisters.
    auto endpoint = std::make_shared<SerialLinkEndpoint>(link);
    link->setEndpoint(endpoint);
    {
        ListLock lock(mListMutex);
        mEndpoints[connection] = endpoint;
    }
    buildLayerStack(link, transaction, session, &eth);
    return endpoint.get();
}

bool GenericDomainAdministrator::buildLayerStack(LinkLayerTcpOverRs232* link,
                                                 TransactionLayerEth* transaction,
                                                 SessionLayerEthOverRs232* session,
                                                 ConnectionConfiguration* configuration)
{
    IEventLog* log = getItsEventLog();
    SubscriptionProcessor* processor = new SubscriptionProcessor(log, transaction);
    link->setItsYarvLog(mYarvLog);
    transaction->setItsLinkLayer(link);
    transaction->setItsSubscriptionProcessor(processor);
    session->setItsTransactionLayer(transaction);
    session->setItsDomainAdministrator(this);
    processor->configure(configuration);
    if (mSegmentTimeout >= 0)
    {
        processor->setSegmentTimeout(mSegmentTimeout);
    }
    link->configure(configuration);
    transaction->configure(configuration);
    session->configure(configuration);
    if (mTerminationWait >= 0)
    {
        session->setTerminationWait(static_cast<uint32_t>(mTerminationWait));
    }
    if (mBootTimeout >= 0)
    {
        session->setBootTimeouts(mBootTimeout, mBootWriteTimeout);
    }
    link->setChannel(session->getChannel());
    link->startStatechart();
    transaction->startBehavior();
    keepThreadEnd(transaction);
    processor->startBehavior();
    const bool started = session->startBehavior();
    keepThreadEnd(session);
    return started;
}

int GenericDomainAdministrator::sessionConnect(YarvSession* session)
{
    const int type = session != nullptr ? session->getDeviceType() : 0;
    const int id = static_cast<int>(reinterpret_cast<uintptr_t>(session) & 0xFFFF);
    getItsEventLog()->log(EventLogSeverity::NOTICE, "Device connected [type:%d, id:%d]", type, id);
    std::cout << "[GenericDomainAdministrator::sessionConnect()] Device connected [type:" << type
              << ", id:" << id << "]" << std::endl;
    if (session != nullptr)
    {
        session->setSessionId(mSessionId);
    }
    else
    {
        mEventLog->log(
            EventLogSeverity::WARNING,
            "[GenericDomainAdministrator::sessionConnect()] (YarvSession*)pSession is a NULL pointer !");
    }
    PX2ASSERT_NOLOG(mCallback != nullptr);
    return mCallback->deviceConnect(session);
}

void GenericDomainAdministrator::deleteAllConnection()
{
    std::vector<SessionLayer*> layers;
    {
        ListLock lock(mListMutex);
        layers.assign(mSessionLayers.begin(), mSessionLayers.end());
    }
    for (SessionLayer* layer : layers)
    {
        PX2ASSERT_NOLOG(layer != nullptr);
        send(new evDisconnectedLinkLayer(layer));
    }
}

void GenericDomainAdministrator::unregisterEthOverRs232Connection(
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection)
{
    SessionLayer* found = nullptr;
    {
        ListLock lock(mListMutex);
        mEndpoints.erase(connection);
        for (SessionLayer* layer : mSessionLayers)
        {
            SessionLayerEthOverRs232* serial = dynamic_cast<SessionLayerEthOverRs232*>(layer);
            if (serial != nullptr && serial->getConnection() == connection)
            {
                found = layer;
                break;
            }
        }
    }
    if (found == nullptr)
    {
        // Its link was lost and its layers have already ended.
        getItsEventLog()->log(EventLogSeverity::NOTICE, "Serial connection unregistered after its link ended.");
        return;
    }
    // The connection ends as a lost link does: its sessions are disconnected and
    // deleted first, then the layer hands itself back and is terminated. Terminating
    // it at once would leave its sessions running without their layer.
    send(new evDisconnectedLinkLayer(found));
}

void GenericDomainAdministrator::setRescueMode(uint8_t mode, uint16_t deviceType)
{
    ListLock lock(mListMutex);
    for (SessionLayer* layer : mSessionLayers)
    {
        if (layer != nullptr)
        {
            layer->setRescueModeAndType(mode, deviceType);
            return;
        }
    }
}

void GenericDomainAdministrator::disconnectSessionLayer(SessionLayer* layer)
{
    getItsEventLog()->log(EventLogSeverity::NOTICE, "Disconnected session layer.");
    send(new evDisconnectedSessionLayer(layer));
}

void GenericDomainAdministrator::disconnectLinkLayer(SessionLayer* layer)
{
    PX2ASSERT_NOLOG(layer != nullptr);
    {
        // A layer that has ended meanwhile is no longer listed.
        ListLock lock(mListMutex);
        if (std::find(mSessionLayers.begin(), mSessionLayers.end(), layer) == mSessionLayers.end())
        {
            return;
        }
    }
    layer->linkLayerDisconnected();
}

void GenericDomainAdministrator::deleteSessionLayer(SessionLayer* layer)
{
    PX2ASSERT_NOLOG(layer != nullptr);
    removeSessionLayer(layer);
    layer->send(new evTerminate);
}

int GenericDomainAdministrator::dispatchToStatechart()
{
    IOxfEvent* const event = getCurrentEvent();
    if (event->getId() == evDisconnectedSessionLayer_id)
    {
        deleteSessionLayer(static_cast<evDisconnectedSessionLayer*>(event)->sessionLayer);
        return 1;
    }
    if (event->getId() == evDisconnectedLinkLayer_id)
    {
        disconnectLinkLayer(static_cast<evDisconnectedLinkLayer*>(event)->sessionLayer);
        return 1;
    }
    return 0;
}

} // namespace YarvStackImplementationPkg
