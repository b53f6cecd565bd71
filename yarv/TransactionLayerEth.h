#pragma once

#include "TransactionLayer.h"

#include <atomic>

namespace YarvStackImplementationPkg
{

// The transaction layer's statechart.
class TransactionLayerEth : public TransactionLayer
{
public:
    enum State
    {
        STATE_START,
        STATE_ACTIVE,
        STATE_IDLE,
        STATE_WAIT_ANSWER,
        STATE_WAIT_AFTER_BROADCAST,
        STATE_DISCONNECTED,
        STATE_TERMINATE,
    };

    TransactionLayerEth(IEventLog* eventLog, int retryLimit);
    ~TransactionLayerEth() override;

    bool isWaitingAnswer() const override { return mLeafState.load() == STATE_WAIT_ANSWER; }
    void restartAnswerTimeout() override;
    void stopAnswerTimeout() override;
    void onIncompleteAnswer();
    void onNoAnswer();
    int getStateInfo(int& topState) const;

    void enterDefaultState() override;
    int dispatchToStatechart() override;

private:
    void enterState(State state);
    void exitLeaf();
    bool handleActiveEvent(short id, IOxfEvent* event);
    void enterTerminate();
    void logDefault(uint32_t severity, const char* format, int a = 0, int b = 0, int c = 0);

    std::atomic<int> mLeafState{STATE_START};
    int mTopState = STATE_START;
    OMTimeout* mTimer = nullptr;
};

} // namespace YarvStackImplementationPkg
