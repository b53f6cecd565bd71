#include "LinkLayerEth.h"

#include "Crc16CCITT.h"
#include "GenericYarvLog.h"
#include "IEventLog.h"
#include "OMResourceGuard.h"
#include "SessionLayer.h"
#include "TransactionLayer.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"
#include "YarvTransitionEvents.h"
#include "evKeepAlive.h"
#include "evReadableCallback.h"

#include <cstring>

namespace YarvStackImplementationPkg
{

LinkLayerEth::LinkLayerEth(IEventLog* eventLog, int retryLimit, IOxfActive* thread)
    : LinkLayer(eventLog, thread), mRetryLimit(retryLimit)
{
}

LinkLayerEth::~LinkLayerEth()
{
    cancelTimeout(&mTimer);
}

int LinkLayerEth::getStateInfo(int& topState) const
{
    topState = mTopState;
    return mLeafState.load();
}

bool LinkLayerEth::startStatechart()
{
    OMResourceGuard<OMProtected> lock(mGuard);
    return OMReactive::startStatechart();
}

void LinkLayerEth::enterDefaultState()
{
    // Start is left at once for Link and its default substate.
    mTopState = STATE_LINK;
    enterState(STATE_WAIT_MODE);
}

void LinkLayerEth::takeTrigger(short id)
{
    OMResourceGuard<OMProtected> lock(mGuard);
    if (mTerminated)
    {
        return;
    }
    OMEvent trigger(id, this);
    processEvent(&trigger);
}

void LinkLayerEth::startTimer()
{
    cancelTimeout(&mTimer);
    mTimer = scheduleTimeout(mLinkPeriod, nullptr);
}

void LinkLayerEth::exitLeaf()
{
    const int leaf = mLeafState.load();
    if (leaf == STATE_LINK_INIT || leaf == STATE_LINK_RESTART || leaf == STATE_CONNECTED)
    {
        cancelTimeout(&mTimer);
    }
    if (leaf == STATE_WAIT_MODE)
    {
        mMissCounter = 1;
    }
}

void LinkLayerEth::enterState(State state)
{
    mLeafState = state;
    switch (state)
    {
    case STATE_LINK_INIT:
    case STATE_LINK_RESTART:
    case STATE_CONNECTED:
        mTopState = STATE_LINK;
        startTimer();
        break;
    case STATE_WAIT_MODE:
    case STATE_BOOT:
        mTopState = STATE_LINK;
        break;
    case STATE_DISCONNECT_LINK:
    {
        mTopState = STATE_DISCONNECT_LINK;
        TransactionLayer* layer = getItsTransactionLayer();
        if (layer != nullptr)
        {
            layer->setDisconnectingCallback(true);
        }
        mEventLog->log(EventLogSeverity::INFO, "LinkLayerEth is in DisconnectLink state.");
        onDisconnected();
        if (layer != nullptr)
        {
            layer->linkDisconnected(this);
        }
        break;
    }
    case STATE_TERMINATE:
        mTopState = STATE_TERMINATE;
        onTerminated();
        // Terminate's completion: the runtime ends the layer after this step.
        mTerminated = true;
        setTerminated();
        break;
    default:
        break;
    }
}

void LinkLayerEth::runCompletions()
{
    const int leaf = mLeafState.load();
    if ((leaf == STATE_LINK_INIT || leaf == STATE_CONNECTED) && mMissCounter > mRetryLimit)
    {
        exitLeaf();
        enterState(STATE_DISCONNECT_LINK);
    }
    else if (leaf == STATE_LINK_RESTART && mRestartCounter > RESTART_LIMIT)
    {
        exitLeaf();
        enterState(STATE_DISCONNECT_LINK);
    }
}

bool LinkLayerEth::handleLinkEvent(short id)
{
    const int leaf = mLeafState.load();
    IOxfEvent* const event = getCurrentEvent();
    const bool isTimer = id == OMEvent::TIMEOUT_EVENT_ID && event == mTimer && mTimer != nullptr;
    if (id == OMEvent::TIMEOUT_EVENT_ID && !isTimer)
    {
        return false;
    }
    if (isTimer)
    {
        // The runtime deletes a time-out once it is dispatched.
        mTimer = nullptr;
    }
    switch (leaf)
    {
    case STATE_WAIT_MODE:
        if (id == trSetWorkingMode_LinkLayer_Event::ID)
        {
            exitLeaf();
            mMissCounter = 1;
            sendLcp(YarvLcpPacket::FULL_DUPLEX);
            enterState(STATE_LINK_INIT);
            return true;
        }
        break;
    case STATE_LINK_INIT:
        if (isTimer)
        {
            ++mMissCounter;
            sendLcp(YarvLcpPacket::FULL_DUPLEX);
            enterState(STATE_LINK_INIT);
            return true;
        }
        if (id == evLcpFullDuplex_id)
        {
            exitLeaf();
            enterState(STATE_CONNECTED);
            return true;
        }
        break;
    case STATE_LINK_RESTART:
        if (isTimer)
        {
            ++mRestartCounter;
            sendLcp(YarvLcpPacket::FULL_DUPLEX);
            mMissCounter = 0;
            enterState(STATE_LINK_RESTART);
            return true;
        }
        if (id == evLcpFullDuplex_id)
        {
            exitLeaf();
            TransactionLayer* layer = getItsTransactionLayer();
            SessionLayer* session = layer != nullptr ? layer->getItsSessionLayer() : nullptr;
            if (session != nullptr)
            {
                session->sessionBackFromBoot();
            }
            enterState(STATE_CONNECTED);
            return true;
        }
        break;
    case STATE_BOOT:
        if (id == trReturnToApp_LinkLayerEth_Event::ID)
        {
            exitLeaf();
            sendLcp(YarvLcpPacket::FULL_DUPLEX);
            mMissCounter = 0;
            enterState(STATE_LINK_RESTART);
            return true;
        }
        break;
    case STATE_CONNECTED:
        if (isTimer)
        {
            TransactionLayer* layer = getItsTransactionLayer();
            if (layer == nullptr || !layer->isWaitingAnswer())
            {
                sendLcp(YarvLcpPacket::KEEP_ALIVE);
                ++mMissCounter;
            }
            enterState(STATE_CONNECTED);
            return true;
        }
        if (id == trMasterTransmitionEnd_LinkLayerEth_Event::ID)
        {
            ++mMissCounter;
            return true;
        }
        if (id == evKeepAlive_id)
        {
            mMissCounter = 0;
            return true;
        }
        if (id == trToBoot_LinkLayerEth_Event::ID)
        {
            exitLeaf();
            enterState(STATE_BOOT);
            return true;
        }
        break;
    default:
        break;
    }
    // Link, whatever its substate.
    if (id == trDisconnectedLinkLayer_LinkLayerEth_Event::ID)
    {
        exitLeaf();
        enterState(STATE_DISCONNECT_LINK);
        return true;
    }
    if (id == evTerminate_id)
    {
        exitLeaf();
        onDisconnected();
        enterState(STATE_TERMINATE);
        return true;
    }
    if (id == evReadableCallback_id)
    {
        onReadable(static_cast<evReadableCallback*>(event)->data);
        return true;
    }
    return false;
}

int LinkLayerEth::dispatchToStatechart()
{
    if (mTerminated)
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    bool consumed = false;
    switch (mTopState)
    {
    case STATE_LINK:
        consumed = handleLinkEvent(id);
        break;
    case STATE_DISCONNECT_LINK:
        if (id == evTerminate_id)
        {
            mEventLog->log(EventLogSeverity::INFO, "LinkLayerEth is in Terminate state.");
            enterState(STATE_TERMINATE);
            consumed = true;
        }
        break;
    default:
        break;
    }
    if (consumed && !mTerminated)
    {
        runCompletions();
    }
    return consumed ? 1 : 0;
}

void LinkLayerEth::setMode(int mode)
{
    if (mode == 0)
    {
        takeTrigger(trSetInitMode_LinkLayer_Event::ID);
    }
    else if (mode == 1)
    {
        takeTrigger(trSetWorkingMode_LinkLayer_Event::ID);
    }
}

void LinkLayerEth::disconnect()
{
    takeTrigger(trDisconnectedLinkLayer_LinkLayerEth_Event::ID);
}

void LinkLayerEth::masterTransmissionEnd()
{
    takeTrigger(trMasterTransmitionEnd_LinkLayerEth_Event::ID);
}

void LinkLayerEth::toBoot()
{
    takeTrigger(trToBoot_LinkLayerEth_Event::ID);
}

void LinkLayerEth::returnToApp()
{
    takeTrigger(trReturnToApp_LinkLayerEth_Event::ID);
}

bool LinkLayerEth::isLinkAvailable(int kind)
{
    OMResourceGuard<OMProtected> lock(mGuard);
    return isConnected() && kind == 1;
}

void LinkLayerEth::transmitIfAllowed(YarvLlpPacket* packet)
{
    if (isConnected() || mRescueMode.load())
    {
        transmit(packet);
        return;
    }
    releasePacket(packet, "YarvPacketPool is null");
}

uint16_t LinkLayerEth::stuff(uint8_t* output, const uint8_t* input, uint16_t length)
{
    uint16_t out = 0;
    uint16_t in = 0;
    while (in < length)
    {
        if (input[in] != 0xFF)
        {
            output[out++] = input[in++];
            continue;
        }
        uint16_t run = 0;
        while (in + run < length && input[in + run] == 0xFF && run < 255)
        {
            ++run;
        }
        output[out++] = 0xFF;
        output[out++] = static_cast<uint8_t>(run);
        in = static_cast<uint16_t>(in + run);
    }
    return out;
}

uint16_t LinkLayerEth::unstuff(uint8_t* output, const uint8_t* input, uint16_t length)
{
    uint16_t out = 0;
    uint16_t in = 0;
    while (in < length)
    {
        const uint8_t byte = input[in++];
        if (byte != 0xFF)
        {
            output[out++] = byte;
            if (out > MAX_BODY)
            {
                return 0;
            }
            continue;
        }
        if (in >= length)
        {
            // A lone marker byte at the end carries no count: nothing to write.
            break;
        }
        const uint8_t count = input[in];
        if (count == 0)
        {
            continue;
        }
        ++in;
        for (uint8_t i = 0; i < count; ++i)
        {
            output[out++] = 0xFF;
            if (out > MAX_BODY)
            {
                return 0;
            }
        }
    }
    return out;
}

void LinkLayerEth::transmit(YarvLlpPacket* packet)
{
    if (packet == nullptr)
    {
        return;
    }
    if (packet->length > YarvLlpPacket::MAX_PACKET)
    {
        mEventLog->log(EventLogSeverity::ERROR, "Packet too long [%d], not sent.", packet->length);
        releasePacket(packet, "YarvPacketPool is null");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mTransmitMutex);
        const uint16_t crc = Crc16CCITT::computeCRC(0, packet->data, packet->length);
        packet->data[packet->length] = static_cast<uint8_t>(crc & 0xFF);
        packet->data[packet->length + 1] = static_cast<uint8_t>(crc >> 8);
        uint16_t size = 0;
        mFrame[size++] = 0xFF;
        mFrame[size++] = 0xFF;
        size = static_cast<uint16_t>(size + stuff(mFrame + size, packet->data, packet->length + 2));
        mFrame[size++] = 0xFF;
        mFrame[size++] = 0xFF;
        mFrame[size++] = 0xFF;
        mLastSentByte3 = packet->data[3];
        writeToTransport(mFrame, size);
    }
    if (getItsYarvLog() != nullptr)
    {
        getItsYarvLog()->logPacket(getChannel(), 0, packet);
    }
    releasePacket(packet, "YarvPacketPool is null");
}

void LinkLayerEth::receiveBytes(const uint8_t* bytes, uint16_t length)
{
    while (length > 0)
    {
        const uint16_t room = static_cast<uint16_t>(RECEIVE_BUFFER - mReceiveCount);
        const uint16_t taken = length < room ? length : room;
        std::memcpy(mReceiveBuffer + mReceiveCount, bytes, taken);
        mReceiveCount = static_cast<uint16_t>(mReceiveCount + taken);
        bytes += taken;
        length = static_cast<uint16_t>(length - taken);
        extractFrames();
    }
}

void LinkLayerEth::extractFrames()
{
    while (mReceiveCount != 0)
    {
        int end = -1;
        for (int i = 0; i + 2 < mReceiveCount; ++i)
        {
            if (mReceiveBuffer[i] == 0xFF && mReceiveBuffer[i + 1] == 0xFF && mReceiveBuffer[i + 2] == 0xFF)
            {
                end = i;
                break;
            }
        }
        if (end < 0)
        {
            if (mReceiveCount >= RECEIVE_BUFFER)
            {
                setCommError(1);
                mEventLog->log(EventLogSeverity::WARNING, "Buffer full or corrupt, flushed.");
                mReceiveCount = 0;
            }
            return;
        }
        int start = -1;
        for (int i = end - 1; i >= 1; --i)
        {
            if (mReceiveBuffer[i] == 0xFF && mReceiveBuffer[i - 1] == 0xFF)
            {
                start = i + 1;
                break;
            }
        }
        if (start < 0)
        {
            setCommError(2);
            mEventLog->log(EventLogSeverity::WARNING, "Corrupt data discarded.");
        }
        else
        {
            handleFrame(mReceiveBuffer + start, static_cast<uint16_t>(end - start));
        }
        const int consumed = end + 3;
        std::memmove(mReceiveBuffer, mReceiveBuffer + consumed,
                     static_cast<size_t>(mReceiveCount - consumed));
        mReceiveCount = static_cast<uint16_t>(mReceiveCount - consumed);
    }
}

void LinkLayerEth::handleFrame(const uint8_t* body, uint16_t length)
{
    const uint16_t decoded = unstuff(mWork, body, length);
    if (decoded < 2)
    {
        setCommError(2);
        mEventLog->log(EventLogSeverity::WARNING, "Corrupt data, stack smashing prevented");
        return;
    }
    const uint16_t packetLength = static_cast<uint16_t>(decoded - 2);
    const uint16_t computed = Crc16CCITT::computeCRC(0, mWork, packetLength);
    uint16_t received = static_cast<uint16_t>(mWork[packetLength] | (mWork[packetLength + 1] << 8));
    if (mWork[0] == YarvLlpPacket::KIND_BOOT)
    {
        received = applyBootCrcMode(computed, received);
    }
    if (received != computed)
    {
        setCommError(3);
        mEventLog->log(EventLogSeverity::WARNING, "Checksum error.");
        return;
    }
    YarvPacketPool* pool = getItsYarvPacketPool();
    if (pool == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "YarvPacketPool is null");
        return;
    }
    YarvLlpPacket* packet = pool->allocateRaw(mWork, packetLength);
    if (packet == nullptr)
    {
        mEventLog->log(EventLogSeverity::ERROR, "Packet pool exhausted, frame dropped.");
        return;
    }
    if (isConnected())
    {
        send(new evKeepAlive);
    }
    parseLLP(packet);
}

} // namespace YarvStackImplementationPkg
