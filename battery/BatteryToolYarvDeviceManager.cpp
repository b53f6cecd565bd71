#include "BatteryToolYarvDeviceManager.h"

#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManagerLog.h"
#include "IEventLog.h"
#include "KernelObject.h"
#include "MarkUpPSBuffer.h"
#include "RhpBinary.h"
#include "ScopeOMProtected.h"
#include "ToolParameters.h"
#include "YarvSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{

const char* const fileName = "BatteryToolYarvDeviceManager";

uint16_t deviceIdOf(YarvStackSpecificationPkg::IYarvSession* session)
{
    YarvStackImplementationPkg::YarvSession* const concrete = session->getYarvSession();
    return concrete != nullptr ? concrete->getDeviceId() : 0;
}

bool isBoardOfTool(int boardAddress)
{
    return boardAddress == BatteryToolYarvDeviceManager::BOARD_TOOL ||
           boardAddress == BatteryToolYarvDeviceManager::BOARD_TOOL_DISPLAY;
}

} // namespace

BatteryToolYarvDeviceManager::BatteryToolYarvDeviceManager(unsigned tuNumber)
    : OMThread("BatteryToolYarvDeviceManager", 0, 0, 100, true), mTighteningStatusMasks{1024, 2048, 16384,
                                                                                        32768, 64}
{
    setThread(this, true);
    for (int mask : mTighteningStatusMasks)
    {
        mTighteningStatusMask += mask;
    }
    muiTUId = tuNumber;
    alpRefCheckPeriod = CHECKSUM_PERIOD_MS;
}

BatteryToolYarvDeviceManager::~BatteryToolYarvDeviceManager()
{
    BT_LOG(Loggable::ERROR, "~BatteryToolYarvDeviceManager called");
    awaitSessionThreads();
    if (itsISystemCLI != nullptr)
    {
        itsISystemCLI->unregisterCLI(getCLIName());
        BT_LOG(Loggable::ERROR, "CLI BatteryToolYarvDeviceManager unregistered");
    }
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack = nullptr;
        BT_LOG(Loggable::ERROR, "BatteryToolManagerCallBack set to NULL");
    }
    cleanUpRelations();
}

std::string BatteryToolYarvDeviceManager::logSource() const
{
    return "[TU:" + std::to_string(muiTUId) + "]" + fileName;
}

void BatteryToolYarvDeviceManager::logLine(int level, const char* function, const std::string& message) const
{
    const std::string source = logSource();
    log(level, source.c_str(), __LINE__, true, function, message);
}

void BatteryToolYarvDeviceManager::logEventLine(const std::string& message) const
{
    if (itsIEventLog != nullptr)
    {
        itsIEventLog->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY, "%s: %s", fileName,
                                  message.c_str());
    }
}

std::string BatteryToolYarvDeviceManager::getCLIName() const
{
    return std::string(fileName) + std::to_string(muiTUId);
}

// ---------------------------------------------------------------------------
// Connection and tool sessions

BatteryToolManagerYarvSession* BatteryToolYarvDeviceManager::createToolSession(IYarvSession* session)
{
    auto* created =
        new BatteryToolManagerYarvSession(itsIEventLog, this, itsIBatteryToolManagerCallBack, session,
                                          static_cast<int>(alpRefCheckPeriod), sXmlBTFolder, 0);
    if (iSessionRetryPauseMs >= 0)
    {
        created->setRetryPauseMs(iSessionRetryPauseMs);
    }
    return created;
}

BatteryToolManagerYarvSession* BatteryToolYarvDeviceManager::getItsBatteryToolManagerYarvSession()
{
    std::lock_guard<std::mutex> hold(mSessionGuard);
    return itsBatteryToolManagerYarvSession;
}

void BatteryToolYarvDeviceManager::setToolSession(BatteryToolManagerYarvSession* session)
{
    std::lock_guard<std::mutex> hold(mSessionGuard);
    itsBatteryToolManagerYarvSession = session;
}

void BatteryToolYarvDeviceManager::makeToolSession(IYarvSession* session)
{
    BatteryToolManagerYarvSession* const created = createToolSession(session);
    if (created != nullptr)
    {
        // The session's statechart (result polling, LED requests) handles each event
        // under this lock, as the forwarders run the session's other operations.
        created->setItsManagerLock(managerGuard());
    }
    setToolSession(created);
    bSessionStarted = false;
}

void BatteryToolYarvDeviceManager::processConnect(IYarvSession* session)
{
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, " pYarvSession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    const uint16_t id = deviceIdOf(session);
    BT_LOG(Loggable::ERROR,
           "muiSessionNb=" << muiSessionNb << " mDeviceType=" << type << " mDeviceId=" << id);
    std::cout << "[BatteryToolYarvDeviceManager::processConnect()] Device CONNECT , muiSessionNb = "
              << muiSessionNb << ", mDeviceType = " << type << ", mDeviceId = " << id << std::endl;
    if (type == TYPE_BATTERY_TOOL_DISPLAY)
    {
        BT_LOG(Loggable::ERROR, " processConnect() BATTERY TOOL DISPLAY Type not used for now!");
        return;
    }
    if (type != TYPE_DOCK_CONNECTION && type != TYPE_BATTERY_TOOL)
    {
        YarvDeviceManager::processConnect(session);
        return;
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (session == pSessionConnectionNotAllowed)
    {
        // A new connection, not the refused one.
        pSessionConnectionNotAllowed = nullptr;
    }
    if (type == TYPE_BATTERY_TOOL && !isConnectionAllowed(session))
    {
        session->setSessionCallback(nullptr);
        session->closeSession();
        return;
    }
    deleteBatteryToolYarvSession();
    makeToolSession(session);
    BatteryToolManagerYarvSession* const created = itsBatteryToolManagerYarvSession;
    if (created == nullptr)
    {
        BT_LOG(Loggable::ERROR, " allocate a new BatteryToolManagerYarvSession");
        return;
    }
    if (type == TYPE_BATTERY_TOOL)
    {
        created->setTestCrcCurveErrorCount(testCrcCurveErrorCount);
        created->setTestCrcResultErrorCount(testCrcResultErrorCount);
    }
    bSessionStarted = created->startBehavior();
    ++muiSessionNb;
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_CONNECT, std::string());
    }
    if (type == TYPE_BATTERY_TOOL)
    {
        std::cout << "[BatteryToolYarvDeviceManager::processConnect()] reportYarvDeviceStatus "
                     "Enum_DEVICE_STATE_TOOL_CONNECT "
                  << std::endl;
    }
    if (itsIYarvImageLoader != nullptr)
    {
        if (type == TYPE_BATTERY_TOOL)
        {
            itsIYarvImageLoader->removeAllYarvSessions();
        }
        itsIYarvImageLoader->addYarvSession(session);
    }
}

bool BatteryToolYarvDeviceManager::isConnectionAllowed(IYarvSession* session)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    bool allowed = true;
    BatteryToolManagerYarvSession* const oldSession = itsBatteryToolManagerYarvSession;
    const bool oldStarted = bSessionStarted;
    if (oldSession == nullptr)
    {
        return true;
    }
    BT_LOG(Loggable::WARNING,
           "new connection while another is in progress, read tool parameters and refuse tool "
           "if it's another one.");
    makeToolSession(session);
    std::string model;
    std::string serialNumber;
    if (itsBatteryToolManagerYarvSession != nullptr)
    {
        bSessionStarted = itsBatteryToolManagerYarvSession->startBehavior();
        // The check reads the new tool through the manager's own reads; what those keep
        // about a tool (the history, the validity flags, the fault record) goes on
        // describing the connected one, and its tracker is left alone.
        const bool oldParametersRead = mbParametersRead;
        const bool oldBadData = mbToolHasBadData;
        const std::string oldSignature = itsToolHistory.getLastSignature();
        const std::string oldText = itsToolHistory.getLastParameters();
        bool oldMotorDataInvalid = false;
        {
            std::lock_guard<std::mutex> hold(mStatusGuard);
            oldMotorDataInvalid = ItsToolError != nullptr && ItsToolError->getBToolMotorDataInvalid();
        }
        bCheckingNewTool = true;
        std::string version;
        std::string versionByte;
        std::string parameters;
        if (readAPIVersion(version, versionByte) == 0 && readStaticOrDynamicToolParameters(parameters) == 0)
        {
            const std::string oldSerial =
                oldSession->getItsToolParameters().getItsToolIdentification()->getSSerialNumber();
            // Only serial numbers that were really read are compared: a connected tool
            // whose parameters were never read (its record holds the default), or a new
            // tool whose identity cannot be told, says nothing about which tool is there.
            if (oldParametersRead && readNewToolIdentity(parameters, serialNumber, model) &&
                serialNumber != oldSerial)
            {
                allowed = false;
                mDeviceIdConnectionNotAllowed = deviceIdOf(session);
                pSessionConnectionNotAllowed = session;
                lockBTBeforeSendingProgram();
            }
        }
        bCheckingNewTool = false;
        mbParametersRead = oldParametersRead;
        mbToolHasBadData = oldBadData;
        itsToolHistory.setLastToolData(oldSignature, oldText);
        {
            std::lock_guard<std::mutex> hold(mStatusGuard);
            if (ItsToolError != nullptr)
            {
                ItsToolError->setBToolMotorDataInvalid(oldMotorDataInvalid);
            }
        }
        deleteBatteryToolYarvSession();
    }
    setToolSession(oldSession);
    bSessionStarted = oldStarted;
    if (!allowed && itsIBatteryToolManagerCallBack != nullptr)
    {
        int code = PORT_CONFLICT_CODE;
        itsIBatteryToolManagerCallBack->reportUsrInfo(
            code, static_cast<int>(muiTUId), static_cast<int>(muiTUId), 0,
            "Port conflict with new tool " + model + " " + serialNumber, -1);
    }
    return allowed;
}

bool BatteryToolYarvDeviceManager::readNewToolIdentity(const std::string& parameters,
                                                       std::string& serialNumber, std::string& model)
{
    ToolParameters fresh;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(parameters);
    const ToolIdentification* identity = fresh.getItsToolIdentification();
    if (fresh.Load(buffer, 0) != 0)
    {
        // No serializer in this system: the text is empty. The session's own record
        // tells the tool when the read just filled it from the tool.
        BatteryToolManagerYarvSession* const current = itsBatteryToolManagerYarvSession;
        if (current == nullptr || current->getBParametersStale())
        {
            return false;
        }
        identity = current->getItsToolParameters().getItsToolIdentification();
    }
    serialNumber = identity->getSSerialNumber();
    model = identity->getSModel();
    return true;
}

void BatteryToolYarvDeviceManager::lockBTBeforeSendingProgram()
{
    // The tool mutex cannot be read through the session yet: the read fails.
    const int code = 1;
    BT_LOG(Loggable::ERROR, "Error " << code << " sendGetToolMutex");
}

void BatteryToolYarvDeviceManager::processDisconnect(IYarvSession* session)
{
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, " pYarvSession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    const uint16_t id = deviceIdOf(session);
    BT_LOG(Loggable::ERROR,
           "muiSessionNb= " << muiSessionNb << " mDeviceType=" << type << " mDeviceId=" << id);
    std::cout << "[BatteryToolYarvDeviceManager::processConnect()] Device DISCONNECT , muiSessionNb = "
              << muiSessionNb << ", mDeviceType = " << type << ", mDeviceId = " << id << std::endl;
    if (type == TYPE_BATTERY_TOOL_DISPLAY)
    {
        BT_LOG(Loggable::ERROR, "BATTERY TOOL DISPLAY session deleted");
        return;
    }
    if (type != TYPE_DOCK_CONNECTION && type != TYPE_BATTERY_TOOL)
    {
        YarvDeviceManager::processDisconnect(session);
        return;
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (type == TYPE_BATTERY_TOOL && session == pSessionConnectionNotAllowed)
    {
        BT_LOG(Loggable::WARNING,
               "mDeviceIdConnectionNotAllowed:" << id << ", thus don't disconnect current BTYarvSession.");
        pSessionConnectionNotAllowed = nullptr;
        return;
    }
    if (muiSessionNb == 0)
    {
        logEventLine(
            "BatteryToolYarvDeviceManager::processDisconnect() All sessions are already disconnected ! "
            "Enum_DEVICE_STATE_TOOL_DISCONNECT not reported");
        return;
    }
    if (type == TYPE_BATTERY_TOOL)
    {
        stopSubscription();
    }
    --muiSessionNb;
    if (muiSessionNb == 0)
    {
        lastSessionCleanup(session);
    }
    else if (type == TYPE_BATTERY_TOOL && itsBatteryToolManagerYarvSession != nullptr)
    {
        IYarvSession* const current = itsBatteryToolManagerYarvSession->getItsIYarvSession();
        if (current != nullptr && deviceIdOf(current) == id)
        {
            itsBatteryToolManagerYarvSession->setItsIYarvSession(nullptr);
            logEventLine(
                "[BatteryToolYarvDeviceManager::processDisconnect()] Current session disconnected => set "
                "itsIYarvSession = NULL");
        }
    }
    if (type == TYPE_BATTERY_TOOL)
    {
        YarvDeviceManager::processDisconnect();
    }
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT,
                                                               std::string());
    }
    if (type == TYPE_BATTERY_TOOL)
    {
        std::cout << "[BatteryToolYarvDeviceManager::processDisconnect()] reportYarvDeviceStatus "
                     "Enum_DEVICE_STATE_TOOL_DISCONNECT "
                  << std::endl;
    }
}

void BatteryToolYarvDeviceManager::resetToolError()
{
    ToolError reported;
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        if (ItsToolError != nullptr)
        {
            ItsToolError->clear();
            reported = *ItsToolError;
        }
    }
    // A copy: the status path may change the record while the report is read.
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack->reportToolError(&reported);
    }
}

void BatteryToolYarvDeviceManager::lastSessionCleanup(IYarvSession* session)
{
    if (itsIYarvImageLoader != nullptr)
    {
        itsIYarvImageLoader->removeYarvSession(session);
    }
    deleteBatteryToolYarvSession();
    mbParametersRead = false;
    resetToolError();
}

void BatteryToolYarvDeviceManager::deleteBatteryToolYarvSession()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, " itsBatteryToolManagerYarvSession is NULL ! ");
        return;
    }
    // Running reads and writes stop before their next attempt; the status path no
    // longer finds the session once the relation is cleared.
    session->setBDisconnecting(true);
    setToolSession(nullptr);
    endToolSession(session, false);
}

void BatteryToolYarvDeviceManager::endToolSession(BatteryToolManagerYarvSession* session, bool viaStatechart)
{
    // The session ends on its own thread, possibly after the manager is gone: it
    // keeps no way back to it. Its thread sees the cleared relations after the end
    // request, which is queued behind these writes.
    session->setItsIBatteryToolYarvDeviceManagerLogger(nullptr);
    session->setItsIBatteryToolManagerCallBack(nullptr);
    // Cleared under the lock: an event that waits for it meanwhile is handled without
    // it, and nothing takes the lock through this session again.
    session->setItsManagerLock(nullptr);
    if (!bSessionStarted)
    {
        delete session;
    }
    else
    {
        // Its thread's handle is kept before the end request, after which the session
        // may be gone.
        keepSessionThreadEnd(session);
        if (viaStatechart)
        {
            session->shutdown(true);
        }
        else
        {
            session->terminate();
        }
    }
    bSessionStarted = false;
}

void BatteryToolYarvDeviceManager::keepSessionThreadEnd(BatteryToolManagerYarvSession* session)
{
    void* handle = nullptr;
    if (session->getOSHandle() == nullptr || !oskernel::duplicateHandle(session->getOSHandle(), &handle))
    {
        return;
    }
    std::lock_guard<std::mutex> hold(mEndingGuard);
    // Threads already ended need no more waiting.
    for (auto it = mEndingSessionThreads.begin(); it != mEndingSessionThreads.end();)
    {
        if (oskernel::waitForSingleObject(*it, 0) == oskernel::WAIT_SIGNALED)
        {
            oskernel::closeHandle(*it);
            it = mEndingSessionThreads.erase(it);
        }
        else
        {
            ++it;
        }
    }
    mEndingSessionThreads.push_back(handle);
}

void BatteryToolYarvDeviceManager::awaitSessionThreads()
{
    std::vector<void*> ending;
    {
        std::lock_guard<std::mutex> hold(mEndingGuard);
        ending.swap(mEndingSessionThreads);
    }
    for (void* thread : ending)
    {
        if (oskernel::waitForSingleObject(thread, SESSION_END_WAIT_MS) != oskernel::WAIT_SIGNALED)
        {
            BT_LOG(Loggable::ERROR, " a tool session's thread did not end");
        }
        oskernel::closeHandle(thread);
    }
}

void BatteryToolYarvDeviceManager::forceDisconnectTool()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        return;
    }
    mbParametersRead = false;
    processDisconnect(itsBatteryToolManagerYarvSession->getItsIYarvSession());
}

void BatteryToolYarvDeviceManager::forceToolDisconnectConnect()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " ItsBatteryToolManagerYarvSession is null !");
        return;
    }
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " ItsIBatteryToolManagerCallBack is null !");
        return;
    }
    mbParametersRead = false;
    resetToolError();
    itsToolHistory.clearLastSignature();
    IYarvSession* const device = itsBatteryToolManagerYarvSession->getItsIYarvSession();
    processDisconnect(device);
    std::this_thread::sleep_for(std::chrono::milliseconds(iForcedReconnectPauseMs));
    processConnect(device);
}

void BatteryToolYarvDeviceManager::reconnectTool()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " no tool connected");
        return;
    }
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " IBatteryToolManagerCallBack is null !");
        return;
    }
    bool running = false;
    if (itsIBatteryToolManagerCallBack->isToolRunning(running) != 0)
    {
        BT_LOG(Loggable::ERROR, "Cannot read Tool Running Status!");
        return;
    }
    if (running)
    {
        BT_LOG(Loggable::ERROR, " Cannot reconnect tool during a tightening !");
        return;
    }
    mbParametersRead = false;
    MarkUpPSBuffer buffer;
    if (itsBatteryToolManagerYarvSession->getItsToolParameters().Store(buffer) == 0)
    {
        const std::string text = buffer.getBuffer();
        itsIBatteryToolManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, text);
        itsIBatteryToolManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_CONNECT, text);
    }
    else
    {
        BT_LOG(Loggable::ERROR, " Error when loading ToolParameters from YarvSession");
    }
    mbParametersRead = true;
}

void BatteryToolYarvDeviceManager::setupRelations(IEventLog* eventLog,
                                                  YarvStackSpecificationPkg::IYarvStack* stack,
                                                  SystemCLISpecificationPkg::ISystemCLI* console,
                                                  YarvImageLoaderSpecificationPkg::IYarvImageLoader* loader)
{
    itsIEventLog = eventLog;
    itsIYarvStack = stack;
    itsISystemCLI = console;
    itsIYarvImageLoader = loader;
    if (stack != nullptr)
    {
        stack->setItsIYarvStackCallback(this);
    }
    else
    {
        BT_LOG(Loggable::ERROR, " ItsIYarvStack is NULL !");
    }
    processSupplyStatus(true);
}

void BatteryToolYarvDeviceManager::setupSystemCLI(int)
{
    if (itsISystemCLI != nullptr)
    {
        itsISystemCLI->registerCLI(getCLIName(), this);
    }
    else
    {
        BT_LOG(Loggable::ERROR, " ItsISystemCLI is NULL !");
    }
}

int BatteryToolYarvDeviceManager::setSXmlBTFolder(const std::string& folder)
{
    sXmlBTFolder = folder;
    return 0;
}

void BatteryToolYarvDeviceManager::setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback)
{
    itsIBatteryToolManagerCallBack = callback;
    setItsIYarvDeviceManagerCallBack(callback);
}

bool BatteryToolYarvDeviceManager::isToolParametersValid()
{
    return mbParametersRead;
}

void BatteryToolYarvDeviceManager::shutdown(bool)
{
    {
        // The session ends on its own thread; the relation is cleared so that no
        // later call reaches it.
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        BatteryToolManagerYarvSession* const session = itsBatteryToolManagerYarvSession;
        if (session != nullptr)
        {
            session->setBDisconnecting(true);
            setToolSession(nullptr);
            endToolSession(session, true);
        }
    }
    send(new evTerminate);
}

bool BatteryToolYarvDeviceManager::startBehavior()
{
    const bool started = startStatechart();
    if (started)
    {
        OMThread::start(false);
    }
    return started;
}

void BatteryToolYarvDeviceManager::cleanUpRelations()
{
    setToolSession(nullptr);
    itsIBatteryToolManagerCallBack = nullptr;
}

// ---------------------------------------------------------------------------
// Statechart: starting, then ready until evTerminate.

void BatteryToolYarvDeviceManager::enterDefaultState()
{
    rootState = 1;
    readyState = STATE_STARTING;
    incNullConfig();
}

int BatteryToolYarvDeviceManager::dispatchToStatechart()
{
    IOxfEvent* const event = getCurrentEvent();
    if (event == nullptr)
    {
        return 0;
    }
    if (event->getId() == evTerminate::eventId)
    {
        if (readyState == STATE_STARTING)
        {
            decNullConfig();
        }
        readyState = STATE_NONE;
        rootState = STATE_NONE;
        setTerminated();
        return 1;
    }
    if (event->getId() == OMEvent::NULL_EVENT_ID && readyState == STATE_STARTING)
    {
        decNullConfig();
        timeoutHook();
        readyState = STATE_READY;
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Firmware load, boot mode, tasks and running state

int BatteryToolYarvDeviceManager::loadTMAFile(const std::string& path, uint8_t code)
{
    return loadTMAFile(path, static_cast<int>(code));
}

int BatteryToolYarvDeviceManager::loadTMAFile(const std::string& path, int boardAddress)
{
    if (itsIYarvImageLoader == nullptr)
    {
        BT_LOG(Loggable::ERROR, " ItsIYarvImageLoader is NULL !");
        return 1;
    }
    if (!isBoardOfTool(boardAddress))
    {
        return YarvDeviceManager::loadTMAFile(path, static_cast<uint8_t>(boardAddress));
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSessionNoTool);
        return 1;
    }
    IYarvSession* const device = itsBatteryToolManagerYarvSession->getItsIYarvSession();
    if (device == nullptr)
    {
        BT_LOG(Loggable::ERROR, " IYarvSession is NULL ! no tool found !");
        return 1;
    }
    if (!itsIYarvImageLoader->selectActiveYarvSession(device->getDeviceType()))
    {
        BT_LOG(Loggable::ERROR, "unable to select device to loadTMAFile");
        return 1;
    }
    const std::string copy = path;
    return itsIYarvImageLoader->loadTMAFile(copy, this, static_cast<uint8_t>(boardAddress), 0, 0) == 0 ? 0
                                                                                                       : 1;
}

int BatteryToolYarvDeviceManager::readBoardModel(int boardAddress, uint16_t& model, uint16_t& variant)
{
    model = 0;
    variant = 0;
    if (!isBoardOfTool(boardAddress))
    {
        return 1;
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    IYarvSession* const device = itsBatteryToolManagerYarvSession != nullptr
                                     ? itsBatteryToolManagerYarvSession->getItsIYarvSession()
                                     : nullptr;
    if (device == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSessionNoTool);
        return 1;
    }
    return device->getModelType(model, variant, static_cast<uint8_t>(boardAddress), 0);
}

void BatteryToolYarvDeviceManager::loadTMAFileBusy()
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " IBatteryToolManagerCallBack is NULL !");
        return;
    }
    const Enum_TMAStatus status = Enum_TMA_STATUS_BUSY;
    const Enum_TMALoadError error = Enum_TMA_LOAD_NO_ERROR;
    itsIBatteryToolManagerCallBack->reportTMAStatus(status, 0, error);
}

void BatteryToolYarvDeviceManager::loadTMAFileFailure()
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " IBatteryToolManagerCallBack is NULL !");
        return;
    }
    const Enum_TMAStatus status = Enum_TMA_STATUS_FAILURE;
    const Enum_TMALoadError error = Enum_TMA_LOAD_ERROR;
    itsIBatteryToolManagerCallBack->reportTMAStatus(status, 0, error);
}

void BatteryToolYarvDeviceManager::loadTMAFileProgress(int percent)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " IBatteryToolManagerCallBack is NULL !");
        return;
    }
    const Enum_TMAStatus status = Enum_TMA_STATUS_PROGRESS;
    const Enum_TMALoadError error = Enum_TMA_LOAD_NO_ERROR;
    itsIBatteryToolManagerCallBack->reportTMAStatus(status, static_cast<uint32_t>(percent), error);
}

void BatteryToolYarvDeviceManager::loadTMAFileSuccess()
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        BT_LOG(Loggable::ERROR, " IBatteryToolManagerCallBack is NULL !");
        return;
    }
    iCommSpeed = 2;
    const Enum_TMAStatus status = Enum_TMA_STATUS_SUCCESS;
    const Enum_TMALoadError error = Enum_TMA_LOAD_NO_ERROR;
    itsIBatteryToolManagerCallBack->reportTMAStatus(status, 0, error);
}

int BatteryToolYarvDeviceManager::getSync(uint8_t code)
{
    return getSync(static_cast<int>(code));
}

int BatteryToolYarvDeviceManager::getSync(int boardAddress)
{
    if (!isBoardOfTool(boardAddress))
    {
        return YarvDeviceManager::getSync(static_cast<uint8_t>(boardAddress));
    }
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSessionNoTool);
        return 1;
    }
    return itsBatteryToolManagerYarvSession->getSync(static_cast<uint8_t>(boardAddress));
}

// The boot, application, option and task requests: with a tool and its device
// session the request's own status, else 1.
#define BT_DEVICE_REQUEST(request)                                                                           \
    ScopeOMProtected lock(managerGuard());                                                                   \
    lock.lock();                                                                                             \
    if (itsBatteryToolManagerYarvSession == nullptr)                                                         \
    {                                                                                                        \
        BT_LOG(Loggable::ERROR, noSessionNoTool);                                                            \
        return 1;                                                                                            \
    }                                                                                                        \
    IYarvSession* const device = itsBatteryToolManagerYarvSession->getItsIYarvSession();                     \
    if (device == nullptr)                                                                                   \
    {                                                                                                        \
        BT_LOG(Loggable::ERROR, " no YarvSession");                                                          \
        return 1;                                                                                            \
    }                                                                                                        \
    request

int BatteryToolYarvDeviceManager::goToAppMode(int boardAddress)
{
    ScopeOMProtected outer(managerGuard());
    outer.lock();
    if (!isBoardOfTool(boardAddress))
    {
        return YarvDeviceManager::completeLoad(static_cast<uint8_t>(boardAddress));
    }
    BT_DEVICE_REQUEST(return device->completeLoad(static_cast<uint8_t>(boardAddress)););
}

int BatteryToolYarvDeviceManager::goToBootMode(int boardAddress)
{
    BT_DEVICE_REQUEST(return device->prepareLoadImage(static_cast<uint8_t>(boardAddress)););
}

int BatteryToolYarvDeviceManager::setBootOptions(uint8_t options, uint32_t boardAddress)
{
    // The device session sends the options with its next boot request; there is no
    // answer of its own.
    BT_DEVICE_REQUEST(device->setBootOptions(options, static_cast<int>(boardAddress)); return 0;);
}

int BatteryToolYarvDeviceManager::startTask(uint8_t boardAddress, uint8_t task)
{
    BT_DEVICE_REQUEST(return device->taskStart(task, boardAddress););
}

int BatteryToolYarvDeviceManager::checkTask(uint32_t deviceAddress, uint8_t task)
{
    BT_DEVICE_REQUEST(return device->taskCheck(task, static_cast<uint8_t>(deviceAddress)) ? 0 : 1;);
}

#undef BT_DEVICE_REQUEST

int BatteryToolYarvDeviceManager::isTighteningRunning(bool& running)
{
    running = false;
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "itsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    uint16_t status = 0;
    const int result = itsBatteryToolManagerYarvSession->readDeviceStatus(status);
    if (result == 0)
    {
        running = (status & 0x8000) != 0;
    }
    else
    {
        BT_LOG(Loggable::ERROR, "isTighteningRunning returns an error");
    }
    return result;
}

int BatteryToolYarvDeviceManager::isToolRunning(bool& running)
{
    running = false;
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "itsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    uint16_t status = 0;
    const int result = itsBatteryToolManagerYarvSession->readDeviceStatus(status);
    if (result == 0)
    {
        running = (status & 0x4000) != 0;
    }
    else
    {
        BT_LOG(Loggable::ERROR, "isToolRunning returned an error");
    }
    return result;
}

int BatteryToolYarvDeviceManager::readToolStatus()
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, "itsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    uint16_t status = 0;
    const int result = itsBatteryToolManagerYarvSession->readDeviceStatus(status);
    if (result != 0)
    {
        BT_LOG(Loggable::ERROR, "readDeviceStatus returns an error");
        return result;
    }
    // Everything is reported again from scratch.
    forgetReportedStatus();
    checkTighteningStatus(status, true);
    checkToolStatus(status, true);
    checkBatteryLevelStatus(status);
    return 0;
}

void BatteryToolYarvDeviceManager::readToolTighteningCounter(uint32_t&, uint32_t& partialCounter)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " no tool found");
        return;
    }
    partialCounter = itsBatteryToolManagerYarvSession->getToolPartialCounter(2);
    // The session does not read the tightening counter yet: the counter is left
    // as it was.
    BT_LOG(Loggable::ERROR, " readToolTighteningCounter returns Error");
}

// ---------------------------------------------------------------------------
// Status words and status reports (no manager lock: see the class comment)

void BatteryToolYarvDeviceManager::statusCallback(IYarvSession* session, uint16_t status)
{
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, " yarvsession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    if (type == TYPE_BATTERY_TOOL || type == TYPE_BATTERY_TOOL_DISPLAY)
    {
        processBTStatus(session, status);
    }
}

void BatteryToolYarvDeviceManager::processBTStatus(IYarvSession* session, uint16_t status)
{
    if (session == nullptr)
    {
        BT_LOG(Loggable::ERROR, " yarvsession is null !");
        return;
    }
    if (session->getDeviceType() != TYPE_BATTERY_TOOL)
    {
        BT_LOG(Loggable::ERROR, "DeviceType NOT TYPE_BATTERY_TOOL");
        return;
    }
    if (mbToolHasBadData)
    {
        BT_LOG(Loggable::ERROR, " Tool has bad Data");
        return;
    }
    checkToolStatus(status, false);
    checkTighteningStatus(status, false);
    checkBatteryLevelStatus(status);
}

int BatteryToolYarvDeviceManager::convertBTStatusRegister2TighteningStatus(int statusBit)
{
    switch (statusBit)
    {
    case 64:
        return 22;
    case 1024:
        return 2;
    case 2048:
        return 5;
    case 16384:
        return 6;
    case 32768:
        return 7;
    default:
        BT_LOG(Loggable::ERROR, " tStatusRegister(" << statusBit << ") is out of range!");
        return 0;
    }
}

// The status record and the remembered bits are shared by the device session's
// thread and the manager's callers: they change under the short status guard, and
// the reports go out after it is released.
void BatteryToolYarvDeviceManager::checkTighteningStatus(int statusRegister, bool force)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        return;
    }
    std::vector<std::pair<int, bool>> reports;
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        const int bits = statusRegister & mTighteningStatusMask;
        if (bits == mLastTighteningStatus)
        {
            return;
        }
        for (int mask : mTighteningStatusMasks)
        {
            const bool now = (bits & mask) != 0;
            const bool before = (mLastTighteningStatus & mask) != 0;
            if (now && (!before || force))
            {
                reports.emplace_back(mask, true);
            }
            else if (!now && (before || force))
            {
                reports.emplace_back(mask, false);
            }
        }
        mLastTighteningStatus = bits;
    }
    for (const auto& report : reports)
    {
        itsIBatteryToolManagerCallBack->reportTighteningStatus(
            convertBTStatusRegister2TighteningStatus(report.first), report.second);
    }
}

void BatteryToolYarvDeviceManager::checkToolStatus(int statusRegister, bool force)
{
    const int bits = statusRegister & 0x381;
    const bool direction = (statusRegister & 0x0100) != 0;
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        if (bits == mLastToolStatus && !force)
        {
            return;
        }
        itsTPMStatus.setBToolMainTriggerStart((statusRegister & 0x0001) != 0);
        itsTPMStatus.setBToolDirectionTrigger(direction);
        itsTPMStatus.setBToolFrontTriggerStart((statusRegister & 0x0200) != 0);
        itsTPMStatus.getItsToolDefault().setBToolCommunicationError((statusRegister & 0x0080) != 0);
        mLastToolStatus = bits;
    }
    {
        std::lock_guard<std::mutex> hold(mSessionGuard);
        if (itsBatteryToolManagerYarvSession != nullptr)
        {
            itsBatteryToolManagerYarvSession->setBToolDirectionTrigger(direction);
        }
    }
    reportSpindleStatus();
}

void BatteryToolYarvDeviceManager::checkBatteryLevelStatus(int statusRegister)
{
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        const int bits = statusRegister & 0x3000;
        if (bits == mLastBatteryLevelStatus)
        {
            return;
        }
        const int band = ((bits & 0x1000) != 0 ? 1 : 0) + ((bits & 0x2000) != 0 ? 2 : 0);
        const bool fell = mLastBatteryLevelStatus < bits;
        static const uint32_t fallen[4] = {100, 75, 50, 25};
        // Band 3 is entered only by falling.
        static const uint32_t risen[4] = {75, 50, 25, 25};
        itsTPMStatus.setUiBatteryLevel(fell ? fallen[band] : risen[band]);
        mLastBatteryLevelStatus = bits;
    }
    reportSpindleStatus();
}

void BatteryToolYarvDeviceManager::forgetReportedStatus()
{
    std::lock_guard<std::mutex> hold(mStatusGuard);
    mLastTighteningStatus = 0;
    mLastToolStatus = 0;
    mLastBatteryLevelStatus = -1;
}

void BatteryToolYarvDeviceManager::setBDisconnectingCallback(uint8_t flag)
{
    // Only the short guard: the reads that the flag interrupts hold the manager lock.
    std::lock_guard<std::mutex> hold(mSessionGuard);
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR,
               " itsBatteryToolManagerYarvSession is NULL (Disconnecting status will not be set)!");
        return;
    }
    itsBatteryToolManagerYarvSession->setBDisconnecting(flag != 0);
}

void BatteryToolYarvDeviceManager::reportSpindleStatus()
{
    RhpBinary binary;
    bool serialized = false;
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        serialized = itsTPMStatus.serialize(binary, 0, std::string(), std::string());
    }
    if (!serialized)
    {
        BT_LOG(Loggable::ERROR, " store error");
        return;
    }
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack->reportSpindleStatus(binary);
    }
}

void BatteryToolYarvDeviceManager::processSupplyStatus(bool flag)
{
    {
        std::lock_guard<std::mutex> hold(mStatusGuard);
        itsTPMStatus.setB24VStatus(flag);
    }
    reportSpindleStatus();
}

void BatteryToolYarvDeviceManager::processScannedBarcode(const std::string& barcode, bool flag)
{
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        itsIBatteryToolManagerCallBack->reportScannedBarcode(barcode, flag ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------
// Operation table

int BatteryToolYarvDeviceManager::readBank(uint32_t destination, uint32_t bank, uint32_t address,
                                           uint8_t size, uint8_t* data)
{
    BT_FORWARD(noSession,
               readBank(static_cast<uint8_t>(destination), static_cast<uint8_t>(bank), address, size, data));
}

int BatteryToolYarvDeviceManager::writeBank(uint32_t, uint32_t address, uint8_t length, const uint8_t* data)
{
    BT_FORWARD(noSession, writeBank(address, length, data));
}

int BatteryToolYarvDeviceManager::readCommInfo(uint32_t destination, uint32_t index, uint8_t* data)
{
    BT_FORWARD(noSession, readCommInfo(static_cast<uint8_t>(destination), index, data));
}

int BatteryToolYarvDeviceManager::getCurrentGicLength(uint32_t& length)
{
    BT_FORWARD(noSession, getCurrentGicLength(length));
}

int BatteryToolYarvDeviceManager::getMaxGicLength(uint32_t& length)
{
    BT_FORWARD(noSession, getMaxGicLength(length));
}

int BatteryToolYarvDeviceManager::setMaxGicLength(uint16_t length)
{
    BT_FORWARD(noSession, setMaxGicLength(length));
}

int BatteryToolYarvDeviceManager::updateAllChecksum()
{
    BT_FORWARD(noSession, updateChecksum());
}

int BatteryToolYarvDeviceManager::updateTime()
{
    BT_FORWARD(noSession, updateTime());
}

int BatteryToolYarvDeviceManager::setCommSpeed(uint32_t linkValue, int speed)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
        return 1;
    }
    const int result = itsBatteryToolManagerYarvSession->setCommSpeed(linkValue, speed);
    if (result == 0)
    {
        iCommSpeed = speed;
    }
    return result;
}

int BatteryToolYarvDeviceManager::getBankInfo(uint32_t, uint32_t)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
    }
    return 1;
}

int BatteryToolYarvDeviceManager::getModelVariant(uint32_t, uint32_t, uint32_t, uint32_t)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, noSession);
    }
    return 1;
}

// The session queues the request to its own thread, which checks the values.
int BatteryToolYarvDeviceManager::flashTool(int led, double frequency, int dutyCycle, int repetitions,
                                            int intensity)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " ItsBatteryToolManagerYarvSession is NULL !");
        return 1;
    }
    itsBatteryToolManagerYarvSession->flashTool(led, frequency, dutyCycle, repetitions, intensity);
    return 0;
}

void BatteryToolYarvDeviceManager::setLed(uint32_t led, uint32_t first, uint32_t second, uint32_t third,
                                          double)
{
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    if (itsBatteryToolManagerYarvSession == nullptr)
    {
        BT_LOG(Loggable::ERROR, " ItsBatteryToolManagerYarvSession is NULL !");
        return;
    }
    itsBatteryToolManagerYarvSession->setLed(led, first, second, third);
}

void BatteryToolYarvDeviceManager::setMultipleLeds(uint32_t)
{
    BT_LOG(Loggable::ERROR, " the LED pattern is not available");
}

// ---------------------------------------------------------------------------
// Log of recent communication events and error counters

void BatteryToolYarvDeviceManager::addLog(const std::string& text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "[%02d:%02d:%02d] ", local.tm_hour, local.tm_min, local.tm_sec);
    std::lock_guard<std::mutex> hold(mLogGuard);
    mLogList.push_back(prefix + text);
    if (mLogList.size() > LOG_LIST_LIMIT)
    {
        mLogList.pop_front();
    }
}

std::vector<std::string> BatteryToolYarvDeviceManager::getLogList()
{
    std::lock_guard<std::mutex> hold(mLogGuard);
    return std::vector<std::string>(mLogList.begin(), mLogList.end());
}

void BatteryToolYarvDeviceManager::backFromBootCallback(IYarvSession*) {}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{

// The log entry of each communication-error code.
const char* const commErrorTexts[BatteryToolYarvDeviceManager::COMM_ERROR_KINDS] = {
    "LinkLayer no byte 0",
    "LinkLayer buffer full or corrupt",
    "LinkLayer corrup data",
    "LinkLayer checksum",
    "TransactionLayer boot packet",
    "TransactionLayer boot cmd packet",
    "TransactionLayer boot packet unexpected",
    "TransactionLayer gic unexpected",
    "TransactionLayer gic source",
    "TransactionLayer gic destination",
    "TransactionLayer gic counter",
    "TransactionLayer gic message",
    "TransactionLayer gic lenght",
    "TransactionLayer gic reply size",
    "TransactionLayer gic read overflow",
    "SessionLayer tool init failure",
    "SessionLayer no session matching",
    "SessionLayer subscription failure",
    "SessionLayer subscription unknow",
    "Yarvsession read error",
    "Yarvsession write error",
    "Yarvsession checksum error",
    "Yarvsession reset timer",
    "Yarvsession link timeout",
    "Yarvsession subscription stop",
    "YarvHrte checksum",
    "YarvHrte framing",
    "YarvHrte length",
    "YarvHrte overflow",
    "YarvHrte noise"};

struct CounterSection
{
    const char* title;
    int first;
    int last;
    size_t width;
};

const char* const counterLabels[25] = {"no_byte_0",
                                       "buffer_full_or_corrupt",
                                       "corrupt",
                                       "checksum",
                                       "boot_packet",
                                       "boot_cmd_packet",
                                       "boot_packet_unexpected",
                                       "gic_unexpected",
                                       "gic_source",
                                       "gic_destination",
                                       "gic_counter",
                                       "gic_message",
                                       "gic_length",
                                       "gic_reply_size",
                                       "gic_read_overflow",
                                       "gic_tool_init_failure",
                                       "gic_no_session_matching",
                                       "gic_status_subscription_failure",
                                       "gic_subscription_unknow",
                                       "read_error",
                                       "write_error",
                                       "checksum_error",
                                       "reset_timer",
                                       "link_timeout",
                                       "subscription_stop"};

std::string labelLine(const std::string& label, size_t width, uint32_t value)
{
    std::string line = "\n" + label;
    if (line.size() < width + 1)
    {
        line.append(width + 1 - line.size(), ' ');
    }
    return line + "= " + std::to_string(value);
}

std::string usageLine(const std::string& usage, const std::string& description)
{
    std::string line = usage;
    if (line.size() < 32)
    {
        line.append(32 - line.size(), ' ');
    }
    return line + "- " + description + "\n";
}

} // namespace

void BatteryToolYarvDeviceManager::commErrorCallback(int code)
{
    if (code < 0 || code >= COMM_ERROR_KINDS)
    {
        return;
    }
    ++mCommErrorCounters[static_cast<size_t>(code)];
    addLog(std::string("Communication Error detected, ") + commErrorTexts[code]);
}

std::array<uint32_t, BatteryToolYarvDeviceManager::COMM_ERROR_KINDS>
BatteryToolYarvDeviceManager::getCommErrorCounters() const
{
    std::array<uint32_t, COMM_ERROR_KINDS> copy{};
    for (size_t i = 0; i < copy.size(); ++i)
    {
        copy[i] = mCommErrorCounters[i].load();
    }
    return copy;
}

std::string BatteryToolYarvDeviceManager::readComErr() const
{
    static const CounterSection sections[] = {{"----- LLP LinkLayer level -----", 0, 3, 28},
                                              {"----- LLP_BOOT Transaction level -----", 4, 6, 28},
                                              {"----- LLP_GIC Transaction level -----", 7, 14, 28},
                                              {"----- LLP_GIC SessionLayer level -----", 15, 18, 34},
                                              {"----- LLP_GIC Yarvsession level -----", 19, 24, 28}};
    std::string answer;
    for (const CounterSection& section : sections)
    {
        answer += section.title;
        for (int code = section.first; code <= section.last; ++code)
        {
            answer +=
                labelLine(counterLabels[code], section.width, mCommErrorCounters[static_cast<size_t>(code)]);
        }
        answer += "\n";
    }
    answer += "----- Communication status -----";
    answer += labelLine("lastConnectionTime", 28, lastConnectionTime);
    answer += labelLine("lastDisconnectionTime", 28, lastDisconnectionTime);
    answer += "\n";
    return answer;
}

// The commands of the manager's own state and of the tool's memory; those that reach
// the tool through its session's operations are in the console's own file.
std::string BatteryToolYarvDeviceManager::commandLine(const std::vector<std::string>& arguments)
{
    if (itsIBatteryToolManagerCallBack != nullptr)
    {
        bool running = false;
        if (itsIBatteryToolManagerCallBack->isToolRunning(running) == 0 && running)
        {
            return "CLI disable during tightening operations !\r\n";
        }
    }
    if (arguments.empty())
    {
        return "Missing command!\r\n\r\n" + help();
    }
    const std::string& command = arguments[0];
    const size_t count = arguments.size();
    if (command == "dt")
    {
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        return itsBatteryToolManagerYarvSession->getItsToolParameters().dump();
    }
    if (command == "readResultCount")
    {
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        // The counts as the session takes them, in the layout of the tool's API version:
        // the curve count is that of the OK curves.
        uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
        bool curveByType = false;
        if (itsBatteryToolManagerYarvSession->readResultCount(results, curvesOk, curvesNok, curveByType,
                                                              total) != 0)
        {
            return "Read ResultCount returns error !";
        }
        return "Read ResultCount returns : nbResult = " + std::to_string(results) +
               "\nRead ResultCount returns :  nbCurve = " + std::to_string(curvesOk);
    }
    if (command == "log")
    {
        std::lock_guard<std::mutex> hold(mLogGuard);
        std::string answer =
            "List of the last " + std::to_string(LOG_LIST_LIMIT) + " logs (oldest is the first)\n";
        for (const std::string& entry : mLogList)
        {
            answer += "   " + entry + "\n";
        }
        return answer;
    }
    if (command == "testCrcCurve" || command == "testCrcResult")
    {
        if (count != 2)
        {
            return "Bad number of parameters";
        }
        const bool curves = command == "testCrcCurve";
        const int nb = std::atoi(arguments[1].c_str());
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        (curves ? testCrcCurveErrorCount : testCrcResultErrorCount) = nb;
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        if (curves)
        {
            itsBatteryToolManagerYarvSession->setTestCrcCurveErrorCount(nb);
        }
        else
        {
            itsBatteryToolManagerYarvSession->setTestCrcResultErrorCount(nb);
        }
        const std::string kind = curves ? "curve" : "result";
        if (nb == 0)
        {
            return "test <crc " + kind + " error> disabled";
        }
        return "test <crc " + kind + " error> enabled for next " + std::to_string(nb) + " " + kind + "s";
    }
    if (command == "readBatLevel")
    {
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        int level = 0;
        if (itsBatteryToolManagerYarvSession->getBatteryLevel(level) != 0)
        {
            return "Read battery level returns error !";
        }
        return "Read battery level returns: " + std::to_string(level) + " %";
    }
    if (command == "readComErr")
    {
        return readComErr();
    }
    if (command == "resetComErr")
    {
        lastConnectionTime = 0;
        lastDisconnectionTime = 0;
        for (std::atomic<uint32_t>& counter : mCommErrorCounters)
        {
            counter = 0;
        }
        return "Communication error reseted !";
    }
    if (command == "setTorqueCheck")
    {
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        return "torque check return " + std::to_string(setTorqueCheck(1, 0, 0, 7));
    }
    if (command == "maxReadSize")
    {
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        if (count != 2)
        {
            return "Bad number of parameters";
        }
        itsBatteryToolManagerYarvSession->setMaxReadSize(std::atoi(arguments[1].c_str()));
        return "Set ALP reference max read size";
    }
    if (command == "generateBarcode")
    {
        ScopeOMProtected lock(managerGuard());
        lock.lock();
        if (itsBatteryToolManagerYarvSession == nullptr)
        {
            return "No tool connected";
        }
        if (count < 2)
        {
            return "Bad number of parameters";
        }
        // As if the tool had pushed the identifier: the reference is the first byte of
        // "ReceiveFromScanEngine", the count twice the identifier's length. The words
        // hold the identifier's bytes and then zeros, so that no count reads past them.
        const std::string& identifier = arguments[1];
        const size_t wordCount = std::min<size_t>(2 * identifier.size(), 0xFFFF);
        std::vector<uint16_t> words(wordCount, 0);
        std::memcpy(words.data(), identifier.data(), std::min(identifier.size(), 2 * wordCount));
        itsBatteryToolManagerYarvSession->subscriptionCallback(static_cast<uint8_t>('R'), words.data(),
                                                               static_cast<uint16_t>(wordCount));
        return std::string();
    }
    if (command == "setMaxGicLength")
    {
        if (count != 2)
        {
            return "Bad number of parameters";
        }
        if (getItsBatteryToolManagerYarvSession() == nullptr)
        {
            return "No tool connected";
        }
        const int nb = std::atoi(arguments[1].c_str());
        const bool valid = nb == 4 || nb == 8 || nb == 16 || nb == 32 || nb == 64 || nb == 128 || nb == 254;
        // The length goes to the tool even when it is not one of the valid ones.
        const int result = setMaxGicLength(static_cast<uint16_t>(nb));
        return result == 0 && valid ? "setMaxGicLength done" : "setMaxGicLength returns error";
    }
    if (command == "getMaxGicLength" || command == "getCurrentGicLength")
    {
        if (getItsBatteryToolManagerYarvSession() == nullptr)
        {
            return "No tool connected\n";
        }
        uint32_t length = 0;
        const bool current = command == "getCurrentGicLength";
        if ((current ? getCurrentGicLength(length) : getMaxGicLength(length)) != 0)
        {
            return "getMaxGicLength returns error \n";
        }
        return "Value of GIC length: " + std::to_string(current ? 2 * length : length) + "\n";
    }
    if (command == "activeTM")
    {
        if (count < 2)
        {
            return "invalid number of parameters!";
        }
        const bool active = arguments[1] == "true";
        if (YarvDeviceManager::setupRelations(active) != 1)
        {
            return "TimeMeasurementMgr is NULL";
        }
        return active ? " Time measures active.\nRemember to execute 'TimeMeasurementMgr atm' command."
                      : " Time measures inactive.\nRemember to execute 'TimeMeasurementMgr dtm' command.";
    }
    std::string answer;
    if (toolCommand(arguments, answer))
    {
        return answer;
    }
    return "Invalid command!\r\n\r\n" + help();
}

std::string BatteryToolYarvDeviceManager::help()
{
    static const char* const options[12] = {"Display maintenance led pattern",
                                            "Display maintenance idle screen",
                                            "Disable start trigger",
                                            "Disable front trigger",
                                            "Disable function trigger",
                                            "Disable reverse button",
                                            "Disable action buttons",
                                            "Disable store results and curves",
                                            "Disable result display",
                                            "Disable increment tightening counter",
                                            "Exit maintenance at disconnection",
                                            "Disable sleep mode"};
    std::string text = "BatteryToolYarvDeviceManager commands:\n";
    text +=
        "statusAfterMotorTuning \t\t - Ref 19 & 22 : to get the status after a 'motor tuning' operation on "
        "Battery Tools\n";
    text += usageLine("readTransducerTorque", "Ref ALP 36 : Torque");
    text += usageLine("dt", "display all tool parameters");
    text += usageLine("flushResult", "flush results ");
    text += usageLine("readResultCount", "read result count (curve & result) ");
    text += usageLine("readToolLock", "read tool lock ");
    text += usageLine("readToolMutex", "read tool mutex ");
    text += usageLine("readToolProtection", "read tool protection ");
    text += usageLine("setToolProtection", "set tool protection ");
    text += usageLine("readSelectedPset", "read PSet selected ");
    text += usageLine("selectPSet [id]", "select PSet (PSet Id) ");
    text += usageLine("selectAP [id]", "select AP (AP Id)");
    text += usageLine("getAPList", "read AP List stored in tool ");
    text += usageLine("getPSetList", "read PSet List stored in tool ");
    text += usageLine("deletePset [id]", "delete PSet stored in tool (PSet Id) ");
    text += usageLine("deleteAP [id]", "delete AP stored in tool (PSet Id) ");
    text += usageLine("readTraces", "read traces stored in tool ");
    text += usageLine("log", "display log of last communication events ");
    text += usageLine("testCrcCurve [nb]", "generate CRC curve error for next [nb] curves (#12964)");
    text += usageLine("testCrcResult [nb]", "generate CRC result error for next [nb] results (#17781)");
    text += usageLine("readBatInfos", "read battery type, version, SOC and SOH");
    text += usageLine("readBatSerial", "read battery V2 serial number");
    text += usageLine("readBatLevel", "read the exact battery level in percent");
    text += usageLine("readComErr", "read communication error");
    text += usageLine("resetComErr", "reset communication error");
    text += usageLine("setTorqueCheck", "set torque check");
    text += usageLine("maxReadSize [value]", "change read ALP refernce max size");
    text += usageLine("generateBarcode [identifier]", "generate fake barcode identifier");
    text += usageLine("getListGUID [Type]", "get ListGUID for type (0=AP 1=PSET 2=RA 3=LP)");
    text += usageLine("setListGUID [Type] [GUID]",
                      "set ListGUID for type (0=AP 1=PSET 2=RA 3=LP) [GUID should be 32 char hex string]");
    text += usageLine("selectPSetInCalibMode [id]", "select PSet in calibration mode (PSet Id) ");
    text += usageLine("setEndurancyMode [1/0]", "set endurancy mode to activate complete maintenance mode");
    text += usageLine("setWirelessMode [1/0]", "set wireless mode (0 = Default mode / 1 = Standalone mode)");
    text += usageLine("getWirelessMode", "get wireless mode (0 = Default mode / 1 = Standalone mode)");
    text += usageLine("enterMaintenanceMode [option]", "enter in maintenance mode with different options");
    for (int i = 0; i < 12; ++i)
    {
        text += std::string("\t- [") + static_cast<char>('A' + i) + "]" + options[i] + "\n";
    }
    text += usageLine("exitMaintenanceMode", "exit maintenance mode");
    text += usageLine("setMaxGicLength [nb]", "set max GIC length");
    text += usageLine("getMaxGicLength", "get max GIC length");
    text += usageLine("getCurrentGicLength", "get current GIC length");
    text += usageLine("declareUWBTracker [1/0]", "activate or not UWB Tracker");
    text += usageLine("activeTM [true/false]", "active time measures ");
    return text;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
