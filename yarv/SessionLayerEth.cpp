#include "SessionLayerEth.h"

#include "BaseClassesPkg.h"
#include "GenericDomainAdministrator.h"
#include "IEventLog.h"
#include "LinkLayerEth.h"
#include "OMResourceGuard.h"
#include "TransactionLayer.h"
#include "YarvSession.h"
#include "YarvTransitionEvents.h"
#include "evARQ.h"
#include "evARQCleared.h"
#include "evAllDisconnectedSessionsDeleted.h"
#include "evAllLowerLayersTerminated.h"
#include "evCIP.h"
#include "evCommError.h"
#include "evDeviceDetected.h"
#include "evDisconnectParentSessions.h"
#include "evDisconnectSessions.h"
#include "evDisconnectedLink.h"
#include "evFromBoot.h"
#include "evSessionDeleted.h"
#include "evSubscription.h"
#include "evTerminate.h"

#include <iostream>

namespace YarvStackImplementationPkg
{

using Lock = OMResourceGuard<OMProtected>;

SessionLayerEth::SessionLayerEth(IEventLog* eventLog) : SessionLayer(eventLog)
{
    OMReactive::setGuard(&mStateGuard);
}

SessionLayerEth::~SessionLayerEth()
{
    cancelTimeout(&mSearchTimer);
    cancelTimeout(&mTerminationTimer);
    OMReactive::setGuard(nullptr);
}

void SessionLayerEth::printLine(const char* ethText, const char* /*overRs232Text*/)
{
    if (ethText != nullptr)
    {
        std::cout << ethText << std::endl;
    }
}

void SessionLayerEth::takeTrigger(short id)
{
    Lock lock(mStateGuard);
    if (isTerminated())
    {
        return;
    }
    OMEvent trigger(id, this);
    processEvent(&trigger);
}

void SessionLayerEth::toBoot()
{
    TransactionLayer* layer = mTransactionLayer;
    if (layer != nullptr && layer->getItsLinkLayer() != nullptr)
    {
        layer->getItsLinkLayer()->toBoot();
    }
    takeTrigger(trSessionToBoot_SessionLayerEth_Event::ID);
}

void SessionLayerEth::returnToApp()
{
    TransactionLayer* layer = mTransactionLayer;
    if (layer != nullptr && layer->getItsLinkLayer() != nullptr)
    {
        layer->getItsLinkLayer()->returnToApp();
    }
}

bool SessionLayerEth::isToolInBoot()
{
    Lock lock(OMThread::getGuard());
    return mState.load() == STATE_TOOL_IN_BOOT;
}

void SessionLayerEth::sessionBackFromBoot()
{
    takeTrigger(trSessionBackFromBoot_SessionLayerEth_Event::ID);
}

void SessionLayerEth::enterDefaultState()
{
    // Init is left at once for LinkUp.
    enterLinkUp();
}

void SessionLayerEth::enterLinkUp()
{
    mConnectFailed = 0;
    mSessionCreated = 0;
    printLine("SessionLayer is in LinkUp state.", "SessionLayerEth is in LinkUp state.");
    if (mRescueMode != 1 && mTransactionLayer != nullptr)
    {
        mTransactionLayer->setMode(1);
    }
    enterState(STATE_SEARCH_DELAY);
}

void SessionLayerEth::exitState()
{
    switch (mState.load())
    {
    case STATE_SEARCH_DELAY:
        cancelTimeout(&mSearchTimer);
        break;
    case STATE_TOOL_IN_BOOT:
        mEventLog->log(EventLogSeverity::WARNING, "SessionLayerEth - Tool(ch.%d) returns from boot",
                       mChannel);
        break;
    case STATE_WAIT_BEFORE_TERMINATION:
        cancelTimeout(&mTerminationTimer);
        break;
    case STATE_WAIT_TERMINATION:
        PX2ASSERT_NOLOG(countSessions() == 0 && countDisconnectingSessions() == 0);
        break;
    default:
        break;
    }
}

void SessionLayerEth::enterState(State state)
{
    mState = state;
    switch (state)
    {
    case STATE_SEARCH_DELAY:
        mSearchTimer = scheduleTimeout(static_cast<long>(mSearchDelay), nullptr);
        break;
    case STATE_TOOL_SEARCH:
        printLine("SessionLayer is in ToolSearch state.", nullptr);
        break;
    case STATE_TOOL_CONNECTED:
        std::cout << "SessionLayer is in ToolConnected state." << std::endl;
        break;
    case STATE_TOOL_IN_BOOT:
        mEventLog->log(EventLogSeverity::WARNING, "SessionLayerEth - Tool(ch.%d) enters to boot", mChannel);
        printLine(nullptr, "SessionLayerEth is in ToolInBoot state.");
        break;
    case STATE_REINIT_AFTER_BOOT:
        printLine(nullptr, "SessionLayerEth is in ReInitAfterBoot state.");
        // Completion: back to ToolConnected.
        enterState(STATE_TOOL_CONNECTED);
        break;
    case STATE_WAIT_ALL_SESSIONS_DELETED:
        if (mSessionCreated != 1)
        {
            mEventLog->log(
                EventLogSeverity::ERROR,
                "[SessionLayerEth] state WaitAllSessionsDeleted => No YarvSession has been created, "
                "GEN(evAllDisconnectedSessionsDeleted)");
            send(new evAllDisconnectedSessionsDeleted);
        }
        else
        {
            if (mConnectFailed != 0)
            {
                mEventLog->log(EventLogSeverity::ERROR,
                               "[SessionLayerEth] Device connection Failed, close session");
                notifyConnectFailedAll();
            }
            if (countDisconnectingSessions() == 0)
            {
                // Every session is already gone: nothing more will be reported.
                send(new evAllDisconnectedSessionsDeleted);
            }
        }
        break;
    case STATE_WAIT_BEFORE_TERMINATION:
        mTerminationTimer = scheduleTimeout(static_cast<long>(mTerminationWait), nullptr);
        break;
    case STATE_WAIT_TERMINATION:
        mEventLog->log(EventLogSeverity::INFO, "SessionLayerEth is in WaitTermination state.");
        break;
    default:
        break;
    }
}

bool SessionLayerEth::handleActive(short id, IOxfEvent* event)
{
    const int state = mState.load();
    const bool searchTimer =
        id == OMEvent::TIMEOUT_EVENT_ID && mSearchTimer != nullptr && event == mSearchTimer;
    const bool terminationTimer =
        id == OMEvent::TIMEOUT_EVENT_ID && mTerminationTimer != nullptr && event == mTerminationTimer;
    if (searchTimer)
    {
        mSearchTimer = nullptr;
    }
    if (terminationTimer)
    {
        mTerminationTimer = nullptr;
    }
    switch (state)
    {
    case STATE_SEARCH_DELAY:
        if (searchTimer)
        {
            exitState();
            enterState(STATE_TOOL_SEARCH);
            toolSearch();
            return true;
        }
        break;
    case STATE_TOOL_SEARCH:
        if (id == evDeviceDetected_id)
        {
            enterState(STATE_TOOL_CONNECTED);
            return true;
        }
        // The tool was found and handed on, and its device manager sends it to its boot
        // loader before evDeviceDetected is taken: the switch is not lost.
        if (id == trSessionToBoot_SessionLayerEth_Event::ID && findSession(mDeviceAddress) != nullptr)
        {
            enterState(STATE_TOOL_IN_BOOT);
            return true;
        }
        break;
    case STATE_TOOL_CONNECTED:
        if (id == trSessionToBoot_SessionLayerEth_Event::ID)
        {
            enterState(STATE_TOOL_IN_BOOT);
            return true;
        }
        if (id == evCIP_id)
        {
            connectDynamicDevice(static_cast<evCIP*>(event)->session);
            return true;
        }
        if (id == evSubscription_id)
        {
            evSubscription* subscription = static_cast<evSubscription*>(event);
            YarvSession* session = findSession(subscription->data->getSource());
            if (session == subscription->session && session != nullptr)
            {
                session->dispatchSubscription(subscription->take());
            }
            return true;
        }
        if (id == evARQ_id)
        {
            processArq(static_cast<evARQ*>(event)->session);
            return true;
        }
        if (id == evARQCleared_id)
        {
            processArqCleared(static_cast<evARQCleared*>(event)->session);
            return true;
        }
        break;
    case STATE_TOOL_IN_BOOT:
        if (id == trSessionBackFromBoot_SessionLayerEth_Event::ID)
        {
            exitState();
            send(new evFromBoot);
            enterState(STATE_RETURN_FROM_BOOT);
            return true;
        }
        break;
    case STATE_RETURN_FROM_BOOT:
        if (id == evFromBoot_id)
        {
            subscribeStatus();
            YarvSession* session = findSession(mDeviceAddress);
            if (session != nullptr && session->getItsIYarvSessionCallback() != nullptr)
            {
                session->getItsIYarvSessionCallback()->backFromBootCallback(session);
            }
            enterState(STATE_REINIT_AFTER_BOOT);
            return true;
        }
        break;
    case STATE_WAIT_ALL_SESSIONS_DELETED:
        if (id == evAllDisconnectedSessionsDeleted_id)
        {
            enterState(STATE_WAIT_BEFORE_TERMINATION);
            return true;
        }
        if (id == evSessionDeleted_id)
        {
            if (forgetSession(static_cast<evSessionDeleted*>(event)->session) &&
                countDisconnectingSessions() == 0)
            {
                send(new evAllDisconnectedSessionsDeleted);
            }
            return true;
        }
        break;
    case STATE_WAIT_BEFORE_TERMINATION:
        if (terminationTimer)
        {
            exitState();
            enterState(STATE_WAIT_TERMINATION);
            if (mDomainAdministrator != nullptr)
            {
                mDomainAdministrator->disconnectSessionLayer(this);
            }
            return true;
        }
        break;
    case STATE_WAIT_TERMINATION:
        if (id == evTerminate_id)
        {
            exitState();
            mEventLog->log(EventLogSeverity::ERROR, "SessionLayerEth (mChannel : %d) is in Terminate state.",
                           mChannel);
            terminateLowLayers();
            mState = STATE_TERMINATE;
            return true;
        }
        break;
    default:
        break;
    }
    if (isLinkUp(state) && id == evDisconnectedLink_id)
    {
        exitState();
        disconnectSessions(2, 254);
        enterState(STATE_WAIT_ALL_SESSIONS_DELETED);
        return true;
    }
    switch (id)
    {
    case evDisconnectSessions_id:
    {
        evDisconnectSessions* disconnect = static_cast<evDisconnectSessions*>(event);
        disconnectSessions(disconnect->first, disconnect->last);
        return true;
    }
    case evCommError_id:
        routeCommError(static_cast<evCommError*>(event)->code);
        return true;
    case evDisconnectParentSessions_id:
        disconnectParentSessions(static_cast<evDisconnectParentSessions*>(event)->parent, 1);
        return true;
    case evSessionDeleted_id:
        forgetSession(static_cast<evSessionDeleted*>(event)->session);
        return true;
    case evTerminate_id:
        exitState();
        mEventLog->log(EventLogSeverity::ERROR, "SessionLayerEth Terminate from wrong state!");
        terminateLowLayers();
        mState = STATE_TERMINATE;
        return true;
    default:
        return false;
    }
}

int SessionLayerEth::dispatchToStatechart()
{
    if (isTerminated())
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    if (mState.load() == STATE_TERMINATE)
    {
        if (id == evAllLowerLayersTerminated_id)
        {
            setTerminated();
            return 1;
        }
        return 0;
    }
    return handleActive(id, event) ? 1 : 0;
}

} // namespace YarvStackImplementationPkg
