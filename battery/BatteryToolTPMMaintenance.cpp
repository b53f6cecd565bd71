// The facade's maintenance requests: maintenance mode, tuning and calibration, remote
// control of the trigger, tool commands and diagnostics.
#include "ADCDriver3BT.h"
#include "BatteryToolTPM.h"
#include "BatteryToolTPMForward.h"
#include "IBatteryToolManager.h"

namespace BatteryToolTPM_Implementation
{

int BatteryToolTPM::enterMaintenanceMode(const std::list<Enum_BTMaintenanceService>& services, uint8_t legacy)
{
    FORWARD_OR(1, enterMaintenanceMode(services, legacy != 0, false));
}

int BatteryToolTPM::exitMaintenanceMode()
{
    FORWARD_OR(1, exitMaintenanceMode());
}

int BatteryToolTPM::activateLegacyMode(bool on)
{
    FORWARD_OR(1, activateLegacyMode(on));
}

void BatteryToolTPM::sendInitModeForRemoteControl()
{
    FORWARD_VOID(kNoManager, setInitModeForRemoteControl());
}

int BatteryToolTPM::getLogsAfterMotorTuning(bool erase, std::string& text)
{
    FORWARD_OR(1, getLogsAfterMotorTuning(erase ? 1 : 0, text));
}

int BatteryToolTPM::getStatusAfterMotorTuning(std::string& text)
{
    FORWARD_OR(1, getStatusAfterMotorTuning(text));
}

int BatteryToolTPM::getTuningStatus(uint32_t& status, uint32_t& progression)
{
    FORWARD_OR(1, getTuningStatus(status, progression));
}

// The manager has no status of its own for a reset to factory: the tuning status shows it.
int BatteryToolTPM::getResetFactoryStatus(uint32_t& status, uint32_t& progression)
{
    FORWARD_OR(1, getTuningStatus(status, progression));
}

int BatteryToolTPM::getGyroCalibrationStatus(uint32_t& status, uint32_t& progression)
{
    FORWARD_OR(1, getGyroCalibrationStatus(status, progression));
}

bool BatteryToolTPM::isCalibrationRunning()
{
    FORWARD_OR(false, isCalibrationRunning());
}

int BatteryToolTPM::readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3, bool& bit2,
                                             bool& bit1, bool& bit0)
{
    FORWARD_OR(1, readDisplayButtonsStatus(bit4, bit5, bit6, bit3, bit2, bit1, bit0));
}

int BatteryToolTPM::readTransducerTorque(uint32_t& raw, uint32_t& zeroPoint)
{
    FORWARD_OR(1, readTransducerTorque(raw, zeroPoint));
}

int BatteryToolTPM::selectScreenTestImage(int image)
{
    FORWARD_OR(1, selectScreenTestImage(image));
}

int BatteryToolTPM::sendCheckToolProtection()
{
    FORWARD_OR(1, checkToolProtection());
}

int BatteryToolTPM::sendFormatNANDVersion(int value)
{
    FORWARD_OR(1, setFormatNAND(value));
}

int BatteryToolTPM::sendMotorCalibration()
{
    FORWARD_OR(1, setStartStopMotorTuning(1));
}

int BatteryToolTPM::sendSetStartStopMotorTuning(const bool& start)
{
    FORWARD_OR(1, setStartStopMotorTuning(start ? 1 : 0));
}

int BatteryToolTPM::sendSelectPsetInMaintenanceMode(uint32_t number)
{
    FORWARD_OR(4, loadPSet(number, true));
}

int BatteryToolTPM::sendSetClearTighteningCounter(const int& counter)
{
    FORWARD_OR(1, setClearTighteningCounter(counter));
}

int BatteryToolTPM::sendSetPlayMsg(const int& message)
{
    FORWARD_OR(1, setPlayMsg(message));
}

int BatteryToolTPM::sendSetPlaySound(const int& sound)
{
    FORWARD_OR(1, setPlaySound(sound));
}

int BatteryToolTPM::sendSetResetFactory(const int& count)
{
    FORWARD_OR(1, setResetFactory(count));
}

int BatteryToolTPM::sendSetToolEepromErase(const int& counter)
{
    FORWARD_OR(1, setToolEepromErase(counter));
}

int BatteryToolTPM::sendSetToolProtection()
{
    FORWARD_OR(1, setToolProtection());
}

int BatteryToolTPM::sendSetTorqueCalibration()
{
    FORWARD_OR(1, setTorqueCalibration());
}

int BatteryToolTPM::sendToolReboot()
{
    FORWARD_OR(1, setToolReboot());
}

int BatteryToolTPM::sendStartGyroCalibration()
{
    FORWARD_OR(1, startGyroCalibration());
}

int BatteryToolTPM::sendSetToolOutputsControl(const int& outputs)
{
    FORWARD_SILENT_OR(1, setToolOutputsControl(outputs));
}

int BatteryToolTPM::sendReadTraces(std::string& text)
{
    FORWARD_OR(1, readTraces(text));
}

int BatteryToolTPM::sendReadADCDriver3(int& first, int& second)
{
    first = -1;
    second = -1;
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, "itsIBatteryToolManager() is NULL");
        return 1;
    }
    ADCDriver3BT record;
    const int result = manager->readADCDriver3(record);
    if (result == 0)
    {
        first = record.getIAdcValue7();
        second = record.getIAdcValue4();
    }
    return result;
}

// Remote control of the trigger: the plain requests only in the manager's maintenance
// mode, the fixture ones always; none writes a record.
int BatteryToolTPM::sendRemoteControlPressTrigger()
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    return manager != nullptr && manager->isInMaintenanceMode() ? manager->remoteControlPressTrigger() : 1;
}

int BatteryToolTPM::sendRemoteControlSelectMode(const int& mode)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    return manager != nullptr && manager->isInMaintenanceMode() ? manager->remoteControlSelectMode(mode) : 1;
}

int BatteryToolTPM::sendRemoteControlUnpressTrigger()
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    return manager != nullptr && manager->isInMaintenanceMode() ? manager->remoteControlUnpressTrigger() : 1;
}

int BatteryToolTPM::sendRemoteControlPressTriggerFixture()
{
    FORWARD_SILENT_OR(1, remoteControlPressTriggerFixture());
}

int BatteryToolTPM::sendRemoteControlSelectModeFixture(const int& mode)
{
    FORWARD_SILENT_OR(1, remoteControlSelectModeFixture(mode));
}

int BatteryToolTPM::sendRemoteControlUnpressTriggerFixture()
{
    FORWARD_SILENT_OR(1, remoteControlUnpressTriggerFixture());
}

} // namespace BatteryToolTPM_Implementation
