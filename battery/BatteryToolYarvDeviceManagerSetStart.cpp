// The device manager's set and start operations: each forwards to the tool session
// under the manager lock.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
const char* const kNoSessionPlain = "itsBatteryToolManagerYarvSession is NULL !";
} // namespace

int BatteryToolYarvDeviceManager::setLocalProgramListGUID(UniqueIdentifier& guid)
{
    BT_FORWARD(kNoSessionPlain, setLocalProgramListGUID(guid));
}

int BatteryToolYarvDeviceManager::setNewTightCode(IdentifierHandlerPsetMode& handler)
{
    BT_FORWARD(noSession, setNewTightCode(handler));
}

int BatteryToolYarvDeviceManager::setPSet(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                                          RemovableAccessoryForBT* accessory)
{
    BT_FORWARD(noSession, setPSet(pset, runReverse, tool, accessory));
}

int BatteryToolYarvDeviceManager::setPSetForHalqAdvanced(Cycle& pset, RunReverseParam* runReverse,
                                                         ToolParameters* tool,
                                                         RemovableAccessoryForBT* accessory,
                                                         CheckReport* report)
{
    BT_FORWARD(kNoSessionPlain, setPSetForHalqAdvanced(pset, runReverse, tool, accessory, report));
}

int BatteryToolYarvDeviceManager::setPSetListGUID(UniqueIdentifier& guid)
{
    BT_FORWARD(kNoSessionPlain, setPSetListGUID(guid));
}

int BatteryToolYarvDeviceManager::setPlayMsg(uint32_t message)
{
    BT_FORWARD(noSession, setPlayMsg(static_cast<uint16_t>(message)));
}

int BatteryToolYarvDeviceManager::setPlaySound(uint32_t sound)
{
    BT_FORWARD(noSession, setPlaySound(static_cast<uint16_t>(sound)));
}

int BatteryToolYarvDeviceManager::setRAListGUID(UniqueIdentifier& guid)
{
    BT_FORWARD(kNoSessionPlain, setRAListGUID(guid));
}

int BatteryToolYarvDeviceManager::setResetFactory(uint32_t value)
{
    BT_FORWARD(noSession, setResetFactory(static_cast<uint16_t>(value)));
}

int BatteryToolYarvDeviceManager::setResultAck(UniqueIdentifier& result)
{
    BT_FORWARD(noSession, setResultAck(result));
}

int BatteryToolYarvDeviceManager::setStartAcknowledge(uint32_t first, uint32_t second)
{
    BT_FORWARD(noSession, setStartAcknowledge(static_cast<uint16_t>(first), static_cast<uint16_t>(second)));
}

int BatteryToolYarvDeviceManager::setStartStopMotorTuning(uint8_t start)
{
    BT_FORWARD(noSession, setStartStopMotorTuning(start != 0));
}

int BatteryToolYarvDeviceManager::setTUParameter(TUConfig& configuration)
{
    BT_FORWARD(noSession, setTUParameter(configuration));
}

int BatteryToolYarvDeviceManager::setToolEepromErase(uint32_t value)
{
    BT_FORWARD(noSession, setToolEepromErase(static_cast<uint16_t>(value)));
}

int BatteryToolYarvDeviceManager::setToolEvent(const std::list<Enum_BTToolEvent>& first,
                                               const std::list<Enum_BTToolEvent>& second)
{
    BT_FORWARD(noSession, setToolEvent(first, second));
}

int BatteryToolYarvDeviceManager::setToolLock(ToolLocksBT& locks)
{
    BT_FORWARD(noSession, setToolLock(locks));
}

int BatteryToolYarvDeviceManager::setToolMutex(uint32_t value)
{
    BT_FORWARD(noSession, setToolMutex(static_cast<uint16_t>(value)));
}

int BatteryToolYarvDeviceManager::setToolProtection()
{
    BT_FORWARD(noSession, setToolProtection());
}

int BatteryToolYarvDeviceManager::setTorqueCalibration()
{
    BT_FORWARD(noSession, setTorqueCalibration());
}

int BatteryToolYarvDeviceManager::setWirelessMode(uint8_t mode)
{
    BT_FORWARD(noSession, setWirelessMode(mode));
}

int BatteryToolYarvDeviceManager::startGyroCalibration()
{
    BT_FORWARD(kNoSessionPlain, startGyroCalibration());
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
