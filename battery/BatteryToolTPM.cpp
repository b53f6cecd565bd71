#include "BatteryToolTPM.h"
#include "BatteryToolTPMForward.h"

#include "IBTMachineForBatteryToolTPM.h"
#include "IBatteryToolManager.h"

namespace BatteryToolTPM_Implementation
{

namespace
{
constexpr const char* kFile = "BatteryToolTPM";
constexpr const char* kNoSink = "getItsIBTMachineForBatteryToolTPM() returned NULL";
constexpr const char* kSinkNull = "itsIBTMachineForBatteryToolTPM is NULL";
constexpr const char* kNotUsed = "Not Used";
} // namespace

#define TO_SINK_OR(message, call)                                                                            \
    do                                                                                                       \
    {                                                                                                        \
        if (IBTMachineForBatteryToolTPM* sink = itsIBTMachineForBatteryToolTPM)                              \
            sink->call;                                                                                      \
        else                                                                                                 \
            logMissing(__LINE__, __func__, message);                                                         \
    } while (0)

#define TO_SINK(call) TO_SINK_OR(kNoSink, call)

BatteryToolTPM::~BatteryToolTPM()
{
    cleanUpRelations();
}

void BatteryToolTPM::cleanUpRelations()
{
    itsIBTMachineForBatteryToolTPM = nullptr;
    itsIBatteryToolManager = nullptr;
}

void BatteryToolTPM::logMissing(int line, const char* function, const char* message) const
{
    if (Loggable::getLogLevel() > 1)
        log(Loggable::ERROR, kFile, line, true, function, message);
}

void BatteryToolTPM::forceDisconnectTool()
{
    FORWARD_VOID(kNoManagerReturned, forceDisconnectTool());
}

void BatteryToolTPM::forceToolDisconnectConnect()
{
    FORWARD_VOID(kNoManagerReturned, forceToolDisconnectConnect());
}

int BatteryToolTPM::readAllDeviceParameters(int deviceType, std::string& parameters, bool useCached)
{
    FORWARD_OR(1, readAllDeviceParameters(deviceType, parameters, useCached));
}

int BatteryToolTPM::readDeviceParameter(int deviceType, const unsigned& parameterId, std::string& value)
{
    FORWARD_OR(1, readDeviceParameter(deviceType, parameterId, value));
}

void BatteryToolTPM::reconnectTool()
{
    FORWARD_VOID(kNoManagerReturned, reconnectTool());
}

int BatteryToolTPM::writeAllDeviceParameters(int deviceType, const std::string& parameters)
{
    FORWARD_OR(1, writeAllDeviceParameters(deviceType, parameters));
}

int BatteryToolTPM::writeDeviceParameter(int deviceType, const int& parameterId, const std::string& value)
{
    FORWARD_OR(1, writeDeviceParameter(deviceType, parameterId, value));
}

int BatteryToolTPM::sendInitSynchronisation(int board)
{
    FORWARD_OR(1, getSync(board));
}

void BatteryToolTPM::flashTool(int led, double frequency, int first, int second, int third)
{
    FORWARD_VOID(kNoManager, flashTool(led, frequency, first, second, third));
}

void BatteryToolTPM::setLed(uint32_t, uint32_t led, uint32_t first, uint32_t second, uint32_t third, double,
                            uint8_t)
{
    FORWARD_VOID(kNoManager, setLed(led, first, second, third, 0.0));
}

void BatteryToolTPM::setMultipleLeds(uint32_t, uint32_t ledStates)
{
    FORWARD_VOID(kNoManager, setMultipleLeds(ledStates));
}

int BatteryToolTPM::readToolStatus()
{
    FORWARD_OR(1, readToolStatus());
}

int BatteryToolTPM::sendUpdateTime()
{
    FORWARD_OR(1, updateTime());
}

int BatteryToolTPM::isTighteningRunning(bool& running)
{
    FORWARD_OR(1, isTighteningRunning(running));
}

int BatteryToolTPM::isToolRunning(bool& running)
{
    FORWARD_OR(1, isToolRunning(running));
}

int BatteryToolTPM::sendTorqueCheck()
{
    IBatteryToolManager* manager = itsIBatteryToolManager;
    if (!manager)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    return manager->setTorqueCheck(1, 0, 1, 7) == 0 ? 0 : 1;
}

int BatteryToolTPM::updateAllChecksum()
{
    FORWARD_OR(1, updateAllChecksum());
}

int BatteryToolTPM::readBank(const uint32_t& deviceAddress, const uint32_t& bank, const uint32_t& address,
                             const uint8_t& size, uint8_t* destination)
{
    FORWARD_OR(1, readBank(deviceAddress, bank, address, size, destination));
}

int BatteryToolTPM::readCommInfo(const uint32_t& deviceAddress, const uint32_t& kind, uint8_t* destination)
{
    FORWARD_OR(1, readCommInfo(deviceAddress, kind, destination));
}

int BatteryToolTPM::sendCheckTask(const uint32_t& bank, uint8_t task)
{
    FORWARD_OR(1, checkTask(bank, task));
}

int BatteryToolTPM::sendGetBankInfo(const uint32_t& first, const uint32_t& second)
{
    FORWARD_OR(1, getBankInfo(first, second));
}

int BatteryToolTPM::sendGetModelVariant(uint32_t first, uint32_t second, const uint32_t& third,
                                        const uint32_t& fourth)
{
    FORWARD_OR(1, getModelVariant(first, second, third, fourth));
}

int BatteryToolTPM::sendGetSync(const int& board)
{
    FORWARD_OR(1, getSync(board));
}

int BatteryToolTPM::sendGoToAppMode(const int& board)
{
    FORWARD_OR(1, goToAppMode(board));
}

int BatteryToolTPM::sendGoToBootMode(const int& board)
{
    FORWARD_OR(1, goToBootMode(board));
}

int BatteryToolTPM::sendLoadTMAFile(std::string path, const int& board)
{
    FORWARD_OR(1, loadTMAFile(path, board));
}

int BatteryToolTPM::sendSetBootOptions(uint8_t options, const uint32_t& board)
{
    FORWARD_OR(1, setBootOptions(options, board));
}

int BatteryToolTPM::sendStartTask(const uint32_t& board, uint8_t task)
{
    FORWARD_OR(1, startTask(static_cast<uint8_t>(board), task));
}

int BatteryToolTPM::writeBank(const uint32_t& unused, const uint32_t& address, const uint8_t& size,
                              const uint8_t* source)
{
    FORWARD_OR(1, writeBank(unused, address, size, source));
}

void BatteryToolTPM::adviseToolParameterChanged(uint32_t, uint32_t)
{
    logMissing(__LINE__, __func__, kNotUsed);
}

void BatteryToolTPM::reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string text)
{
    TO_SINK(reportYarvDeviceStatus(uiDeviceId, status, text));
}

void BatteryToolTPM::reportShuntCalibration(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    logMissing(__LINE__, __func__, "Not used");
}

void BatteryToolTPM::reportToolError(ToolError*)
{
    logMissing(__LINE__, __func__, kNotUsed);
}

void BatteryToolTPM::reportToolTriggerStatus(uint16_t)
{
    logMissing(__LINE__, __func__, kNotUsed);
}

void BatteryToolTPM::reportSpindleStatus(const RhpBinary& status)
{
    TO_SINK(reportSpindleStatus(uiDeviceId, status));
}

void BatteryToolTPM::reportTighteningStatus(int status, bool set)
{
    TO_SINK(reportTighteningStatus(uiDeviceId, status, set));
}

void BatteryToolTPM::reportAPSelect(const APSelectBT& selection)
{
    TO_SINK(reportAPSelect(uiDeviceId, selection));
}

void BatteryToolTPM::reportPSetSelect(const PSetSelectBT& selection)
{
    TO_SINK(reportPSetSelect(uiDeviceId, selection));
}

void BatteryToolTPM::reportStartAcknowledge(uint16_t value, uint32_t second)
{
    TO_SINK(reportStartAcknowledge(uiDeviceId, value, second));
}

void BatteryToolTPM::reportStartCondition(uint16_t source, uint32_t data)
{
    TO_SINK(reportStartCondition(uiDeviceId, source, data));
}

void BatteryToolTPM::reportSupervisorStatus(const RhpBinary* status)
{
    TO_SINK(reportSupervisorStatus(uiDeviceId, status));
}

void BatteryToolTPM::reportToolConnectionRestart()
{
    TO_SINK(reportToolConnectionRestart(uiDeviceId));
}

void BatteryToolTPM::reportToolContext(uint32_t context)
{
    TO_SINK(reportToolContext(uiDeviceId, context));
}

void BatteryToolTPM::reportToolEvent(const std::list<Enum_BTToolEvent>& first,
                                     const std::list<Enum_BTToolEvent>& second, int counter1, int counter2,
                                     int counter3, uint8_t hasCounter3)
{
    TO_SINK_OR(kSinkNull,
               reportToolEvent(uiDeviceId, first, second, counter1, counter2, counter3, hasCounter3));
}

void BatteryToolTPM::reportToolEventCounters(uint32_t results, uint32_t curvesOk, uint32_t curvesNok,
                                             bool curvesByType)
{
    TO_SINK_OR(kSinkNull, reportToolEventCounters(uiDeviceId, results, curvesOk, curvesNok, curvesByType));
}

void BatteryToolTPM::reportToolLock(const ToolLocksBT& locks)
{
    TO_SINK(reportToolLock(uiDeviceId, locks));
}

void BatteryToolTPM::reportToolMutex(uint32_t flags)
{
    TO_SINK(reportToolMutex(uiDeviceId, flags));
}

void BatteryToolTPM::reportUsrInfo(const UsrInfoBT& info)
{
    TO_SINK(reportUsrInfo(uiDeviceId, info));
}

void BatteryToolTPM::reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                                   int last)
{
    TO_SINK(reportUsrInfo(code, first, second, third, text, last));
}

void BatteryToolTPM::reportIdentifier(uint32_t value, uint8_t flag)
{
    TO_SINK(reportIdentifier(uiTUId, value, flag));
}

void BatteryToolTPM::reportTMAStatus(uint32_t, uint32_t, uint32_t)
{
    logMissing(__LINE__, __func__, kNotUsed);
}

void BatteryToolTPM::sendIdentifier(uint32_t)
{
    logMissing(__LINE__, __func__, kNotUsed);
}

} // namespace BatteryToolTPM_Implementation
