/*
 * Keeps the record of a bolt batch while a sequencer does the tightening. start fetches the
 * sequencer from the runner and hands this operation over; abort and the batch commands are then
 * passed on to it. Status queries are answered from three values that belong together: the batch
 * size, the counter of finished bolts and the history array sized by setUiBatchSize. Loading must
 * therefore read the size before the history entries are filled. The result identifiers are owned
 * raw pointers, copied deeply and deleted with the operation.
 */
#include "AOTightening.h"

#include "CheckedEnumeration.h"
#include "IAssemblyRunner.h"
#include "ITUSequencer.h"
#include "Serializer.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <new>

namespace
{
const char* const kFile = "AOTightening";

// A 16-bit enumeration with the range lo..hi; false (and the default) outside it.
bool readSigned16(Serializer& s, int index, const std::string& key, int lo, int hi, int32_t fallback,
                  int32_t& target)
{
    // Starts with the fallback, so a read that leaves the variable alone yields the default.
    int32_t value = fallback;
    s.readInt32(index, key, value);
    // Keeps the low 16 bits as a signed number, so a stored 65535 turns into -1 and can pass a
    // range that starts at -1.
    value = static_cast<int16_t>(value);
    // The check excludes its bounds, hence the widening by one: for -1..1 it is called with -2 and
    // 2.
    const bool valid = isStrictlyBetween(lo - 1, hi + 1, value, key);
    target = valid ? value : fallback;
    return valid;
}
} // namespace

AOTightening::BoltStatus& AOTightening::BoltStatus::operator=(const BoltStatus& o)
{
    eStatus = o.eStatus;
    uiExeOrder = o.uiExeOrder;
    eProgressStatus = o.eProgressStatus;
    return *this;
}

bool AOTightening::BoltStatus::operator==(const BoltStatus& o) const
{
    return eStatus == o.eStatus && uiExeOrder == o.uiExeOrder && eProgressStatus == o.eProgressStatus;
}

void AOTightening::BoltStatus::serializeAttributes(Serializer& s)
{
    s.writeInt32(301, "eStatus", eStatus);
    s.writeUInt32(302, "uiExeOrder", uiExeOrder);
    s.writeInt32(303, "eProgressStatus", eProgressStatus);
}

void AOTightening::BoltStatus::unserializeAttributes(Serializer& s)
{
    // Accepts -1, 0 and 1; anything else becomes 0, the state of an entry not yet filled.
    if (!readSigned16(s, 301, "eStatus", -1, 1, 0, eStatus))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "BoltStatus::unserializeAttributes",
                    "Reading Error param : eStatus set to default value : Enum_TIGHT_MES_NOT_STARTED");
    s.readUInt32(302, "uiExeOrder", uiExeOrder);
    if (!readSigned16(s, 303, "eProgressStatus", 0, 2, 0, eProgressStatus))
        KVR7_LOG_AT(
            *this, Loggable::ERROR, kFile, "BoltStatus::unserializeAttributes",
            "Reading Error param : eProgressStatus set to default value : Enum_BATCH_PROGRESS_STATUS_TO_DO");
}

AOTightening::AOTightening(IOxfActive* thread) : AssemblyOpSimple(KIND_TIGHTENING, thread)
{
    // Even a batch size of 0 gets one history entry, which the single-bolt branches of the status
    // methods read.
    setUiBatchSize(0);
}

// Delegates so that all members are initialized before the assignment frees and rebuilds the
// history and the identifier list.
AOTightening::AOTightening(const AOTightening& other) : AOTightening()
{
    *this = other;
}

AOTightening::~AOTightening()
{
    deleteResultsUniqueIdentifiers();
}

void AOTightening::deleteResultsUniqueIdentifiers()
{
    for (UniqueIdentifier* id : itsResultsUniqueIdentifier)
        delete id;
    // The pointers are dangling after the loop, so the list is emptied at once; operator= goes on
    // using it.
    itsResultsUniqueIdentifier.clear();
}

AOTightening& AOTightening::operator=(const AOTightening& o)
{
    // Needed for more than speed: on self-assignment the steps below would delete the identifiers
    // and history they are about to copy.
    if (this == &o)
        return *this;
    assignSimple(o);
    bAutoSelect = o.bAutoSelect;
    bAPInitFlag = o.bAPInitFlag;
    bUnselectPsetWhenDone = o.bUnselectPsetWhenDone;
    eAuthorizeLoosening = o.eAuthorizeLoosening;
    eBatchIncMode = o.eBatchIncMode;
    eBatchMode = o.eBatchMode;
    eDecrementBatchAfterLoosening = o.eDecrementBatchAfterLoosening;
    ePsetSelectionSource = o.ePsetSelectionSource;
    iPsetId = o.iPsetId;
    uiJobSequenceNb = o.uiJobSequenceNb;
    iGeoLocPositionId = o.iGeoLocPositionId;
    uiBatchCounter = o.uiBatchCounter;
    uiNoOfRetriesCounter = o.uiNoOfRetriesCounter;
    uiNoOfRetries = o.uiNoOfRetries;
    itsSocketConfirm = o.itsSocketConfirm;
    deleteResultsUniqueIdentifiers();
    // Replaces the history with default entries of the new size, so it must come before the
    // entries are copied.
    setUiBatchSize(o.uiBatchSize);
    // Without a history the copy stops here: the plain fields are taken over and the identifier
    // list stays empty.
    if (!aBatchHistory)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile,
                    "AOTightening::operator=", "Error while setting size of BatchHistory object");
        return *this;
    }
    // Runs at least once, so the single entry of a batch of size 0 is copied too. If the source
    // has no history, the entries keep their defaults.
    for (unsigned i = 0; i < getBatchHistorySize(); ++i)
        if (const BoltStatus* bolt = o.getBoltStatus(i))
            aBatchHistory[i] = *bolt;
    // Each identifier is duplicated into a new object, so the two operations never delete the same
    // pointer.
    for (const UniqueIdentifier* id : o.itsResultsUniqueIdentifier)
        *newItsResultsUniqueIdentifier() = *id;
    return *this;
}

AssemblyOperation& AOTightening::operator=(const AssemblyOperation& other)
{
    // Only another tightening brings its batch data along; any other operation gives just the
    // common base part.
    if (const auto* same = dynamic_cast<const AOTightening*>(&other))
        return *this = *same;
    return AssemblyOperation::operator=(other);
}

void AOTightening::setUiBatchSize(uint32_t size)
{
    // The size is stored even when the allocation is refused. With 65536 the field holds 65536 and
    // the history is null, which is why the readers test the pointer and not just the size. The
    // batch counter is not touched here.
    uiBatchSize = size;
    aBatchHistory.reset();
    if (size > kMaxBatchSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "AOTightening::setUiBatchSize",
                    "Error while allocating memory for BatchHistory");
        return;
    }
    // The nothrow form turns lack of memory for the array into a null pointer, which is logged
    // below. The minimum of one entry serves batch size 0.
    aBatchHistory.reset(new (std::nothrow) BoltStatus[size > 1 ? size : 1]);
    if (!aBatchHistory)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "AOTightening::setUiBatchSize",
                    "Error while allocating memory for BatchHistory");
}

AOTightening::BoltStatus* AOTightening::getBoltStatus(unsigned index)
{
    // Index 0 is accepted even for size 0, matching the one entry kept then. With size 3 the
    // indexes 0 to 2 are valid and 3 gives null.
    if (!aBatchHistory || (index != 0 && index >= uiBatchSize))
        return nullptr;
    return &aBatchHistory[index];
}

const AOTightening::BoltStatus* AOTightening::getBoltStatus(unsigned index) const
{
    // Shares the range check with the other overload. The cast is sound because that overload
    // changes nothing.
    return const_cast<AOTightening*>(this)->getBoltStatus(index);
}

UniqueIdentifier* AOTightening::newItsResultsUniqueIdentifier()
{
    auto* id = new UniqueIdentifier();
    // The list becomes the owner; the returned pointer is for filling in the identifier.
    itsResultsUniqueIdentifier.push_back(id);
    return id;
}

void AOTightening::deleteItsResultsUniqueIdentifier(UniqueIdentifier* id)
{
    // Compares addresses, not contents, so an equal identifier owned by someone else is neither
    // removed nor deleted.
    auto it = std::find(itsResultsUniqueIdentifier.begin(), itsResultsUniqueIdentifier.end(), id);
    if (it == itsResultsUniqueIdentifier.end())
        return;
    itsResultsUniqueIdentifier.erase(it);
    delete id;
}

int AOTightening::computeOverAllStatus()
{
    // The default answer for a batch still under way, and for an operation without a history.
    iOverAllStatus = AO_OVERALL_NOT_COMPLETED;
    if (!aBatchHistory)
        return iOverAllStatus;
    if (uiBatchSize == 0)
    {
        // Without a batch size the single entry decides alone: 1 is OK, while 0 and -1 both give
        // NOK.
        iOverAllStatus = aBatchHistory[0].getEStatus() == 1 ? AO_OVERALL_OK : AO_OVERALL_NOK;
        return iOverAllStatus;
    }
    // A verdict needs the counter to equal the size. With size 3 and counter 2 the status stays
    // not completed; with counter 3 and entries 1, -1, 1 it is NOK.
    if (uiBatchSize == uiBatchCounter)
    {
        iOverAllStatus = AO_OVERALL_OK;
        for (unsigned i = 0; i < uiBatchSize; ++i)
            if (aBatchHistory[i].getEStatus() != 1)
            {
                iOverAllStatus = AO_OVERALL_NOK;
                break;
            }
    }
    return iOverAllStatus;
}

unsigned AOTightening::decrementBatchCounter()
{
    if (uiBatchCounter == 0)
        return 0;
    unsigned order = 0;
    // The counter is one past the last counted bolt, so with counter 3 the entry at index 2 is
    // cleared and 2 remain.
    if (BoltStatus* bolt = getBoltStatus(uiBatchCounter - 1))
    {
        // Must be read before the entry is overwritten, as it is the return value; 0 means there
        // was no entry.
        order = bolt->getUiExeOrder();
        *bolt = BoltStatus();
    }
    --uiBatchCounter;
    if (uiBatchCounter == 0)
        setWorkBegun(false);
    // Taking a bolt back reopens the operation. The overall status is computed after the counter
    // has dropped, so a full batch falls back to not completed.
    iCompletionStatus = AO_RUNNING;
    computeOverAllStatus();
    return order;
}

void AOTightening::rebuildBatchHistory(int removedExeOrder)
{
    // Orders count from 1 here: 0 or less names no removed bolt, and with counter 0 there is
    // nothing to renumber.
    if (removedExeOrder <= 0 || uiBatchCounter == 0)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "rebuildBatchHistory",
                    "Warning : one argument is null --> cannot rebuild");
        return;
    }
    // The index is signed because the loop ends at -1, a value an unsigned index cannot reach.
    for (int i = static_cast<int>(uiBatchCounter) - 1; i >= 0; --i)
    {
        BoltStatus* bolt = getBoltStatus(static_cast<unsigned>(i));
        // Closes the gap left by the removed bolt. With orders 1, 3, 4 and 2 removed, the entries
        // become 1, 2, 3; lower orders stay as they are.
        if (bolt && static_cast<int>(bolt->getUiExeOrder()) > removedExeOrder)
            bolt->setUiExeOrder(bolt->getUiExeOrder() - 1);
    }
}

int AOTightening::getMaxExeOrder()
{
    if (uiBatchSize == 0)
    {
        const BoltStatus* bolt = getBoltStatus(0);
        // The order counts only once the single entry has a status other than 0.
        return bolt && bolt->getEStatus() != 0 ? static_cast<int>(bolt->getUiExeOrder()) : 0;
    }
    unsigned highest = 0;
    for (unsigned i = 0; i < uiBatchSize; ++i)
    {
        const BoltStatus* bolt = getBoltStatus(i);
        if (!bolt)
            continue;
        // The batch is taken as filled from the front, so the first entry with status 0 ends the
        // search.
        if (bolt->getEStatus() == 0)
            break;
        // Orders need not rise with the index: entries with 4, 7, 5 give 7.
        highest = std::max(highest, bolt->getUiExeOrder());
    }
    return static_cast<int>(highest);
}

int AOTightening::findBoltIndex(int exeOrder)
{
    for (unsigned i = 0; i < uiBatchSize; ++i)
    {
        const BoltStatus* bolt = getBoltStatus(i);
        // The first match wins if an order occurs twice. Order 0 matches an entry that still has
        // its default.
        if (bolt && static_cast<int>(bolt->getUiExeOrder()) == exeOrder)
            return static_cast<int>(i);
    }
    return -1;
}

AssemblyOperation* AOTightening::findTighteningForExeOrder(int exeOrder)
{
    // A leaf has no children to search, so it answers with itself when its own history holds the
    // order.
    return findBoltIndex(exeOrder) >= 0 ? this : nullptr;
}

int AOTightening::getBatchStatus()
{
    // Checked before the size, so an operation that has counted nothing returns 2 even when its
    // batch size is 0.
    if (!aBatchHistory || uiBatchCounter == 0)
        return 2;
    if (uiBatchSize == 0)
        return 3;
    // Looks at the counted bolts only. With size 5, counter 2 and entries 1, 1 the result is 1,
    // although three bolts are still to come.
    for (unsigned i = 0; i < uiBatchCounter; ++i)
    {
        const BoltStatus* bolt = getBoltStatus(i);
        if (bolt && bolt->getEStatus() != 1)
            return 0;
    }
    return 1;
}

int AOTightening::getLastBoltStatus()
{
    if (uiBatchSize == 0)
    {
        const BoltStatus* bolt = getBoltStatus(0);
        return bolt ? bolt->getEStatus() : 0;
    }
    if (uiBatchCounter == 0)
        return 0;
    const BoltStatus* last = getBoltStatus(uiBatchCounter - 1);
    // In mode 0 a bolt with status -1 can sit at the counter position without having been counted,
    // so that entry is looked at first. With counter 1 and entries 1, -1, 0 the answer is -1; mode
    // 1 would answer 1 from the last counted entry.
    if (eBatchMode == 0)
    {
        // For a full batch this index equals the size and gives null, so the last counted bolt
        // decides.
        const BoltStatus* next = getBoltStatus(uiBatchCounter);
        if (next && next->getEStatus() == -1)
            return -1;
        if (last)
            return last->getEStatus();
        return next ? next->getEStatus() : 0;
    }
    if (eBatchMode == 1)
        return last ? last->getEStatus() : 0;
    return 0;
}

// The number argument is ignored, since a single tightening has just one status to give.
bool AOTightening::getStatus(int, int& overall, unsigned& counter, unsigned& size)
{
    overall = iOverAllStatus;
    counter = uiBatchCounter;
    size = uiBatchSize;
    return true;
}

bool AOTightening::getJobSequence(unsigned& apId, unsigned& jobSequenceNb)
{
    apId = uiIdAP;
    jobSequenceNb = uiJobSequenceNb;
    return true;
}

void AOTightening::setJobSequenceNb(unsigned number)
{
    // The first number other than 0 stays; later calls have no effect. setUiJobSequenceNb
    // overwrites without this test.
    if (uiJobSequenceNb == 0)
        uiJobSequenceNb = number;
}

std::list<int> AOTightening::getGeoLocPositionIds()
{
    // A negative id, such as the initial -1, means no position and gives an empty list; 0 is a
    // valid id.
    if (iGeoLocPositionId >= 0)
        return {iGeoLocPositionId};
    return {};
}

std::map<int, SocketsCollection> AOTightening::getSocketsCollections()
{
    std::map<int, SocketsCollection> collections;
    // Confirm type 0 means no socket selection, so there is nothing to offer for the unit.
    if (itsSocketConfirm.getESocketConfirmType() == 0)
        return collections;
    // Works on a copy, so setting the key leaves the stored collection as it is. The map key and
    // the key inside the copy are both the unit id.
    SocketsCollection copy(*itsSocketConfirm.getItsSocketsCollection());
    copy.setIKeyForMap(iTightUnitId);
    collections.emplace(iTightUnitId, copy);
    return collections;
}

void AOTightening::updateSocketsKey()
{
    // -1 stands for no unit assigned; the collection then keeps the key it has.
    if (iTightUnitId != -1)
        itsSocketConfirm.getItsSocketsCollection()->setIKeyForMap(iTightUnitId);
}

void AOTightening::convertMulti2MonoSockets()
{
    itsSocketConfirm.convertMulti2MonoSockets();
}

std::string AOTightening::toString() const
{
    return "[P:" + std::to_string(iPsetId) + "; BC:" + std::to_string(static_cast<int>(uiBatchCounter)) +
           "; BS:" + std::to_string(static_cast<int>(uiBatchSize)) +
           "; Src:" + std::to_string(ePsetSelectionSource) + "]";
}

bool AOTightening::start()
{
    // The sequencer can only be reached through the runner. A failed start is both returned and
    // remembered in bStartFailed.
    if (!itsAPRunner)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start", "APRunner relation not set");
        bStartFailed = true;
        return false;
    }
    // Set before the hand-over, so a status set while startOperation runs is not overwritten
    // afterwards.
    iCompletionStatus = AO_RUNNING;
    // Kept in the member because abort and the batch commands below need the same sequencer later.
    itsSequencer = itsAPRunner->getItsSequencer();
    if (itsSequencer)
    {
        itsSequencer->startOperation(this);
        // True means that the sequencer has taken over, not that any bolt has been tightened.
        return true;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "start",
                "sequencer not found iControllerId:" << iControllerId << " iTightUnitId:" << iTightUnitId);
    bStartFailed = true;
    return false;
}

void AOTightening::abort(bool flag1, bool flag2)
{
    // With a sequencer the abort is its task. Without one nobody else would answer, so the
    // operation sends the aborted message itself.
    if (itsSequencer)
        itsSequencer->abortOperation(flag1, flag2);
    else
        sendAborted();
}

void AOTightening::aborted()
{
    iCompletionStatus = AO_ABORTED;
    // Overrides whatever the history says: a batch cut short counts as NOK even if all its bolts
    // so far were good.
    iOverAllStatus = AO_OVERALL_NOK;
    reportAborted(kFile);
}

void AOTightening::done()
{
    iCompletionStatus = AO_DONE;
    // Unlike after an abort or a failure, the result is taken from the history, so a finished
    // batch with one bad bolt ends as done but NOK.
    computeOverAllStatus();
    reportDone(kFile);
}

void AOTightening::failed()
{
    iCompletionStatus = AO_FAILED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportFailed(kFile);
}

void AOTightening::onDecrement()
{
    // The counter is not changed here; the command goes to the sequencer, and without one it is
    // dropped.
    if (itsSequencer)
        itsSequencer->decrement();
}

void AOTightening::onIncrement()
{
    if (itsSequencer)
        itsSequencer->increment();
}

void AOTightening::onResetCurrentBatch()
{
    if (itsSequencer)
        itsSequencer->resetCurrentBatch();
}

void AOTightening::onResetNumberOfRetries()
{
    if (itsSequencer)
        itsSequencer->resetNumberOfRetries();
}

bool AOTightening::operator==(const AssemblyOperation& other) const
{
    if (this == &other)
        return true;
    const auto* o = dynamic_cast<const AOTightening*>(&other);
    if (!o || !isEqualSimple(*o))
        return false;
    // Cheap field comparisons come first. Equal batch sizes are also what allows one loop bound to
    // serve both histories further down.
    if (bAutoSelect != o->bAutoSelect || bAPInitFlag != o->bAPInitFlag ||
        bUnselectPsetWhenDone != o->bUnselectPsetWhenDone || eAuthorizeLoosening != o->eAuthorizeLoosening ||
        eBatchIncMode != o->eBatchIncMode || eBatchMode != o->eBatchMode ||
        eDecrementBatchAfterLoosening != o->eDecrementBatchAfterLoosening ||
        ePsetSelectionSource != o->ePsetSelectionSource || iGeoLocPositionId != o->iGeoLocPositionId ||
        iPsetId != o->iPsetId || uiJobSequenceNb != o->uiJobSequenceNb ||
        uiBatchCounter != o->uiBatchCounter || uiNoOfRetriesCounter != o->uiNoOfRetriesCounter ||
        uiNoOfRetries != o->uiNoOfRetries || uiBatchSize != o->uiBatchSize ||
        !(itsSocketConfirm == o->itsSocketConfirm) ||
        itsResultsUniqueIdentifier.size() != o->itsResultsUniqueIdentifier.size())
        return false;
    // Identifiers are compared by content and in any order, since each list holds its own objects.
    for (const UniqueIdentifier* theirs : o->itsResultsUniqueIdentifier)
        if (std::none_of(itsResultsUniqueIdentifier.begin(), itsResultsUniqueIdentifier.end(),
                         [theirs](const UniqueIdentifier* mine) { return *mine == *theirs; }))
            return false;
    // Without a history on both sides there are no entries to compare, and the fields compared
    // above decide.
    if (!aBatchHistory || !o->aBatchHistory)
        return true;
    for (unsigned i = 0; i < getBatchHistorySize(); ++i)
        if (aBatchHistory[i] != o->aBatchHistory[i])
            return false;
    return true;
}

void AOTightening::serializeAttributes(Serializer& s)
{
    // Puts the current unit id into the socket data that serializeRelations writes, so it has to
    // happen before the relations are written.
    updateSocketsKey();
    AssemblyOpSimple::serializeAttributes(s);
    s.writeBool(201, "bAutoSelect", bAutoSelect);
    s.writeBool(202, "bUnselectPsetWhenDone", bUnselectPsetWhenDone);
    s.writeInt32(203, "eAuthorizeLoosening", eAuthorizeLoosening);
    s.writeInt32(204, "eBatchIncMode", eBatchIncMode);
    s.writeInt32(205, "eBatchMode", eBatchMode);
    s.writeInt32(206, "eDecrementBatchAfterLoosening", eDecrementBatchAfterLoosening);
    s.writeInt32(207, "ePsetSelectionSource", ePsetSelectionSource);
    s.writeInt32(208, "iPsetId", iPsetId);
    s.writeUInt32(214, "uiJobSequenceNb", uiJobSequenceNb);
    s.writeInt32(209, "iGeoLocPositionId", iGeoLocPositionId);
    s.writeUInt32(210, "uiBatchCounter", uiBatchCounter);
    s.writeUInt32(211, "uiBatchSize", uiBatchSize);
    s.writeInt32(212, "uiNoOfRetries", uiNoOfRetries);
    s.writeUInt32(213, "uiNoOfRetriesCounter", uiNoOfRetriesCounter);
}

void AOTightening::unserializeAttributes(Serializer& s)
{
    const char* const function = "AOTightening::unserializeAttributes";
    AssemblyOpSimple::unserializeAttributes(s);
    s.readBool(201, "bAutoSelect", bAutoSelect);
    s.readBool(202, "bUnselectPsetWhenDone", bUnselectPsetWhenDone);
    s.readInt32(208, "iPsetId", iPsetId);
    s.readUInt32(214, "uiJobSequenceNb", uiJobSequenceNb);
    s.readInt32(209, "iGeoLocPositionId", iGeoLocPositionId);
    s.readUInt32(210, "uiBatchCounter", uiBatchCounter);
    // The size goes through a local variable and the setter, because the history has to be
    // allocated to match. Storing the field alone would leave an array of the old size.
    uint32_t size = 0;
    s.readUInt32(211, "uiBatchSize", size);
    setUiBatchSize(size);
    s.readInt32(212, "uiNoOfRetries", uiNoOfRetries);
    s.readUInt32(213, "uiNoOfRetriesCounter", uiNoOfRetriesCounter);
    // The fallback of each enumeration below equals its member's initial value (1, 0, 0, 0 and 5),
    // so a rejected value acts like a setting never made.
    if (!readCheckedEnumeration(s, 203, "eAuthorizeLoosening", 3, 1, eAuthorizeLoosening, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : eAuthorizeLoosening set to default value : "
                    "Enum_AUTHORIZE_LOOSENING_ALWAYS");
    if (!readCheckedEnumeration(s, 204, "eBatchIncMode", 2, 0, eBatchIncMode, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : eBatchIncMode set to default value : EnumBatchIncModeType_NOK");
    if (!readCheckedEnumeration(s, 205, "eBatchMode", 3, 0, eBatchMode, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : eBatchMode set to default value : Enum_BATCH_MODE_OK");
    if (!readCheckedEnumeration(s, 206, "eDecrementBatchAfterLoosening", 3, 0, eDecrementBatchAfterLoosening,
                                true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : eDecrementBatchAfterLoosening set to default value : "
                    "Enum_DECREMENT_AFTER_LOOSENING_NEITHER");
    if (!readCheckedEnumeration(s, 207, "ePsetSelectionSource", 15, 5, ePsetSelectionSource, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : ePsetSelectionSource set to default value : SOURCE_INTERNAL");
}

void AOTightening::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> ids(itsResultsUniqueIdentifier.begin(), itsResultsUniqueIdentifier.end());
    s.writeRelationArray("itsResultsUniqueIdentifier", ids);
    s.writeRelation("itsSocketConfirm", &itsSocketConfirm);
    std::vector<Serializable*> history;
    // The loop condition tests the pointer as well, as a refused batch size leaves a size without
    // an array.
    for (unsigned i = 0; aBatchHistory && i < uiBatchSize; ++i)
        history.push_back(&aBatchHistory[i]);
    s.writeRelationArray("aBatchHistory", history);
}

Serializable* AOTightening::unserializeGetCompositionPointer(const std::string& roleName,
                                                             const std::string& className, int index,
                                                             bool& created)
{
    if (roleName == "itsResultsUniqueIdentifier" && className == "UniqueIdentifier")
    {
        // Tells the caller that a new object was made for this entry. The list already owns it.
        created = true;
        return newItsResultsUniqueIdentifier();
    }
    if (roleName == "itsSocketConfirm" && className == "SocketConfirm")
        return &itsSocketConfirm;
    // History entries exist since setUiBatchSize and are filled in place. The sign test comes
    // before the cast, which would turn -1 into a huge index; an index past the batch gives null.
    if (roleName == "aBatchHistory" && className == "BoltStatus")
        return index >= 0 ? getBoltStatus(static_cast<unsigned>(index)) : nullptr;
    return AssemblyOpSimple::unserializeGetCompositionPointer(roleName, className, index, created);
}
