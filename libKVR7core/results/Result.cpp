/*
 * Builds, copies, compares, swaps and stores the record of one tool action, whose parts are held
 * partly in smart pointers and partly as raw pointers in a map and lists. Replaced or reset parts
 * go through the recycle methods into small spare stores, and the newIts methods draw from those
 * before they allocate. Copying resets the target first and then rebuilds each part through the
 * same newIts methods. Reading back works in steps: attributes are read,
 * unserializeGetCompositionPointer supplies the object for each relation, and unserializeFillMap
 * files the tight codes. A pointer handed out earlier may therefore refer to a cleared or reused
 * object after a reset, copy or replacement.
 */
#include "Result.h"

#include "BatchActionResults.h"
#include "LooseningResult.h"
#include "LooseningResultBySpindle.h"
#include "QZXMLProcessInfos.h"
#include "ResultEnumerations.h"
#include "Serializer.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningStepResultBySpindle.h"
#include "ToolParameters.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace
{
const char* const kFile = "Result";
constexpr std::size_t kTightCodeRefRoom = 20;

// Takes out the first match only and does not delete it. The returned flag tells the deleteIts
// methods whether the object belonged to the list, and they delete it only then.
template <class T> bool eraseFirst(std::vector<T*>& list, T* element)
{
    auto it = std::find(list.begin(), list.end(), element);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

template <class T> void deleteAll(std::vector<T*>& list)
{
    // Each element leaves the list before it is deleted, so the list never holds a pointer to an
    // object already destroyed.
    while (!list.empty())
    {
        T* element = list.front();
        list.erase(list.begin());
        delete element;
    }
}

// Compares the pointed-to objects, not the addresses, and position by position: the same elements
// in another order count as different. The lists must hold no null pointers.
template <class T> bool sameLists(const std::vector<T*>& a, const std::vector<T*>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (*a[i] != *b[i])
            return false;
    return true;
}
} // namespace

Result::Result()
{
    itsTightCodeRef.reserve(kTightCodeRefRoom);
    // The call is virtual, but during construction it runs the version of this class, not that of
    // a derived one.
    reset();
}

// The bases are started afresh instead of being copied from the other result; Loggable is named
// here because it is a virtual base. The assignment then does the whole copy. It does not touch
// the list of referenced tight codes, so the new result starts with an empty one.
Result::Result(const Result& other) : Loggable(), SerializableCompatiblePersistentItem()
{
    itsTightCodeRef.reserve(kTightCodeRefRoom);
    *this = other;
}

Result::~Result()
{
    // Needed because the map and the lists hold raw pointers that would not free their objects.
    // Tight codes in itsTightCodeRef are left alone, since they are not owned.
    cleanUpRelations();
}

// The values given here repeat the member initialisers in the class, so a reset result and a new
// one agree; change both together. The referenced tight codes are kept, and the relations go to
// the spares instead of being freed.
void Result::reset()
{
    recycleRelations();
    uiVersion = 2;
    tenumBatchStatus = 3;
    tenumGeneralStatus = 0;
    timeBegining = TimeValue();
    timeEnd = TimeValue();
    uiBatchCount = 0;
    uiBatchCountNOK = 0;
    uiBatchSize = 0;
    uiIdAP = 0;
    uiIdRes = 0;
    uiAdditionalId = 0;
    uiJobSequenceNb = 0;
    uiIdResExt = 0;
    uiIdTightStation = 0;
    iEvolutiveTUId = -1;
    sAuxText.clear();
    uiAuxValue = 0;
    itsUid.clear();
    itsUid_APRes.clear();
    itsTightUnitParams.reset();
    tTypeTU = 0;
}

// Frees the owned objects without filling the spares, and leaves the plain attributes, the two
// embedded identifiers and the unit parameters as they are.
void Result::cleanUpRelations()
{
    deleteAll(itsUid_CrvRes);
    while (!itsTightCode.empty())
    {
        // The entry is erased first and the code deleted after, as in deleteAll, so that no entry
        // points to a dead object.
        TightCode* code = itsTightCode.begin()->second;
        itsTightCode.erase(itsTightCode.begin());
        delete code;
    }
    deleteAll(itsSpindleParams);
    deleteAll(itsLedState);
    itsActionResult.reset();
    itsQZXMLProcessInfos.reset();
}

void Result::recycleRelations()
{
    // Each curve identifier is cleared on its way into the spares, so newItsUid_CrvRes can hand it
    // out again without clearing it.
    itsSpareUid_CrvRes.giveAll(itsUid_CrvRes, [](UniqueIdentifier& curveId) { curveId.clear(); });
    // recycleTightCode takes its entry out of the map, so begin() moves on to the next one and the
    // loop ends when the map is empty.
    while (!itsTightCode.empty())
        recycleTightCode(itsTightCode.begin());
    deleteAll(itsSpindleParams);
    deleteAll(itsLedState);
    recycleActionResult();
    recycleQZXMLProcessInfos();
}

// Only the kinds whose every value a reset brings back are kept, and only objects of those very
// classes: one of a derived class, given from outside, is deleted.
void Result::recycleActionResult()
{
    const ActionResult* held = itsActionResult.get();
    // The exact class is compared, so an object of a derived class fails the test and is deleted
    // below. The test also makes the static_cast sound.
    if (held && typeid(*held) == typeid(TighteningResult))
    {
        // A local owner holds the object while it is cleared, so it is not leaked if clear()
        // throws. A spare that is already there is deleted by the assignment that follows.
        std::unique_ptr<TighteningResult> tightening(
            static_cast<TighteningResult*>(itsActionResult.release()));
        tightening->clear();
        itsSpareTighteningResult = std::move(tightening);
    }
    // Deletes every other kind; after the branch above the pointer is already null and this does
    // nothing.
    itsActionResult.reset();
}

void Result::recycleTightCode(std::map<std::uint32_t, TightCode*>::iterator entry)
{
    // Extracting the node keeps its memory, so the map entry and the tight code can be reused
    // separately. The iterator passed in must be valid, and the entry is no longer in the map
    // afterwards.
    auto node = itsTightCode.extract(entry);
    std::unique_ptr<TightCode> code(node.mapped());
    // The spare entry must not keep the address of a code that may be deleted a few lines further
    // down.
    node.mapped() = nullptr;
    itsSpareTightCodeEntries.give(std::move(node));
    const TightCode* held = code.get();
    // A code of a derived class fails this test and is deleted when the local owner goes out of
    // scope.
    if (held && typeid(*held) == typeid(TightCode))
    {
        code->reset();
        itsSpareTightCodes.give(std::move(code));
    }
}

void Result::recycleQZXMLProcessInfos()
{
    const QZXMLProcessInfos* held = itsQZXMLProcessInfos.get();
    // The record is stored as it is, without a reset; newItsQZXMLProcessInfos resets it when it
    // takes it out again. After the move the reset below has nothing to delete, and it deletes a
    // record of a derived class.
    if (held && typeid(*held) == typeid(QZXMLProcessInfos))
        itsSpareQZXMLProcessInfos = std::move(itsQZXMLProcessInfos);
    itsQZXMLProcessInfos.reset();
}

// Action result

void Result::setItsActionResult(ActionResult* actionResult)
{
    // Giving back the object already held must change nothing: resetting the pointer to its own
    // address would delete the object and keep the dead pointer. A null argument leaves the result
    // without an action result.
    if (actionResult != itsActionResult.get())
        itsActionResult.reset(actionResult);
}

template <class Kind> Kind* Result::replaceActionResult()
{
    // Recycling comes first so that a tightening result just replaced can serve as the new one.
    // Two calls of newTighteningResult in a row can thus return the same address, with its content
    // cleared in between.
    recycleActionResult();
    std::unique_ptr<Kind> created;
    // Only tightening results have a spare. The test is made at compile time, because the
    // assignment would not compile for the other kinds.
    if constexpr (std::is_same_v<Kind, TighteningResult>)
        created = std::move(itsSpareTighteningResult);
    if (!created)
        created = std::make_unique<Kind>();
    Kind* kind = created.get();
    itsActionResult = std::move(created);
    return kind;
}

ActionResult* Result::newItsActionResult(std::uint16_t type)
{
    // These numbers must agree with the codes in the typed getters and in the copy and compare
    // tables below. A new kind needs an entry in each of them, and its class name in
    // unserializeGetCompositionPointer. For 0, 7 or 9 the default returns before anything is
    // replaced.
    switch (type)
    {
    case 1:
        return newTighteningResult();
    case 2:
        return newLooseningResult();
    case 3:
        return newBatchIncrementResult();
    case 4:
        return newBatchDecrementResult();
    case 5:
        return newBatchAbortResult();
    case 6:
        return newBatchResetResult();
    case 8:
        return newBatchResetNokCounter();
    default:
        return nullptr;
    }
}

TighteningResult* Result::newTighteningResult()
{
    return replaceActionResult<TighteningResult>();
}
LooseningResult* Result::newLooseningResult()
{
    return replaceActionResult<LooseningResult>();
}
BatchIncrementResult* Result::newBatchIncrementResult()
{
    return replaceActionResult<BatchIncrementResult>();
}
BatchDecrementResult* Result::newBatchDecrementResult()
{
    return replaceActionResult<BatchDecrementResult>();
}
BatchAbortResult* Result::newBatchAbortResult()
{
    return replaceActionResult<BatchAbortResult>();
}
BatchResetResult* Result::newBatchResetResult()
{
    return replaceActionResult<BatchResetResult>();
}
BatchResetNokCounter* Result::newBatchResetNokCounter()
{
    return replaceActionResult<BatchResetNokCounter>();
}

template <class Kind> Kind* Result::actionResultAs(int code) const
{
    // The code alone does not prove the class: an object of another class
    // answering the same code is not handed out as this kind.
    if (!itsActionResult || itsActionResult->getTypeResult() != code)
        return nullptr;
    return dynamic_cast<Kind*>(itsActionResult.get());
}

TighteningResult* Result::getTighteningResult() const
{
    return actionResultAs<TighteningResult>(1);
}
LooseningResult* Result::getLooseningResult() const
{
    return actionResultAs<LooseningResult>(2);
}
BatchIncrementResult* Result::getBatchIncrementResult() const
{
    return actionResultAs<BatchIncrementResult>(3);
}
BatchDecrementResult* Result::getBatchDecrementResult() const
{
    return actionResultAs<BatchDecrementResult>(4);
}
BatchAbortResult* Result::getBatchAbortResult() const
{
    return actionResultAs<BatchAbortResult>(5);
}
BatchResetResult* Result::getBatchResetResult() const
{
    return actionResultAs<BatchResetResult>(6);
}
BatchResetNokCounter* Result::getBatchResetNokCounter() const
{
    return actionResultAs<BatchResetNokCounter>(8);
}

int Result::getActionResultType() const
{
    // 0 stands for no action result; it is not one of the codes newItsActionResult accepts.
    return itsActionResult ? itsActionResult->getTypeResult() : 0;
}

// The source must not be this result's own action result, because replaceActionResult recycles or
// deletes that one before the assignment reads the source. When no kind fits, false is returned
// and the current action result stays in place.
bool Result::copyActionResult(const ActionResult& source)
{
// An entry applies only if both the reported code and the class fit. If the code fits but the
// class does not, the following entries are tried and the function ends with false.
#define OVIK_COPY_KIND(code, Kind)                                                                           \
    if (source.getTypeResult() == code)                                                                      \
        if (const auto* typed = dynamic_cast<const Kind*>(&source))                                          \
        {                                                                                                    \
            *replaceActionResult<Kind>() = *typed;                                                           \
            return true;                                                                                     \
        }
    OVIK_COPY_KIND(1, TighteningResult)
    OVIK_COPY_KIND(2, LooseningResult)
    OVIK_COPY_KIND(3, BatchIncrementResult)
    OVIK_COPY_KIND(4, BatchDecrementResult)
    OVIK_COPY_KIND(5, BatchAbortResult)
    OVIK_COPY_KIND(6, BatchResetResult)
    OVIK_COPY_KIND(8, BatchResetNokCounter)
#undef OVIK_COPY_KIND
    return false;
}

bool Result::sameActionResult(const ActionResult& mine, const ActionResult& theirs) const
{
// Both objects are cast to the kind that the code of the first one names. If both fit, their own
// equality decides; if just one fits, they differ; if neither fits, the search goes on and ends in
// the log line. The caller has already checked that the two codes are equal.
#define OVIK_SAME_KIND(code, Kind)                                                                           \
    if (mine.getTypeResult() == code)                                                                        \
    {                                                                                                        \
        const auto* a = dynamic_cast<const Kind*>(&mine);                                                    \
        const auto* b = dynamic_cast<const Kind*>(&theirs);                                                  \
        if (a && b)                                                                                          \
            return *a == *b;                                                                                 \
        if (a || b)                                                                                          \
            return false;                                                                                    \
    }
    OVIK_SAME_KIND(1, TighteningResult)
    OVIK_SAME_KIND(2, LooseningResult)
    OVIK_SAME_KIND(3, BatchIncrementResult)
    OVIK_SAME_KIND(4, BatchDecrementResult)
    OVIK_SAME_KIND(5, BatchAbortResult)
    OVIK_SAME_KIND(6, BatchResetResult)
    OVIK_SAME_KIND(8, BatchResetNokCounter)
#undef OVIK_SAME_KIND
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "operator==",
                "Unknown type of ActionResult (itsActionResult->getTypeResult()=" << mine.getTypeResult()
                                                                                  << ")");
    return true;
}

// Tight codes

TightCode* Result::newItsTightCode(std::uint32_t number)
{
    // A number already filed is refused so that the code under it is not overwritten and lost.
    // With 1 to 10 filed, every further call gives null, so callers must test the result.
    if (itsTightCode.count(number) != 0 || number < 1 || number > 10)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Result::newItsTightCode",
                    "uiTightCodeNbr is out of range (" << number << ")");
        return nullptr;
    }
    // The unique pointer keeps ownership until the map has its entry, so an exception on the way
    // does not leak the code. It is released only on return, when the map's owner, this result,
    // takes over.
    std::unique_ptr<TightCode> code = itsSpareTightCodes.take();
    if (!code)
        code = std::make_unique<TightCode>();
    // The number is written into the code as well as used as the key. Comparison and copying go by
    // the number in the code, so changing it later without filing the code again breaks the match
    // between the two.
    code->setUiTightCodeNbr(number);
    if (auto entry = itsSpareTightCodeEntries.take())
    {
        // The key of an extracted node may be changed, which lets an old entry be filed under a
        // new number without an allocation. The insertion cannot meet a duplicate, since the
        // number was checked above.
        entry.key() = number;
        entry.mapped() = code.get();
        itsTightCode.insert(std::move(entry));
    }
    else
        itsTightCode[number] = code.get();
    return code.release();
}

TightCode* Result::getItsTightCode(std::uint32_t number) const
{
    auto it = itsTightCode.find(number);
    return it == itsTightCode.end() ? nullptr : it->second;
}

std::vector<TightCode*> Result::getItsTightCode() const
{
    std::vector<TightCode*> codes;
    for (const auto& entry : itsTightCode)
        codes.push_back(entry.second);
    return codes;
}

// Takes ownership of the code. Example: a code filed under 3 is added under 5; its entry 3 is
// dropped, a different code under 5 is deleted, and 5 then points to the code. Adding it again
// under 5 changes nothing, and a null pointer is ignored.
void Result::addItsTightCode(std::uint32_t number, TightCode* tightCode)
{
    if (!tightCode)
        return;
    auto it = itsTightCode.find(number);
    if (it != itsTightCode.end() && it->second == tightCode)
        return;
    // One entry per code, so that it is deleted once.
    removeItsTightCode(tightCode);
    it = itsTightCode.find(number);
    if (it != itsTightCode.end())
    {
        delete it->second;
        it->second = tightCode;
        return;
    }
    itsTightCode[number] = tightCode;
}

// Drops the entry without deleting the code, so ownership passes to the caller. An unknown code
// changes nothing.
void Result::removeItsTightCode(TightCode* tightCode)
{
    for (auto it = itsTightCode.begin(); it != itsTightCode.end(); ++it)
        if (it->second == tightCode)
        {
            itsTightCode.erase(it);
            return;
        }
}

void Result::removeItsTightCode(std::uint32_t number)
{
    itsTightCode.erase(number);
}

// The code may be kept as a spare and returned by a later newItsTightCode, so pointers to it must
// not be used after this call.
void Result::deleteItsTightCode(std::uint32_t number)
{
    auto it = itsTightCode.find(number);
    if (it != itsTightCode.end())
        recycleTightCode(it);
}

// Reads the numbers stored in the codes, not the keys of the map; without codes the answer is 0.
std::uint32_t Result::getMaxTightCodeNbr() const
{
    std::uint32_t highest = 0;
    for (const auto& entry : itsTightCode)
        highest = std::max(highest, entry.second->getUiTightCodeNbr());
    return highest;
}

// Codes whose own number is 0 are not counted, so the count can be lower than the number of
// entries.
int Result::getNbTightCode() const
{
    int count = 0;
    for (const auto& entry : itsTightCode)
        if (entry.second->getUiTightCodeNbr() != 0)
            ++count;
    return count;
}

void Result::addItsTightCodeRef(TightCode* tightCode)
{
    // Room is a little more than doubled when it runs out: with a capacity of 20, the 21st
    // reference makes room for 41. The added 1 lets the list grow from a capacity of 0 too. The
    // code itself stays the property of whoever owns it.
    if (itsTightCodeRef.size() == itsTightCodeRef.capacity())
        itsTightCodeRef.reserve(2 * itsTightCodeRef.size() + 1);
    itsTightCodeRef.push_back(tightCode);
}

// The last reference fills the gap, so the order is not kept: removing B from A, B, C, D leaves A,
// D, C. If the code is listed twice, one reference remains.
void Result::removeItsTightCodeRef(TightCode* tightCode)
{
    auto it = std::find(itsTightCodeRef.begin(), itsTightCodeRef.end(), tightCode);
    if (it == itsTightCodeRef.end())
        return;
    *it = itsTightCodeRef.back();
    itsTightCodeRef.pop_back();
}

void Result::clearItsTightCodeRef()
{
    // Swapping with a fresh list gives back the memory of a list that had grown, which clear()
    // would keep, and starts again with room for 20.
    std::vector<TightCode*> empty;
    empty.reserve(kTightCodeRefRoom);
    itsTightCodeRef.swap(empty);
}

// Lists

LedState* Result::newItsLedState()
{
    itsLedState.push_back(new LedState());
    return itsLedState.back();
}

SpindleParams* Result::newItsSpindleParams()
{
    itsSpindleParams.push_back(new SpindleParams());
    return itsSpindleParams.back();
}

UniqueIdentifier* Result::newItsUid_CrvRes()
{
    std::unique_ptr<UniqueIdentifier> curveId = itsSpareUid_CrvRes.take();
    if (!curveId)
        curveId = std::make_unique<UniqueIdentifier>();
    // The identifier stays in its unique pointer until the list holds it, so a failed push_back
    // does not leak it.
    itsUid_CrvRes.push_back(curveId.get());
    return curveId.release();
}

void Result::deleteItsLedState(LedState* ledState)
{
    if (eraseFirst(itsLedState, ledState))
        delete ledState;
}

void Result::deleteItsSpindleParams(SpindleParams* spindleParams)
{
    if (eraseFirst(itsSpindleParams, spindleParams))
        delete spindleParams;
}

// Unlike a reset, this frees the identifier and does not keep it as a spare.
void Result::deleteItsUid_CrvRes(UniqueIdentifier* curveId)
{
    if (eraseFirst(itsUid_CrvRes, curveId))
        delete curveId;
}

LedState* Result::getItsLedState(std::int32_t spindleId) const
{
    for (LedState* state : itsLedState)
        if (state->getISpindleID() == spindleId)
            return state;
    return nullptr;
}

// The search is linear and returns the first match in list order, so a second entry with the same
// spindle id is not found. The list keeps ownership.
SpindleParams* Result::getItsSpindleParams(std::int32_t spindleId) const
{
    for (SpindleParams* params : itsSpindleParams)
        if (params->getISpindleID() == spindleId)
            return params;
    return nullptr;
}

UniqueIdentifier* Result::getItsUid_CrvRes(int key) const
{
    for (UniqueIdentifier* id : itsUid_CrvRes)
        if (id->getKey() == key)
            return id;
    return nullptr;
}

// Process data

void Result::setItsQZXMLProcessInfos(QZXMLProcessInfos* processInfos)
{
    if (processInfos != itsQZXMLProcessInfos.get())
        itsQZXMLProcessInfos.reset(processInfos);
}

QZXMLProcessInfos* Result::newItsQZXMLProcessInfos()
{
    // The current record may go into the spare here and come straight out again below, so the
    // returned pointer can equal the old one, with its values reset.
    recycleQZXMLProcessInfos();
    if (itsSpareQZXMLProcessInfos)
    {
        itsQZXMLProcessInfos = std::move(itsSpareQZXMLProcessInfos);
        itsQZXMLProcessInfos->reset();
    }
    else
        itsQZXMLProcessInfos = std::make_unique<QZXMLProcessInfos>();
    return itsQZXMLProcessInfos.get();
}

void Result::deleteItsQZXMLProcessInfos()
{
    itsQZXMLProcessInfos.reset();
}

// Services

double Result::getCurrentInPercent(double value, int spindleId) const
{
    const SpindleParams* params = getItsSpindleParams(spindleId);
    if (!params)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Result::getCurrentInPercent",
                    "No spindle parameters for spindle " << spindleId);
        return 0.0;
    }
    const double maximum = params->getRToolMaximumTorque();
    // Written as a negated comparison so that a maximum that is not a number is caught along with
    // zero and negative ones, and none of them reaches the division.
    if (!(maximum > 0.0))
        return 0.0;
    // With a current factor of 2, a value of 10 and a maximum torque of 50 this gives 2 * 10 * 100
    // / 50 = 40 percent.
    return params->getRTorqueCurrentFactor() * value * 100.0 / maximum;
}

void Result::updateResultFromToolParam(int spindleId, const ToolParameters& toolParameters)
{
    // The first parameters stored for a spindle stay: later calls for the same spindle change
    // nothing, even with other tool parameters.
    if (getItsSpindleParams(spindleId))
        return;
    SpindleParams* params = newItsSpindleParams();
    if (!params)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "updateResultFromToolParam", "pSpindleParams is NULL");
        return;
    }
    params->setISpindleID(spindleId);
    params->updateFromToolParam(toolParameters);
}

DisplayableResult Result::getDisplayableResult(int spindleId) const
{
    if (const TighteningResult* tightening = getTighteningResult())
    {
        const TighteningStepResultBySpindle* step =
            tightening->getItsLastExecutedStepResultBySpindle(static_cast<std::uint32_t>(spindleId));
        const TighteningResultBySpindle* spindle =
            tightening->getItsTighteningResultBySpindle(static_cast<std::uint32_t>(spindleId));
        // The report comes from the spindle's overall result, but torque and angle come from the
        // last step it executed. If either is missing, zeros are returned instead of a mix of real
        // and absent values.
        if (step && spindle)
        {
            const DisplayableResult shown = step->getDisplayableResult();
            return DisplayableResult(spindle->getTReport(), shown.getRTorque(), shown.getRAngle());
        }
        return DisplayableResult(0, 0.0, 0.0);
    }
    if (const LooseningResult* loosening = getLooseningResult())
    {
        if (const LooseningResultBySpindle* spindle = loosening->getItsLooseningResultBySpindle(spindleId))
        {
            const RunReverseReport* report = spindle->getItsRunReverseReport();
            // A loosening has no report of the tightening kind, so the status shown is 1 when the
            // reverse run was done and 0 when not.
            return DisplayableResult(report->getBRunReverseDone() ? 1 : 0, report->getRTorque(),
                                     report->getRAngle());
        }
    }
    return DisplayableResult(0, 0.0, 0.0);
}

// Comparison and copy

bool Result::operator==(const Result& o) const
{
    if (tenumBatchStatus != o.tenumBatchStatus || tenumGeneralStatus != o.tenumGeneralStatus)
        return false;
    // Only the seconds count, which is also all that serializeAttributes writes of the two times.
    if (timeBegining.getSeconds() != o.timeBegining.getSeconds() ||
        timeEnd.getSeconds() != o.timeEnd.getSeconds())
        return false;
    if (uiBatchCount != o.uiBatchCount || uiBatchCountNOK != o.uiBatchCountNOK ||
        uiBatchSize != o.uiBatchSize || uiIdAP != o.uiIdAP || uiIdRes != o.uiIdRes ||
        uiJobSequenceNb != o.uiJobSequenceNb || uiIdTightStation != o.uiIdTightStation ||
        iEvolutiveTUId != o.iEvolutiveTUId || uiVersion != o.uiVersion)
        return false;
    if (itsUid != o.itsUid || uiIdResExt != o.uiIdResExt || itsUid_APRes != o.itsUid_APRes ||
        itsTightUnitParams != o.itsTightUnitParams || tTypeTU != o.tTypeTU)
        return false;
    // Two results without an action result agree here, and one with and one without differ. Only
    // when both have one are the codes compared, which sameActionResult relies on.
    if (!itsActionResult || !o.itsActionResult)
    {
        if (itsActionResult || o.itsActionResult)
            return false;
    }
    else if (itsActionResult->getTypeResult() != o.itsActionResult->getTypeResult() ||
             !sameActionResult(*itsActionResult, *o.itsActionResult))
        return false;
    if (!sameLists(itsUid_CrvRes, o.itsUid_CrvRes))
        return false;
    // With equal sizes it is enough to look up each code of this side in the other. The lookup
    // uses the number stored in the code, so the order of filing plays no part.
    if (itsTightCode.size() != o.itsTightCode.size())
        return false;
    for (const auto& entry : itsTightCode)
    {
        const TightCode* theirs = o.getItsTightCode(entry.second->getUiTightCodeNbr());
        if (!theirs || *theirs != *entry.second)
            return false;
    }
    if (!sameLists(itsLedState, o.itsLedState) || !sameLists(itsSpindleParams, o.itsSpindleParams))
        return false;
    // At least one record is missing here, so the results are equal only if both are.
    if (!itsQZXMLProcessInfos || !o.itsQZXMLProcessInfos)
        return !itsQZXMLProcessInfos && !o.itsQZXMLProcessInfos;
    return !(*itsQZXMLProcessInfos != *o.itsQZXMLProcessInfos);
}

Result& Result::operator=(const Result& o)
{
    // Without this test the reset below would clear the source before it is read.
    if (this == &o)
        return *this;
    // Puts the present parts into the spares, from which the copies below are made. It also leaves
    // the aux text and aux value empty, as these are not copied; referenced tight codes are
    // neither copied nor dropped.
    reset();
    tenumBatchStatus = o.tenumBatchStatus;
    tenumGeneralStatus = o.tenumGeneralStatus;
    timeBegining = o.timeBegining;
    timeEnd = o.timeEnd;
    uiBatchCount = o.uiBatchCount;
    uiBatchCountNOK = o.uiBatchCountNOK;
    uiBatchSize = o.uiBatchSize;
    uiIdAP = o.uiIdAP;
    uiIdRes = o.uiIdRes;
    uiAdditionalId = o.uiAdditionalId;
    uiJobSequenceNb = o.uiJobSequenceNb;
    uiIdTightStation = o.uiIdTightStation;
    iEvolutiveTUId = o.iEvolutiveTUId;
    uiVersion = o.uiVersion;
    tTypeTU = o.tTypeTU;
    uiIdResExt = o.uiIdResExt;
    itsUid = o.itsUid;
    itsUid_APRes = o.itsUid_APRes;
    itsTightUnitParams = o.itsTightUnitParams;
    for (const UniqueIdentifier* source : o.itsUid_CrvRes)
        *newItsUid_CrvRes() = *source;
    // A code is copied only if newItsTightCode accepts its number; a refused one is logged there
    // and left out.
    for (const auto& entry : o.itsTightCode)
        if (TightCode* code = newItsTightCode(entry.second->getUiTightCodeNbr()))
            *code = *entry.second;
    for (const LedState* source : o.itsLedState)
        *newItsLedState() = *source;
    for (const SpindleParams* source : o.itsSpindleParams)
        *newItsSpindleParams() = *source;
    // For an unknown kind the rest of the copy still goes through, and this result is left without
    // an action result after the reset.
    if (o.itsActionResult && !copyActionResult(*o.itsActionResult))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "operator=",
                    "Unknown type of ActionResult (LocalActionResult->getTypeResult()="
                        << o.itsActionResult->getTypeResult() << ")");
    if (o.itsQZXMLProcessInfos)
        *newItsQZXMLProcessInfos() = *o.itsQZXMLProcessInfos;
    return *this;
}

// Owned objects change hands by pointer, so a pointer to a tight code or list element stays valid
// but now belongs to the other result. The embedded identifiers and unit parameters swap their
// values instead: a pointer from getItsUid stays with its result and sees the new value.
void Result::exchangeValue(Result& o)
{
    if (this == &o)
        return;
    std::swap(tenumBatchStatus, o.tenumBatchStatus);
    std::swap(tenumGeneralStatus, o.tenumGeneralStatus);
    std::swap(timeBegining, o.timeBegining);
    std::swap(timeEnd, o.timeEnd);
    std::swap(uiBatchCount, o.uiBatchCount);
    std::swap(uiBatchCountNOK, o.uiBatchCountNOK);
    std::swap(uiBatchSize, o.uiBatchSize);
    std::swap(uiIdAP, o.uiIdAP);
    std::swap(uiIdRes, o.uiIdRes);
    std::swap(uiAdditionalId, o.uiAdditionalId);
    std::swap(uiJobSequenceNb, o.uiJobSequenceNb);
    std::swap(uiIdTightStation, o.uiIdTightStation);
    std::swap(iEvolutiveTUId, o.iEvolutiveTUId);
    std::swap(uiVersion, o.uiVersion);
    std::swap(tTypeTU, o.tTypeTU);
    std::swap(uiIdResExt, o.uiIdResExt);
    // The aux data goes one way only. With aux value 7 here and 9 in the other, the other ends
    // with 7 and this one with 0; the text is treated likewise.
    o.sAuxText.swap(sAuxText);
    sAuxText.clear();
    o.uiAuxValue = uiAuxValue;
    uiAuxValue = 0;
    itsActionResult.swap(o.itsActionResult);
    itsTightCode.swap(o.itsTightCode);
    itsLedState.swap(o.itsLedState);
    itsSpindleParams.swap(o.itsSpindleParams);
    std::swap(itsTightUnitParams, o.itsTightUnitParams);
    std::swap(itsUid, o.itsUid);
    std::swap(itsUid_APRes, o.itsUid_APRes);
    itsUid_CrvRes.swap(o.itsUid_CrvRes);
    itsQZXMLProcessInfos.swap(o.itsQZXMLProcessInfos);
}

// Persistence

void Result::serializeAttributes(Serializer& s)
{
    // The numbers and names must match those in unserializeAttributes, and both methods go through
    // the fields in the same order, with 12 before 10 and 14 before 11. Additional id, external
    // result id and aux data are not written.
    s.writeInt32(1, "tenumBatchStatus", tenumBatchStatus);
    s.writeInt32(2, "tenumGeneralStatus", tenumGeneralStatus);
    s.writeUInt32(3, "timeBegining", static_cast<std::uint32_t>(timeBegining.getSeconds()));
    s.writeUInt32(4, "timeEnd", static_cast<std::uint32_t>(timeEnd.getSeconds()));
    s.writeUInt32(5, "uiBatchCount", uiBatchCount);
    s.writeUInt32(6, "uiBatchCountNOK", uiBatchCountNOK);
    s.writeUInt32(7, "uiBatchSize", uiBatchSize);
    s.writeUInt32(8, "uiIdAP", uiIdAP);
    s.writeUInt32(9, "uiIdRes", uiIdRes);
    s.writeUInt32(12, "uiJobSequenceNb", uiJobSequenceNb);
    s.writeUInt32(10, "uiIdTightStation", uiIdTightStation);
    s.writeInt32(14, "iEvolutiveTUId", iEvolutiveTUId);
    s.writeUInt32(11, "uiVersion", uiVersion);
    s.writeInt32(13, "tTypeTU", tTypeTU);
}

void Result::unserializeAttributes(Serializer& s)
{
    const char* const function = "unserializeAttributes";
    // The 3 here and the 0 in the next call are the values a reset gives these two fields.
    readEnumeration32(*this, kFile, function, s, 1, "tenumBatchStatus", -1, 5, 3, "AO_OVERALL_NOT_USED",
                      tenumBatchStatus);
    readEnumeration32(*this, kFile, function, s, 2, "tenumGeneralStatus", -2, 2, 0,
                      "Enum_TIGHT_MES_NOT_STARTED", tenumGeneralStatus);
    std::uint32_t seconds = 0;
    s.readUInt32(3, "timeBegining", seconds);
    // Widening from an unsigned value keeps late times positive: 3000000000 seconds stays
    // 3000000000 and does not turn negative.
    timeBegining = TimeValue(static_cast<std::int64_t>(seconds));
    seconds = 0;
    s.readUInt32(4, "timeEnd", seconds);
    timeEnd = TimeValue(static_cast<std::int64_t>(seconds));
    s.readUInt32(5, "uiBatchCount", uiBatchCount);
    s.readUInt32(6, "uiBatchCountNOK", uiBatchCountNOK);
    s.readUInt32(7, "uiBatchSize", uiBatchSize);
    s.readUInt32(8, "uiIdAP", uiIdAP);
    s.readUInt32(9, "uiIdRes", uiIdRes);
    s.readUInt32(12, "uiJobSequenceNb", uiJobSequenceNb);
    s.readUInt32(10, "uiIdTightStation", uiIdTightStation);
    // Set from the station id just read, so the evolutive id equals it unless the next read stores
    // another value. This line must stay after the read of field 10 and before that of field 14.
    iEvolutiveTUId = static_cast<std::int32_t>(uiIdTightStation);
    s.readInt32(14, "iEvolutiveTUId", iEvolutiveTUId);
    s.readUInt32(11, "uiVersion", uiVersion);
    std::int32_t type = -1;
    s.readInt32(13, "tTypeTU", type);
    // One unsigned comparison covers both ends of the range: -1 becomes 4294967295 and is refused
    // like 11, while 0 to 10 pass. As the variable starts at -1, a read that leaves it untouched
    // also ends in type 0 with a log line.
    if (static_cast<std::uint32_t>(type) > 10)
    {
        tTypeTU = 0;
        logReadingError(*this, kFile, function, "tTypeTU", "TYPE_TU_UNDEFINED");
    }
    else
        tTypeTU = type;
}

void Result::serializeRelations(Serializer& s)
{
    s.writeRelation("itsActionResult", itsActionResult.get());
    std::vector<Serializable*> codes;
    for (const auto& entry : itsTightCode)
        codes.push_back(entry.second);
    s.writeRelationArray("itsTightCode", codes);
    s.writeRelation("itsUid", &itsUid);
    // The identifier is left out of the output altogether while its text is empty.
    if (!itsUid_APRes.getHexString().empty())
        s.writeRelation("itsUid_APRes", &itsUid_APRes);
    s.writeRelationArray("itsUid_CrvRes",
                         std::vector<Serializable*>(itsUid_CrvRes.begin(), itsUid_CrvRes.end()));
    s.writeRelationArray("itsSpindleParams",
                         std::vector<Serializable*>(itsSpindleParams.begin(), itsSpindleParams.end()));
    s.writeRelationArray("itsLedState", std::vector<Serializable*>(itsLedState.begin(), itsLedState.end()));
    s.writeRelation("itsTightUnitParams", &itsTightUnitParams);
    s.writeRelation("itsQZXMLProcessInfos", itsQZXMLProcessInfos.get());
}

// Gives the reader the object to fill for a role. Apart from tight codes, these are already part
// of this result when returned, and each call for a list role appends one more element. An unknown
// role, or a class that does not fit the role, gives null.
Serializable* Result::unserializeGetCompositionPointer(const std::string& role, const std::string& className,
                                                       int, bool& created)
{
    if (role == "itsActionResult")
    {
        if (className == "TighteningResult")
            return newTighteningResult();
        if (className == "LooseningResult")
            return newLooseningResult();
        if (className == "BatchIncrementResult")
            return newBatchIncrementResult();
        if (className == "BatchDecrementResult")
            return newBatchDecrementResult();
        if (className == "BatchAbortResult")
            return newBatchAbortResult();
        if (className == "BatchResetResult")
            return newBatchResetResult();
        if (className == "BatchResetNokCounter")
            return newBatchResetNokCounter();
        return nullptr;
    }
    if (role == "itsTightCode" && className == "TightCode")
    {
        // The number of a tight code is not known yet, so it cannot be filed in the map here. It
        // is made on its own, flagged as created, and unserializeFillMap files it under the number
        // it holds by then.
        created = true;
        return new TightCode();
    }
    if ((role == "itsUid" || role == "itsUid_APRes") && className == "UniqueIdentifier")
        return role == "itsUid" ? &itsUid : &itsUid_APRes;
    if (role == "itsUid_CrvRes" && className == "UniqueIdentifier")
        return newItsUid_CrvRes();
    if (role == "itsSpindleParams" && className == "SpindleParams")
        return newItsSpindleParams();
    if (role == "itsLedState" && className == "LedState")
        return newItsLedState();
    if (role == "itsTightUnitParams" && className == "TightUnitParams")
        return &itsTightUnitParams;
    if (role == "itsQZXMLProcessInfos" && className == "QZXMLProcessInfos")
        return newItsQZXMLProcessInfos();
    return nullptr;
}

bool Result::unserializeFillMap(const std::string& role, Serializable* object)
{
    // False tells the caller that the role is not a map of this class. For the tight codes the
    // answer is true even if the object is of another class, which is then not filed.
    if (role != "itsTightCode")
        return false;
    if (auto* code = dynamic_cast<TightCode*>(object))
        addItsTightCode(code->getUiTightCodeNbr(), code);
    return true;
}
