#pragma once

#include "OMProtected.h"
#include "SessionLayer.h"

#include <atomic>

namespace YarvStackImplementationPkg
{

// The session layer's statechart: search the tool, follow it into its boot loader and
// back, and end in order when the link goes down.
class SessionLayerEth : public SessionLayer
{
public:
    enum State
    {
        STATE_INIT,
        STATE_SEARCH_DELAY,
        STATE_TOOL_SEARCH,
        STATE_TOOL_CONNECTED,
        STATE_TOOL_IN_BOOT,
        STATE_RETURN_FROM_BOOT,
        STATE_REINIT_AFTER_BOOT,
        STATE_WAIT_ALL_SESSIONS_DELETED,
        STATE_WAIT_BEFORE_TERMINATION,
        STATE_WAIT_TERMINATION,
        STATE_TERMINATE,
    };

    explicit SessionLayerEth(IEventLog* eventLog);
    ~SessionLayerEth() override;

    void toBoot() override;
    void returnToApp() override;
    bool isToolInBoot() override;
    void sessionBackFromBoot() override;
    int getState() const { return mState.load(); }
    static bool isLinkUp(int state)
    {
        return state >= STATE_SEARCH_DELAY && state <= STATE_REINIT_AFTER_BOOT;
    }

    void enterDefaultState() override;
    int dispatchToStatechart() override;

protected:
    virtual void printLine(const char* ethText, const char* overRs232Text);

private:
    void takeTrigger(short id);
    void enterState(State state);
    void exitState();
    void enterLinkUp();
    bool handleActive(short id, IOxfEvent* event);

    OMProtected mStateGuard;
    std::atomic<int> mState{STATE_INIT};
    OMTimeout* mSearchTimer = nullptr;
    OMTimeout* mTerminationTimer = nullptr;
};

} // namespace YarvStackImplementationPkg
