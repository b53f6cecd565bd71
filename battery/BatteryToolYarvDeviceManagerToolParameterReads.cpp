// The manager's transfers of the tool's parameters: the full or partial read chosen by
// the tool's signature, one parameter, one reference, and the guarded writes.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "OctetData.h"
#include "ScopeOMProtected.h"
#include "ToolError.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// The lock a full parameter write puts on the tool first.
constexpr int32_t kParameterWriteLockType = 28;
constexpr int32_t kParameterWriteLockMode = 1;
const char* const kNoSessionHere = " ItsBatteryToolManagerYarvSession is NULL !";
const char* const kNoCallbackHere = " ItsIBatteryToolManagerCallBack is null !";

bool isBatteryType(int deviceType)
{
    return deviceType == BatteryToolYarvDeviceManager::TYPE_BATTERY_TOOL || deviceType == BatteryToolYarvDeviceManager::TYPE_BATTERY_TOOL_VARIANT;
}
} // namespace

int BatteryToolYarvDeviceManager::toolRunningGuard(const char* function, const char* noCallback)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        if (Loggable::getLogLevel() > Loggable::ERROR - 1)
        {
            logLine(Loggable::ERROR, function, noCallback);
        }
        return 1;
    }
    bool running = false;
    if (itsIBatteryToolManagerCallBack->isToolRunning(running) != 0)
    {
        return 1;
    }
    return running ? 4 : 0;
}

int BatteryToolYarvDeviceManager::sessionAndToolGuard(const char* function, const char* noCallback)
{
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        if (Loggable::getLogLevel() > Loggable::ERROR - 1)
        {
            logLine(Loggable::ERROR, function, kNoSessionHere);
        }
        return 2;
    }
    return toolRunningGuard(function, noCallback);
}

int BatteryToolYarvDeviceManager::readStaticOrDynamicToolParameters(std::string& parameters)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 2;
    }
    std::string signature;
    if (const int code = session->readToolSignature(signature))
    {
        BT_LOG(Loggable::ERROR, "readToolSignature returns an error(" << code << ") !");
        return code;
    }
    int result = 0;
    if (signature != itsToolHistory.getLastSignature())
    {
        BT_LOG(Loggable::ERROR, "Previous signature is different " << itsToolHistory.getLastSignature()
                                                                   << " thus, read all parameters...");
        result = session->readAllParameters(parameters, false);
        if (result == 0)
        {
            itsToolHistory.setLastToolData(signature, parameters);
        }
    }
    else
    {
        BT_LOG(Loggable::ERROR, "Previous signature is the same thus, read only dynamic parameters...");
        result = session->loadToolParameters(itsToolHistory.getLastParameters());
        if (result == 0)
        {
            result = session->readDynamicParameters(parameters);
        }
    }
    if (result != 0)
    {
        mbParametersRead = false;
        {
            std::lock_guard<std::mutex> hold(mStatusGuard);
            if (ItsToolError != nullptr)
            {
                ItsToolError->setBToolMotorDataInvalid(true);
            }
        }
        BT_LOG(Loggable::ERROR, "reading tool parameters returns an error(" << result << ") !");
        return result;
    }
    mbToolHasBadData = false;
    session->logToolInfo();
    // The connection check reads a tool that is not the connected one: its tracker is
    // not the connected tool's.
    if (!bCheckingNewTool)
    {
        const bool tracker = session->getItsToolParameters()
                                 .getItsToolAccessoryConfiguration()
                                 ->getIsToolEquippedOfAUWBTracker();
        if (tracker && itsUWBTrackerManagerYarvSession == nullptr)
        {
            YarvDeviceManager::processConnect(session->getItsIYarvSession(), sXmlBTFolder);
        }
        else if (!tracker && itsUWBTrackerManagerYarvSession != nullptr)
        {
            YarvDeviceManager::processDisconnect();
        }
    }
    mbParametersRead = true;
    return 0;
}

int BatteryToolYarvDeviceManager::readAllDeviceParameters(int deviceType, std::string& parameters,
                                                          bool useCached)
{
    if (!isBatteryType(deviceType))
    {
        return YarvDeviceManager::readAllDeviceParameters(deviceType, parameters, useCached);
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (const int refused = sessionAndToolGuard(__func__, kNoCallbackHere))
    {
        return refused;
    }
    const int result = readStaticOrDynamicToolParameters(parameters);
    if (result == 0)
    {
        mbToolHasBadData = false;
    }
    return result;
}

int BatteryToolYarvDeviceManager::readDeviceParameter(int deviceType, const unsigned& parameterId,
                                                      std::string& value)
{
    if (!isBatteryType(deviceType))
    {
        return YarvDeviceManager::readDeviceParameter(deviceType, parameterId, value);
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (const int refused = sessionAndToolGuard(__func__, kNoCallbackHere))
    {
        return refused;
    }
    return itsBatteryToolManagerYarvSession->readDeviceParameter(parameterId, value);
}

bool BatteryToolYarvDeviceManager::readDeviceAlpRefHandler(const std::string& name, OctetData& data, int)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (sessionAndToolGuard(__func__, " getItsIBatteryToolManagerCallBack is null !") != 0)
    {
        return false;
    }
    const bool read = itsBatteryToolManagerYarvSession->readAlpReference(name, data, 0, 0);
    if (!read)
    {
        BT_LOG(Loggable::ERROR, " readAlpReference returned false !");
    }
    return read;
}

int BatteryToolYarvDeviceManager::writeAllDeviceParameters(int deviceType, const std::string& parameters)
{
    if (!isBatteryType(deviceType))
    {
        return YarvDeviceManager::writeAllDeviceParameters(deviceType, parameters);
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, kNoSessionHere);
        return 2;
    }
    if (const int refused = toolRunningGuard(__func__, kNoCallbackHere))
    {
        return refused;
    }
    ToolLocksBT locks;
    locks.setAttribute(kParameterWriteLockMode);
    locks.addLock(new ToolLockBT(kParameterWriteLockType, 0));
    bool written = false;
    if (setToolLock(locks) != 0)
    {
        BT_LOG(Loggable::ERROR, " Error when writing lock to tool !");
    }
    else
    {
        written = itsBatteryToolManagerYarvSession->writeAllParameters(parameters) == 0;
        // Whole or in part, the tool no longer holds the remembered text: the next read
        // reads it.
        itsToolHistory.forgetLastToolData();
    }
    lock.unlock();
    if (!written)
    {
        // The lock stays on the tool, and a tool whose parameters were not all written
        // and sealed is not rebooted.
        BT_LOG(Loggable::ERROR, " Error when writing parameters to tool !");
        return 1;
    }
    setToolReboot();
    return 0;
}

int BatteryToolYarvDeviceManager::writeDeviceParameter(int deviceType, const int& parameterId,
                                                       const std::string& value)
{
    if (!isBatteryType(deviceType))
    {
        return YarvDeviceManager::writeDeviceParameter(deviceType, parameterId, value);
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, kNoSessionHere);
        return 2;
    }
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, kNoCallbackHere);
        return 1;
    }
    bool running = false;
    if (itsIBatteryToolManagerCallBack->isToolRunning(running) != 0)
    {
        BT_LOG(Loggable::ERROR, " Cannot read Tool Running Status!" << parameterId);
        return 1;
    }
    if (running)
    {
        BT_LOG(Loggable::ERROR, " Cannot write tool parameter during a tightening !" << parameterId);
        return 4;
    }
    const int result = itsBatteryToolManagerYarvSession->writeToolParameter(parameterId, value);
    itsToolHistory.forgetLastToolData();
    return result;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
