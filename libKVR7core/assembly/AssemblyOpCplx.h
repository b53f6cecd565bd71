#pragma once

#include "AssemblyOperation.h"

#include <list>

// A complex operation: owns an ordered list of child operations and keeps
// them, in the same order, in the sibling chain (itsFirstChild, itsNext ...
// itsLastChild). The values of the subtree are added up or combined here;
// how the two kinds run their children is theirs.
class AssemblyOpCplx : public AssemblyOperation
{
public:
    ~AssemblyOpCplx() override;

    const std::list<AssemblyOperation*>& getItsAssemblyOperation() const { return itsAssemblyOperation; }
    // Null is ignored; the child is owned from then on and joins the end of the chain.
    virtual void addItsAssemblyOperation(AssemblyOperation* child);
    // Takes the child out of the list and, when it is linked here, out of the
    // chain; the child is not deleted.
    void removeItsAssemblyOperation(AssemblyOperation* child);
    // Takes a listed child out of list and chain and ends it; a child that is
    // not listed here is left alone.
    virtual void deleteItsAssemblyOperation(AssemblyOperation* child);
    void setParentOfChildren();
    // Ends every child: a child whose statechart runs is unlinked and sent
    // msgTerminateAP (it deletes itself on its thread), the others are deleted.
    void cleanUpRelations();
    bool isAnyChildWorkBegun() const;
    bool isPsetLastTightened(int psetId);
    virtual void childAborted(AssemblyOperation* child) = 0;
    virtual void childDone(AssemblyOperation* child) = 0;
    virtual void childFailed(AssemblyOperation* child) = 0;
    virtual void groupConsecutiveTightenings() {}

    bool startStatechart() override;
    int countPsetUsage(int psetId) override;
    void convertMulti2MonoSockets() override;
    bool getJobSequence(unsigned& apId, unsigned& jobSequenceNb) override;
    void setActiveThread(IAssemblyRunner* runner) override;
    AssemblyOperation* findTighteningForExeOrder(int exeOrder) override;
    int getNbOfOperations() override { return getNbOfSimpleOperations() + 1; }
    AssemblyOperation* findOperation(int number) override;
    int getNbOfSimpleOperations() override;
    bool getStatus(int number, int& overall, unsigned& counter, unsigned& size) override;
    int getNbOfChildren() override { return static_cast<int>(itsAssemblyOperation.size()); }
    int getMaxExeOrder() override;
    int getBatchMode() override;
    unsigned getBatchCounter() override;
    unsigned getBatchSize() override;
    std::map<int, SocketsCollection> getSocketsCollections() override;
    int getMaxNbOfConsecutiveTightenings() override;
    std::list<int> getGeoLocPositionIds() override;
    bool isComplex() const override { return true; }
    bool usesPsetSelectionSource(const int& source) override;
    bool isOnTightUnit(int& controllerId, int& tightUnitId) override;
    void lock() override;
    void unlock() override;
    AssemblyOperation& operator=(const AssemblyOperation& other) override;
    // Deep: the children are cloned, never shared.
    AssemblyOpCplx& operator=(const AssemblyOpCplx& other)
    {
        operator=(static_cast<const AssemblyOperation&>(other));
        return *this;
    }
    bool operator==(const AssemblyOperation& other) const override;
    AssemblyOperation* cloneFlattened(AssemblyOpCplx* target) const override;
    void setJobSequenceNb(unsigned number) override;
    std::string toString() const override;
    void rebuildBatchHistory(int removedExeOrder) override;
    void setERunningMode(const int& mode) override;
    void setUiIdAP(unsigned id) override;
    int computeOverAllStatus() override;
    bool setItsTightCode(unsigned index, const TightCode& code) override;
    void numberOperations(unsigned& counter) override;
    void setItsUniqueIdentifier(const UniqueIdentifier& id) override;
    void setIMaxNbOfChildren(int limit) override;
    void aborted() override;
    void done() override;
    void failed() override;

    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Merges incoming into result per key, tray address and socket position.
    static void mergeSocketsCollections(std::map<int, SocketsCollection>& result,
                                        const std::map<int, SocketsCollection>& incoming);
    static std::string socketsCollectionsToString(const std::map<int, SocketsCollection>& collections);

    // A batch command goes to the sequencer when this operation was handed
    // over, else to the child that the kind chooses (batchTarget).
    void onDecrement() override;
    void onIncrement() override;
    void onResetCurrentBatch() override;
    void onResetNumberOfRetries() override;

protected:
    AssemblyOpCplx(int32_t type, IOxfActive* thread, int32_t ordered);

    // A new operation of the class name's kind (containment tests), or null.
    static AssemblyOperation* createChildByClassName(const std::string& className);
    // Sets the chain from the list: first, last, and each child's neighbours.
    void relinkChain();
    // Gives the group the identity of this operation: process number, limit,
    // runner thread, identifier and the used tight codes.
    void prepareGroup(AssemblyOpCplx* group);
    // The sequencer's takeover when every child is a tightening of one unit
    // within the limit: 1 taken over, -1 the unit has no sequencer, 0 not one unit.
    int handOverToSequencer();
    // Whether the tightenings among the children are of one controller and
    // unit and no more than the group limit, so that a group of them can be
    // handed over whole.
    static bool isOneUnitGroup(const std::list<AssemblyOperation*>& tightenings, int limit);
    static bool isTightening(const AssemblyOperation* op) { return op && op->getType() == KIND_TIGHTENING; }
    bool allChildrenHaveStatus(int32_t a, int32_t b) const;
    // The first running child (iCompletionStatus 0), or null.
    AssemblyOperation* firstRunningChild() const;
    // Forwards one batch command to the sequencer, when this operation was
    // handed over, else to the child that the kind chooses.
    void forwardBatchCommand(void (ITUSequencer::*toSequencer)(), void (AssemblyOperation::*toChild)());
    virtual AssemblyOperation* batchTarget() const = 0;

    std::list<AssemblyOperation*> itsAssemblyOperation;
    int32_t bOrderedChildren = 0;

private:
    void endChild(AssemblyOperation* child);
    void unlinkFromChain(AssemblyOperation* child);
};
