#pragma once

#include "LinkLayer.h"

#include <atomic>
#include <mutex>

class OctetData;

namespace YarvStackImplementationPkg
{

// Framing, frame extraction and the link statechart.
class LinkLayerEth : public LinkLayer
{
public:
    enum State
    {
        STATE_START,
        STATE_LINK,
        STATE_WAIT_MODE,
        STATE_LINK_INIT,
        STATE_LINK_RESTART,
        STATE_BOOT,
        STATE_CONNECTED,
        STATE_DISCONNECT_LINK,
        STATE_TERMINATE,
    };
    static constexpr uint16_t RECEIVE_BUFFER = 1600;
    static constexpr uint16_t MAX_BODY = 266;
    static constexpr uint16_t MAX_FRAME = 2 + 2 * MAX_BODY + 3;
    static constexpr int RESTART_LIMIT = 30;

    LinkLayerEth(IEventLog* eventLog, int retryLimit, IOxfActive* thread);
    ~LinkLayerEth() override;

    int getStateInfo(int& topState) const;
    bool isConnected() const { return mLeafState.load() == STATE_CONNECTED; }
    virtual void onReadable(const OctetData& data) {}
    virtual void onDisconnected() = 0;

    void disconnect() override;
    bool isLinkAvailable(int kind) override;
    void masterTransmissionEnd() override;
    void transmitIfAllowed(YarvLlpPacket* packet) override;
    void transmit(YarvLlpPacket* packet) override;

    void setMode(int mode);
    void setRescueMode(bool rescue) { mRescueMode = rescue; }
    void toBoot();
    void returnToApp();
    int getMissCounter() const { return mMissCounter; }
    int getRetryLimit() const { return mRetryLimit; }

    bool startStatechart() override;
    void enterDefaultState() override;
    int dispatchToStatechart() override;

    // Runs of 0xFF become 0xFF and the run length (at most 255 a run).
    static uint16_t stuff(uint8_t* output, const uint8_t* input, uint16_t length);
    // The decoded length, or 0 when the output would exceed the largest body.
    static uint16_t unstuff(uint8_t* output, const uint8_t* input, uint16_t length);

protected:
    // Appends received bytes and takes every complete frame out of the buffer.
    void receiveBytes(const uint8_t* bytes, uint16_t length);

private:
    void takeTrigger(short id);
    void enterState(State state);
    void exitLeaf();
    void startTimer();
    void runCompletions();
    bool handleLinkEvent(short id);
    void extractFrames();
    void handleFrame(const uint8_t* body, uint16_t length);

    std::atomic<int> mLeafState{STATE_START};
    int mTopState = STATE_START;
    OMTimeout* mTimer = nullptr;
    int mMissCounter = 0;
    int mRestartCounter = 0;
    int mRetryLimit;
    std::atomic<bool> mRescueMode{false};
    bool mTerminated = false;

    uint8_t mReceiveBuffer[RECEIVE_BUFFER] = {};
    uint16_t mReceiveCount = 0;
    uint8_t mWork[MAX_BODY + 1] = {};

    std::mutex mTransmitMutex;
    uint8_t mFrame[MAX_FRAME] = {};
};

} // namespace YarvStackImplementationPkg
