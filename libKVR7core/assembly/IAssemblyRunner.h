#pragma once

class IOxfActive;
class IOxfEvent;
class ITUSequencer;

// What the operations of a running tree need of the process runner: its
// thread, which dispatches every operation of the tree, the end reports of the
// root (msgAPCompleted, msgAPFailed, msgAPAborted), the status reports that
// climb to the root, and the unit's sequencer. The runner implements it.
class IAssemblyRunner
{
public:
    virtual ~IAssemblyRunner() = default;

    virtual IOxfActive* getRunnerThread() = 0;
    // Queues the event to the runner's statechart; the runner owns it then.
    virtual void sendToRunner(IOxfEvent* event) = 0;
    virtual void updateAPStatus(const int& status) = 0;
    // Null when no sequencer is registered.
    virtual ITUSequencer* getItsSequencer() = 0;
};
