/*
 * Routes device sessions and requests by device type. The stack hands a session to deviceConnect,
 * which registers this object as its callback and lets processConnect build a session manager or
 * pass a tracking base to the image loader; scans and disconnections then come back through
 * arqCallback and disconnectCallback. Synchronisation, load and parameter calls find the matching
 * manager and forward to it, answering 1 when there is none. These paths share the manager
 * pointers and touch them under one guard, which nested calls take again on the same thread.
 */
#include "YarvDeviceManager.h"

#include "IEventLog.h"
#include "ITimeMeasurementMgr.h"
#include "MarkUpPSBuffer.h"
#include "ScannerConfig.h"
#include "ScannerManagerYarvSession.h"
#include "ToolError.h"
#include "UWBTrackerManagerYarvSession.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>

namespace YarvDeviceManagerImplementationPkg
{

using YarvStackSpecificationPkg::IYarvSession;

namespace
{
// Takes the recursive guard for a scope.
class Locked
{
public:
    // Calls nest on one thread: loadTMAFile holds the guard and calls prepareLoadImage, which
    // takes it again, so this works only with a recursive guard.
    explicit Locked(const OMProtected& guard) : mGuard(guard) { mGuard.lock(); }
    ~Locked() { mGuard.unlock(); }
    // A copy would unlock the guard a second time for a single lock.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    const OMProtected& mGuard;
};

const char* const kNoSession = "no YARV session found !";
} // namespace

YarvDeviceManager::YarvDeviceManager()
    : mbToolHasBadData(true), alpRefCheckPeriod(1300), miManagerStatus(0), mbParametersRead(false),
      guard(true), muiTUId(0), itsIYarvDeviceManagerCallBack(nullptr), itsIYarvImageLoader(nullptr),
      itsIYarvStack(nullptr), itsIEventLog(nullptr), itsISystemCLI(nullptr), itsScannerConfig(nullptr),
      itsScannerManagerYarvSession(nullptr), ItsToolError(nullptr), itsUWBTrackerManagerYarvSession(nullptr)
{
    // Points into the member itsTPMStatus, so nothing may be deleted through this pointer.
    ItsToolError = &itsTPMStatus.getItsToolDefault();
    logRecord("YarvDeviceManager", "YarvDeviceManager() called");
}

YarvDeviceManager::~YarvDeviceManager()
{
    logRecord("~YarvDeviceManager", "~YarvDeviceManager called");
    // The callback, the loader and the stack are borrowed: their pointers are only cleared, and
    // the objects stay with their owners.
    if (itsIYarvDeviceManagerCallBack != nullptr)
    {
        itsIYarvDeviceManagerCallBack = nullptr;
        logRecord("~YarvDeviceManager", "IYarvDeviceManagerCallBack set to NULL");
    }
    if (itsIYarvImageLoader != nullptr)
    {
        itsIYarvImageLoader = nullptr;
        logRecord("~YarvDeviceManager", "IYarvImageLoader set to NULL");
    }
    if (itsIYarvStack != nullptr)
    {
        itsIYarvStack = nullptr;
        logRecord("~YarvDeviceManager", "IYarvStack set to NULL");
    }
    {
        // A request that already holds the guard finishes before the managers are freed.
        Locked lock(guard);
        if (itsScannerManagerYarvSession != nullptr)
        {
            delete itsScannerManagerYarvSession;
            itsScannerManagerYarvSession = nullptr;
            logRecord("~YarvDeviceManager", "ScannerManagerYarvSession deleted");
        }
        if (itsUWBTrackerManagerYarvSession != nullptr)
        {
            delete itsUWBTrackerManagerYarvSession;
            itsUWBTrackerManagerYarvSession = nullptr;
            logRecord("~YarvDeviceManager", "UWBTrackerManagerYarvSession deleted");
        }
        // The scanner session was handed this pointer, so the settings go after it.
        delete itsScannerConfig;
        itsScannerConfig = nullptr;
    }
    if (ItsToolError != nullptr)
    {
        ItsToolError = nullptr;
        logRecord("~YarvDeviceManager", "ItsToolError set to NULL");
    }
    itsIEventLog = nullptr;
    itsISystemCLI = nullptr;
}

void YarvDeviceManager::logEvent(uint32_t category, uint32_t severity, const char* format, ...) const
{
    // Without an event log the message is dropped, so events raised before setItsIEventLog() leave
    // no trace.
    if (itsIEventLog == nullptr)
    {
        return;
    }
    char message[512];
    va_list args;
    va_start(args, format);
    // At most 511 characters and the NUL are kept; a longer message is cut.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    // The finished text is an argument of %s, so a percent sign in it is not read as a format
    // again.
    itsIEventLog->logCategory(category, severity, "YarvDeviceManager: %s", message);
}

void YarvDeviceManager::logRecord(const char* function, const std::string& message) const
{
    // The prefix is built only when level-2 records are wanted. With muiTUId 3 it reads
    // "[TU:3]YarvDeviceManager". The line number is that of this helper, so the function name is
    // what tells records apart.
    if (Loggable::getLogLevel() > 1)
    {
        const std::string file = "[TU:" + std::to_string(muiTUId) + "]YarvDeviceManager";
        log(2, file.c_str(), __LINE__, true, function, message);
    }
}

// Returns 0 on every path: a null or refused session shows up in the event log, not in the result.
int YarvDeviceManager::deviceConnect(IYarvSession* session)
{
    if (session == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::deviceConnect pYarvSession is null !");
        return 0;
    }
    // Registered before the session is processed, so a scan or disconnection that arrives during
    // the set-up can already reach this object.
    session->setSessionCallback(this);
    processConnect(session);
    return 0;
}

// Nothing is torn down here; a session ends through disconnectCallback, which knows which session
// it is.
void YarvDeviceManager::deviceDisconnect(int) {}

void YarvDeviceManager::processConnect(IYarvSession* session)
{
    if (session == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::processConnect pYarvSession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    std::cout << "[YarvDeviceManager::processConnect()] Device CONNECT , mDeviceType = " << type << std::endl;
    if (type == BARCODE_SCANNER)
    {
        std::cout << "[YarvDeviceManager::processConnect()] BARCODE_SCANNER Type device detected "
                  << std::endl;
        Locked lock(guard);
        // The first scanner stays. The refused session keeps this object as its callback, so its
        // disconnection still arrives later and has to be told apart there.
        if (itsScannerManagerYarvSession != nullptr)
        {
            logEvent(EventLogCategory::DEVEL, EventLogSeverity::WARNING,
                     "YarvDeviceManager::Cannot handle more than one scanner");
            return;
        }
        // The manager gets the event log of this moment; a later setItsIEventLog() does not pass a
        // new one on to it.
        itsScannerManagerYarvSession = new ScannerManagerYarvSession(itsIEventLog, session);
        if (itsScannerManagerYarvSession == nullptr)
        {
            logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                     "YarvDeviceManager::Cannot allocate a new ScannerManagerYarvSession");
            return;
        }
        itsScannerManagerYarvSession->init();
        // May be null here: settings that arrive later are passed to this session by
        // setScannerConfig().
        itsScannerManagerYarvSession->setScannerConfig(itsScannerConfig);
        // The report goes out with the guard held. The callback may call back into this object on
        // the same thread, but must not wait for another thread that needs the guard.
        if (itsIYarvDeviceManagerCallBack != nullptr)
        {
            itsIYarvDeviceManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_BARCODE_SCANNER_CONNECT,
                                                                  "");
        }
        return;
    }
    if (type == UWB_TRACKING_BASE)
    {
        std::cout << "[YarvDeviceManager::processConnect()] UWB_TRACKING_BASE Type device detected "
                  << std::endl;
        Locked lock(guard);
        // The base is reported before the loader is given the session, so a callback that at once
        // asks for a load or synchronisation may not find it yet.
        if (itsIYarvDeviceManagerCallBack != nullptr)
        {
            itsIYarvDeviceManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT,
                                                                  "");
            std::cout << "[YarvDeviceManager::processConnect()] reportYarvDeviceStatus "
                         "Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT "
                      << std::endl;
        }
        // No manager is built for a tracking base: the loader keeps track of it, and later
        // requests select it there by device type.
        if (itsIYarvImageLoader != nullptr)
        {
            itsIYarvImageLoader->addYarvSession(session);
        }
        return;
    }
    // A UWB_TRACKER session also ends here, logged in decimal as 32774 (0x8006): trackers are
    // taken only by the overload with a folder.
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
             "YarvDeviceManager::processConnect() Not a generic DEVICE TYPE %d", type);
}

// The session's device type is not examined, so the caller must know that a tracker is behind it.
// The session callback is not set here either, unlike in deviceConnect.
void YarvDeviceManager::processConnect(IYarvSession* session, const std::string& folder)
{
    if (session == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::processConnect pYarvSession is null !");
        return;
    }
    Locked lock(guard);
    // A tracker already held is kept; processDisconnect() without arguments has to run before
    // another can take its place.
    if (itsUWBTrackerManagerYarvSession != nullptr)
    {
        logEvent(EventLogCategory::DEVEL, EventLogSeverity::WARNING,
                 "YarvDeviceManager::Cannot handle more than 1 UWB Tracker");
        return;
    }
    itsUWBTrackerManagerYarvSession = new UWBTrackerManagerYarvSession(itsIEventLog, session, folder);
    if (itsUWBTrackerManagerYarvSession == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::Cannot allocate a new UWBTrackerManagerYarvSession");
        std::cout << "[YarvDeviceManager::processConnect()] UWBTrackerManagerYarvSession is NULL ! "
                  << std::endl;
        return;
    }
    itsUWBTrackerManagerYarvSession->init();
    std::cout << "[YarvDeviceManager::processConnect()] UWBTrackerManagerYarvSession init Done " << std::endl;
    // Reported only after init(), with the guard held, so a callback that reads parameters on this
    // thread finds the manager in place.
    if (itsIYarvDeviceManagerCallBack != nullptr)
    {
        itsIYarvDeviceManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_UWB_TRACKER_CONNECT, "");
        std::cout
            << "[YarvDeviceManager::processConnect()] UWBTrackerManagerYarvSession reportYarvDeviceStatus "
               "Enum_DEVICE_STATE_UWB_TRACKER_CONNECT "
            << std::endl;
    }
}

void YarvDeviceManager::processDisconnect(IYarvSession* session)
{
    if (session == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::processDisconnect pYarvSession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    std::cout << "[YarvDeviceManager::processDisconnect()] Device DISCONNECT , mDeviceType = " << type
              << std::endl;
    // Waits for a request in progress on another thread, which may be using the manager about to
    // be deleted.
    Locked lock(guard);
    if (type == BARCODE_SCANNER)
    {
        // Only the scanner of this session goes; another session of the type was refused.
        if (itsScannerManagerYarvSession != nullptr &&
            itsScannerManagerYarvSession->getItsIYarvSession() == session)
        {
            // With scanner A held and B refused, a disconnection of B fails the comparison above
            // and A keeps working. The manager is deleted before the settings it was given.
            delete itsScannerManagerYarvSession;
            itsScannerManagerYarvSession = nullptr;
            // The settings go with the scanner: one that connects later starts with none until
            // setScannerConfig() is called again.
            delete itsScannerConfig;
            itsScannerConfig = nullptr;
            if (itsIYarvDeviceManagerCallBack != nullptr)
            {
                itsIYarvDeviceManagerCallBack->reportYarvDeviceStatus(
                    Enum_DEVICE_STATE_BARCODE_SCANNER_DISCONNECT, "");
            }
            logEvent(EventLogCategory::DEVEL, EventLogSeverity::NOTICE,
                     "YarvDeviceManager::processDisconnect() SCANNER YARV session deleted");
        }
        return;
    }
    if (type == UWB_TRACKING_BASE)
    {
        // The loader must let go of the session here, because disconnectCallback terminates it
        // right after this returns.
        if (itsIYarvImageLoader != nullptr)
        {
            itsIYarvImageLoader->removeYarvSession(session);
        }
        return;
    }
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
             "YarvDeviceManager::processDisconnect Not a generic DEVICE TYPE %d", type);
}

// Takes no session, since at most one tracker is held.
void YarvDeviceManager::processDisconnect()
{
    Locked lock(guard);
    if (itsUWBTrackerManagerYarvSession != nullptr)
    {
        delete itsUWBTrackerManagerYarvSession;
        itsUWBTrackerManagerYarvSession = nullptr;
        logEvent(EventLogCategory::DEVEL, EventLogSeverity::NOTICE,
                 "YarvDeviceManager::processDisconnect() UWB TRACKER YARV session deleted");
    }
    // Sent whether or not a tracker was held, so the callback can get this state twice in a row.
    // The manager is already gone by then.
    if (itsIYarvDeviceManagerCallBack != nullptr)
    {
        itsIYarvDeviceManagerCallBack->reportYarvDeviceStatus(Enum_DEVICE_STATE_UWB_TRACKER_DISCONNECT, "");
        std::cout << "[YarvDeviceManager::processDisconnect()] reportYarvDeviceStatus "
                     "Enum_DEVICE_STATE_UWB_TRACKER_DISCONNECT "
                  << std::endl;
    }
}

void YarvDeviceManager::disconnectCallback(IYarvSession* session)
{
    if (session == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::disconnectCallback yarvSession is null !");
        return;
    }
    // The order matters: the manager or the loader lets go of the session first, and only then is
    // it terminated, so no request can reach a terminated session through them.
    processDisconnect(session);
    session->terminate();
}

// Handles a finished scan. The code argument is ignored and the result is 0 on every path, so the
// session learns nothing of the outcome.
int YarvDeviceManager::arqCallback(IYarvSession* session, uint16_t)
{
    if (session == nullptr)
    {
        return 0;
    }
    const uint16_t type = session->getDeviceType();
    if (type != BARCODE_SCANNER)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::arqCallback No DEVICE TYPE %d found", type);
        return 0;
    }
    // Held until the scan has been processed and the scanner reset, so a disconnection on another
    // thread cannot delete the manager in between.
    Locked lock(guard);
    if (itsScannerManagerYarvSession == nullptr)
    {
        return 0;
    }
    const std::string barcode = itsScannerManagerYarvSession->getScannedBarcode(session);
    // An empty barcode is not passed to the derived class, but the scanner is still reset below;
    // otherwise it would not be made ready for the next scan.
    if (!barcode.empty())
    {
        processScannedBarcode(barcode, false);
    }
    itsScannerManagerYarvSession->resetScannerForNewScan();
    return 0;
}

// The loader can call this because loadTMAFile passes this object as its callback. A busy loader
// is reported upwards as a status with no error.
void YarvDeviceManager::loadBusyCallback()
{
    if (itsIYarvDeviceManagerCallBack != nullptr)
    {
        const Enum_TMAStatus status = Enum_TMA_STATUS_PROCESS_BUSY;
        const Enum_TMALoadError error = Enum_TMA_LOAD_NO_ERROR;
        itsIYarvDeviceManagerCallBack->reportTMAStatus(status, 0, error);
    }
}

bool YarvDeviceManager::isParametersRead()
{
    return mbParametersRead;
}

// Takes a generic code, not a session's device type: 0 and 128 mean the scanner, 129 the tracker
// and 130 the tracking base. 0 is success; a missing session or an unknown code gives 1.
int YarvDeviceManager::getSync(uint8_t code)
{
    Locked lock(guard);
    int result = 1;
    if (code == GENERIC_SCANNER || code == GENERIC_SCANNER_ALT)
    {
        if (itsScannerManagerYarvSession == nullptr)
        {
            logRecord("getSync", kNoSession);
            return result;
        }
        // The manager's own result is returned unchanged, so values other than 0 and 1 can come
        // out.
        return itsScannerManagerYarvSession->getSync(code);
    }
    if (code == GENERIC_UWB_TRACKER)
    {
        if (itsUWBTrackerManagerYarvSession == nullptr)
        {
            logRecord("getSync", kNoSession);
            return result;
        }
        return itsUWBTrackerManagerYarvSession->getSync(code);
    }
    // The code itself goes on as the channel, so the base is asked with 130.
    if (code == GENERIC_UWB_TRACKING_BASE)
    {
        return getSyncUWBTrackingBase(code);
    }
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
             "YarvDeviceManager::getSync() Not a generic DEVICE TYPE %d", code);
    return result;
}

// Same routing as getSync. A missing session is recorded under the name goToAppMode, which is the
// one to look for in the log.
int YarvDeviceManager::completeLoad(uint8_t code)
{
    Locked lock(guard);
    int result = 1;
    if (code == GENERIC_SCANNER || code == GENERIC_SCANNER_ALT)
    {
        if (itsScannerManagerYarvSession == nullptr)
        {
            logRecord("goToAppMode", kNoSession);
            return result;
        }
        return itsScannerManagerYarvSession->completeLoad(code);
    }
    if (code == GENERIC_UWB_TRACKER)
    {
        if (itsUWBTrackerManagerYarvSession == nullptr)
        {
            logRecord("goToAppMode", kNoSession);
            return result;
        }
        return itsUWBTrackerManagerYarvSession->completeLoad(code);
    }
    if (code == GENERIC_UWB_TRACKING_BASE)
    {
        return completeLoadUWBTrackingBase(code);
    }
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
             "YarvDeviceManager::completeLoad() Not a generic DEVICE TYPE %d", code);
    return result;
}

// Routes to the scanner or the tracker only; a missing session is recorded as goToBootMode. Code
// 130 falls through to the event and gives 1, so loadTMAFile does not call this for a tracking
// base.
int YarvDeviceManager::prepareLoadImage(uint8_t code)
{
    Locked lock(guard);
    int result = 1;
    if (code == GENERIC_SCANNER || code == GENERIC_SCANNER_ALT)
    {
        if (itsScannerManagerYarvSession == nullptr)
        {
            logRecord("goToBootMode", kNoSession);
            return result;
        }
        return itsScannerManagerYarvSession->prepareLoadImage(code);
    }
    if (code == GENERIC_UWB_TRACKER)
    {
        if (itsUWBTrackerManagerYarvSession == nullptr)
        {
            logRecord("goToBootMode", kNoSession);
            return result;
        }
        return itsUWBTrackerManagerYarvSession->prepareLoadImage(code);
    }
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
             "YarvDeviceManager::prepareLoadImage() Not a generic DEVICE TYPE %d", code);
    return result;
}

// Takes no guard itself: getSync holds it, and a direct caller should too, because the loader's
// active session is shared with the other load operations.
int YarvDeviceManager::getSyncUWBTrackingBase(uint8_t channel)
{
    // Evaluated left to right: the loader must exist, then the base is selected, and only then is
    // the active session the right one to ask for.
    if (itsIYarvImageLoader == nullptr || !itsIYarvImageLoader->selectActiveYarvSession(UWB_TRACKING_BASE) ||
        itsIYarvImageLoader->getActiveYarvSession() == nullptr)
    {
        logRecord("getSyncUWBTrackingBase", "Tracking base sync: no YARV session found !");
        return 1;
    }
    // Any non-zero answer is reduced to 1, unlike the scanner and tracker results, which pass
    // through as they are.
    if (itsIYarvImageLoader->getActiveYarvSession()->getSync(channel) != 0)
    {
        logRecord("getSyncUWBTrackingBase", "Tracking base sync error");
        return 1;
    }
    return 0;
}

// Selects the base anew instead of relying on an earlier getSync, since a tracker load may have
// changed the active session meanwhile. The guard is left to completeLoad, as above.
int YarvDeviceManager::completeLoadUWBTrackingBase(uint8_t channel)
{
    if (itsIYarvImageLoader == nullptr || !itsIYarvImageLoader->selectActiveYarvSession(UWB_TRACKING_BASE) ||
        itsIYarvImageLoader->getActiveYarvSession() == nullptr)
    {
        logRecord("completeLoadUWBTrackingBase", "Tracking base completeLoad: no YARV session found !");
        return 1;
    }
    if (itsIYarvImageLoader->getActiveYarvSession()->completeLoad(channel) != 0)
    {
        logRecord("completeLoadUWBTrackingBase", "Tracking base completeLoad error");
        return 1;
    }
    return 0;
}

// Loads a file into the tracker (129) or the tracking base (130); scanner codes are refused with
// 1. The guard is held for the whole call, so connections, disconnections and other guarded
// requests from other threads wait until the loader returns.
int YarvDeviceManager::loadTMAFile(const std::string& path, uint8_t code)
{
    if (itsIYarvImageLoader == nullptr)
    {
        logRecord("loadTMAFile", " ItsIYarvImageLoader is NULL !");
        return 1;
    }
    Locked lock(guard);
    if (code == GENERIC_UWB_TRACKER)
    {
        if (itsUWBTrackerManagerYarvSession == nullptr)
        {
            logRecord("loadTMAFile", "itsUWBTrackerManagerYarvSession is NULL ! No device found !");
            return 1;
        }
        IYarvSession* session = itsUWBTrackerManagerYarvSession->getItsIYarvSession();
        if (session == nullptr)
        {
            logRecord("loadTMAFile", "IYarvSession is NULL ! No device found !");
            return 1;
        }
        // Selected by the type the session itself reports, because the tracker is reached through
        // another device's session, whose type need not be UWB_TRACKER.
        if (!itsIYarvImageLoader->selectActiveYarvSession(session->getDeviceType()))
        {
            logRecord("loadTMAFile",
                      "Unable to select UWB Tracker device session in YarvImageLoader to call loadTMAFile");
            return 1;
        }
        // The boot options are set before prepareLoadImage, the step that sends the tracker to
        // boot.
        session->setBootOptions(1, 0);
        // Takes the guard a second time on this thread.
        const int prepared = prepareLoadImage(GENERIC_UWB_TRACKER);
        if (prepared != 0)
        {
            logRecord("loadTMAFile", "Unable to go to boot with UWB Tracker device");
            return prepared;
        }
        // Failures differ by step: if preparing gives 5, the caller gets 5; if the loader gives 5,
        // the caller gets 1. Test for non-zero, not for 1.
        return itsIYarvImageLoader->loadTMAFile(path, this, GENERIC_UWB_TRACKER, 0, 1) != 0 ? 1 : 0;
    }
    if (code == GENERIC_UWB_TRACKING_BASE)
    {
        // Selecting can succeed and still leave no active session, so both are checked before the
        // session is used.
        if (!itsIYarvImageLoader->selectActiveYarvSession(UWB_TRACKING_BASE) ||
            itsIYarvImageLoader->getActiveYarvSession() == nullptr)
        {
            logRecord("loadTMAFile", "unable to select device to loadTMAFile");
            return 1;
        }
        // The base gets its boot options but no prepare step; the loader is called directly.
        itsIYarvImageLoader->getActiveYarvSession()->setBootOptions(1, 0);
        return itsIYarvImageLoader->loadTMAFile(path, this, GENERIC_UWB_TRACKING_BASE, 0, 0) == 0 ? 0 : 1;
    }
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
             "YarvDeviceManager::loadTMAFile() Not a generic DEVICE TYPE %d", code);
    return 1;
}

// Here and in the three methods below, deviceType is a session type (0x8006), not a generic code:
// passing 129 is refused. The type is checked before the guard is taken, so a wrong one never
// waits.
int YarvDeviceManager::readAllDeviceParameters(int deviceType, std::string& parameters, bool useCached)
{
    if (deviceType != UWB_TRACKER)
    {
        // Nothing was read for a type this manager does not handle.
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::readAllDeviceParameters() Not a generic DEVICE TYPE %d", deviceType);
        return 1;
    }
    Locked lock(guard);
    if (itsUWBTrackerManagerYarvSession == nullptr)
    {
        logRecord("readAllDeviceParameters", kNoSession);
        return 1;
    }
    // The manager fills the text and its result is passed on; on the earlier returns of 1 the
    // caller's string is left as it was.
    return itsUWBTrackerManagerYarvSession->readAllDeviceParameters(parameters, useCached);
}

int YarvDeviceManager::readDeviceParameter(int deviceType, const unsigned& parameterId, std::string& value)
{
    if (deviceType != UWB_TRACKER)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::readDeviceParameter() Not a generic DEVICE TYPE %d", deviceType);
        return 1;
    }
    Locked lock(guard);
    if (itsUWBTrackerManagerYarvSession == nullptr)
    {
        logRecord("readDeviceParameter", kNoSession);
        return 1;
    }
    // As above, value is untouched when the type is wrong or no tracker is held.
    return itsUWBTrackerManagerYarvSession->readDeviceParameter(parameterId, value);
}

int YarvDeviceManager::writeAllDeviceParameters(int deviceType, const std::string& parameters)
{
    if (deviceType != UWB_TRACKER)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::writeAllDeviceParameters() Not a generic DEVICE TYPE %d", deviceType);
        return 1;
    }
    Locked lock(guard);
    if (itsUWBTrackerManagerYarvSession == nullptr)
    {
        logRecord("writeAllDeviceParameters", kNoSession);
        return 1;
    }
    // Runs under the guard, so the tracker cannot be disconnected from another thread halfway
    // through the write.
    return itsUWBTrackerManagerYarvSession->writeAllDeviceParameters(parameters);
}

int YarvDeviceManager::writeDeviceParameter(int deviceType, const int& parameterId, const std::string& value)
{
    if (deviceType != UWB_TRACKER)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::writeDeviceParameter() Not a generic DEVICE TYPE %d", deviceType);
        return 1;
    }
    Locked lock(guard);
    if (itsUWBTrackerManagerYarvSession == nullptr)
    {
        logRecord("writeDeviceParameter", kNoSession);
        return 1;
    }
    return itsUWBTrackerManagerYarvSession->writeDeviceParameter(parameterId, value);
}

// The result tells only whether a time-measurement manager exists; create makes no difference to
// it.
int YarvDeviceManager::setupRelations(bool create)
{
    ITimeMeasurementMgr* manager = GenericSingleton<ITimeMeasurementMgr>::GetInstance();
    if (manager == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::EMERGENCY,
                 "YarvDeviceManager::setupRelations() pITimeMeasurementMgr is NULL !");
        return 0;
    }
    // The manager offers no measures here; none are made or given back.
    (void)create;
    return 1;
}

// Can be called before or after a scanner connects: without one the settings are just stored, and
// processConnect hands them over later.
int YarvDeviceManager::setScannerConfig(const std::string& serialized)
{
    Locked lock(guard);
    // Read into a new object first, so a text that cannot be read gives 1 and leaves the current
    // settings in force.
    auto* config = new ScannerConfig();
    if (!config->unserialize(serialized, 0))
    {
        delete config;
        return 1;
    }
    // The old settings are freed before the session has the new pointer; the guard keeps scans on
    // other threads out of that gap.
    delete itsScannerConfig;
    itsScannerConfig = config;
    // If the session declines the settings the result is 1, yet they stay stored and owned here.
    // So 1 does not always mean that the old settings are still in place.
    if (itsScannerManagerYarvSession != nullptr &&
        !itsScannerManagerYarvSession->setScannerConfig(itsScannerConfig))
    {
        return 1;
    }
    return 0;
}

} // namespace YarvDeviceManagerImplementationPkg
