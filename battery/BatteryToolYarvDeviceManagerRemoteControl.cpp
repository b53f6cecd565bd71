// The manager's remote control of the tool's trigger, its outputs, NAND format, LED
// pattern, domain number and console help.
#include "AllLedsStatus.h"
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "ScopeOMProtected.h"

#include <memory>
#include <new>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

// Runs one session request under the manager lock; 1 without a session, the failure
// line when the session's status is not 0, which is returned.
#define BT_REMOTE_REQUEST(failure, call)                                                                     \
    ScopeOMProtected lock(managerGuard());                                                                   \
    lock.lock();                                                                                             \
    if (itsBatteryToolManagerYarvSession == nullptr)                                                         \
    {                                                                                                        \
        BT_LOG(Loggable::ERROR, noSession);                                                                  \
        return 1;                                                                                            \
    }                                                                                                        \
    const int result = itsBatteryToolManagerYarvSession->call;                                               \
    if (result != 0)                                                                                         \
    {                                                                                                        \
        BT_LOG(Loggable::ERROR, failure);                                                                    \
    }                                                                                                        \
    return result

int BatteryToolYarvDeviceManager::remoteControlPressTriggerFixture()
{
    BT_REMOTE_REQUEST(" remoteControlPressTriggerFixture NOK!", remoteControlPressTriggerFixture());
}

int BatteryToolYarvDeviceManager::remoteControlUnpressTriggerFixture()
{
    BT_REMOTE_REQUEST(" remoteControlUnpressTriggerFixture NOK!", remoteControlUnpressTriggerFixture());
}

int BatteryToolYarvDeviceManager::remoteControlSelectMode(int mode)
{
    BT_REMOTE_REQUEST(" selectRemoteControlMode NOK!", selectRemoteControlMode(mode));
}

int BatteryToolYarvDeviceManager::remoteControlSelectModeFixture(int mode)
{
    BT_REMOTE_REQUEST(" selectRemoteControlMode NOK!", selectRemoteControlModeFixture(mode));
}

#undef BT_REMOTE_REQUEST

int BatteryToolYarvDeviceManager::setToolOutputsControl(int outputs)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " setToolOutputsControl is NULL !");
        return 1;
    }
    const int result = itsBatteryToolManagerYarvSession->setToolOutputsControl(outputs);
    if (result != 0)
    {
        BT_LOG(Loggable::ERROR, " setToolOutputsControl NOK!");
    }
    return result;
}

int BatteryToolYarvDeviceManager::setFormatNAND(int value)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 1;
    }
    uint32_t transaction = 0, second = 0, third = 0;
    session->getTimeoutValues(transaction, second, third);
    session->setTimeoutSession(FORMAT_NAND_TIMEOUT_MS);
    const int result = session->setFormatNAND(value);
    session->setTimeoutSession(static_cast<int>(transaction));
    return result;
}

int BatteryToolYarvDeviceManager::getDomainNumber()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    return itsBatteryToolManagerYarvSession != nullptr ? itsBatteryToolManagerYarvSession->getDomainNumber()
                                                       : 0;
}

void BatteryToolYarvDeviceManager::setMultipleLeds(const std::string& pattern)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    std::unique_ptr<AllLedsStatus> leds(new (std::nothrow) AllLedsStatus());
    if (leds == nullptr)
    {
        BT_LOG(Loggable::ERROR, " not possible to allocate memory for LedsPattern !");
        return;
    }
    if (!leds->unserialize(pattern, 0))
    {
        BT_LOG(Loggable::ERROR, " LedsPattern persistence error !");
        return;
    }
    if (itsBatteryToolManagerYarvSession != nullptr)
    {
        itsBatteryToolManagerYarvSession->setMultipleLeds(*leds);
    }
}

std::string BatteryToolYarvDeviceManager::getHelp(const std::vector<std::string>&)
{
    // The console's help text is the one text of the commands.
    return help();
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
