#pragma once

#include "OMProtected.h"
#include "OMReactive.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SocketsCollection.h"
#include "TightCode.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

class AssemblyOpCplx;
class IAssemblyRunner;
class IOxfActive;
class ITUSequencer;
class Result;

// Running modes of a tightening unit.
enum Enum_TU_RUNNING_MODE : std::int32_t
{
    Enum_TU_RUNNING_MODE_PSET = 0,
    Enum_TU_RUNNING_MODE_AP = 1
};

// iCompletionStatus values.
enum : std::int32_t
{
    AO_RUNNING = 0,
    AO_ABORTED = 1,
    AO_ACCEPTED = 2,
    AO_DONE = 3,
    AO_FAILED = 4,
    AO_NOT_RUNNING = 5
};

// iOverAllStatus values.
enum : std::int32_t
{
    AO_OVERALL_NOK = 0,
    AO_OVERALL_OK = 1,
    AO_OVERALL_NOT_COMPLETED = 2,
    AO_OVERALL_NOT_USED = 3,
    AO_OVERALL_ACCEPTED = 4
};

// One node of an assembly process's operation tree: persistent data and a
// reactive object whose statechart runs on the runner's thread. The links
// (parent, siblings, children, runner, sequencer) are not owned here; a complex
// operation owns its children, the process owns the root. Memory comes from
// the runtime's memory manager.
class AssemblyOperation : public OMReactive, public SerializableCompatiblePersistentItem
{
public:
    // The states of the chart; 0 is "not in any".
    enum State
    {
        sNone = 0,
        sActive = 1,
        sRunning = 2,
        sIdle = 3,
        sFailed = 4,
        sDone = 5,
        sAborted = 6,
        sAborting = 7
    };

    ~AssemblyOperation() override;

    int32_t getType() const { return iType; }
    int32_t getICompletionStatus() const { return iCompletionStatus; }
    void setICompletionStatus(int32_t v) { iCompletionStatus = v; }
    int32_t getIOverAllStatus() const { return iOverAllStatus; }
    void setIOverAllStatus(int32_t v) { iOverAllStatus = v; }
    int32_t getERunningMode() const { return eRunningMode; }
    uint32_t getUiIdAP() const { return uiIdAP; }
    std::string getSComment() const { return sComment; }
    void setSComment(const std::string& v) { sComment = v; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& v) { sDescription = v; }
    int32_t getIMaxNbOfChildren() const { return iMaxNbOfChildren; }
    int32_t getUiOperationNumber() const { return uiOperationNumber; }
    void setUiOperationNumber(int32_t v) { uiOperationNumber = v; }
    bool isWorkBegun() const { return bWorkBegun; }
    void setWorkBegun(bool value);
    bool isStartFailed() const { return bStartFailed; }
    void setStartFailed(bool v) { bStartFailed = v; }

    IAssemblyRunner* getItsAPRunner() const { return itsAPRunner; }
    void setItsAPRunner(IAssemblyRunner* p) { itsAPRunner = p; }
    AssemblyOperation* getItsFirstChild() const { return itsFirstChild; }
    void setItsFirstChild(AssemblyOperation* p) { itsFirstChild = p; }
    ITUSequencer* getItsSequencer() const { return itsSequencer; }
    void setItsSequencer(ITUSequencer* p) { itsSequencer = p; }
    AssemblyOperation* getItsLastChild() const { return itsLastChild; }
    void setItsLastChild(AssemblyOperation* p) { itsLastChild = p; }
    AssemblyOperation* getItsLastOperation() const { return itsLastOperation; }
    void setItsLastOperation(AssemblyOperation* p) { itsLastOperation = p; }
    AssemblyOperation* getItsNext() const { return itsNext; }
    void setItsNext(AssemblyOperation* p) { itsNext = p; }
    AssemblyOpCplx* getItsParent() const { return itsParent; }
    void setItsParent(AssemblyOpCplx* p) { itsParent = p; }
    AssemblyOperation* getItsPrevious() const { return itsPrevious; }
    void setItsPrevious(AssemblyOperation* p) { itsPrevious = p; }

    // Null for an index above 9.
    TightCode* getItsTightCode(unsigned index);
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }
    bool operator!=(const AssemblyOperation& other) const { return !(*this == other); }
    // Gives every tightening operation of the tree the tightening-unit id.
    void setTightUnitIdOfTree(int tightUnitId);
    bool isForResult(Result* result) const;

    // The synchronous start: the trigger is dispatched at once under the guard.
    // False when the operation was not idle or could not start.
    bool trStart();

    // Queue one event to this operation.
    void sendAbort(bool flag1, bool flag2);
    void sendAborted();
    void sendDone();
    void sendDecrement();
    void sendDecrementSpecifiedPset(int psetId);
    void sendFailure();
    void sendIncrement();
    void sendResetCurrentBatch();
    void sendResetBatchSpecified(int psetId);
    void sendResetNumberOfRetries();
    void sendTerminateAP();

    // The chart: the active leaf state (sNone before the start and after the end).
    int getActiveState() const { return rootState_active; }
    bool isIn(int state) const;

    // Statechart of every operation.
    void enterDefaultState() override { rootState_enterDefault(); }
    int dispatchToStatechart() override { return rootState_processEvent(); }
    virtual void rootState_enterDefault();
    virtual int rootState_processEvent();

    virtual OMProtected* getGuard() { return &guard; }
    virtual void aborted() = 0;
    virtual void abort(bool flag1, bool flag2) = 0;
    virtual bool isConfigurationValid() = 0;
    virtual AssemblyOperation* clone() const = 0;
    virtual void convertMulti2MonoSockets() {}
    virtual int countPsetUsage(int psetId) = 0;
    virtual AssemblyOperation* createNew() const = 0;
    virtual void done() = 0;
    virtual void failed() = 0;
    virtual bool getJobSequence(unsigned& apId, unsigned& jobSequenceNb) { return false; }
    virtual void setActiveThread(IAssemblyRunner* runner) = 0;
    virtual AssemblyOperation* findTighteningForExeOrder(int exeOrder) = 0;
    virtual int getNbOfOperations() = 0;
    virtual AssemblyOperation* findOperation(int number) = 0;
    virtual int getNbOfSimpleOperations() = 0;
    virtual bool getStatus(int number, int& overall, unsigned& counter, unsigned& size) = 0;
    virtual int getNbOfChildren() = 0;
    virtual int getMaxExeOrder() = 0;
    virtual int getBatchMode() = 0;
    virtual unsigned getBatchCounter() = 0;
    virtual unsigned getBatchCounterUntil(AssemblyOperation* child) = 0;
    virtual unsigned getBatchSize() = 0;
    virtual std::map<int, SocketsCollection> getSocketsCollections() { return {}; }
    virtual int getMaxNbOfConsecutiveTightenings() = 0;
    virtual std::list<int> getGeoLocPositionIds() = 0;
    virtual bool isStatechartStarted() const { return isStarted(); }
    virtual bool isComplex() const = 0;
    virtual bool usesPsetSelectionSource(const int& source) = 0;
    virtual bool isOnTightUnit(int& controllerId, int& tightUnitId) = 0;
    virtual void lock();
    // Copies the attributes, the identifier and the tight codes; not the kind,
    // the group limit, the links or the state.
    virtual AssemblyOperation& operator=(const AssemblyOperation& other);
    virtual bool operator==(const AssemblyOperation& other) const;
    virtual AssemblyOperation* cloneFlattened(AssemblyOpCplx* target) const = 0;
    virtual void setJobSequenceNb(unsigned) {}
    virtual std::string toString() const { return "[abstract AssemblyOperation]"; }
    virtual void rebuildBatchHistory(int removedExeOrder) = 0;
    virtual bool notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state) = 0;
    virtual void setERunningMode(const int& mode) = 0;
    virtual void setUiIdAP(unsigned id) = 0;
    virtual int computeOverAllStatus() = 0;
    virtual bool setItsTightCode(unsigned index, const TightCode& code);
    virtual void numberOperations(unsigned& counter) = 0;
    virtual void setItsUniqueIdentifier(const UniqueIdentifier& id);
    virtual void unlock();
    virtual void updateStatus(AssemblyOperation* operation, const int& code);
    virtual void onDecrement() = 0;
    virtual void onDecrementSpecifiedPset(int psetId);
    virtual void onIncrement() = 0;
    virtual void onResetCurrentBatch() = 0;
    virtual void onResetBatchSpecified(int psetId);
    virtual void onResetNumberOfRetries() {}
    virtual bool start() = 0;
    virtual void setIMaxNbOfChildren(int limit) { iMaxNbOfChildren = limit; }
    // Back to a default object of the same class.
    virtual void setDefaultValues() = 0;

    void resetAttributes() override { setDefaultValues(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    // The kind codes.
    enum Kind : int32_t
    {
        KIND_CPLX_SEQUENTIAL = 1,
        KIND_CPLX_PARALLEL = 2,
        KIND_TIGHTENING = 3,
        KIND_IDENTIFIER = 4,
        KIND_USER_MESSAGE = 5,
        KIND_SET_OUTPUT = 6,
        KIND_RESET_OUTPUT = 7,
        KIND_SENSE_INPUT = 8
    };

protected:
    AssemblyOperation(int32_t type, IOxfActive* thread);
    AssemblyOperation(const AssemblyOperation& other) = delete;

    // Called by the start transition once the operation is in sRunning.
    virtual void afterStart() {}
    // The end report of a leaf or a complex operation: to the parent, else to
    // the runner, else logged (from the given function).
    void reportAborted(const char* file);
    void reportDone(const char* file);
    void reportFailed(const char* file);
    // Clears the eight links; deletes nothing.
    void cleanUpLinks();
    // The tight code of that index, under the tight-code lock.
    TightCode tightCodeCopy(unsigned index) const;

    bool bWorkBegun = false;
    bool bStartFailed = false;
    int32_t iType = 0;
    int32_t eRunningMode = Enum_TU_RUNNING_MODE_AP;
    uint32_t uiIdAP = 0;
    int32_t iCompletionStatus = AO_NOT_RUNNING;
    int32_t iOverAllStatus = AO_OVERALL_NOT_COMPLETED;
    std::string sComment;
    std::string sDescription;
    int32_t iMaxNbOfChildren = 99;
    int32_t uiOperationNumber = 1;
    IAssemblyRunner* itsAPRunner = nullptr;
    AssemblyOperation* itsFirstChild = nullptr;
    ITUSequencer* itsSequencer = nullptr;
    AssemblyOperation* itsLastChild = nullptr;
    AssemblyOperation* itsLastOperation = nullptr;
    AssemblyOperation* itsNext = nullptr;
    AssemblyOpCplx* itsParent = nullptr;
    AssemblyOperation* itsPrevious = nullptr;
    TightCode itsTightCode[10];
    UniqueIdentifier itsUniqueIdentifier;

private:
    void enterRunning();
    void exitRunning();
    void toState(int state) { rootState_active = state; }

    OMProtected guard;
    OMProtected treeLock;
    mutable OMProtected tightCodeLock;
    int rootState_subState = sNone;
    int rootState_active = sNone;
    int sActive_subState = sNone;
};
