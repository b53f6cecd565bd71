#pragma once

class AssemblyOperation;
class IIdentifierCallback;
class IdentifierHandlerPsetMode;
class ListenerOnSequencerTick;

#include <atomic>

// The tightening-unit sequencer of the controller, which drives the
// tightenings of one unit. This program only calls it: no class here is one.
// After startOperation it ends the operation with msgDone or msgFailure, and
// after abortOperation the aborting operation with msgAborted (or msgDone).
class ITUSequencer
{
public:
    virtual ~ITUSequencer() = default;

    virtual void abortOperation(bool flag1, bool flag2) = 0;
    virtual void decrement() = 0;
    virtual void decrementSpecifiedPset(int psetId) = 0;
    virtual void increment() = 0;
    virtual void resetCurrentBatch() = 0;
    virtual void resetBatchSpecified(int psetId) = 0;
    virtual void resetNumberOfRetries() = 0;
    virtual void startOperation(AssemblyOperation* operation) = 0;

    virtual void selectPset(int psetId, int& selectionSource, bool flag) = 0;
    virtual void forcePset(int psetId, int& selectionSource, bool flag) = 0;
    virtual void releasePset() = 0;
    virtual void setIdentifierConfiguration(IdentifierHandlerPsetMode* handler,
                                            IIdentifierCallback* callback) = 0;

    // Queries that the runner forwards unchanged; what they mean is the
    // sequencer's own.
    virtual int forwardedQueryA(int value) = 0;
    virtual int forwardedQueryB(int value) = 0;
    virtual int forwardedQueryC() = 0;
    virtual int forwardedQueryD(int value) = 0;
    virtual int forwardedQueryE(int first, int second) = 0;

    // Ticks reach the listener repeatedly from the sequencer's own thread.
    virtual void subscribe(ListenerOnSequencerTick* listener, int kind) = 0;
    virtual void unsubscribe(ListenerOnSequencerTick* listener, int kind) = 0;

    // The process-wide sequencer whose ticks the identifier handlers hear;
    // nothing in this program registers one.
    static ITUSequencer* getProcessSequencer() { return processSequencer; }
    static void setProcessSequencer(ITUSequencer* sequencer) { processSequencer = sequencer; }

private:
    static inline std::atomic<ITUSequencer*> processSequencer{nullptr};
};
