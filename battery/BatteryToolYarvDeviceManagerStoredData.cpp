// The manager's PSet loading on the connected tool.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "ScopeOMProtected.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint16_t kReadyToRun = 0x0800;
} // namespace

int BatteryToolYarvDeviceManager::loadPSet(uint32_t number, bool raw)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 4;
    }
    if (session->loadPSet(number) != 0)
    {
        BT_LOG(Loggable::ERROR, " unable to load PSet");
        return 1;
    }
    uint32_t loaded = number;
    const int checked = session->getLoadedPSet(loaded, raw);
    if (checked != 0)
    {
        BT_LOG(Loggable::ERROR, " unable to check PSet!");
        return checked;
    }
    if (loaded != number)
    {
        return 2;
    }
    // Ready to run: bit 11 of the tool's status word.
    uint16_t status = 0;
    if (session->readDeviceStatus(status) != 0)
    {
        BT_LOG(Loggable::ERROR, " readDeviceStatus NOK!");
        return 3;
    }
    return (status & kReadyToRun) != 0 ? 0 : 3;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
