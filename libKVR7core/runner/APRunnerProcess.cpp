#include "APRunner.h"

#include "AOTightening.h"
#include "AssemblyEvents.h"
#include "AssemblyOperation.h"
#include "AssemblyProcess.h"
#include "CoreEnumerations.h"
#include "IDataCollector.h"
#include "IIOCommandAPI.h"
#include "IPsetSelector.h"
#include "ITUMgr.h"
#include "ITUSequencer.h"
#include "IUsrInfoHandler.h"
#include "OMResourceGuard.h"
#include "PostCondition.h"
#include "PostConditionSimple.h"
#include "TUCharacteristics.h"
#include "UniqueIdentifier.h"

namespace
{
constexpr int kReasonAPChange = 94;
constexpr int kReasonAPPosition = 88;
constexpr int kUsrInfoAPPosition = 948;
constexpr int kRunnerSelectionSource = 5;
constexpr int kTUTypeEntryEdition = 9;
} // namespace

bool APRunner::requestAPInit(const int& mode, const RhpBinary& text, const int& changeMode, bool initFlag)
{
    if (mode != runningMode)
        return false;
    bool workBegun = false;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        if (runningMode == Enum_TU_RUNNING_MODE_AP && itsAssemblyProcess)
        {
            AssemblyOperation* root = itsAssemblyProcess->getItsAssemblyOperation();
            workBegun = sStarted_subState == sAPRunning && root && root->isWorkBegun();
            if (changeMode != 2 && workBegun)
                return false;
        }
    }
    queue(new msgAPInit(text, changeMode, initFlag, runningMode == Enum_TU_RUNNING_MODE_AP && workBegun));
    return true;
}

bool APRunner::isAPChangeAllowed(int changeMode)
{
    if (runningMode != Enum_TU_RUNNING_MODE_AP)
        return true;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (changeMode == 2)
        return true;
    if (changeMode == 1 && itsAssemblyProcess)
    {
        AssemblyOperation* root = itsAssemblyProcess->getItsAssemblyOperation();
        return root && !root->isWorkBegun();
    }
    return false;
}

bool APRunner::executePset(int psetId, int& selectionSource, bool initFlag, int, AssemblyProcess* process)
{
    if (psetId < 0 || psetId > kMaxPset)
    {
        // Outside the table: refused before anything changes.
        logWarning("executePset",
                   "Not possible to select Pset " + std::to_string(psetId) + ", pset does not exist");
        return false;
    }
    if (!psetTable[psetId])
    {
        bool result = false;
        if (psetId == 0)
        {
            result = true;
            logWarning("executePset", "Pset Unselection requested");
        }
        else
            logWarning("executePset",
                       "Not possible to select Pset " + std::to_string(psetId) + ", pset does not exist");
        unselectFlag = selectionSource == 3;
        requestAPUnselect(false);
        lastAPRun record;
        record.setERunningMode(Enum_TU_RUNNING_MODE_PSET);
        record.setESelectionSource(selectionSource);
        record.setIId(-1);
        writeLastAPRun(record);
        executedPset = 0;
        return result;
    }
    if (!process)
    {
        logWarning("executePset", "pAssemblyProcess is NULL ");
        return false;
    }
    RhpBinary buffer;
    if (!process->serialize(buffer, 1, std::string(), std::string()))
    {
        logWarning("executePset", " serialize error");
        return false;
    }
    const bool result = requestAPInit(Enum_TU_RUNNING_MODE_PSET, buffer, 0, initFlag);
    if (result)
    {
        lastAPRun record;
        record.setERunningMode(Enum_TU_RUNNING_MODE_PSET);
        record.setESelectionSource(selectionSource);
        record.setIId(psetId);
        writeLastAPRun(record);
        // The slots and the run belong to the runner's thread: the reset is
        // queued there, behind the start it follows.
        queueResetIdentifiersAtPsetSelection();
        executedPset = psetId;
        if (itsIDataCollector)
            itsIDataCollector->notifyLastAPRunChanged();
    }
    return result;
}

bool APRunner::initAP()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    deleteProcess();
    if (currentText.isEmpty())
        return false;
    auto* process = new AssemblyProcess();
    if (!process->unserialize(currentText, 0))
    {
        logError("initAP", "Could not load assembly process persistence error");
        delete process;
        return false;
    }
    itsAssemblyProcess = process;
    return process->getItsAssemblyOperation() != nullptr;
}

int APRunner::computeMaxNbOfChildren()
{
    if (!itsITUMgr)
        return 99;
    const int32_t type = itsITUMgr->getTUType(tuNumber);
    const int kind = getTUConfigKind(type);
    if (kind == 2)
        return 25;
    if (kind == 1)
        return 60;
    if (type == 4)
        return 1;
    if (type == 8)
        return 10;
    return 99;
}

int APRunner::computeMaxNbOfChildrenByTUType()
{
    return itsITUMgr && itsITUMgr->getTUType(tuNumber) == 4 ? 1 : 99;
}

bool APRunner::startAP()
{
    const int limit = computeMaxNbOfChildren();
    AssemblyOperation* root = nullptr;
    int apId = 0;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        root = itsAssemblyProcess ? itsAssemblyProcess->getItsAssemblyOperation() : nullptr;
        if (!itsAssemblyProcess || !itsAssemblyProcess->isConfigurationValid() || !root)
            return false;
        UniqueIdentifier id;
        id.generate();
        itsAssemblyProcess->setItsUniqueIdentifier(id);
        root->setItsUniqueIdentifier(id);
        root->setActiveThread(this);
        root->setItsAPRunner(this);
        root->setIMaxNbOfChildren(limit);
        root->startStatechart();
        if (root->getType() == AssemblyOperation::KIND_TIGHTENING)
            static_cast<AOTightening*>(root)->setBAPInitFlag(apInitFlag);
        apId = static_cast<int>(itsAssemblyProcess->getUiId());
    }
    // The publications and the tree's start run outside the process lock: the
    // tree's status reports take a publisher's lock, which is taken before the
    // process lock. Only this thread replaces the process, so root stays valid.
    startIdentifiers();
    notifyAPSelected(apId, tuNumber, false);
    setOutput(O_AP_RUNNING, runningMode != Enum_TU_RUNNING_MODE_PSET);
    setOutput(O_AP_FINISHED, false);
    setOutput(O_AP_ABORTED, false);
    setOutput(O_AP_OK, false);
    setOutput(O_AP_NOK, false);
    publishAPStatus(1);
    logWarning("startAP", "AP Selected " + std::to_string(apId));
    const bool result = root->trStart();
    checkAPAuthorized();
    return result;
}

bool APRunner::lockToolDuringAPChange(int& usrInfoId)
{
    if (!itsToolLockManager)
    {
        logError("lockToolDuringAPChange",
                 "Cannot check AP position because pTUMgrAsIToolLockManager is NULL");
        return false;
    }
    if (!itsIUsrInfoHandler)
    {
        logError("lockToolDuringAPChange", "Cannot check AP position because itsIUsrInfoHandler is NULL");
        return false;
    }
    logError("lockToolDuringAPChange", "Lock tool from APRunner, AP change detected");
    itsToolLockManager->lockTool(tuNumber, -1, kReasonAPChange, usrInfoId);
    return true;
}

bool APRunner::unlockToolDuringAPChange()
{
    if (!itsToolLockManager)
    {
        logError("unlockToolDuringAPChange",
                 "Cannot check AP position because pTUMgrAsIToolLockManager is NULL");
        return false;
    }
    if (!itsIUsrInfoHandler)
    {
        logError("unlockToolDuringAPChange", "Cannot check AP position because itsIUsrInfoHandler is NULL");
        return false;
    }
    logError("unlockToolDuringAPChange", "Unlock tool from APRunner, AP change done");
    itsToolLockManager->unlockTool(tuNumber, -1, kReasonAPChange);
    return true;
}

bool APRunner::checkAPAuthorized()
{
    if (!itsITUMgr)
        return false;
    if (itsITUMgr->getTUType(tuNumber) != kTUTypeEntryEdition)
        return true;
    if (runningMode != Enum_TU_RUNNING_MODE_AP)
        return false;
    const int position = getApPosition();
    if (position == -1)
    {
        logError("checkAPAuthorized", "Cannot check AP position because failed to get AP position");
        return false;
    }
    TUCharacteristics* characteristics =
        itsITUMgr_TUCharacteristics ? itsITUMgr_TUCharacteristics->getTUCharacteristics(tuNumber) : nullptr;
    if (!characteristics)
    {
        logError("checkAPAuthorized", "Cannot check AP position because pTUCharacteristics is NULL");
        return false;
    }
    return checkAPPositionTUEntryEdition(characteristics->getMaxNbAP(), position);
}

bool APRunner::checkAPPositionTUEntryEdition(int maximum, int position)
{
    if (!itsToolLockManager)
    {
        logError("checkAPPositionTUEntryEdition",
                 "Cannot check AP position because pTUMgrAsIToolLockManager is NULL");
        return false;
    }
    if (!itsIUsrInfoHandler)
    {
        logError("checkAPPositionTUEntryEdition",
                 "Cannot check AP position because itsIUsrInfoHandler is NULL");
        return false;
    }
    if (static_cast<unsigned>(position + 1) <= static_cast<unsigned>(maximum))
    {
        itsToolLockManager->unlockTool(tuNumber, -1, kReasonAPPosition);
        itsIUsrInfoHandler->clearUsrInfo(kUsrInfoAPPosition, tuNumber, -1);
        return true;
    }
    logError("checkAPPositionTUEntryEdition",
             "AP index=\"" + std::to_string(position + 1) +
                 "\" exceeds the max number of AP allowed in TU Characteristics!");
    int usrInfoId = kUsrInfoAPPosition;
    itsToolLockManager->lockTool(tuNumber, -1, kReasonAPPosition, usrInfoId);
    itsIUsrInfoHandler->showUsrInfo(kUsrInfoAPPosition, tuNumber, -1, 0, std::string(), -1);
    return false;
}

int APRunner::getApPosition()
{
    unsigned apId = 0;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        if (!itsAssemblyProcess)
        {
            logError("getApPosition", "Cannot get AP position because itsAssemblyProcess is NULL");
            return -1;
        }
        apId = itsAssemblyProcess->getUiId();
    }
    if (!itsIDataCollector)
    {
        logError("getApPosition", "Cannot get AP position because itsIDataCollector is NULL");
        return -1;
    }
    int position = -1;
    itsIDataCollector->getAPPosition(apId, tuNumber, position);
    return position;
}

void APRunner::clearUsrInfoFeatureAPAndPSet()
{
    if (!itsITUMgr || !itsToolLockManager)
    {
        logError("clearUsrInfoFeatureAPAndPSet", "pTUMgrAsIToolLockManager is NULL");
        return;
    }
    if (itsITUMgr->getTUType(tuNumber) != kTUTypeEntryEdition || !itsIUsrInfoHandler)
        return;
    itsToolLockManager->unlockTool(tuNumber, -1, kReasonAPPosition);
    itsIUsrInfoHandler->clearUsrInfo(kUsrInfoAPPosition, tuNumber, -1);
}

int APRunner::findAbortType(bool abortRequested)
{
    if (abortRequested)
        return 0;
    if (!itsITUMgr)
    {
        logError("findAbortType", "ITUMgr is NULL");
        return 1;
    }
    return itsITUMgr->isAbortTypeSet(tuNumber) ? 2 : 1;
}

void APRunner::setOutput(int event, bool value, bool resultOutput)
{
    if (!itsIIOCommandAPI)
        return;
    if (resultOutput)
        itsIIOCommandAPI->setResultOutputEvent(event, static_cast<unsigned>(tuNumber), 0, value ? 1 : 0);
    else
        itsIIOCommandAPI->setOutputEvent(event, static_cast<unsigned>(tuNumber), 0, value ? 1 : 0);
}

void APRunner::applyAPResultOutputs(bool normalCompletion)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    AssemblyOperation* root = itsAssemblyProcess ? itsAssemblyProcess->getItsAssemblyOperation() : nullptr;
    if (!root || !itsIIOCommandAPI)
        return;
    if (!quietAbortFlag || resultOnAbortFlag)
    {
        const int overall = root->getIOverAllStatus();
        if (overall == AO_OVERALL_NOK)
        {
            setOutput(O_AP_OK, false, normalCompletion);
            setOutput(O_AP_NOK, true, normalCompletion);
        }
        else if (overall == AO_OVERALL_OK)
        {
            setOutput(O_AP_NOK, false, normalCompletion);
            setOutput(O_AP_OK, true, normalCompletion);
        }
        setOutput(O_AP_FINISHED, true);
    }
    setOutput(O_AP_RUNNING, false);
}

void APRunner::applyAbortedOutput()
{
    if (!quietAbortFlag)
        setOutput(O_AP_ABORTED, true);
}

void APRunner::applyStartFailureOutputs()
{
    setOutput(O_AP_RUNNING, false);
    setOutput(O_AP_FINISHED, false);
    setOutput(O_AP_ABORTED, false);
    setOutput(O_AP_OK, false);
    setOutput(O_AP_NOK, false);
}

void APRunner::applyPostCondition(PostCondition* condition)
{
    if (!condition)
        return;
    switch (condition->getType())
    {
    case 1:
        for (PostCondition* child : static_cast<PostConditionCplx*>(condition)->getItsPostCondition())
            applyPostCondition(child);
        break;
    case 2:
        repeatFlag = true;
        break;
    case 3:
    {
        const int event = static_cast<PostConditionOutput*>(condition)->getEOutputEvent();
        setOutput(event, false);
        setOutput(event, runningMode != Enum_TU_RUNNING_MODE_PSET);
        break;
    }
    case 4:
        setOutput(static_cast<PostConditionOutput*>(condition)->getEOutputEvent(), false);
        break;
    default:
        break;
    }
}

void APRunner::applyPostConditions()
{
    repeatFlag = false;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (itsAssemblyProcess)
        applyPostCondition(itsAssemblyProcess->getItsPostCondition());
}

bool APRunner::isRepeatRequested()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess || !repeatFlag)
        return false;
    AssemblyOperation* root = itsAssemblyProcess->getItsAssemblyOperation();
    if ((root && root->getICompletionStatus() == AO_ABORTED) || repeatAbortFlag)
    {
        repeatAbortFlag = false;
        return false;
    }
    pendingText = currentText;
    return true;
}

void APRunner::releaseAP()
{
    deleteProcess();
    if (getLastAPRun().getERunningMode() == Enum_TU_RUNNING_MODE_AP)
        writeLastAPRun(lastAPRun());
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        currentText.clear();
    }
    notifyAPSelected(-1, tuNumber, modeChangedFlag);
    modeChangedFlag = false;
    if (itsPsetSelector)
        itsPsetSelector->releaseTU(tuNumber);
}

void APRunner::unselectPsetIfNeeded()
{
    if (runningMode == Enum_TU_RUNNING_MODE_PSET)
    {
        bool hasEntry = false;
        int size = 0;
        {
            OMResourceGuard<OMProtected> guard(batchSizesLock);
            auto it = dynamicBatchSizes.find(currentCycle);
            hasEntry = it != dynamicBatchSizes.end();
            if (hasEntry)
                size = it->second.getIBatchSize();
        }
        if (hasEntry)
        {
            if (unselectFlag)
                unselectFlag = false;
            else if (size != 0)
                return;
        }
        else if (unselectFlag)
            unselectFlag = false;
    }
    ITUSequencer* sequencer = itsSequencer;
    if (!sequencer)
        return;
    int source = kRunnerSelectionSource;
    sequencer->forcePset(0, source, true);
    if (itsSGCycle)
    {
        source = kRunnerSelectionSource;
        itsSGCycle->selectPset(evolutiveTUId, 0, source, true);
    }
}
