#include "SessionLayer.h"

#include "BaseClassesPkg.h"
#include "ConnectionConfiguration.h"
#include "GenericDomainAdministrator.h"
#include "IEventLog.h"
#include "OMResourceGuard.h"
#include "TransactionLayer.h"
#include "YarvSession.h"
#include "YarvSubscriptionData.h"
#include "YarvTransaction.h"
#include "evARQ.h"
#include "evARQCleared.h"
#include "evAllLowerLayersTerminated.h"
#include "evCIP.h"
#include "evCommError.h"
#include "evDeviceDetected.h"
#include "evDisconnectParentSessions.h"
#include "evDisconnectSessions.h"
#include "evDisconnectedLink.h"
#include "evSessionDeleted.h"
#include "evSubscription.h"

#include <functional>
#include <iostream>
#include <vector>

namespace YarvStackImplementationPkg
{

using Lock = OMResourceGuard<OMProtected>;
using MapsLock = std::lock_guard<std::recursive_mutex>;

std::atomic<uint16_t> SessionLayer::sChannelCounter{0};

SessionLayer::SessionLayer(IEventLog* eventLog)
    : OMThread("SessionLayer", 0, 0, 100, true), mChannel(static_cast<uint16_t>(++sChannelCounter)),
      mEventLog(eventLog)
{
    setThread(this, true);
}

SessionLayer::~SessionLayer()
{
    {
        MapsLock lock(mMapsMutex);
        for (auto& entry : mSessions)
        {
            entry.second->setItsSessionLayer(nullptr);
        }
        for (auto& entry : mDisconnectingSessions)
        {
            entry.second->setItsSessionLayer(nullptr);
        }
        mSessions.clear();
        mDisconnectingSessions.clear();
    }
    if (mDomainAdministrator != nullptr)
    {
        mEventLog->log(EventLogSeverity::WARNING,
                       "[SessionLayer::~SessionLayer] itsDomainAdministrator is not NULL");
        mDomainAdministrator->removeSessionLayer(this);
        mDomainAdministrator = nullptr;
    }
    if (mTransactionLayer != nullptr)
    {
        mEventLog->log(EventLogSeverity::WARNING,
                       "[SessionLayer::~SessionLayer] itsTransactionLayer is not NULL");
        mTransactionLayer->clearItsSessionLayer();
        mTransactionLayer = nullptr;
    }
    mEventLog = nullptr;
}

void SessionLayer::setItsTransactionLayer(TransactionLayer* layer)
{
    mTransactionLayer = layer;
    if (layer != nullptr && layer->getItsSessionLayer() != this)
    {
        layer->setItsSessionLayer(this);
    }
}

void SessionLayer::setItsDomainAdministrator(GenericDomainAdministrator* administrator)
{
    if (mDomainAdministrator != nullptr && mDomainAdministrator != administrator)
    {
        mDomainAdministrator->removeSessionLayer(this);
    }
    mDomainAdministrator = administrator;
    if (administrator != nullptr)
    {
        administrator->addSessionLayer(this);
    }
}

void SessionLayer::configure(ConnectionConfiguration* configuration)
{
    PX2ASSERT_NOLOG(mEventLog != nullptr);
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Uninitialized relation");
    }
    mSearchDelay = static_cast<uint32_t>(configuration->getLinkPeriod());
    mWaitDeletedTime = static_cast<uint32_t>(configuration->getLinkTimeout());
    mTerminationWait = mWaitDeletedTime;
    mBroadcastSource = ConnectionConfiguration::BROADCAST_SOURCE_ADDRESS;
    mDeviceAddress = configuration->getDeviceAddress();
}

void SessionLayer::setRescueParameters(uint8_t mode, uint16_t deviceType, uint8_t rescueAddress)
{
    mRescueMode = mode;
    mDeviceType = deviceType;
    mRescueAddress = rescueAddress;
}

void SessionLayer::setRescueModeAndType(uint8_t mode, uint16_t deviceType)
{
    mRescueMode = mode;
    mDeviceType = deviceType;
}

bool SessionLayer::startBehavior()
{
    const bool started = startStatechart();
    if (started)
    {
        OMThread::start(false);
    }
    return started;
}

YarvSession* SessionLayer::findSession(uint8_t address)
{
    MapsLock lock(mMapsMutex);
    auto it = mSessions.find(address);
    return it != mSessions.end() ? it->second : nullptr;
}

size_t SessionLayer::countSessions()
{
    MapsLock lock(mMapsMutex);
    return mSessions.size();
}

size_t SessionLayer::countDisconnectingSessions()
{
    MapsLock lock(mMapsMutex);
    return mDisconnectingSessions.size();
}

bool SessionLayer::areDisconnectingSessionsDeleted()
{
    return countDisconnectingSessions() == 0;
}

void SessionLayer::arqCleared(YarvSession* session)
{
    send(new evARQCleared(session));
}

void SessionLayer::setBDisconnectingCallback(uint8_t flag)
{
    YarvSession* session = findSession(mDeviceAddress);
    if (session != nullptr)
    {
        session->setBDisconnecting(flag);
    }
}

void SessionLayer::setBootCheck(uint8_t commandCheck, int bootCrcMode)
{
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "itsTransactionLayer is null");
    }
    mTransactionLayer->setBootCheck(commandCheck, bootCrcMode);
}

void SessionLayer::setRetryLimit(int count)
{
    if (mTransactionLayer != nullptr)
    {
        mTransactionLayer->setRetryLimit(count);
    }
}

int SessionLayer::getRetryLimit()
{
    return mTransactionLayer != nullptr ? mTransactionLayer->getRetryLimit() : -1;
}

void SessionLayer::lowerLayersTerminated()
{
    send(new evAllLowerLayersTerminated);
}

bool SessionLayer::isRescueModeSet(uint8_t address) const
{
    bool result = false;
    if (mRescueMode != 0)
    {
        result = address == mRescueAddress || (mRescueAddress == 6 && address == 2) ||
                 (mRescueAddress == 0 && address == 2);
    }
    std::cout << "[SessionLayer::isRescueModeSet()] isRescueModeSet  = " << (result ? 1 : 0)
              << " address = " << int(address) << " / rescueAddress = " << int(mRescueAddress) << std::endl;
    return result;
}

YarvSession* SessionLayer::deviceSearch(uint8_t address, uint8_t route)
{
    PX2ASSERT_NOLOG(mEventLog != nullptr);
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Transaction layer is null!");
    }
    YarvSession* session = new YarvSession(address, mBroadcastSource, mEventLog, route);
    const int identifier = static_cast<int>(reinterpret_cast<uintptr_t>(session) & 0xFFFF);
    mEventLog->log(EventLogSeverity::ERROR,
                   "[SessionLayer::deviceSearch()] new YarvSession... @:%d mChannel:%d", identifier,
                   mChannel);
    std::cout << "[SessionLayer::deviceSearch()] new YarvSession... @: " << identifier
              << " address :" << int(address) << " mChannel:" << mChannel << std::endl;
    const bool started = session->start();
    PX2ASSERT_NOLOG(started);
    session->setTransactionTimeout(mSearchDelay);
    if (mBootTimeout >= 0)
    {
        session->setBootTimeouts(mBootTimeout, mBootWriteTimeout);
    }
    {
        MapsLock lock(mMapsMutex);
        mSessions[address] = session;
    }
    session->setItsSessionLayer(this);
    mSessionCreated = 1;
    if (!isRescueModeSet(address))
    {
        const uint8_t status = session->tryConnect();
        if (status != 0)
        {
            std::cout << "[SessionLayer::deviceSearch()] Tool init failure, tryConnect failed status = "
                      << int(status) << std::endl;
            mEventLog->log(EventLogSeverity::ERROR,
                           "[SessionLayer::deviceSearch()] Tool init failure => Error : %d", status);
            mConnectFailed = 1;
            {
                MapsLock lock(mMapsMutex);
                mSessions.erase(address);
                mDisconnectingSessions[address] = session;
            }
            postCommError(15);
            return nullptr;
        }
        std::cout << "[SessionLayer::deviceSearch()] Tool init done, device Type = "
                  << session->getDeviceType() << std::endl;
        mTransactionLayer->setDeviceType(session->getDeviceType());
        session->setPriority(1);
        return session;
    }
    const uint16_t deviceType = mDeviceType.load();
    if (address == 2 && deviceType == 4)
    {
        session->setRescueIdentity(7);
        mTransactionLayer->setDeviceType(7);
    }
    else
    {
        session->setRescueIdentity(deviceType);
        mTransactionLayer->setDeviceType(deviceType);
        std::cout << "[SessionLayer::deviceSearch()] RESCUE mode device Type = " << deviceType << std::endl;
    }
    session->setPriority(1);
    return session;
}

void SessionLayer::toolSearch()
{
    YarvSession* session = deviceSearch(mDeviceAddress, 3);
    if (session == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, toolSearchFailureText());
        send(new evDisconnectedLink);
        return;
    }
    onToolFound();
    send(new evDeviceDetected);
    if (mDomainAdministrator != nullptr)
    {
        mDomainAdministrator->sessionConnect(session);
    }
    if (mRescueMode != 1)
    {
        subscribeStatus();
    }
}

void SessionLayer::subscribeStatus()
{
    YarvSession* session = findSession(mDeviceAddress);
    if (session == nullptr)
    {
        postCommError(16);
        mEventLog->log(EventLogSeverity::ERROR, "Couldn't find matching session");
        return;
    }
    session->setResetTimer(mWaitDeletedTime);
    if (session->subscribeToStatusReference() != 0)
    {
        postCommError(15);
        mEventLog->log(EventLogSeverity::ERROR, "Status subscription failure.");
    }
}

uint8_t SessionLayer::nextDynamicAddress()
{
    MapsLock lock(mMapsMutex);
    if (mSessions.empty() || mSessions.rbegin()->first < FIRST_DYNAMIC_ADDRESS)
    {
        return FIRST_DYNAMIC_ADDRESS;
    }
    const uint8_t largest = mSessions.rbegin()->first;
    // Every dynamic address taken: none is left (0).
    return largest >= LAST_DYNAMIC_ADDRESS ? 0 : static_cast<uint8_t>(largest + 1);
}

void SessionLayer::processArq(YarvSession* parent)
{
    std::vector<YarvSession*> dynamic;
    {
        MapsLock lock(mMapsMutex);
        for (auto& entry : mSessions)
        {
            if (entry.first >= FIRST_DYNAMIC_ADDRESS)
            {
                dynamic.push_back(entry.second);
            }
        }
    }
    for (YarvSession* session : dynamic)
    {
        uint16_t status = 0;
        if (session->sRead(STATUS_REFERENCE, status, 0) == 0 && (status & ARQ_BIT) != 0)
        {
            if (session->getPendingARQAckItem() == nullptr)
            {
                session->setPendingARQAckItem(new YarvSession::PendingARQAckItem(parent));
                session->notifyARQSet(status);
            }
            return;
        }
    }
    YarvStackSpecificationPkg::IYarvSessionCallback* callback = parent->getItsIYarvSessionCallback();
    if (callback != nullptr && callback->arqCallback(parent, 0) == 1)
    {
        return;
    }
    uint16_t status = 0;
    if (parent->sRead(STATUS_REFERENCE, status, 0) == 0 && (status & ARQ_BIT) != 0)
    {
        send(new evCIP(parent));
    }
}

void SessionLayer::connectDynamicDevice(YarvSession* parent)
{
    const uint8_t address = nextDynamicAddress();
    if (address == 0)
    {
        mEventLog->log(EventLogSeverity::INFO, "Dynamic address connect failure.");
        return;
    }
    mConnectFailed = 0;
    YarvSession* session = deviceSearch(address, parent->getDeviceAddress());
    if (session == nullptr)
    {
        mEventLog->log(EventLogSeverity::INFO, "Dynamic address connect failure.");
        closeFailedSessions();
        return;
    }
    session->setLinkTimeout(mSearchDelay);
    if (mDomainAdministrator != nullptr)
    {
        mDomainAdministrator->sessionConnect(session);
    }
    uint16_t status = 0;
    if (parent->sRead(STATUS_REFERENCE, status, 0) == 0 && (status & ARQ_BIT) != 0)
    {
        send(new evARQ(parent));
    }
}

void SessionLayer::closeFailedSessions()
{
    if (mConnectFailed == 0)
    {
        return;
    }
    YarvSession* failed = nullptr;
    {
        MapsLock lock(mMapsMutex);
        if (!mDisconnectingSessions.empty())
        {
            failed = mDisconnectingSessions.begin()->second;
            mDisconnectingSessions.erase(mDisconnectingSessions.begin());
        }
    }
    if (failed != nullptr)
    {
        failed->notifyConnectFailed();
    }
    mConnectFailed = 0;
}

void SessionLayer::processArqCleared(YarvSession* session)
{
    YarvSession* holder = nullptr;
    {
        MapsLock lock(mMapsMutex);
        for (auto& entry : mSessions)
        {
            YarvSession::PendingARQAckItem* item = entry.second->getPendingARQAckItem();
            if (item != nullptr && (entry.second == session || item->session == session))
            {
                holder = entry.second;
                break;
            }
        }
    }
    if (holder == nullptr)
    {
        return;
    }
    YarvSession::PendingARQAckItem* item = holder->getPendingARQAckItem();
    YarvStackSpecificationPkg::IYarvSession* parent = item->session;
    delete item;
    holder->setPendingARQAckItem(nullptr);
    uint16_t status = 0;
    if (parent != nullptr && parent->sRead(STATUS_REFERENCE, status, 0) == 0 && (status & ARQ_BIT) != 0)
    {
        send(new evARQ(parent->getYarvSession()));
    }
}

void SessionLayer::disconnectMatching(const std::function<bool(uint8_t, YarvSession*)>& matches,
                                      bool eachAlone, uint8_t low, uint8_t high)
{
    std::vector<std::pair<uint8_t, YarvSession*>> remembered;
    {
        MapsLock lock(mMapsMutex);
        for (auto& entry : mSessions)
        {
            if (matches(entry.first, entry.second) &&
                mDisconnectingSessions.find(entry.first) == mDisconnectingSessions.end())
            {
                remembered.push_back(entry);
            }
        }
    }
    for (auto& entry : remembered)
    {
        if (mDomainAdministrator != nullptr)
        {
            mDomainAdministrator->sessionDisconnect(entry.second);
        }
        entry.second->closeSession();
        {
            MapsLock lock(mMapsMutex);
            mDisconnectingSessions[entry.first] = entry.second;
        }
        if (eachAlone && mTransactionLayer != nullptr)
        {
            mTransactionLayer->cancelTransactions(entry.first, entry.first);
        }
    }
    if (remembered.empty())
    {
        return;
    }
    if (!eachAlone && mTransactionLayer != nullptr)
    {
        mTransactionLayer->cancelTransactions(low, high);
    }
    BaseClassesPkg::sleep(0, 1000000);
    for (auto& entry : remembered)
    {
        {
            MapsLock lock(mMapsMutex);
            mSessions.erase(entry.first);
        }
        entry.second->notifyDeviceDisconnected();
    }
}

void SessionLayer::disconnectSessions(uint8_t low, uint8_t high)
{
    disconnectMatching([&](uint8_t address, YarvSession*) { return address >= low && address <= high; },
                       false, low, high);
}

void SessionLayer::disconnectParentSessions(uint8_t parent, uint8_t flag)
{
    disconnectMatching(
        [&](uint8_t, YarvSession* session)
        { return session->getParentAddress() == parent && (flag != 1 || session->getParentLink() == flag); },
        true, 0, 0);
}

bool SessionLayer::forgetSession(YarvSession* session)
{
    MapsLock lock(mMapsMutex);
    bool erased = false;
    for (auto it = mDisconnectingSessions.begin(); it != mDisconnectingSessions.end(); ++it)
    {
        if (it->second == session)
        {
            mDisconnectingSessions.erase(it);
            erased = true;
            break;
        }
    }
    // A session that ended without being disconnected leaves no dangling entry.
    for (auto it = mSessions.begin(); it != mSessions.end(); ++it)
    {
        if (it->second == session)
        {
            mSessions.erase(it);
            break;
        }
    }
    return erased;
}

void SessionLayer::notifyConnectFailedAll()
{
    std::vector<YarvSession*> failed;
    {
        MapsLock lock(mMapsMutex);
        for (auto& entry : mDisconnectingSessions)
        {
            failed.push_back(entry.second);
        }
    }
    for (YarvSession* session : failed)
    {
        session->notifyConnectFailed();
    }
}

void SessionLayer::broadcast(uint8_t task, uint8_t key, uint16_t* data, uint16_t wordCount)
{
    if (mTransactionLayer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "itsTransactionLayer is null");
        return;
    }
    YarvTransaction transaction(mEventLog);
    uint8_t messageId = 0;
    {
        Lock lock(OMThread::getGuard());
        messageId = static_cast<uint8_t>(mBroadcastCounter);
        mBroadcastCounter = static_cast<uint16_t>((mBroadcastCounter + 1) % 16);
    }
    transaction.initGic(0, messageId, 0, mBroadcastSource, task, key, 8, nullptr, 0, data, wordCount);
    mTransactionLayer->sendTransaction(&transaction);
    transaction.waitDone(std::chrono::milliseconds(0));
    if (transaction.getStatus() != 0)
    {
        mEventLog->log(EventLogSeverity::ERROR, "%s %d %s", "SessionLayer", __LINE__, "Broadcast error");
    }
}

void SessionLayer::sendTransaction(YarvTransaction* transaction)
{
    if (mTransactionLayer == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "itsTransactionLayer is null");
        // The requester waits until it is done: it gets the link-down status.
        transaction->setStatus(YarvTransaction::STATUS_LINK_DOWN);
        transaction->complete();
        return;
    }
    mTransactionLayer->sendTransaction(transaction);
}

void SessionLayer::postDisconnectSessions(uint8_t address)
{
    Lock lock(OMThread::getGuard());
    send(new evDisconnectSessions(address, address));
}

void SessionLayer::postDisconnectParentSessions(uint8_t parent, uint8_t flag)
{
    Lock lock(OMThread::getGuard());
    send(new evDisconnectParentSessions(parent, flag));
}

void SessionLayer::postDisconnectAllSessions()
{
    send(new evDisconnectSessions(2, 254));
}

void SessionLayer::sessionDeleted(YarvSession* session)
{
    send(new evSessionDeleted(session));
}

void SessionLayer::resetLink()
{
    mEventLog->log(EventLogSeverity::INFO, "Disconnected device, sessionlayer resets link.");
    send(new evDisconnectedLink);
}

void SessionLayer::arqReceived(YarvSession* session)
{
    send(new evARQ(session));
}

void SessionLayer::postCommError(int code)
{
    send(new evCommError(code));
}

void SessionLayer::routeCommError(int code)
{
    Lock lock(OMThread::getGuard());
    YarvSession* session = findSession(mDeviceAddress);
    if (session != nullptr)
    {
        session->reportCommError(code);
    }
}

void SessionLayer::statusReceived(int kind, uint16_t status)
{
    Lock lock(OMThread::getGuard());
    PX2ASSERT_NOLOG(kind == 1);
    YarvSession* session = findSession(mDeviceAddress);
    if (session != nullptr)
    {
        session->notifyStatus(status);
    }
}

void SessionLayer::setSyncOptions(uint16_t options)
{
    YarvSession* session = findSession(mDeviceAddress);
    if (session != nullptr)
    {
        session->selectBootProtocol(options);
    }
}

void SessionLayer::subscriptionReceived(YarvSubscriptionData* data)
{
    YarvSession* session = findSession(data->getSource());
    if (session == nullptr)
    {
        postCommError(18);
        mEventLog->log(EventLogSeverity::ERROR, "Subscription source unknown [source:%d]", data->getSource());
        data->release();
        return;
    }
    send(new evSubscription(session, data));
}

uint32_t SessionLayer::mainSessionWorkMode()
{
    YarvSession* session = findSession(mDeviceAddress);
    return session != nullptr ? session->getWorkMode() : 0;
}

void SessionLayer::linkLayerDisconnected()
{
    mEventLog->log(EventLogSeverity::INFO, "Disconnected link layer.");
    if (mTransactionLayer == nullptr)
    {
        YARV_WIRING_FAULT(mEventLog, "Transaction layer is null!");
    }
    mTransactionLayer->disconnectLink();
}

void SessionLayer::transactionLayerDisconnected(TransactionLayer* layer)
{
    if (layer != mTransactionLayer)
    {
        YARV_WIRING_FAULT(mEventLog, "Transaction layer missmatch.");
    }
    mEventLog->log(EventLogSeverity::INFO, "Disconnected transaction layer.");
    send(new evDisconnectedLink);
}

void SessionLayer::terminateLowLayers()
{
    if (mTransactionLayer != nullptr)
    {
        mTransactionLayer->terminate(this);
    }
    else
    {
        mEventLog->log(EventLogSeverity::ERROR,
                       "[SessionLayer::terminateLowLayers] itsTransactionLayer is NULL");
    }
    mTransactionLayer = nullptr;
    mDomainAdministrator = nullptr;
}

void SessionLayer::clearSessionCallbacks()
{
    MapsLock lock(mMapsMutex);
    for (auto& entry : mSessions)
    {
        entry.second->setItsIYarvSessionCallback(nullptr);
    }
}

} // namespace YarvStackImplementationPkg
