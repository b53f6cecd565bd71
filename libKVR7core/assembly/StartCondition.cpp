/*
 * Runs the life of a start condition and stores its definition. An evaluate method takes the lock,
 * accepts an event only while the condition is armed and matches, and then calls setFullFilled; a
 * fulfilled condition accepts nothing more until reset and forceStart have been called again. An
 * identifier match can also cut tight codes out of the identifier and hand them to the assembly
 * process, and an input event drives its trigger outputs. Assignment copies the definition and the
 * owned lists deeply, but leaves the state and the links of the target alone.
 */
#include "StartCondition.h"

#include "AssemblyProcess.h"
#include "CheckedEnumeration.h"
#include "IIOCommandAPI.h"
#include "IOFunctionScope.h"
#include "Serializer.h"

#include <algorithm>
#include <vector>

namespace
{
// Every entry of each list has an equal entry in the other, and both have the same length.
template <class T> bool sameEntries(const std::list<T*>& a, const std::list<T*>& b)
{
    // Entries are compared by value and their order does not count, so the lists A, B and B, A are
    // the same.
    if (a.size() != b.size())
        return false;
    auto in = [](const T* x, const std::list<T*>& list)
    { return std::any_of(list.begin(), list.end(), [x](const T* y) { return *x == *y; }); };
    return std::all_of(a.begin(), a.end(), [&](const T* x) { return in(x, b); }) &&
           std::all_of(b.begin(), b.end(), [&](const T* y) { return in(y, a); });
}

template <class T> void deleteAll(std::list<T*>& list)
{
    for (T* entry : list)
        delete entry;
    // Clearing drops the deleted pointers, so the list can be filled again or emptied a second
    // time.
    list.clear();
}

template <class T> bool deleteListed(std::list<T*>& list, T* entry)
{
    // The search is by address, not by value: an equal entry at another address is not taken for
    // the given one. Null and unlisted pointers are left alone and give false.
    auto it = std::find(list.begin(), list.end(), entry);
    if (!entry || it == list.end())
        return false;
    list.erase(it);
    delete entry;
    return true;
}
} // namespace

StartCondition::~StartCondition()
{
    // Without this the process would keep a pointer to a destroyed condition.
    cleanUpRelations();
}

StartCondition& StartCondition::operator=(const StartCondition& o)
{
    if (this != &o)
    {
        // The state, the links and tClassType are left out on purpose of use: a copy of an armed
        // condition starts idle and belongs to no process or group.
        iTightUnit = o.iTightUnit;
        sComment = o.sComment;
        sDescription = o.sDescription;
        uiIdAP = o.uiIdAP;
    }
    return *this;
}

void StartCondition::cleanUpRelations()
{
    // A condition can know a process without being the one registered there, as a child of a group
    // may, so the process's pointer is cleared only when it really points here.
    if (itsAssemblyProcess && itsAssemblyProcess->getItsStartCondition() == this)
        itsAssemblyProcess->itsStartCondition = nullptr;
    itsAssemblyProcess = nullptr;
    // Only this object's own links are cleared. Neighbours and parent are not updated, so a listed
    // child has to be unlinked from its group separately.
    itsFirstChild = nullptr;
    itsLastChild = nullptr;
    itsNextSibling = nullptr;
    itsParent = nullptr;
    itsPreviousSibling = nullptr;
}

bool StartCondition::reset()
{
    itsLock.lock();
    // The result tells whether there was anything to reset: true from armed or fulfilled, false
    // when already idle.
    const bool wasActive = iState != STATE_IDLE;
    iState = STATE_IDLE;
    itsLock.unlock();
    return wasActive;
}

bool StartCondition::forceStart()
{
    itsLock.lock();
    const bool wasIdle = iState == STATE_IDLE;
    // Arming works from idle only. A fulfilled condition stays fulfilled and gives false, so it
    // needs a reset before it can be armed again.
    if (wasIdle)
        iState = STATE_ARMED;
    itsLock.unlock();
    return wasIdle;
}

bool StartCondition::isEqualBase(const StartCondition& o) const
{
    // State and links are not compared, so an armed and an idle condition with the same definition
    // are equal.
    return iTightUnit == o.iTightUnit && sComment == o.sComment && sDescription == o.sDescription &&
           uiIdAP == o.uiIdAP;
}

bool StartCondition::operator==(const StartCondition* other) const
{
    // Compares the common part only and does not look at the kind; the simple conditions override
    // it with a check of their own type.
    return other && isEqualBase(*other);
}

void StartCondition::serializeAttributes(Serializer& s)
{
    // uiIdAP is compared and copied but not written here, so it has to be set again after loading.
    s.writeText(1, "sDescription", sDescription);
    s.writeText(2, "sComment", sComment);
    s.writeInt32(3, "iTightUnit", iTightUnit);
}

void StartCondition::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sDescription", sDescription);
    s.readText(2, "sComment", sComment);
    s.readInt32(3, "iTightUnit", iTightUnit);
}

// StartByIdent

StartByIdent::StartByIdent()
    : StartConditionSimple(4), itsExtendedIdentifier(EXTENDED_IDENTIFIER_START_BY_IDENT)
{
}

StartByIdent::StartByIdent(const StartByIdent& other) : StartByIdent()
{
    *this = other;
}

StartByIdent::~StartByIdent()
{
    // Both lists hold owned raw pointers, which the list destructors would not delete.
    deleteTightCodes();
    deleteResultMasks();
}

void StartByIdent::deleteTightCodes()
{
    deleteAll(itsTightCode);
}

void StartByIdent::deleteResultMasks()
{
    deleteAll(itsResultMaskList);
}

StartByIdent& StartByIdent::operator=(const StartByIdent& o)
{
    // The lists are emptied before they are copied, so without this check a self-assignment would
    // destroy its own source.
    if (this == &o)
        return *this;
    deleteTightCodes();
    deleteResultMasks();
    bAddToResult = o.bAddToResult;
    uiPositionInResult = o.uiPositionInResult;
    itsResultMask = o.itsResultMask;
    itsExtendedIdentifier = o.itsExtendedIdentifier;
    // Entries are copied one by one because each condition deletes its own; sharing the pointers
    // would delete them twice.
    for (const ResultMask* mask : o.itsResultMaskList)
        itsResultMaskList.push_back(new ResultMask(*mask));
    for (const TightCode* code : o.itsTightCode)
        itsTightCode.push_back(new TightCode(*code));
    StartCondition::operator=(o);
    return *this;
}

ResultMask* StartByIdent::newItsResultMaskList()
{
    auto* mask = new ResultMask();
    // The list owns the new mask. The returned pointer is for filling it in and must not be
    // deleted by the caller.
    itsResultMaskList.push_back(mask);
    return mask;
}

void StartByIdent::deleteItsResultMaskList(ResultMask* mask)
{
    deleteListed(itsResultMaskList, mask);
}

TightCode* StartByIdent::newItsTightCode()
{
    auto* code = new TightCode();
    itsTightCode.push_back(code);
    return code;
}

void StartByIdent::deleteItsTightCode(TightCode* code)
{
    deleteListed(itsTightCode, code);
}

bool StartByIdent::evaluateIdentifier(const int& source, const std::string& identifier, int toolNumber,
                                      bool& positionOne, bool checkOnly)
{
    // Cleared before any test, so the caller reads false after a rejection and after a mere check.
    positionOne = false;
    itsLock.lock();
    bool accepted = false;
    if (iState == STATE_ARMED && itsExtendedIdentifier.isMatching(source, toolNumber, identifier))
    {
        accepted = true;
        // With checkOnly the match is reported but the condition stays armed and no tight code is
        // made, so the same identifier can be evaluated for real afterwards.
        if (!checkOnly)
        {
            // The codes have to exist before setFullFilled runs, because that is where they are
            // handed to the process.
            addToResult(identifier, positionOne);
            setFullFilled();
        }
    }
    itsLock.unlock();
    return accepted;
}

void StartByIdent::addToResult(const std::string& identifier, bool& positionOne)
{
    if (!bAddToResult)
        return;
    // Each result mask yields one tight code from the same identifier. Masks for positions 1 and 3
    // give two codes, numbered 1 and 3, and the first of them raises positionOne.
    for (const ResultMask* mask : itsResultMaskList)
    {
        TightCode* code = newItsTightCode();
        code->setSName(itsExtendedIdentifier.getSName());
        code->setSComment(sComment);
        code->setUiTightCodeNbr(static_cast<uint32_t>(mask->getIPositionInResult()));
        code->setSCode(mask->applyMask(identifier));
        // The flag is only ever raised here, never lowered; evaluateIdentifier has cleared it
        // beforehand.
        if (mask->getIPositionInResult() == 1)
            positionOne = true;
    }
}

void StartByIdent::setFullFilled()
{
    // Codes are numbered from 1 and the process's slots from 0, so the code with number 3 goes to
    // slot 2. Without a process, or with bAddToResult off, the condition is still fulfilled.
    if (bAddToResult && itsAssemblyProcess)
        for (const TightCode* code : itsTightCode)
            itsAssemblyProcess->setItsTightCode(code->getUiTightCodeNbr() - 1, *code);
    iState = STATE_FULFILLED;
}

bool StartByIdent::reset()
{
    itsLock.lock();
    bool wasActive = false;
    // An idle condition does nothing, so resetting it again does not wipe the codes that the
    // process holds by then.
    if (iState != STATE_IDLE)
    {
        wasActive = true;
        iState = STATE_IDLE;
        // The codes belong to the identifier just used; left in the list, they would be handed
        // over again with the next one.
        deleteTightCodes();
        if (itsAssemblyProcess)
            for (unsigned i = 0; i < 10; ++i)
                itsAssemblyProcess->setItsTightCode(i, TightCode());
    }
    itsLock.unlock();
    return wasActive;
}

std::list<TightCode*> StartByIdent::getTightCodes()
{
    // The list is a copy but its pointers are not: the codes stay owned here and are gone after
    // reset, assignment or destruction.
    return itsTightCode;
}

bool StartByIdent::operator==(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartByIdent*>(other);
    if (!o)
        return false;
    // The tight codes count too, so a condition that has made codes differs from an otherwise
    // equal one that has not. The single result mask is not compared; the list stands for it.
    return bAddToResult == o->bAddToResult && uiPositionInResult == o->uiPositionInResult &&
           itsExtendedIdentifier == o->itsExtendedIdentifier &&
           sameEntries(itsResultMaskList, o->itsResultMaskList) &&
           sameEntries(itsTightCode, o->itsTightCode) && isEqualBase(*o);
}

void StartByIdent::syncSingleMask()
{
    if (!itsResultMaskList.empty())
    {
        // Only the Mask part of the first entry fits the single form, so its position is kept
        // separately in uiPositionInResult. With masks at positions 2 and 5, the single form
        // describes the one at 2.
        itsResultMask = *itsResultMaskList.front();
        uiPositionInResult = static_cast<uint32_t>(itsResultMaskList.front()->getIPositionInResult());
    }
    else
    {
        // An empty list gives a default mask, while uiPositionInResult keeps its value.
        itsResultMask = ResultMask();
    }
}

void StartByIdent::serializeAttributes(Serializer& s)
{
    // The position written below comes from the first list entry, so the two forms have to be
    // matched first.
    syncSingleMask();
    StartCondition::serializeAttributes(s);
    s.writeBool(102, "bAddToResult", bAddToResult);
    s.writeUInt32(106, "uiPositionInResult", uiPositionInResult);
    // The extended identifier writes its attributes straight through the same serializer, next to
    // those of the condition, and not as a relation of its own.
    itsExtendedIdentifier.serializeAttributes(s);
}

void StartByIdent::serializeRelations(Serializer& s)
{
    // Repeated here so that the relations are right even when the attributes were not written just
    // before.
    syncSingleMask();
    itsExtendedIdentifier.serializeRelations(s);
    s.writeRelation("itsResultMask", &itsResultMask);
    // A list of ResultMask pointers cannot be passed as Serializable pointers; the vector converts
    // them one by one and takes no ownership.
    std::vector<Serializable*> masks(itsResultMaskList.begin(), itsResultMaskList.end());
    s.writeRelationArray("itsResultMaskList", masks);
}

void StartByIdent::unserializeAttributes(Serializer& s)
{
    StartCondition::unserializeAttributes(s);
    s.readBool(102, "bAddToResult", bAddToResult);
    s.readUInt32(106, "uiPositionInResult", uiPositionInResult);
    itsExtendedIdentifier.unserializeAttributes(s);
}

Serializable* StartByIdent::unserializeGetCompositionPointer(const std::string& roleName,
                                                             const std::string& className, int index,
                                                             bool& created)
{
    // The mask of the extended identifier is stored as if it belonged to this condition, so the
    // request is passed on.
    if (roleName == "itsMask" && className == "Mask")
        return itsExtendedIdentifier.unserializeGetCompositionPointer(roleName, className, index, created);
    // The single mask is a member, so its address is returned and created is left as it was; a
    // list entry is allocated on request and reported as created. An unknown role gives null.
    if (roleName == "itsResultMask" && className == "Mask")
        return &itsResultMask;
    if (roleName == "itsResultMaskList" && className == "ResultMask")
    {
        created = true;
        return newItsResultMaskList();
    }
    return nullptr;
}

void StartByIdent::postUnserialize()
{
    // Data holding only the single form has an empty list after reading. Evaluation walks the list
    // alone, so one entry is made from the single mask; stored position 2 gives one mask at
    // position 2. An existing list takes precedence.
    if (!bAddToResult || !itsResultMaskList.empty())
        return;
    ResultMask* mask = newItsResultMaskList();
    // The cast limits the assignment to the Mask part; the position is set by the next call.
    static_cast<Mask&>(*mask) = itsResultMask;
    mask->setIPositionInResult(static_cast<int32_t>(uiPositionInResult));
}

// StartByInputEvent

StartByInputEvent::TriggerOutput& StartByInputEvent::TriggerOutput::operator=(const TriggerOutput& o)
{
    eOutputEvent = o.eOutputEvent;
    uiSpindleId = o.uiSpindleId;
    uiTightUnitId = o.uiTightUnitId;
    return *this;
}

bool StartByInputEvent::TriggerOutput::operator==(const TriggerOutput& o) const
{
    return eOutputEvent == o.eOutputEvent && uiSpindleId == o.uiSpindleId && uiTightUnitId == o.uiTightUnitId;
}

void StartByInputEvent::TriggerOutput::serializeAttributes(Serializer& s)
{
    // Attributes are written and read in the order 202, 203, 201, not by ascending index; both
    // methods have to keep the same order.
    s.writeUInt32(202, "uiSpindleId", uiSpindleId);
    s.writeUInt32(203, "uiTightUnitId", uiTightUnitId);
    s.writeInt32(201, "eOutputEvent", eOutputEvent);
}

void StartByInputEvent::TriggerOutput::unserializeAttributes(Serializer& s)
{
    s.readUInt32(202, "uiSpindleId", uiSpindleId);
    s.readUInt32(203, "uiTightUnitId", uiTightUnitId);
    // A failed read is logged and the output stays in the list, so one bad event does not stop the
    // loading.
    if (!readCheckedEnumeration(s, 201, "eOutputEvent", 389, kDefaultOutputEvent, eOutputEvent))
        KVR7_LOG_AT(*this, Loggable::ERROR, "StartByInputEvent", "TriggerOutput::unserializeAttributes",
                    "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0");
}

StartByInputEvent::StartByInputEvent() : StartConditionSimple(5) {}

StartByInputEvent::StartByInputEvent(const StartByInputEvent& other) : StartByInputEvent()
{
    *this = other;
}

StartByInputEvent::~StartByInputEvent()
{
    deleteTriggerOutputs();
}

void StartByInputEvent::deleteTriggerOutputs()
{
    deleteAll(itsTriggerOutput);
}

StartByInputEvent& StartByInputEvent::operator=(const StartByInputEvent& o)
{
    if (this == &o)
        return *this;
    // The old outputs are owned and must go before the copies are added, which is why
    // self-assignment returns earlier.
    deleteTriggerOutputs();
    eInputEvent = o.eInputEvent;
    uiSpindleOrTUId = o.uiSpindleOrTUId;
    for (const TriggerOutput* output : o.itsTriggerOutput)
        itsTriggerOutput.push_back(new TriggerOutput(*output));
    StartCondition::operator=(o);
    return *this;
}

void StartByInputEvent::addItsTriggerOutput(TriggerOutput* output)
{
    // The same pointer must not be added twice, since the list deletes each of its entries.
    if (output)
        itsTriggerOutput.push_back(output);
}

void StartByInputEvent::removeItsTriggerOutput(TriggerOutput* output)
{
    deleteListed(itsTriggerOutput, output);
}

bool StartByInputEvent::evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId)
{
    itsLock.lock();
    bool accepted = false;
    if (iState == STATE_ARMED)
    {
        // A negative number is sorted out before the conversion to unsigned, which would turn it
        // into a huge event number.
        const int32_t scope =
            inputEvent < 0 ? IO_SCOPE_INVALID : getInputFunctionScope(static_cast<unsigned>(inputEvent));
        // A controller event has no particular origin and is taken from anywhere. For a unit or
        // spindle event the sender has to be the configured one: with uiSpindleOrTUId 2, the same
        // event from 3 is refused.
        bool originOk = false;
        if (scope == IO_SCOPE_CONTROLLER)
            originOk = true;
        else if (scope == IO_SCOPE_TIGHTENING_UNIT || scope == IO_SCOPE_SPINDLE)
            originOk = spindleOrTUId == uiSpindleOrTUId;
        else
            KVR7_LOG_AT(*this, Loggable::ERROR, "StartByInputEvent", "evaluateInputEvent",
                        "Invalid scope for input event " << inputEvent);
        accepted = originOk && eInputEvent == inputEvent;
        if (accepted)
        {
            // Fetched again for each accepted event, which replaces a pointer set earlier. If
            // there is none, the outputs are skipped but the condition is still fulfilled.
            itsIIOCommandAPI = IIOCommandAPI::GetInstance();
            for (const TriggerOutput* output : itsTriggerOutput)
            {
                if (!itsIIOCommandAPI)
                    break;
                const int event = output->getEOutputEvent();
                // Switching off and then on gives a rising edge even when the output was already
                // on. The unit is passed before the spindle.
                itsIIOCommandAPI->setOutputEvent(event, output->getUiTightUnitId(), output->getUiSpindleId(),
                                                 false);
                itsIIOCommandAPI->setOutputEvent(event, output->getUiTightUnitId(), output->getUiSpindleId(),
                                                 true);
            }
            setFullFilled();
        }
    }
    itsLock.unlock();
    return accepted;
}

void StartByInputEvent::setTightUnitId(int id)
{
    // The scope comes from the configured event, so eInputEvent has to be set before this call.
    // With id 3, a controller event stores 0 and a unit or spindle event stores 3; an invalid
    // scope changes nothing.
    const int32_t scope =
        eInputEvent < 0 ? IO_SCOPE_INVALID : getInputFunctionScope(static_cast<unsigned>(eInputEvent));
    if (scope == IO_SCOPE_CONTROLLER)
        uiSpindleOrTUId = 0;
    else if (scope == IO_SCOPE_TIGHTENING_UNIT || scope == IO_SCOPE_SPINDLE)
        uiSpindleOrTUId = static_cast<uint32_t>(id);
}

bool StartByInputEvent::operator==(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartByInputEvent*>(other);
    if (!o)
        return false;
    // The cheap comparisons come first; after them each output of the other condition has to have
    // an equal one here, in whatever order.
    if (eInputEvent != o->eInputEvent || uiSpindleOrTUId != o->uiSpindleOrTUId ||
        itsTriggerOutput.size() != o->itsTriggerOutput.size())
        return false;
    for (const TriggerOutput* theirs : o->itsTriggerOutput)
        if (std::none_of(itsTriggerOutput.begin(), itsTriggerOutput.end(),
                         [theirs](const TriggerOutput* mine) { return *mine == *theirs; }))
            return false;
    return isEqualBase(*o);
}

void StartByInputEvent::serializeAttributes(Serializer& s)
{
    StartCondition::serializeAttributes(s);
    s.writeInt32(101, "eInputEvent", eInputEvent);
    s.writeUInt32(102, "uiSpindleOrTUId", uiSpindleOrTUId);
}

void StartByInputEvent::serializeRelations(Serializer& s)
{
    // The trigger outputs travel as relations; on reading they come back through
    // unserializeGetCompositionPointer.
    std::vector<Serializable*> outputs(itsTriggerOutput.begin(), itsTriggerOutput.end());
    s.writeRelationArray("itsTriggerOutput", outputs);
}

void StartByInputEvent::unserializeAttributes(Serializer& s)
{
    StartCondition::unserializeAttributes(s);
    s.readUInt32(102, "uiSpindleOrTUId", uiSpindleOrTUId);
    // The fallback 85 equals the initial value of the field in the header.
    if (!readCheckedEnumeration(s, 101, "eInputEvent", 272, 85, eInputEvent))
        KVR7_LOG_AT(*this, Loggable::ERROR, "StartByInputEvent", "StartByInputEvent::unserializeAttributes",
                    "Reading Error param : eInputEvent set to default value : IO_IN_EXTERNAL_AP_BIT_0");
}

Serializable* StartByInputEvent::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int,
                                                                  bool& created)
{
    // The class name needs only to contain TriggerOutput, so a qualified name such as
    // StartByInputEvent::TriggerOutput is accepted as well.
    if (roleName != "itsTriggerOutput" || className.find("TriggerOutput") == std::string::npos)
        return nullptr;
    auto* output = new TriggerOutput();
    // Owned by the list at once, before its attributes are read.
    itsTriggerOutput.push_back(output);
    created = true;
    return output;
}

// StartByNumber

StartByNumber& StartByNumber::operator=(const StartByNumber& o)
{
    eSource = o.eSource;
    StartCondition::operator=(o);
    return *this;
}

bool StartByNumber::evaluateNumber(const int& source, unsigned apNumber)
{
    itsLock.lock();
    // Zero is refused explicitly because uiIdAP starts at 0: a condition without a process number
    // would otherwise be started by number 0. With uiIdAP 7, just number 7 from the configured
    // source is accepted.
    const bool accepted = iState == STATE_ARMED && source == eSource && apNumber != 0 && apNumber == uiIdAP;
    if (accepted)
        setFullFilled();
    itsLock.unlock();
    return accepted;
}

bool StartByNumber::operator==(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartByNumber*>(other);
    return o && eSource == o->eSource && isEqualBase(*o);
}

void StartByNumber::serializeAttributes(Serializer& s)
{
    StartCondition::serializeAttributes(s);
    s.writeInt32(101, "eSource", eSource);
}

void StartByNumber::unserializeAttributes(Serializer& s)
{
    StartCondition::unserializeAttributes(s);
    // The fallback 0 is the value that a new condition has too.
    if (!readCheckedEnumeration(s, 101, "eSource", 15, 0, eSource))
        KVR7_LOG_AT(*this, Loggable::ERROR, "StartByNumber", "StartByNumber::unserializeAttributes",
                    "Reading Error param : eSource set to default value : SOURCE_IO");
}
