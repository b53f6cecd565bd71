/*
 * Owns the spindle step results of one executed step through raw pointers, and keeps the list here
 * and the back link in each result in agreement. Results are created in one place, which reuses a
 * spare object when there is one; copying an object and reading a stored one both go through it.
 * They leave in two ways: cleanUpRelations deletes them, while recycle unlinks them, restores
 * their defaults and hands them to the spares.
 */
#include "TighteningResultByStep.h"

#include "Serializer.h"
#include "TighteningStepResultBySpindle.h"

#include <algorithm>
#include <typeinfo>

TighteningResultByStep& TighteningResultByStep::operator=(const TighteningResultByStep& o)
{
    // On self-assignment, cleanUpRelations would delete the very results that are to be copied.
    if (this == &o)
        return *this;
    cleanUpRelations();
    iIdStep = o.iIdStep;
    uiExecIndex = o.uiExecIndex;
    bKeepWhenUnreferenced = o.bKeepWhenUnreferenced;
    bExtracted = o.bExtracted;
    // The created objects are linked here already, and their own assignment leaves back links
    // alone, so the copies point to this object and not to the source.
    for (TighteningStepResultBySpindle* source : o.itsList)
        *newItsTighteningStepResultBySpindle() = *source;
    return *this;
}

TighteningStepResultBySpindle* TighteningResultByStep::newItsTighteningStepResultBySpindle()
{
    std::unique_ptr<TighteningStepResultBySpindle> stepResult = itsSpares.take();
    if (!stepResult)
        stepResult = std::make_unique<TighteningStepResultBySpindle>();
    // The unique_ptr still owns the object while the list grows, so a failing push_back leaks
    // nothing. From the release below, the list entry stands for the ownership.
    itsList.push_back(stepResult.get());
    stepResult->__setItsTighteningResultByStep(this);
    return stepResult.release();
}

TighteningStepResultBySpindle*
TighteningResultByStep::newItsTighteningStepResultBySpindle(std::int32_t spindleId)
{
    // A result made without an ID counts as spindle 0 until its ID is set, so asking for spindle 0
    // in the meantime gives null.
    if (getItsTighteningStepResultBySpindle(spindleId))
        return nullptr;
    TighteningStepResultBySpindle* stepResult = newItsTighteningStepResultBySpindle();
    stepResult->setISpindleID(spindleId);
    return stepResult;
}

TighteningStepResultBySpindle*
TighteningResultByStep::getItsTighteningStepResultBySpindle(std::int32_t id) const
{
    for (TighteningStepResultBySpindle* stepResult : itsList)
        if (stepResult->getISpindleID() == id)
            return stepResult;
    return nullptr;
}

void TighteningResultByStep::deleteItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult)
{
    if (!stepResult || std::find(itsList.begin(), itsList.end(), stepResult) == itsList.end())
    {
        KVR7_LOG(Loggable::WARNING, "the spindle step result is not one of this step result");
        return;
    }
    // This already erases the list entry when the back link points here. The next call covers a
    // result entered by _addItsTighteningStepResultBySpindle alone, which sets no back link; a
    // second removal does nothing.
    stepResult->_setItsTighteningResultByStep(nullptr);
    _removeItsTighteningStepResultBySpindle(stepResult);
    delete stepResult;
}

void TighteningResultByStep::_addItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult)
{
    if (stepResult)
        itsList.push_back(stepResult);
}

void TighteningResultByStep::_removeItsTighteningStepResultBySpindle(
    TighteningStepResultBySpindle* stepResult)
{
    auto it = std::find(itsList.begin(), itsList.end(), stepResult);
    if (it != itsList.end())
        itsList.erase(it);
}

void TighteningResultByStep::cleanUpRelations()
{
    // Each deletion erases its own entry, so the front is fetched anew every time; an iterator
    // over the list would become invalid.
    while (!itsList.empty())
        deleteItsTighteningStepResultBySpindle(itsList.front());
}

void TighteningResultByStep::recycle()
{
    while (!itsList.empty())
    {
        // As deleteItsTighteningStepResultBySpindle, but the object is kept.
        std::unique_ptr<TighteningStepResultBySpindle> stepResult(itsList.back());
        stepResult->_setItsTighteningResultByStep(nullptr);
        _removeItsTighteningStepResultBySpindle(stepResult.get());
        // Also leaves the tightening result and the per-spindle result, which would otherwise keep
        // pointing to an object waiting among the spares.
        stepResult->cleanUpRelations();
        // One of a derived class, given from outside, is not handed out again.
        const TighteningStepResultBySpindle* held = stepResult.get();
        // typeid on the dereferenced pointer gives the dynamic type. On continue the unique_ptr
        // deletes the object, which is detached by then.
        if (typeid(*held) != typeid(TighteningStepResultBySpindle))
            continue;
        stepResult->initAttributes();
        itsSpares.give(std::move(stepResult));
    }
    iIdStep = 0;
    uiExecIndex = 0;
    bKeepWhenUnreferenced = false;
    bExtracted = 0;
}

void TighteningResultByStep::clear()
{
    // Unlike recycle, this deletes the results and leaves bExtracted as it is.
    cleanUpRelations();
    iIdStep = 0;
    uiExecIndex = 0;
    bKeepWhenUnreferenced = false;
}

bool TighteningResultByStep::operator==(const TighteningResultByStep& o) const
{
    // The equal sizes checked here keep the index below within both lists. Order counts: the same
    // spindles in another order compare unequal.
    if (iIdStep != o.iIdStep || uiExecIndex != o.uiExecIndex || itsList.size() != o.itsList.size())
        return false;
    for (std::size_t i = 0; i < itsList.size(); ++i)
        if (*itsList[i] != *o.itsList[i])
            return false;
    return true;
}

void TighteningResultByStep::serializeAttributes(Serializer& s)
{
    // Both values are stored in 16 bits, so only 0 to 65535 can be represented unchanged.
    s.writeUInt16(1, "iIdStep", static_cast<std::uint16_t>(iIdStep));
    s.writeUInt16(2, "uiExecIndex", static_cast<std::uint16_t>(uiExecIndex));
}

void TighteningResultByStep::unserializeAttributes(Serializer& s)
{
    std::uint16_t value = 0;
    if (s.readUInt16(1, "iIdStep", value))
        iIdStep = value;
    if (s.readUInt16(2, "uiExecIndex", value))
        uiExecIndex = value;
}

void TighteningResultByStep::serializeRelations(Serializer& s)
{
    s.writeRelationArray("itsTighteningStepResultBySpindle",
                         std::vector<Serializable*>(itsList.begin(), itsList.end()));
}

Serializable* TighteningResultByStep::unserializeGetCompositionPointer(const std::string& role,
                                                                       const std::string& className, int,
                                                                       bool&)
{
    // Each call appends a new result, whatever the index, so results present before reading stay
    // in front unless reset is called first.
    if (role == "itsTighteningStepResultBySpindle" && className == "TighteningStepResultBySpindle")
        return newItsTighteningStepResultBySpindle();
    return nullptr;
}
