// The facade's requests on the tool's stored data: lists and their GUIDs, PSets, local
// programs, assembly processes, accessories, tight codes, results and curves, and the
// tightening-unit configuration.
#include "BatteryToolTPM.h"
#include "BatteryToolTPMForward.h"
#include "IBatteryToolManager.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "UniqueIdentifier.h"

#include <memory>
#include <string>

namespace BatteryToolTPM_Implementation
{

int BatteryToolTPM::readAPListGUID(UniqueIdentifier& identifier)
{
    FORWARD_OR(1, getAPListGUID(identifier));
}

int BatteryToolTPM::readLocalProgramListGUID(UniqueIdentifier& identifier)
{
    FORWARD_OR(1, getLocalProgramListGUID(identifier));
}

int BatteryToolTPM::readPSetListGUID(UniqueIdentifier& identifier)
{
    FORWARD_OR(1, getPSetListGUID(identifier));
}

int BatteryToolTPM::readRAListGUID(UniqueIdentifier& identifier)
{
    FORWARD_OR(1, getRAListGUID(identifier));
}

int BatteryToolTPM::sendAPListGUID(UniqueIdentifier& guid)
{
    FORWARD_OR(1, setAPListGUID(guid));
}

int BatteryToolTPM::sendLocalProgramListGUID(UniqueIdentifier& guid)
{
    FORWARD_OR(1, setLocalProgramListGUID(guid));
}

int BatteryToolTPM::sendPSetListGUID(UniqueIdentifier& guid)
{
    FORWARD_OR(1, setPSetListGUID(guid));
}

int BatteryToolTPM::sendRAListGUID(UniqueIdentifier& guid)
{
    FORWARD_OR(1, setRAListGUID(guid));
}

int BatteryToolTPM::readPSetFromHalqAdvanced(uint32_t number, Cycle*& pset)
{
    FORWARD_OR(1, getPSetFromHalqAdvanced(number, pset));
}

int BatteryToolTPM::readPSetFromHalqAdvanced(uint32_t number, Cycle*& pset, ToolParameters& tool,
                                             RunReverseParam*& runReverse)
{
    FORWARD_OR(1, getPSetFromHalqAdvanced(number, pset, tool, runReverse));
}

int BatteryToolTPM::readRemovableAcccessoryParameters(uint32_t index, RemovableAccessoryForBT& accessory)
{
    FORWARD_OR(1, readRemovableAcccessoryParameters(index, accessory));
}

int BatteryToolTPM::sendAP(AssemblyProcess& process, uint8_t inRam)
{
    FORWARD_OR(1, setAP(process, inRam));
}

int BatteryToolTPM::sendCurveAck(UniqueIdentifier& curve)
{
    FORWARD_OR(1, setCurveAck(curve));
}

int BatteryToolTPM::sendCurveAckByIndex(int index)
{
    FORWARD_OR(1, setCurveAckByIndex(index));
}

int BatteryToolTPM::sendDeleteAP(uint32_t id)
{
    FORWARD_OR(1, deleteAP(id));
}

int BatteryToolTPM::sendDeleteAllTightCode()
{
    FORWARD_OR(1, deleteAllTightCode());
}

int BatteryToolTPM::sendDeleteCurves(uint32_t value, uint8_t curveFlag, uint32_t index)
{
    FORWARD_OR(1, deleteCurves(value, curveFlag, index));
}

void BatteryToolTPM::renewLocalProgramListGUID()
{
    UniqueIdentifier guid;
    guid.generate();
    // The delete or the write has been done: a failed GUID write does not undo it.
    sendLocalProgramListGUID(guid);
}

int BatteryToolTPM::sendDeleteLocalProgram(uint32_t number)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, "itsIBatteryToolManager() is NULL");
        return 1;
    }
    const int result = manager->deleteLocalProgram(number);
    if (result == 0)
    {
        renewLocalProgramListGUID();
    }
    return result;
}

int BatteryToolTPM::sendDeletePSet(uint32_t number)
{
    FORWARD_OR(1, deletePSet(number));
}

int BatteryToolTPM::sendDeleteRemovableAccessory(uint32_t index)
{
    FORWARD_OR(1, deleteRemovableAccessory(index));
}

int BatteryToolTPM::sendDeleteTightCode(const std::list<unsigned int>& numbers)
{
    FORWARD_OR(1, deleteTightCode(numbers));
}

int BatteryToolTPM::sendFlushAllResult()
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool curvesByType = false;
    const int counted = manager->readResultCount(results, curvesOk, curvesNok, curvesByType, total);
    return counted != 0 ? counted : manager->flushAllResult(results);
}

int BatteryToolTPM::sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                       bool& bCurveByType, uint32_t& uiNbTotalResult)
{
    FORWARD_OR(1, readResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType, uiNbTotalResult));
}

int BatteryToolTPM::sendGetSelectedPset(PSetSelectBT& selection)
{
    FORWARD_OR(1, getSelectedPset(selection));
}

int BatteryToolTPM::sendLastCurveAck(UniqueIdentifier& curve, uint8_t flag)
{
    FORWARD_OR(1, setLastCurveAck(curve, flag != 0));
}

int BatteryToolTPM::sendNewTightCode(IdentifierHandlerPsetMode& handler)
{
    FORWARD_OR(1, setNewTightCode(handler));
}

int BatteryToolTPM::sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* tool,
                             RemovableAccessoryForBT* accessory)
{
    if (pset == nullptr)
    {
        logMissing(__LINE__, __func__, kNoPSet);
        return 1;
    }
    FORWARD_OR(1, setPSet(*pset, runReverse, tool, accessory));
}

int BatteryToolTPM::sendPSetForHalqAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* tool,
                                            RemovableAccessoryForBT* accessory, CheckReport* report)
{
    if (pset == nullptr)
    {
        logMissing(__LINE__, __func__, kNoPSet);
        return 1;
    }
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    const int result = manager->setPSetForHalqAdvanced(*pset, runReverse, tool, accessory, report);
    if (result == 0)
    {
        renewLocalProgramListGUID();
    }
    return result;
}

int BatteryToolTPM::sendReadAPList(APListBT& list)
{
    FORWARD_OR(1, getAPList(list));
}

int BatteryToolTPM::sendReadCurve(uint8_t curveFlag, Curve& curve, int unused)
{
    FORWARD_OR(1, readCurve(curveFlag, curve, unused));
}

int BatteryToolTPM::sendReadCurveCorrupted(uint8_t curveFlag, uint8_t acknowledge)
{
    FORWARD_OR_MESSAGE(1, "ItsIBatteryToolManager() is NULL", readCurveCorrupted(curveFlag, acknowledge));
}

int BatteryToolTPM::sendReadPSetList(PSetListBT& list)
{
    FORWARD_OR(1, getPSetList(list));
}

int BatteryToolTPM::sendReadPSetListForCalibration(PSetBTForCalibrationList& list)
{
    FORWARD_OR(1, getPSetListForCalibration(list));
}

int BatteryToolTPM::sendReadResult(Result& result, int& corrupted, uint32_t index)
{
    FORWARD_OR(1, readResult(result, corrupted, index));
}

int BatteryToolTPM::sendReadResultCorrupted(uint32_t number)
{
    FORWARD_OR(1, readResultCorrupted(number));
}

int BatteryToolTPM::sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory)
{
    FORWARD_OR(1, sendRemovableAcccessoryParameters(accessory));
}

int BatteryToolTPM::sendResultAck(UniqueIdentifier& result)
{
    FORWARD_OR(1, setResultAck(result));
}

int BatteryToolTPM::sendSelectAP(APSelectBT& selection)
{
    FORWARD_OR(1, selectAP(selection));
}

int BatteryToolTPM::sendSelectPSet(PSetSelectBT& selection)
{
    FORWARD_OR(1, selectPSet(selection));
}

int BatteryToolTPM::sendSelectPsetInCalibrationMode(uint32_t number)
{
    FORWARD_OR(4, LoadPsetInCalibrationMode(number));
}

int BatteryToolTPM::readTUParameter(TUConfig* configuration)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr || configuration == nullptr)
    {
        if (Loggable::getLogLevel() > 1)
        {
            log(Loggable::ERROR, ("[TU:" + std::to_string(uiTUId) + "]BatteryToolTPM").c_str(), __LINE__,
                true, __func__, manager == nullptr ? kNoManager : "TUConfig is NULL");
        }
        return 1;
    }
    return manager->readTUParameter(*configuration);
}

int BatteryToolTPM::sendTUParameter(TUConfig* configuration)
{
    if (configuration == nullptr)
    {
        logMissing(__LINE__, __func__, "TUConfig is NULL");
        return 1;
    }
    FORWARD_OR(1, setTUParameter(*configuration));
}

namespace
{
// The four settings that the Halq-advanced forms carry.
void copyHalqSettings(const TUConfigBT& from, TUConfigBT& to, const TUConfig& fromUnit, TUConfig& toUnit)
{
    to.setTTorqueUnit(from.getTTorqueUnit());
    to.setBSoundEnabled(from.getBSoundEnabled());
    to.setIToolPowerSavingMode(from.getIToolPowerSavingMode());
    toUnit.setTRunReverseMode(fromUnit.getTRunReverseMode());
}
} // namespace

int BatteryToolTPM::readTUParameterForHalqAdvanced(TUConfig* target)
{
    std::unique_ptr<TUConfig> tool(new TUConfig());
    const int code = readTUParameter(tool.get());
    if (code != 0)
    {
        logMissing(__LINE__, __func__, ("readTUParamater ERROR " + std::to_string(code)).c_str());
        return 1;
    }
    TUConfigBT* from = tool->getItsTUConfigBT();
    if (from == nullptr)
    {
        logMissing(__LINE__, __func__, "pTUConfigBTHalqAdvanced is NULL !");
        return 1;
    }
    if (target == nullptr)
    {
        logMissing(__LINE__, __func__, "TUConfig is NULL");
        return 1;
    }
    TUConfigBT* to = target->getItsTUConfigBT();
    if (to == nullptr)
    {
        to = target->newItsTUConfigBT();
    }
    copyHalqSettings(*from, *to, *tool, *target);
    return 0;
}

int BatteryToolTPM::sendTUParameterForHalqAdvanced(TUConfig* source)
{
    std::unique_ptr<TUConfig> tool(new TUConfig());
    const int code = readTUParameter(tool.get());
    if (code != 0)
    {
        logMissing(__LINE__, __func__, ("readTUParamater ERROR " + std::to_string(code)).c_str());
        return 1;
    }
    TUConfigBT* to = tool->getItsTUConfigBT();
    if (to == nullptr)
    {
        logMissing(__LINE__, __func__, "TUConfigBT received is NULL !");
        return 1;
    }
    TUConfigBT* from = source != nullptr ? source->getItsTUConfigBT() : nullptr;
    if (from == nullptr)
    {
        logMissing(__LINE__, __func__, "TUConfigBT to send is NULL !");
        return 1;
    }
    copyHalqSettings(*from, *to, *source, *tool);
    const int sent = sendTUParameter(tool.get());
    if (sent != 0)
    {
        logMissing(__LINE__, __func__, ("sendTUParameter ERROR " + std::to_string(sent)).c_str());
        return 1;
    }
    return 0;
}

} // namespace BatteryToolTPM_Implementation
