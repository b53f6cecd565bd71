// The manager's reads of the tool's parameters and API version.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "ScopeOMProtected.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

bool BatteryToolYarvDeviceManager::isAPIHandled(uint32_t version) const
{
    return version == 1 || (version >= 32 && version <= 36) || (version >= 40 && version <= 59);
}

int BatteryToolYarvDeviceManager::readAPIVersion(std::string& version, std::string& versionByte)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 1;
    }
    uint32_t number = 0;
    const int result = itsBatteryToolManagerYarvSession->readAPIVersion(number, versionByte);
    version = std::to_string(number);
    if (result != 0)
    {
        return result;
    }
    if (!isAPIHandled(number))
    {
        BT_LOG(Loggable::ERROR, "API " << number << " Not handled");
        return 12;
    }
    itsBatteryToolManagerYarvSession->instanciateBatteryToolAPIAdapter(number);
    itsBatteryToolManagerYarvSession->updateAlpRefXMLFile(static_cast<int>(number));
    itsBatteryToolManagerYarvSession->init();
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
