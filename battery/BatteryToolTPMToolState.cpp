// The facade's reads and writes of the tool's state: battery, identity, API version,
// context, events, locks, mutex, user information, wireless mode and subscriptions.
#include "BatteryToolTPM.h"
#include "BatteryToolTPMForward.h"
#include "IBatteryToolManager.h"

namespace BatteryToolTPM_Implementation
{

// The manager answers in signed values where the tool API's are unsigned: the caller's
// value goes in and comes back whatever the answer, so an untouched output stays as it was.
int BatteryToolTPM::getBatteryLevel(uint32_t& uiBatteryLevel)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    int level = static_cast<int>(uiBatteryLevel);
    const int result = manager->getBatteryLevel(level);
    uiBatteryLevel = static_cast<uint32_t>(level);
    return result;
}

int BatteryToolTPM::getBatteryVoltage(uint32_t& uiBatteryVoltage)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    int voltage = static_cast<int>(uiBatteryVoltage);
    const int result = manager->getBatteryVoltage(voltage);
    uiBatteryVoltage = static_cast<uint32_t>(voltage);
    return result;
}

int BatteryToolTPM::readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    int first = static_cast<int>(uiStatus1), second = static_cast<int>(uiStatus2);
    const int result = manager->readSupervisorStatus(first, second);
    uiStatus1 = static_cast<uint32_t>(first);
    uiStatus2 = static_cast<uint32_t>(second);
    return result;
}

int BatteryToolTPM::sendGetBatteryInfos(Enum_BTBatteryType& type, Enum_BTBatteryVersion& version,
                                        int& stateOfCharge, int& stateOfHealth)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
    {
        logMissing(__LINE__, __func__, kNoManager);
        return 1;
    }
    int typeValue = static_cast<int>(type), versionValue = static_cast<int>(version);
    const int result = manager->readBatteryInfos(typeValue, versionValue, stateOfCharge, stateOfHealth);
    type = static_cast<Enum_BTBatteryType>(typeValue);
    version = static_cast<Enum_BTBatteryVersion>(versionValue);
    return result;
}

int BatteryToolTPM::getDeviceSessionAttribute()
{
    FORWARD_SILENT_OR(0, getConnectionAttribute());
}

int BatteryToolTPM::getMinimumAPIForFunctions(uint32_t& first, uint32_t& second, uint32_t& third,
                                              uint32_t& fourth)
{
    FORWARD_OR(0, getMinimumAPIForFunctions(first, second, third, fourth) ? 1 : 0);
}

int BatteryToolTPM::getUsrInfo(UsrInfoBT& info)
{
    FORWARD_OR(1, getUsrInfo(info));
}

bool BatteryToolTPM::isAPIHandled(uint32_t apiVersion)
{
    FORWARD_OR(false, isAPIHandled(apiVersion));
}

int BatteryToolTPM::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    FORWARD_OR(1, readCustomizedProtocol(identifier));
}

int BatteryToolTPM::readStaticOrDynamicToolParameters(std::string& parameters)
{
    FORWARD_OR(1, readStaticOrDynamicToolParameters(parameters));
}

int BatteryToolTPM::sendBatchAction(const int& action, int value)
{
    FORWARD_OR(1, setBatchAction(action, value));
}

int BatteryToolTPM::sendCustomizedProtocol(int number, UniqueIdentifier& guid, const RhpBinary& data)
{
    FORWARD_OR(1, sendCustomizedProtocol(number, guid, data));
}

int BatteryToolTPM::sendGetBatterySerialNumber(std::string& serialNumber)
{
    FORWARD_OR(1, readBatterySerialNumber(serialNumber));
}

int BatteryToolTPM::sendGetToolContext(ToolContextBT& context)
{
    FORWARD_OR(1, getToolContext(context));
}

int BatteryToolTPM::sendGetToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                                     int& counter1, int& counter2, int& counter3, bool& hasCounter3)
{
    FORWARD_OR_MESSAGE(1, "itsIBatteryToolManager is NULL",
                       readToolEvent(first, second, counter1, counter2, counter3, hasCounter3));
}

int BatteryToolTPM::sendGetToolLock(ToolLocksBT& locks)
{
    FORWARD_OR(1, getToolLock(locks));
}

int BatteryToolTPM::sendGetToolMutex(int& mutex)
{
    FORWARD_OR(1, getToolMutex(mutex));
}

int BatteryToolTPM::sendReadAPIVersion(std::string& mainApi, std::string& optionalApi)
{
    FORWARD_OR(1, readAPIVersion(mainApi, optionalApi));
}

int BatteryToolTPM::sendSetToolLock(ToolLocksBT& locks)
{
    FORWARD_OR(1, setToolLock(locks));
}

int BatteryToolTPM::sendSetToolMutex(int mutex)
{
    FORWARD_OR(1, setToolMutex(mutex));
}

int BatteryToolTPM::sendStartAcknowledge(uint16_t first, uint16_t second)
{
    FORWARD_OR(1, setStartAcknowledge(first, second));
}

int BatteryToolTPM::sendStartSubscription()
{
    FORWARD_OR(1, startSubscription());
}

int BatteryToolTPM::sendStopSubscription()
{
    FORWARD_OR(1, stopSubscription());
}

int BatteryToolTPM::sendUsrInfo(UsrInfoBT& info)
{
    FORWARD_OR(1, sendUsrInfo(info));
}

int BatteryToolTPM::getIdentifier(std::string& identifier)
{
    FORWARD_OR(1, getIdentifier(identifier));
}

bool BatteryToolTPM::isFormatNANDneeded()
{
    FORWARD_OR(false, isFormatNANDneeded());
}

int BatteryToolTPM::sendGetWirelessMode(bool& standalone)
{
    FORWARD_OR(1, getWirelessMode(standalone));
}

int BatteryToolTPM::sendSetWirelessMode(bool standalone)
{
    FORWARD_OR(1, setWirelessMode(standalone ? 1 : 0));
}

int BatteryToolTPM::sendToolEvent(const std::list<Enum_BTToolEvent>& first,
                                  const std::list<Enum_BTToolEvent>& second)
{
    FORWARD_OR(1, setToolEvent(first, second));
}

int BatteryToolTPM::sendSetComm(uint32_t board, int speed)
{
    FORWARD_OR(1, setCommSpeed(board, speed));
}

} // namespace BatteryToolTPM_Implementation
