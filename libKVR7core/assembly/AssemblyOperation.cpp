#include "AssemblyOperation.h"

#include "AOTightening.h"
#include "ActionResult.h"
#include "AssemblyEvents.h"
#include "AssemblyOpCplx.h"
#include "CheckedEnumeration.h"
#include "IAssemblyRunner.h"
#include "ITUSequencer.h"
#include "Result.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "AssemblyOperation";
}

AssemblyOperation::AssemblyOperation(int32_t type, IOxfActive* thread) : OMReactive(thread), iType(type)
{
    setGuard(&guard);
}

AssemblyOperation::~AssemblyOperation()
{
    cleanUpLinks();
    setGuard(nullptr);
}

void AssemblyOperation::cleanUpLinks()
{
    itsAPRunner = nullptr;
    itsFirstChild = nullptr;
    itsSequencer = nullptr;
    itsLastChild = nullptr;
    itsLastOperation = nullptr;
    itsNext = nullptr;
    itsParent = nullptr;
    itsPrevious = nullptr;
}

void AssemblyOperation::setWorkBegun(bool value)
{
    bWorkBegun = value;
    if (!itsParent)
        return;
    if (value)
    {
        itsParent->setWorkBegun(true);
        return;
    }
    if (itsParent->getType() == KIND_CPLX_PARALLEL)
    {
        if (!itsParent->isAnyChildWorkBegun())
            itsParent->setWorkBegun(false);
    }
    else if (itsParent->getType() == KIND_CPLX_SEQUENTIAL && itsParent->getItsFirstChild() == this)
    {
        itsParent->setWorkBegun(false);
    }
}

TightCode* AssemblyOperation::getItsTightCode(unsigned index)
{
    tightCodeLock.lock();
    TightCode* code = index <= 9 ? &itsTightCode[index] : nullptr;
    tightCodeLock.unlock();
    return code;
}

TightCode AssemblyOperation::tightCodeCopy(unsigned index) const
{
    tightCodeLock.lock();
    TightCode code = itsTightCode[index];
    tightCodeLock.unlock();
    return code;
}

bool AssemblyOperation::setItsTightCode(unsigned index, const TightCode& code)
{
    if (index > 9)
        return false;
    tightCodeLock.lock();
    itsTightCode[index] = code;
    tightCodeLock.unlock();
    return true;
}

void AssemblyOperation::setItsUniqueIdentifier(const UniqueIdentifier& id)
{
    itsUniqueIdentifier = id;
}

void AssemblyOperation::setTightUnitIdOfTree(int tightUnitId)
{
    if (iType == KIND_TIGHTENING)
    {
        AOTightening* tightening = static_cast<AOTightening*>(this);
        tightening->setITightUnitId(tightUnitId);
        tightening->getItsSocketConfirm()->getItsSocketsCollection()->setIKeyForMap(tightUnitId);
        return;
    }
    if (iType == KIND_CPLX_SEQUENTIAL || iType == KIND_CPLX_PARALLEL)
        for (AssemblyOperation* child : static_cast<AssemblyOpCplx*>(this)->getItsAssemblyOperation())
            child->setTightUnitIdOfTree(tightUnitId);
}

bool AssemblyOperation::isForResult(Result* result) const
{
    if (!result || !result->getItsUid_APRes() || result->getItsUid_APRes()->isNull())
        return false;
    return result->getItsUid_APRes()->getHexString() == itsUniqueIdentifier.getHexString();
}

bool AssemblyOperation::trStart()
{
    guard.lock();
    trStart_AssemblyOperation_Event trigger;
    trigger.setDestination(this);
    processEvent(&trigger);
    guard.unlock();
    return trigger.reply;
}

namespace
{
void queueTo(AssemblyOperation& op, IOxfEvent* ev)
{
    op.send(ev);
}
} // namespace

void AssemblyOperation::sendAbort(bool flag1, bool flag2)
{
    queueTo(*this, new msgAbort(flag1, flag2));
}
void AssemblyOperation::sendAborted()
{
    queueTo(*this, new msgAborted());
}
void AssemblyOperation::sendDone()
{
    queueTo(*this, new msgDone());
}
void AssemblyOperation::sendDecrement()
{
    queueTo(*this, new msgDecrement());
}
void AssemblyOperation::sendDecrementSpecifiedPset(int psetId)
{
    queueTo(*this, new msgDecrementSpecifiedPset(psetId));
}
void AssemblyOperation::sendFailure()
{
    queueTo(*this, new msgFailure());
}
void AssemblyOperation::sendIncrement()
{
    queueTo(*this, new msgIncrement());
}
void AssemblyOperation::sendResetCurrentBatch()
{
    queueTo(*this, new msgResetCurrentBatch());
}
void AssemblyOperation::sendResetBatchSpecified(int psetId)
{
    queueTo(*this, new msgResetBatchSpecified(psetId));
}
void AssemblyOperation::sendResetNumberOfRetries()
{
    queueTo(*this, new msgResetNumberOfRetries());
}
void AssemblyOperation::sendTerminateAP()
{
    queueTo(*this, new msgTerminateAP());
}

bool AssemblyOperation::isIn(int state) const
{
    if (state == sActive)
        return rootState_subState == sActive;
    return state != sNone && rootState_active == state;
}

void AssemblyOperation::rootState_enterDefault()
{
    rootState_subState = sActive;
    sActive_subState = sIdle;
    rootState_active = sIdle;
}

void AssemblyOperation::enterRunning()
{
    sActive_subState = sRunning;
    rootState_active = sRunning;
    incNullConfig();
}

void AssemblyOperation::exitRunning()
{
    decNullConfig();
}

int AssemblyOperation::rootState_processEvent()
{
    IOxfEvent* const ev = getCurrentEvent();
    if (ev == nullptr || rootState_subState != sActive)
        return 0;
    const short id = ev->getId();
    if (id == msgTerminateAP_id)
    {
        if (rootState_active == sRunning)
            exitRunning();
        rootState_subState = sNone;
        sActive_subState = sNone;
        rootState_active = sNone;
        setTerminated();
        return 1;
    }
    auto enter = [this](int state)
    {
        sActive_subState = state;
        rootState_active = state;
    };
    switch (rootState_active)
    {
    case sIdle:
        if (id == trStart_AssemblyOperation_Event_id)
        {
            auto* trigger = static_cast<trStart_AssemblyOperation_Event*>(ev);
            trigger->reply = start();
            enterRunning();
            afterStart();
            return 1;
        }
        if (id == msgAbort_id)
        {
            auto* e = static_cast<msgAbort*>(ev);
            enter(sAborting);
            abort(e->flag1, e->flag2);
            return 1;
        }
        if (id == msgFailure_id)
        {
            enter(sFailed);
            failed();
            return 1;
        }
        return 0;
    case sRunning:
        switch (id)
        {
        case msgDecrement_id:
            onDecrement();
            return 1;
        case OMEvent::NULL_EVENT_ID:
            if (!bStartFailed)
                return 0;
            exitRunning();
            enter(sFailed);
            failed();
            return 1;
        case msgAbort_id:
        {
            auto* e = static_cast<msgAbort*>(ev);
            exitRunning();
            enter(sAborting);
            abort(e->flag1, e->flag2);
            return 1;
        }
        case msgIncrement_id:
            onIncrement();
            return 1;
        case msgResetBatchSpecified_id:
            onResetBatchSpecified(static_cast<msgResetBatchSpecified*>(ev)->value);
            return 1;
        case msgFailure_id:
            exitRunning();
            enter(sFailed);
            failed();
            return 1;
        case msgResetCurrentBatch_id:
            onResetCurrentBatch();
            return 1;
        case msgDone_id:
            exitRunning();
            enter(sDone);
            done();
            return 1;
        case msgDecrementSpecifiedPset_id:
            onDecrementSpecifiedPset(static_cast<msgDecrementSpecifiedPset*>(ev)->value);
            return 1;
        case msgResetNumberOfRetries_id:
            onResetNumberOfRetries();
            return 1;
        default:
            return 0;
        }
    case sAborting:
        if (id == msgDone_id)
        {
            KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "rootState_processEvent",
                        "race condition done at same time as abort");
            enter(sAborted);
            aborted();
            return 1;
        }
        if (id == msgAborted_id)
        {
            enter(sAborted);
            aborted();
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

void AssemblyOperation::lock()
{
    treeLock.lock();
}

void AssemblyOperation::unlock()
{
    treeLock.unlock();
}

AssemblyOperation& AssemblyOperation::operator=(const AssemblyOperation& o)
{
    if (this == &o)
        return *this;
    bWorkBegun = o.bWorkBegun;
    bStartFailed = o.bStartFailed;
    eRunningMode = o.eRunningMode;
    uiIdAP = o.uiIdAP;
    iCompletionStatus = o.iCompletionStatus;
    iOverAllStatus = o.iOverAllStatus;
    sComment = o.sComment;
    sDescription = o.sDescription;
    uiOperationNumber = o.uiOperationNumber;
    itsUniqueIdentifier = o.itsUniqueIdentifier;
    for (unsigned i = 0; i < 10; ++i)
        setItsTightCode(i, o.tightCodeCopy(i));
    return *this;
}

bool AssemblyOperation::operator==(const AssemblyOperation& o) const
{
    if (this == &o)
        return true;
    if (bWorkBegun != o.bWorkBegun || bStartFailed != o.bStartFailed || iType != o.iType ||
        eRunningMode != o.eRunningMode || uiIdAP != o.uiIdAP || iCompletionStatus != o.iCompletionStatus ||
        iOverAllStatus != o.iOverAllStatus || sComment != o.sComment || sDescription != o.sDescription ||
        uiOperationNumber != o.uiOperationNumber || !(itsUniqueIdentifier == o.itsUniqueIdentifier))
        return false;
    for (unsigned i = 0; i < 10; ++i)
        if (!(tightCodeCopy(i) == o.tightCodeCopy(i)))
            return false;
    return true;
}

void AssemblyOperation::updateStatus(AssemblyOperation* operation, const int& code)
{
    if (itsParent)
    {
        itsParent->updateStatus(operation, code);
        return;
    }
    itsLastOperation = operation;
    if (itsAPRunner)
        itsAPRunner->updateAPStatus(code);
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "updateStatus", "APRunner relation not set");
}

void AssemblyOperation::onDecrementSpecifiedPset(int psetId)
{
    if (itsSequencer)
        itsSequencer->decrementSpecifiedPset(psetId);
}

void AssemblyOperation::onResetBatchSpecified(int psetId)
{
    if (itsSequencer)
        itsSequencer->resetBatchSpecified(psetId);
}

void AssemblyOperation::reportAborted(const char* file)
{
    if (itsParent)
        itsParent->childAborted(this);
    else if (itsAPRunner)
        itsAPRunner->sendToRunner(new msgAPAborted());
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, file, "aborted", "AORunner relation not set");
}

void AssemblyOperation::reportDone(const char* file)
{
    if (itsParent)
        itsParent->childDone(this);
    else if (itsAPRunner)
        itsAPRunner->sendToRunner(new msgAPCompleted());
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, file, "done", "AORunner relation not set");
}

void AssemblyOperation::reportFailed(const char* file)
{
    if (itsParent)
        itsParent->childFailed(this);
    else if (itsAPRunner)
        itsAPRunner->sendToRunner(new msgAPFailed());
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, file, "failed", "AORunner relation not set");
}

void AssemblyOperation::serializeAttributes(Serializer& s)
{
    s.writeInt32(1, "iCompletionStatus", iCompletionStatus);
    s.writeInt32(2, "iOverAllStatus", iOverAllStatus);
    s.writeText(3, "sComment", sComment);
    s.writeText(4, "sDescription", sDescription);
    s.writeInt32(5, "eRunningMode", eRunningMode);
}

void AssemblyOperation::serializeRelations(Serializer& s)
{
    s.writeRelation("itsUniqueIdentifier", &itsUniqueIdentifier);
}

void AssemblyOperation::serializeLinks(Serializer& s)
{
    s.writeLink("itsLastOperation", itsLastOperation);
}

void AssemblyOperation::unserializeAttributes(Serializer& s)
{
    const char* const function = "AssemblyOperation::unserializeAttributes";
    s.readText(3, "sComment", sComment);
    s.readText(4, "sDescription", sDescription);
    if (!readCheckedEnumeration(s, 2, "iOverAllStatus", 5, AO_OVERALL_NOT_COMPLETED, iOverAllStatus, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : iOverAllStatus set to default value : AO_OVERALL_NOT_COMPLETED");
    if (!readCheckedEnumeration(s, 1, "iCompletionStatus", 6, AO_NOT_RUNNING, iCompletionStatus, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : iCompletionStatus set to default value : AO_NOT_RUNNING");
    if (!readCheckedEnumeration(s, 5, "eRunningMode", 2, Enum_TU_RUNNING_MODE_AP, eRunningMode, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : eRunningMode set to default value : Enum_TU_RUNNING_MODE_AP");
}

Serializable* AssemblyOperation::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int, bool&)
{
    if (roleName == "itsUniqueIdentifier" && className == "UniqueIdentifier")
        return &itsUniqueIdentifier;
    return nullptr;
}

bool AssemblyOperation::unserializeSetLink(const std::string& roleName, const std::string&,
                                           Serializable* object)
{
    if (roleName != "itsLastOperation")
        return false;
    itsLastOperation = dynamic_cast<AssemblyOperation*>(object);
    return true;
}
