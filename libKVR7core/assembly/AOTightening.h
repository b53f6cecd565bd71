/*
 * Combines the settings of a tightening step with the progress of its batch. The settings are
 * plain values with getters and setters, while the progress lives in a history array, a counter
 * and a list of result identifiers. Changing the batch size discards the history, so the size has
 * to be set before entries are written through getBoltStatus. The object owns the history, the
 * identifiers and the socket data; pointers returned to them end with the operation, and some end
 * earlier, when it is assigned to or resized.
 */
#pragma once

#include "AssemblyOpSimple.h"
#include "SocketConfirm.h"

#include <list>
#include <memory>

// Tightens a batch of bolts with one PSet. It does not tighten by itself: its
// start hands it to the unit's sequencer, which fills the batch history and
// counters and ends it with msgDone, msgFailure or msgAborted.
class AOTightening : public AssemblyOpSimple
{
public:
    // One entry of the batch history.
    class BoltStatus : public SerializableCompatiblePersistentItem
    {
    public:
        BoltStatus() = default;
        // Starts from the defaults and then copies the three own fields through the assignment.
        BoltStatus(const BoltStatus& other) : BoltStatus() { *this = other; }
        BoltStatus& operator=(const BoltStatus& other);
        bool operator==(const BoltStatus& other) const;
        bool operator!=(const BoltStatus& other) const { return !(*this == other); }

        std::string getClassName() const override { return "BoltStatus"; }
        void setDefaultValues() { *this = BoltStatus(); }
        // Here a reset and the defaults are the same: status, order and progress all go back to 0.
        void resetAttributes() override { setDefaultValues(); }
        void serializeAttributes(Serializer& serializer) override;
        void unserializeAttributes(Serializer& serializer) override;

        int32_t getEStatus() const { return eStatus; }
        void setEStatus(int32_t v) { eStatus = v; }
        uint32_t getUiExeOrder() const { return uiExeOrder; }
        void setUiExeOrder(uint32_t v) { uiExeOrder = v; }
        int32_t getEProgressStatus() const { return eProgressStatus; }
        void setEProgressStatus(int32_t v) { eProgressStatus = v; }

    private:
        // Loading admits -1, 0 and 1. The status methods treat 1 as good and 0 as an entry not yet
        // filled.
        int32_t eStatus = 0;
        // Position of this bolt in the order of execution, moved down by rebuildBatchHistory when
        // an earlier one is removed. 0 is the unset value.
        uint32_t uiExeOrder = 0;
        // Loading admits 0 to 2 and falls back to 0.
        int32_t eProgressStatus = 0;
    };

    // The largest history this class allocates; a larger batch size is refused
    // like a failed allocation.
    static const uint32_t kMaxBatchSize = 65535;

    explicit AOTightening(IOxfActive* thread = nullptr);
    AOTightening(const AOTightening& other);
    // Frees the identifiers, which the list holds as raw pointers; the history array frees itself.
    ~AOTightening() override;
    AOTightening& operator=(const AOTightening& other);
    AssemblyOperation& operator=(const AssemblyOperation& other) override;

    void aborted() override;
    void abort(bool flag1, bool flag2) override;
    // Gives a deep copy with its own history and identifiers, which the receiver has to delete.
    AssemblyOperation* clone() const override { return new AOTightening(*this); }
    void convertMulti2MonoSockets() override;
    // Counts this operation once however many bolts the batch has: a batch of 10 with PSet 4 adds
    // 1 for PSet 4.
    int countPsetUsage(int psetId) override { return psetId == iPsetId ? 1 : 0; }
    AssemblyOperation* createNew() const override { return new AOTightening(); }
    void done() override;
    void failed() override;
    bool getJobSequence(unsigned& apId, unsigned& jobSequenceNb) override;
    AssemblyOperation* findTighteningForExeOrder(int exeOrder) override;
    bool getStatus(int number, int& overall, unsigned& counter, unsigned& size) override;
    int getMaxExeOrder() override;
    int getBatchMode() override { return eBatchMode; }
    unsigned getBatchCounter() override { return uiBatchCounter; }
    unsigned getBatchSize() override { return uiBatchSize; }
    std::map<int, SocketsCollection> getSocketsCollections() override;
    int getMaxNbOfConsecutiveTightenings() override { return 1; }
    std::list<int> getGeoLocPositionIds() override;
    bool usesPsetSelectionSource(const int& source) override { return source == ePsetSelectionSource; }
    bool operator==(const AssemblyOperation& other) const override;
    void setJobSequenceNb(unsigned number) override;
    std::string toString() const override;
    void rebuildBatchHistory(int removedExeOrder) override;
    int computeOverAllStatus() override;
    void onDecrement() override;
    void onIncrement() override;
    void onResetCurrentBatch() override;
    void onResetNumberOfRetries() override;
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    bool start() override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    std::string getClassName() const override { return "AOTightening"; }
    // Points to the first entry of a contiguous array, or is null without a history. A change of
    // batch size makes the pointer invalid.
    virtual BoltStatus* getABatchHistory() { return getBoltStatus(0); }
    // Takes back the last counted bolt and returns its execution order, or 0 when there was none.
    virtual unsigned decrementBatchCounter();
    virtual int getAOType() const { return 3; }
    // Clears progress along with settings: the counter returns to 0, the history to one default
    // entry and the identifier list to empty.
    void setDefaultValues() override { *this = AOTightening(); }
    virtual void updateSocketsKey();

    // Returns 0 when a counted bolt is not good, 1 when all counted ones are, 2 when nothing is
    // counted yet or there is no history, and 3 for a batch size of 0 with a counter above 0.
    int getBatchStatus();
    // The answer depends on eBatchMode; modes other than 0 and 1 give 0 once a batch size is set
    // and a bolt is counted.
    int getLastBoltStatus();
    // Gives the index in the history, or -1 if no entry has this order.
    int findBoltIndex(int exeOrder);

    bool getBAutoSelect() const { return bAutoSelect; }
    void setBAutoSelect(bool v) { bAutoSelect = v; }
    bool getBUnselectPsetWhenDone() const { return bUnselectPsetWhenDone; }
    void setBUnselectPsetWhenDone(bool v) { bUnselectPsetWhenDone = v; }
    int32_t getEAuthorizeLoosening() const { return eAuthorizeLoosening; }
    void setEAuthorizeLoosening(int32_t v) { eAuthorizeLoosening = v; }
    int32_t getEBatchMode() const { return eBatchMode; }
    void setEBatchMode(int32_t v) { eBatchMode = v; }
    int32_t getEDecrementBatchAfterLoosening() const { return eDecrementBatchAfterLoosening; }
    void setEDecrementBatchAfterLoosening(int32_t v) { eDecrementBatchAfterLoosening = v; }
    int32_t getIPsetId() const { return iPsetId; }
    void setIPsetId(int32_t v) { iPsetId = v; }
    uint32_t getUiBatchCounter() const { return uiBatchCounter; }
    // Stores the number without comparing it with the batch size or touching the history, so the
    // caller has to keep the three in step.
    void setUiBatchCounter(uint32_t v) { uiBatchCounter = v; }
    uint32_t getUiBatchSize() const { return uiBatchSize; }
    // Rebuilds the history: max(1, size) zero entries; every earlier bolt status is lost.
    void setUiBatchSize(uint32_t size);
    int32_t getUiNoOfRetries() const { return uiNoOfRetries; }
    void setUiNoOfRetries(int32_t v) { uiNoOfRetries = v; }
    uint32_t getUiNoOfRetriesCounter() const { return uiNoOfRetriesCounter; }
    void setUiNoOfRetriesCounter(uint32_t v) { uiNoOfRetriesCounter = v; }
    int32_t getEBatchIncMode() const { return eBatchIncMode; }
    void setEBatchIncMode(int32_t v) { eBatchIncMode = v; }
    int32_t getEPsetSelectionSource() const { return ePsetSelectionSource; }
    void setEPsetSelectionSource(int32_t v) { ePsetSelectionSource = v; }
    bool getBAPInitFlag() const { return bAPInitFlag; }
    void setBAPInitFlag(bool v) { bAPInitFlag = v; }
    int32_t getIGeoLocPositionId() const { return iGeoLocPositionId; }
    void setIGeoLocPositionId(int32_t v) { iGeoLocPositionId = v; }
    uint32_t getUiJobSequenceNb() const { return uiJobSequenceNb; }
    // Overwrites in any case, while setJobSequenceNb only fills in a number that is still 0.
    void setUiJobSequenceNb(uint32_t v) { uiJobSequenceNb = v; }
    SocketConfirm* getItsSocketConfirm() { return &itsSocketConfirm; }
    const SocketConfirm* getItsSocketConfirm() const { return &itsSocketConfirm; }

    // Null without a history, or for an index that is not 0 and not below the batch size.
    BoltStatus* getBoltStatus(unsigned index);
    const BoltStatus* getBoltStatus(unsigned index) const;
    // Number of entries to allocate and walk, not the batch size itself: sizes 0 and 1 both give
    // 1.
    unsigned getBatchHistorySize() const { return uiBatchSize > 1 ? uiBatchSize : 1; }
    int getNbOfResultsUniqueIdentifiers() const
    {
        return static_cast<int>(itsResultsUniqueIdentifier.size());
    }
    // The pointers in the list stay the property of this object; they are removed through
    // deleteItsResultsUniqueIdentifier.
    const std::list<UniqueIdentifier*>& getItsResultsUniqueIdentifier() const
    {
        return itsResultsUniqueIdentifier;
    }
    UniqueIdentifier* newItsResultsUniqueIdentifier();
    // Deletes the identifier only when the list holds it.
    void deleteItsResultsUniqueIdentifier(UniqueIdentifier* id);

private:
    void deleteResultsUniqueIdentifiers();

    bool bAutoSelect = true;
    bool bUnselectPsetWhenDone = true;
    int32_t eAuthorizeLoosening = 1;
    int32_t eBatchMode = 0;
    int32_t eDecrementBatchAfterLoosening = 0;
    int32_t iPsetId = 0;
    // Null after a refused or failed allocation, even though uiBatchSize keeps the requested
    // number.
    std::unique_ptr<BoltStatus[]> aBatchHistory;
    // Number of counted bolts, and so also the index of the next entry to fill.
    uint32_t uiBatchCounter = 0;
    // 0 means no batch: the single history entry then holds the result.
    uint32_t uiBatchSize = 0;
    int32_t uiNoOfRetries = 0;
    uint32_t uiNoOfRetriesCounter = 0;
    // Owning pointers, never shared with a copy of the operation.
    std::list<UniqueIdentifier*> itsResultsUniqueIdentifier;
    SocketConfirm itsSocketConfirm;
    int32_t eBatchIncMode = 0;
    int32_t ePsetSelectionSource = 5;
    bool bAPInitFlag = true;
    // -1 stands for no position; getGeoLocPositionIds then returns an empty list.
    int32_t iGeoLocPositionId = -1;
    // 0 means not yet assigned, which is what setJobSequenceNb tests for.
    uint32_t uiJobSequenceNb = 0;
};
