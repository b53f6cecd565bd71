/*
 * Keeps the result tree of one tightening: per-spindle results and step results in two owning
 * lists, and a map from spindle id to a step result. A map entry is one half of a two-way link, so
 * changes must keep the map and the step result's pointer back in agreement; the underscore forms
 * leave the pointer of the step result they add or remove to the caller. New objects come from the
 * spares that reset fills, or else from the heap, while cleanUpRelations deletes them. Reading
 * back goes through unserializeGetCompositionPointer for the owned parts and unserializeSetLink
 * for the map.
 */
#include "TighteningResult.h"

#include "ResultEnumerations.h"
#include "Serializer.h"
#include "StopCondition.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"

#include <algorithm>
#include <new>

namespace
{
template <class T> bool eraseFirst(std::vector<T*>& list, T* element)
{
    // Compares addresses only and never looks into element, so a pointer that is not in the list,
    // null included, is harmless here.
    auto it = std::find(list.begin(), list.end(), element);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
} // namespace

void TighteningResult::reset()
{
    // As cleanUpRelations, but the objects are kept. Each is unlinked as its destructor would.
    clearItsLastExecutedStepResultBySpindle();
    // The map was emptied first because its entries point into the step results that are about to
    // be handed to the spares.
    itsSpareBySpindle.giveAll(itsBySpindle, [](TighteningResultBySpindle& spindle) { spindle.initAttributes(); });
    itsSpareByStep.giveAll(itsByStep, [](TighteningResultByStep& step) { step.recycle(); });
    itsUid_PsetPar.clear();
    itsSocketUsed.resetSocketIds();
    bIsCycleStartTorqueReached = false;
    uiCycleId = 0;
}

void TighteningResult::clear()
{
    reset();
    itsSocketUsed.setDefaultValues();
}

// Deletes the tree for good instead of filling the spares. The scalars, the identifier and the
// socket collection are left as they are.
void TighteningResult::cleanUpRelations()
{
    while (!itsByStep.empty())
    {
        TighteningResultByStep* step = itsByStep.front();
        // Taken out of the list before the delete, so that nothing running during the destructor
        // can find a half-destroyed object through this result.
        itsByStep.erase(itsByStep.begin());
        delete step;
    }
    while (!itsBySpindle.empty())
    {
        TighteningResultBySpindle* spindle = itsBySpindle.front();
        itsBySpindle.erase(itsBySpindle.begin());
        delete spindle;
    }
    // This follows the pointer of every entry still in the map, so a step result destroyed above
    // must have left the map by now.
    clearItsLastExecutedStepResultBySpindle();
}

TighteningResult& TighteningResult::operator=(const TighteningResult& o)
{
    if (this == &o)
        return *this;
    // The self-assignment test has to come before this, or the source's own tree would be deleted
    // before it is copied.
    cleanUpRelations();
    bIsCycleStartTorqueReached = o.bIsCycleStartTorqueReached;
    uiCycleId = o.uiCycleId;
    itsUid_PsetPar = o.itsUid_PsetPar;
    itsSocketUsed = o.itsSocketUsed;
    for (TighteningResultBySpindle* source : o.itsBySpindle)
        *newItsTighteningResultBySpindle() = *source;
    for (TighteningResultByStep* source : o.itsByStep)
        *newItsTighteningResultByStep() = *source;
    // Links are rebuilt only after both lists are filled, since findCounterpart looks up positions
    // in this object's itsByStep. The key is the spindle id of the copied step result, not the key
    // used in the source.
    for (const auto& entry : o.itsLastExecuted)
        if (TighteningStepResultBySpindle* counterpart = findCounterpart(o, entry.second))
            addItsLastExecutedStepResultBySpindle(static_cast<std::uint32_t>(counterpart->getISpindleID()),
                                                  counterpart);
    // Assigning a per-spindle result does not copy its reference step, so it is set here. Index k
    // fits both lists because the copies were appended in the source's order.
    for (std::size_t k = 0; k < o.itsBySpindle.size(); ++k)
        if (TighteningStepResultBySpindle* counterpart =
                findCounterpart(o, o.itsBySpindle[k]->getItsRefStepResult()))
            itsBySpindle[k]->setItsRefStepResult(counterpart);
    return *this;
}

// Translates a step result of source into the one at the same place in this object. If other is
// entry 1 in the list of the source's step 2, the answer is entry 1 in the list of itsByStep[2].
// Null comes back for a null or ownerless other, and when this object has nothing at that place.
TighteningStepResultBySpindle*
TighteningResult::findCounterpart(const TighteningResult& source,
                                  const TighteningStepResultBySpindle* other) const
{
    if (!other || !other->getItsTighteningResultByStep())
        return nullptr;
    const TighteningResultByStep* owner = other->getItsTighteningResultByStep();
    // A step result of the source is found at its own place: step ids,
    // execution indexes and spindle ids need not be unique.
    auto ownerAt = std::find(source.itsByStep.begin(), source.itsByStep.end(), owner);
    if (ownerAt != source.itsByStep.end())
    {
        const std::size_t i = static_cast<std::size_t>(ownerAt - source.itsByStep.begin());
        const std::vector<TighteningStepResultBySpindle*> sourceList =
            owner->getItsTighteningStepResultBySpindle();
        auto at = std::find(sourceList.begin(), sourceList.end(), other);
        if (i >= itsByStep.size() || at == sourceList.end())
            return nullptr;
        const std::vector<TighteningStepResultBySpindle*> list =
            itsByStep[i]->getItsTighteningStepResultBySpindle();
        const std::size_t j = static_cast<std::size_t>(at - sourceList.begin());
        return j < list.size() ? list[j] : nullptr;
    }
    // Reached when the owner is not in the source's list, so no position exists; step id,
    // execution index and spindle id then have to do.
    TighteningResultByStep* step = getItsTighteningResultByStep(owner->getIIdStep(), owner->getUiExecIndex());
    return step ? step->getItsTighteningStepResultBySpindle(other->getISpindleID()) : nullptr;
}

// Both lists are compared by value and in order: the same step results in another sequence make
// two results unequal.
bool TighteningResult::operator==(const TighteningResult& o) const
{
    if (bIsCycleStartTorqueReached != o.bIsCycleStartTorqueReached || uiCycleId != o.uiCycleId)
        return false;
    if (itsUid_PsetPar != o.itsUid_PsetPar || itsSocketUsed != o.itsSocketUsed)
        return false;
    if (itsBySpindle.size() != o.itsBySpindle.size())
        return false;
    for (std::size_t i = 0; i < itsBySpindle.size(); ++i)
        if (*itsBySpindle[i] != *o.itsBySpindle[i])
            return false;
    if (itsByStep.size() != o.itsByStep.size())
        return false;
    for (std::size_t i = 0; i < itsByStep.size(); ++i)
        if (*itsByStep[i] != *o.itsByStep[i])
            return false;
    return true;
}

// Returns null, with the list unchanged, when there is no spare and the allocation fails. The
// returned object belongs to the list; callers must not delete it themselves.
TighteningResultBySpindle* TighteningResult::newItsTighteningResultBySpindle()
{
    std::unique_ptr<TighteningResultBySpindle> spindle = itsSpareBySpindle.take();
    if (!spindle)
        spindle.reset(new (std::nothrow) TighteningResultBySpindle());
    if (spindle)
        itsBySpindle.push_back(spindle.get());
    // Ownership is let go only after push_back, so an exception thrown there still frees the
    // object.
    return spindle.release();
}

TighteningResultBySpindle* TighteningResult::getOrNewItsTighteningResultBySpindle(std::uint32_t spindleId)
{
    if (TighteningResultBySpindle* existing = getItsTighteningResultBySpindle(spindleId))
        return existing;
    TighteningResultBySpindle* spindle = newItsTighteningResultBySpindle();
    if (!spindle)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "TighteningResult", "getOrNewItsTighteningResultBySpindle",
                    "Fail to allocate new TighteningResultBySpindle");
        return nullptr;
    }
    // A new or recycled object does not carry the wanted id yet; without this the next lookup
    // would miss it and add a second one.
    spindle->setUiSpindleID(spindleId);
    return spindle;
}

TighteningResultBySpindle* TighteningResult::getItsTighteningResultBySpindle(std::uint32_t spindleId) const
{
    for (TighteningResultBySpindle* spindle : itsBySpindle)
        if (spindle->getUiSpindleID() == spindleId)
            return spindle;
    return nullptr;
}

// The object is destroyed only after it was found in the list, and its destructor then drops the
// link to its reference step.
void TighteningResult::deleteItsTighteningResultBySpindle(TighteningResultBySpindle* spindle)
{
    if (!eraseFirst(itsBySpindle, spindle))
    {
        KVR7_LOG(Loggable::WARNING, "the per-spindle result is not one of this tightening result");
        return;
    }
    delete spindle;
}

// Unlike its per-spindle counterpart this one does not return null: make_unique throws when memory
// runs out.
TighteningResultByStep* TighteningResult::newItsTighteningResultByStep()
{
    std::unique_ptr<TighteningResultByStep> step = itsSpareByStep.take();
    if (!step)
        step = std::make_unique<TighteningResultByStep>();
    itsByStep.push_back(step.get());
    return step.release();
}

TighteningResultByStep* TighteningResult::newItsTighteningResultByStep(std::int32_t idStep,
                                                                       std::uint32_t execIndex)
{
    if (getItsTighteningResultByStep(idStep, execIndex))
        return nullptr;
    TighteningResultByStep* step = newItsTighteningResultByStep();
    step->setIIdStep(idStep);
    step->setUiExecIndex(execIndex);
    return step;
}

// Gives the first match in list order. With the pairs (5, 0) and (5, 1) added in that order,
// asking for 5 yields (5, 0); the overload with an execution index reaches the other.
TighteningResultByStep* TighteningResult::getItsTighteningResultByStep(std::int32_t idStep) const
{
    for (TighteningResultByStep* step : itsByStep)
        if (step->getIIdStep() == idStep)
            return step;
    return nullptr;
}

TighteningResultByStep* TighteningResult::getItsTighteningResultByStep(std::int32_t idStep,
                                                                       std::uint32_t execIndex) const
{
    for (TighteningResultByStep* step : itsByStep)
        if (step->getIIdStep() == idStep && step->getUiExecIndex() == execIndex)
            return step;
    return nullptr;
}

void TighteningResult::deleteItsTighteningResultByStep(TighteningResultByStep* step)
{
    if (!eraseFirst(itsByStep, step))
    {
        KVR7_LOG(Loggable::WARNING, "the step result is not one of this tightening result");
        return;
    }
    delete step;
}

// One spindle step result that is linked to a tightening result or a per-spindle result is enough
// to keep its step. A step without any spindle step results counts as unreferenced and goes.
void TighteningResult::deleteUnreferencedTighteningResultByStep()
{
    bool deleted = true;
    while (deleted)
    {
        deleted = false;
        for (TighteningResultByStep* step : itsByStep)
        {
            if (step->bKeepWhenUnreferenced)
                continue;
            bool referenced = false;
            for (TighteningStepResultBySpindle* spindle : step->getItsTighteningStepResultBySpindle())
                if (spindle->hasItsTighteningResult() || spindle->hasItsTighteningResultBySpindle())
                    referenced = true;
            if (referenced)
                continue;
            deleteItsTighteningResultByStep(step);
            deleted = true;
            // The delete has changed the list being walked and made the loop's iterators invalid,
            // so the scan starts again from the front until a full round deletes nothing.
            break;
        }
    }
}

// Walks the whole list and lets later matches overwrite earlier ones: with matches in steps 1 and
// 3 the one from step 3 is returned, and null if there is none.
TighteningStepResultBySpindle* TighteningResult::getLastStepResultWithControl7(std::int32_t spindleId) const
{
    TighteningStepResultBySpindle* answer = nullptr;
    for (TighteningResultByStep* step : itsByStep)
    {
        TighteningStepResultBySpindle* spindle = step->getItsTighteningStepResultBySpindle(spindleId);
        if (spindle && spindle->getItsSpindleActionResult()->getTEnumStepControl() == Enum_CONTROL_PREVAILING)
            answer = spindle;
    }
    return answer;
}

TighteningStepResultBySpindle* TighteningResult::getItsLastExecutedStepResultBySpindle(std::uint32_t id) const
{
    auto it = itsLastExecuted.find(id);
    return it == itsLastExecuted.end() ? nullptr : it->second;
}

// Links both sides. A step result that is already held elsewhere, in another tightening result or
// here under another key, leaves that place first; a null step changes nothing.
void TighteningResult::addItsLastExecutedStepResultBySpindle(std::uint32_t id,
                                                             TighteningStepResultBySpindle* step)
{
    if (!step)
        return;
    auto it = itsLastExecuted.find(id);
    if (it != itsLastExecuted.end())
    {
        // Held under this key already: only its link back here is made sure of.
        if (it->second == step)
        {
            step->__setItsTighteningResult(this);
            return;
        }
        // The entry takes the new step result in place: each step of a frame replaces the one before.
        it->second->_clearItsTighteningResult();
        // The previous holder may be this very map. The iterator stays valid even then, because
        // std::map invalidates only the erased entry and this one holds a different step result.
        if (TighteningResult* previous = step->getItsTighteningResult())
            previous->_removeItsLastExecutedStepResultBySpindle(step);
        step->__setItsTighteningResult(this);
        it->second = step;
        return;
    }
    // For example, a step result held here under 1 and now added under 2 loses the entry for 1.
    if (TighteningResult* previous = step->getItsTighteningResult())
        previous->_removeItsLastExecutedStepResultBySpindle(step);
    step->__setItsTighteningResult(this);
    itsLastExecuted[id] = step;
}

void TighteningResult::setItsLastExecutedStepResultBySpindle(std::uint32_t id,
                                                             TighteningStepResultBySpindle* step)
{
    // Since the old entry goes first, passing a null step simply empties the key.
    removeItsLastExecutedStepResultBySpindle(id);
    addItsLastExecutedStepResultBySpindle(id, step);
}

void TighteningResult::removeItsLastExecutedStepResultBySpindle(TighteningStepResultBySpindle* step)
{
    for (auto it = itsLastExecuted.begin(); it != itsLastExecuted.end(); ++it)
        if (it->second == step)
        {
            // Reached only once the step result is found in this map, so the link of one held by
            // another tightening result is not cut.
            step->_clearItsTighteningResult();
            itsLastExecuted.erase(it);
            return;
        }
}

void TighteningResult::removeItsLastExecutedStepResultBySpindle(std::uint32_t id)
{
    auto it = itsLastExecuted.find(id);
    if (it == itsLastExecuted.end())
        return;
    it->second->_clearItsTighteningResult();
    itsLastExecuted.erase(it);
}

// Map side only: a displaced step result loses its pointer back, but the pointer of the new one is
// not set here.
void TighteningResult::_addItsLastExecutedStepResultBySpindle(std::uint32_t id,
                                                              TighteningStepResultBySpindle* step)
{
    if (!step)
        return;
    auto it = itsLastExecuted.find(id);
    if (it != itsLastExecuted.end())
        it->second->__setItsTighteningResult(nullptr);
    // A step result is held under one key only.
    _removeItsLastExecutedStepResultBySpindle(step);
    // Looks the key up afresh, because the removal above may have erased the entry that the
    // iterator pointed to.
    itsLastExecuted[id] = step;
}

// Leaves the step result's pointer back untouched, which suits
// addItsLastExecutedStepResultBySpindle, as it overwrites that pointer right afterwards.
void TighteningResult::_removeItsLastExecutedStepResultBySpindle(TighteningStepResultBySpindle* step)
{
    for (auto it = itsLastExecuted.begin(); it != itsLastExecuted.end(); ++it)
        if (it->second == step)
        {
            itsLastExecuted.erase(it);
            return;
        }
}

void TighteningResult::_removeItsLastExecutedStepResultBySpindle(std::uint32_t id)
{
    itsLastExecuted.erase(id);
}

void TighteningResult::clearItsLastExecutedStepResultBySpindle()
{
    // The call in this loop must not erase from the map, since that would break the iteration; the
    // entries go together afterwards.
    for (auto& entry : itsLastExecuted)
        entry.second->_clearItsTighteningResult();
    itsLastExecuted.clear();
}

void TighteningResult::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bIsCycleStartTorqueReached", bIsCycleStartTorqueReached);
    s.writeUInt32(2, "uiCycleId", uiCycleId);
}

void TighteningResult::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bIsCycleStartTorqueReached", bIsCycleStartTorqueReached);
    s.readUInt32(2, "uiCycleId", uiCycleId);
}

void TighteningResult::serializeRelations(Serializer& s)
{
    s.writeRelationArray("itsTighteningResultBySpindle",
                         std::vector<Serializable*>(itsBySpindle.begin(), itsBySpindle.end()));
    s.writeRelationArray("itsTighteningResultByStep",
                         std::vector<Serializable*>(itsByStep.begin(), itsByStep.end()));
    s.writeRelation("itsUid_PsetPar", &itsUid_PsetPar);
    s.writeRelation("itsSocketUsed", &itsSocketUsed);
}

void TighteningResult::serializeLinks(Serializer& s)
{
    // The key is not written with the link; unserializeSetLink derives it again from the step
    // result's spindle id.
    for (const auto& entry : itsLastExecuted)
        s.writeLink("itsLastExecutedStepResultBySpindle", entry.second);
}

Serializable* TighteningResult::unserializeGetCompositionPointer(const std::string& role,
                                                                 const std::string& className, int, bool&)
{
    if (role == "itsTighteningResultByStep" && className == "TighteningResultByStep")
    {
        TighteningResultByStep* step = newItsTighteningResultByStep();
        // Marks a step that was read back so that deleteUnreferencedTighteningResultByStep spares
        // it even when nothing links to it.
        step->bKeepWhenUnreferenced = true;
        return step;
    }
    if (role == "itsTighteningResultBySpindle" && className == "TighteningResultBySpindle")
        return newItsTighteningResultBySpindle();
    // The identifier and the socket collection are members, so reading fills them in place instead
    // of making new objects.
    if (role == "itsUid_PsetPar" && className == "UniqueIdentifier")
        return &itsUid_PsetPar;
    if (role == "itsSocketUsed" && className == "SocketUsed")
        return &itsSocketUsed;
    return nullptr;
}

bool TighteningResult::unserializeSetLink(const std::string& role, const std::string&, Serializable* object)
{
    if (role != "itsLastExecutedStepResultBySpindle")
        return false;
    // An object of another type leaves the map as it is, yet the role still counts as handled.
    if (auto* step = dynamic_cast<TighteningStepResultBySpindle*>(object))
        addItsLastExecutedStepResultBySpindle(static_cast<std::uint32_t>(step->getISpindleID()), step);
    return true;
}
