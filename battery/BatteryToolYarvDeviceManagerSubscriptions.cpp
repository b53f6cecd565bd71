// The manager's road to the session's subscriptions, its polling for a new result and
// the remote-control trigger that the polling holds.
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "ScopeOMProtected.h"

#include <vector>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

void BatteryToolYarvDeviceManager::subscriptionCallback(IYarvSession* session, uint8_t reference,
                                                        const uint16_t* words, uint16_t count)
{
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, " pYarvSession is null !");
        return;
    }
    if (session->getDeviceType() != TYPE_BATTERY_TOOL)
    {
        BT_LOG(Loggable::ERROR, " DEVICE TYPE UNKNOW Type device detected");
        return;
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " TYPE_BATTERY_TOOL ItsBatteryToolManagerYarvSession is NULL !");
        return;
    }
    // The session puts the words in the tool's byte order in place: it gets its own copy.
    std::vector<uint16_t> data(words != nullptr ? words : nullptr,
                               words != nullptr ? words + count : nullptr);
    itsBatteryToolManagerYarvSession->subscriptionCallback(reference, data.empty() ? nullptr : data.data(),
                                                           static_cast<uint16_t>(data.size()));
}

int BatteryToolYarvDeviceManager::startSubscription()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "No BatteryToolManagerYarvSession");
        return 1;
    }
    return itsBatteryToolManagerYarvSession->startSubscription(this);
}

int BatteryToolYarvDeviceManager::stopSubscription()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "No BatteryToolManagerYarvSession");
        return 1;
    }
    return itsBatteryToolManagerYarvSession->stopSubscription();
}

int BatteryToolYarvDeviceManager::startLoopWaitingForAResult()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 1;
    }
    unsigned int results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool curveByType = false;
    const int status = session->readResultCount(results, curvesOk, curvesNok, curveByType, total);
    if (status != 0)
    {
        BT_LOG(Loggable::ERROR, " readResultCount NOK!");
        return status;
    }
    // Only a result after this count ends the polling.
    session->setUiLastResultCount(results);
    session->send(new msgStartWaitingForAResult());
    return 0;
}

int BatteryToolYarvDeviceManager::remoteControlPressTrigger()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession != nullptr)
    {
        itsBatteryToolManagerYarvSession->setBTriggerPressed(true);
    }
    else
    {
        BT_LOG(Loggable::ERROR, noSession);
    }
    return startLoopWaitingForAResult();
}

int BatteryToolYarvDeviceManager::remoteControlUnpressTrigger()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 1;
    }
    session->setBTriggerPressed(false);
    const int status = session->remoteControlUnpressTrigger();
    // The polling ends whatever the release gave: it must not go on as if the trigger
    // were still held.
    session->send(new msgStopWaitingForAResult());
    if (status != 0)
    {
        BT_LOG(Loggable::ERROR, " remoteControlUnpressTrigger NOK!");
        addLog("Remote trigger release failed");
    }
    return status;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
