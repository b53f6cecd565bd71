// The manager's operations that hand a tool API request to the connected tool's
// session under the manager lock.
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "ScopeOMProtected.h"

#include <iostream>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// The variants of the session message that some operations write.
constexpr const char* noSessionBare = "itsBatteryToolManagerYarvSession is NULL !";
// Differs from the shared noSession text just by the blank at its end.
constexpr const char* noSessionTrailing = " itsBatteryToolManagerYarvSession is NULL ! ";
constexpr const char* noSessionShort = "itsBatteryToolManagerYarvSession is NULL";
// Tools of this API (hex-coded) and later confirm a calibration PSet's load.
constexpr uint8_t kLoadedPSetCheckFrom = 0x42;

// Keeps the low 16 bits for session calls that take a 16-bit number: 65541 becomes 5. Ids have to
// stay below 65536 to reach the session unchanged.
uint16_t low16(uint32_t value)
{
    return static_cast<uint16_t>(value);
}
} // namespace

// The pattern of most operations here: BT_FORWARD takes the manager lock, logs the message and
// returns 1 when no tool is connected, and otherwise returns the session's answer. It ends in a
// return statement and declares the lock in the method's own scope, so it has to be the last
// statement and can stand there just once. The lock is held for the whole session call.
int BatteryToolYarvDeviceManager::checkToolProtection()
{
    BT_FORWARD(noSession, checkToolProtection());
}

int BatteryToolYarvDeviceManager::deleteAP(uint32_t id)
{
    BT_FORWARD(noSessionTrailing, deleteAP(low16(id)));
}

int BatteryToolYarvDeviceManager::deleteAllTightCode()
{
    BT_FORWARD(noSession, deleteAllTightCode());
}

// Three conversions happen on the way: the first value keeps its low 8 bits, so 256 becomes 0; the
// flag is true for any non-zero byte; the index keeps its low 16 bits.
int BatteryToolYarvDeviceManager::deleteCurves(uint32_t value, uint8_t curveFlag, uint32_t index)
{
    BT_FORWARD(noSessionBare, deleteCurves(static_cast<uint8_t>(value), curveFlag != 0, low16(index)));
}

int BatteryToolYarvDeviceManager::deleteLocalProgram(uint32_t number)
{
    BT_FORWARD(noSessionBare, deleteLocalProgram(low16(number)));
}

int BatteryToolYarvDeviceManager::deletePSet(uint32_t number)
{
    BT_FORWARD(noSession, deletePSet(low16(number)));
}

int BatteryToolYarvDeviceManager::deleteRemovableAccessory(uint32_t index)
{
    BT_FORWARD(noSessionBare, deleteRemovableAccessory(low16(index)));
}

int BatteryToolYarvDeviceManager::deleteTightCode(const std::list<unsigned int>& numbers)
{
    BT_FORWARD(noSession, deleteTightCode(numbers));
}

int BatteryToolYarvDeviceManager::flushAllCurve(uint32_t number)
{
    BT_FORWARD(noSession, flushAllCurve(low16(number)));
}

int BatteryToolYarvDeviceManager::flushAllResult(uint32_t number)
{
    BT_FORWARD(noSession, flushAllResult(low16(number)));
}

int BatteryToolYarvDeviceManager::flushAllTraceAndLog()
{
    BT_FORWARD(noSession, flushAllTraceAndLog());
}

int BatteryToolYarvDeviceManager::flushAllUsrInfo()
{
    BT_FORWARD(noSession, flushAllUsrInfo());
}

int BatteryToolYarvDeviceManager::getAPList(APListBT& list)
{
    BT_FORWARD(noSession, getAPList(list));
}

// The GUID getters and setters share one signature, because listGuidCommand calls them through
// tables of member pointers. A change to one signature has to be made to all eight.
int BatteryToolYarvDeviceManager::getAPListGUID(UniqueIdentifier& identifier)
{
    BT_FORWARD(noSessionBare, getAPListGUID(identifier));
}

int BatteryToolYarvDeviceManager::getBatteryLevel(int& level)
{
    BT_FORWARD(noSession, getBatteryLevel(level));
}

int BatteryToolYarvDeviceManager::getBatteryVoltage(int& voltage)
{
    BT_FORWARD(noSession, getBatteryVoltage(voltage));
}

int BatteryToolYarvDeviceManager::getGyroCalibrationStatus(unsigned int& status, unsigned int& progression)
{
    BT_FORWARD(noSession, getGyroCalibrationStatus(status, progression));
}

int BatteryToolYarvDeviceManager::getIdentifier(std::string& identifier)
{
    BT_FORWARD(noSession, getIdentifier(identifier));
}

int BatteryToolYarvDeviceManager::getLocalProgramListGUID(UniqueIdentifier& identifier)
{
    BT_FORWARD(noSessionBare, getLocalProgramListGUID(identifier));
}

// The erase byte becomes a bool, so any non-zero value asks the session to erase.
int BatteryToolYarvDeviceManager::getLogsAfterMotorTuning(uint8_t erase, std::string& text)
{
    BT_FORWARD(noSession, getLogsAfterMotorTuning(erase != 0, text));
}

// Uses the form with its own failure value. The usual 1 would turn into true in a bool method and
// look like success when no tool is connected.
bool BatteryToolYarvDeviceManager::getMinimumAPIForFunctions(unsigned int& first, unsigned int& second,
                                                             unsigned int& third, unsigned int& fourth)
{
    BT_FORWARD_OR(false, noSessionBare, getMinimumAPIForFunctions(first, second, third, fourth));
}

// Without a tool the pointer is left as the caller passed it, so the caller should set it to null
// before the call and look at the return code before using it.
int BatteryToolYarvDeviceManager::getPSetFromHalqAdvanced(uint32_t number, Cycle*& pset)
{
    BT_FORWARD(noSessionBare, getPSetFromHalqAdvanced(low16(number), pset));
}

// The overload for callers that also want the tool parameters and the run reverse settings. Both
// output pointers stay untouched when no tool is connected.
int BatteryToolYarvDeviceManager::getPSetFromHalqAdvanced(uint32_t number, Cycle*& pset, ToolParameters& tool,
                                                          RunReverseParam*& runReverse)
{
    BT_FORWARD(noSessionBare, getPSetFromHalqAdvanced(low16(number), pset, tool, runReverse));
}

int BatteryToolYarvDeviceManager::getPSetList(PSetListBT& list)
{
    BT_FORWARD(noSession, getPSetList(list));
}

int BatteryToolYarvDeviceManager::getPSetListForCalibration(PSetBTForCalibrationList& list)
{
    BT_FORWARD(noSessionBare, getPSetListForCalibration(list));
}

int BatteryToolYarvDeviceManager::getPSetListGUID(UniqueIdentifier& identifier)
{
    BT_FORWARD(noSessionBare, getPSetListGUID(identifier));
}

int BatteryToolYarvDeviceManager::getRAListGUID(UniqueIdentifier& identifier)
{
    BT_FORWARD(noSessionBare, getRAListGUID(identifier));
}

// The session's own getters of these names take the subscription reports.
int BatteryToolYarvDeviceManager::getSelectedPset(PSetSelectBT& selection)
{
    BT_FORWARD(noSessionNoTool, readSelectedPset(selection));
}

int BatteryToolYarvDeviceManager::getStatusAfterMotorTuning(std::string& text)
{
    BT_FORWARD(noSession, getStatusAfterMotorTuning(text));
}

// Forwards to readToolContext, as the session's method with the same name serves the subscription
// reports.
int BatteryToolYarvDeviceManager::getToolContext(ToolContextBT& context)
{
    BT_FORWARD(noSessionNoTool, readToolContext(context));
}

int BatteryToolYarvDeviceManager::getToolLock(ToolLocksBT& locks)
{
    BT_FORWARD(noSession, readToolLock(locks));
}

// Leaves the value untouched without a tool, so callers give it a start value, as the flushResult
// command does with 0.
int BatteryToolYarvDeviceManager::getToolMutex(int& mutex)
{
    BT_FORWARD(noSession, getToolMutex(mutex));
}

int BatteryToolYarvDeviceManager::getTuningStatus(unsigned int& status, unsigned int& progression)
{
    BT_FORWARD(noSession, getTuningStatus(status, progression));
}

// Forwards to readUsrInfo for the same reason as getSelectedPset and getToolContext use the read
// methods.
int BatteryToolYarvDeviceManager::getUsrInfo(UsrInfoBT& info)
{
    BT_FORWARD(noSessionNoTool, readUsrInfo(info));
}

int BatteryToolYarvDeviceManager::getWirelessMode(bool& standalone)
{
    BT_FORWARD(noSession, getWirelessMode(standalone));
}

// False stands both for "not running" and for "no tool connected"; the log line is what tells the
// two apart.
bool BatteryToolYarvDeviceManager::isCalibrationRunning()
{
    BT_FORWARD_OR(false, noSession, isCalibrationRunning());
}

// Returns false without a tool, so a missing connection never looks like a request to format.
bool BatteryToolYarvDeviceManager::isFormatNANDneeded()
{
    BT_FORWARD_OR(false, noSession, isFormatNANDneeded());
}

int BatteryToolYarvDeviceManager::readADCDriver3(ADCDriver3BT& record)
{
    BT_FORWARD(noSessionBare, readADCDriver3(record));
}

int BatteryToolYarvDeviceManager::readBatteryInfos(int& type, int& version, int& stateOfCharge,
                                                   int& stateOfHealth)
{
    BT_FORWARD(noSessionNoTool, readBatteryInfos(type, version, stateOfCharge, stateOfHealth));
}

int BatteryToolYarvDeviceManager::readBatterySerialNumber(std::string& serialNumber)
{
    BT_FORWARD(noSessionNoTool, readBatterySerialNumber(serialNumber));
}

// The last parameter is handed on to the session despite its name, so its value can matter there.
int BatteryToolYarvDeviceManager::readCurve(uint8_t curveFlag, Curve& curve, int unused)
{
    BT_FORWARD(noSession, readCurve(curveFlag != 0, curve, unused));
}

int BatteryToolYarvDeviceManager::readCurveCorrupted(uint8_t curveFlag, uint8_t acknowledge)
{
    BT_FORWARD(noSession, readCurveCorrupted(curveFlag != 0, acknowledge != 0));
}

int BatteryToolYarvDeviceManager::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    BT_FORWARD(noSession, readCustomizedProtocol(identifier));
}

// The parameters run 4, 5, 6, 3, 2, 1, 0 and not in bit order. They are all bool references, so
// the compiler would accept a swapped pair; keep the same order here, in the session and at the
// call site.
int BatteryToolYarvDeviceManager::readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3,
                                                           bool& bit2, bool& bit1, bool& bit0)
{
    BT_FORWARD(noSessionBare, readDisplayButtonsStatus(bit4, bit5, bit6, bit3, bit2, bit1, bit0));
}

int BatteryToolYarvDeviceManager::readRemovableAcccessoryParameters(uint32_t index,
                                                                    RemovableAccessoryForBT& accessory)
{
    BT_FORWARD(noSessionNoTool, readRemovableAcccessoryParameters(low16(index), accessory));
}

int BatteryToolYarvDeviceManager::readResult(Result& result, int& corrupted, uint32_t index)
{
    BT_FORWARD(noSession, readResult(result, corrupted, low16(index)));
}

// Hands over the full 32-bit number, while readResult cuts its index to 16 bits.
int BatteryToolYarvDeviceManager::readResultCorrupted(uint32_t number)
{
    BT_FORWARD(noSession, readResultCorrupted(number));
}

// Three counters of the same type stand side by side, with the total behind the bool, so a
// mixed-up order would compile and show wrong counts.
int BatteryToolYarvDeviceManager::readResultCount(uint32_t& nbResult, uint32_t& nbCurveOk,
                                                  uint32_t& nbCurveNOK, bool& curveByType,
                                                  uint32_t& nbTotalResult)
{
    BT_FORWARD(noSessionNoTool, readResultCount(nbResult, nbCurveOk, nbCurveNOK, curveByType, nbTotalResult));
}

int BatteryToolYarvDeviceManager::readSupervisorStatus(int& first, int& second)
{
    BT_FORWARD(noSession, readSupervisorStatus(first, second));
}

int BatteryToolYarvDeviceManager::readTUParameter(TUConfig& configuration)
{
    BT_FORWARD(noSessionBare, readTUParameter(configuration));
}

int BatteryToolYarvDeviceManager::readToolEvent(std::list<Enum_BTToolEvent>& first,
                                                std::list<Enum_BTToolEvent>& second, int& counter1,
                                                int& counter2, int& counter3, bool& hasCounter3)
{
    BT_FORWARD(noSessionShort, readToolEvent(first, second, counter1, counter2, counter3, hasCounter3));
}

// The session takes a pointer to the text, so the address of the caller's string is passed and is
// never null here.
int BatteryToolYarvDeviceManager::readTraces(std::string& text)
{
    BT_FORWARD(noSession, readTraces(&text));
}

int BatteryToolYarvDeviceManager::readTransducerTorque(unsigned int& raw, unsigned int& zeroPoint)
{
    BT_FORWARD(noSession, readTransducerTorque(raw, zeroPoint));
}

int BatteryToolYarvDeviceManager::selectAP(APSelectBT& selection)
{
    BT_FORWARD(noSession, selectAP(selection));
}

int BatteryToolYarvDeviceManager::selectPSet(PSetSelectBT& selection)
{
    BT_FORWARD(noSession, selectPSet(selection));
}

int BatteryToolYarvDeviceManager::selectScreenTestImage(int image)
{
    BT_FORWARD(noSessionBare, selectScreenTestImage(image));
}

int BatteryToolYarvDeviceManager::sendCustomizedProtocol(int number, UniqueIdentifier& guid,
                                                         const RhpBinary& data)
{
    BT_FORWARD(noSessionNoTool, sendCustomizedProtocol(number, guid, data));
}

int BatteryToolYarvDeviceManager::sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory)
{
    BT_FORWARD(noSessionNoTool, sendRemovableAcccessoryParameters(accessory));
}

int BatteryToolYarvDeviceManager::sendUsrInfo(UsrInfoBT& info)
{
    BT_FORWARD(noSessionNoTool, sendUsrInfo(info));
}

// Written out because it chooses between two session calls, while BT_FORWARD carries one. An inRam
// of 0 uses setAP; any other value uses setAPinRAM.
int BatteryToolYarvDeviceManager::setAP(AssemblyProcess& process, uint8_t inRam)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 1;
    }
    return inRam != 0 ? itsBatteryToolManagerYarvSession->setAPinRAM(process)
                      : itsBatteryToolManagerYarvSession->setAP(process);
}

int BatteryToolYarvDeviceManager::setAPListGUID(UniqueIdentifier& guid)
{
    BT_FORWARD(noSessionBare, setAPListGUID(guid));
}

int BatteryToolYarvDeviceManager::setBatchAction(const int& action, int value)
{
    BT_FORWARD(noSession, setBatchAction(action, value));
}

int BatteryToolYarvDeviceManager::setClearTighteningCounter(int value)
{
    BT_FORWARD(noSession, setClearTighteningCounter(value));
}

int BatteryToolYarvDeviceManager::setCurveAck(UniqueIdentifier& curve)
{
    BT_FORWARD(noSession, setCurveAck(curve));
}

int BatteryToolYarvDeviceManager::setCurveAckByIndex(int index)
{
    BT_FORWARD(noSession, setCurveAckByIndex(index));
}

int BatteryToolYarvDeviceManager::setLastCurveAck(UniqueIdentifier& curve, bool flag)
{
    BT_FORWARD(noSession, setLastCurveAck(curve, flag));
}

int BatteryToolYarvDeviceManager::setToolReboot()
{
    BT_FORWARD(noSession, setToolReboot());
}

// Loads a PSet for calibration and, outside legacy maintenance, stops the waiting for results
// before the load and starts it again after success. It returns 0 when done, 1 when the load
// fails, 2 when the tool reports another PSet as loaded, and 5 when there is no session or the
// waiting cannot start. A failed query of the loaded PSet returns the session's own code.
int BatteryToolYarvDeviceManager::LoadPsetInCalibrationMode(uint32_t number)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSessionBare);
        return 5;
    }
    // Maintenance with live results reports the results itself; otherwise the result
    // waiting starts again once the PSet is loaded.
    const bool liveResults = bLegacyMode;
    // The stop message goes out before the load, so the request to end the old wait comes ahead of
    // the PSet change. In legacy mode nothing is stopped, and nothing is started at the end.
    if (!liveResults)
    {
        session->send(new msgStopWaitingForAResult());
    }
    int result = 0;
    if (session->LoadPsetInCalibrationMode(number) != 0)
    {
        BT_LOG(Loggable::ERROR, " unable to load PSet");
        result = 1;
    }
    else if (session->getAPIVersion() >= kLoadedPSetCheckFrom)
    {
        uint32_t loaded = 0;
        const int checked = session->getLoadedPSet(loaded, false);
        if (checked != 0)
        {
            BT_LOG(Loggable::ERROR, " unable to check PSet!");
            result = checked;
        }
        else if (loaded != number)
        {
            result = 2;
        }
    }
    // The waiting starts again only after a confirmed load outside live results, so a caller that
    // gets 1, 2 or a query error has no loop running from this call.
    if (liveResults || result != 0)
    {
        return result;
    }
    std::cout << "virtual Enum_BTPsetSelectRwResult BatteryToolYarvDeviceManagerImplementationPkg::"
                 "BatteryToolYarvDeviceManager::LoadPsetInCalibrationMode(RhpPositive)start loop..."
              << std::endl;
    // Cleared before the loop starts, so that a trigger press recorded earlier is not still set
    // when the waiting begins.
    session->setBTriggerPressed(false);
    // The result is 0 by now, because other values returned above; a loop that cannot start turns
    // it into 5.
    return startLoopWaitingForAResult() != 0 ? 5 : result;
}

// Puts the manager into endurance mode and the connected tool into legacy maintenance under remote
// control. The lock is held across the steps, and the methods called here take it again on the
// same thread. No result is returned: failures show up in the log and in the flags that stay
// unset.
void BatteryToolYarvDeviceManager::setInitModeForRemoteControl()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    bEnduranceMode = true;
    activateLegacyMode(true);
    // Without a tool the endurance flag is still set, but maintenance is not entered, so
    // bLegacyMode and bMaintenanceMode keep their values.
    if (itsBatteryToolManagerYarvSession != nullptr)
    {
        // The letters stand for the service values 2 to 6, 10 and 11. The first flag selects the
        // legacy sequence, which switches legacy mode on again itself. The second lets it set
        // bMaintenanceMode, provided the live result subscription answers 0.
        enterMaintenanceMode(maintenanceServices("CDEFGKL"), true, true);
    }
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
