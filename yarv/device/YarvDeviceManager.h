#pragma once

#include "ISystemCLI.h"
#include "IYarvDeviceManager.h"
#include "IYarvImageLoader.h"
#include "IYarvSession.h"
#include "IYarvStack.h"
#include "Loggable.h"
#include "OMProtected.h"
#include "TPMStatus.h"
#include "ToolHistory.h"

#include <cstdint>
#include <string>

class IEventLog;
class ScannerConfig;
class TimeMeasure;
class ToolError;

namespace YarvDeviceManagerImplementationPkg
{

class ScannerManagerYarvSession;
class UWBTrackerManagerYarvSession;

// Between the stack and the session managers: a new device session gets the session
// manager of its device type (a barcode scanner, a UWB tracker reached through a
// tool, or a UWB tracking base handed to the image loader), is reported upwards, and
// gets its parameter, synchronisation and firmware requests routed to it. Owns the
// two session managers and the scanner settings; every other relation is borrowed.
// The battery-tool manager derives from it and handles the tools.
//
// The guard serialises connection, disconnection and the requests that reach a
// session manager, so that a disconnection never frees a manager in use.
class YarvDeviceManager : public YarvStackSpecificationPkg::IYarvStackCallback,
                          public YarvStackSpecificationPkg::IYarvSessionCallback,
                          public Loggable,
                          public YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback,
                          public SystemCLISpecificationPkg::ISystemCLICallback,
                          public YarvDeviceManagerSpecificationPkg::IYarvDeviceManager
{
public:
    // Device types of a device session.
    static constexpr uint16_t BARCODE_SCANNER = 46;
    static constexpr uint16_t UWB_TRACKER = 0x8006;
    static constexpr uint16_t UWB_TRACKING_BASE = 0x8007;
    // Generic device codes of the synchronisation and load operations.
    static constexpr uint8_t GENERIC_SCANNER = 0;
    static constexpr uint8_t GENERIC_SCANNER_ALT = 128;
    static constexpr uint8_t GENERIC_UWB_TRACKER = 129;
    static constexpr uint8_t GENERIC_UWB_TRACKING_BASE = 130;

    YarvDeviceManager();
    YarvDeviceManager(const YarvDeviceManager&) = delete;
    YarvDeviceManager& operator=(const YarvDeviceManager&) = delete;
    ~YarvDeviceManager() override;

    // IYarvStackCallback
    int deviceConnect(YarvStackSpecificationPkg::IYarvSession* session) override;
    void deviceDisconnect(int value) override;

    virtual int arqCallback(YarvStackSpecificationPkg::IYarvSession* session, uint16_t code) override;
    virtual int completeLoadUWBTrackingBase(uint8_t channel);
    virtual void disconnectCallback(YarvStackSpecificationPkg::IYarvSession* session) override;
    virtual int getSync(uint8_t code);
    virtual int getSyncUWBTrackingBase(uint8_t channel);
    virtual int completeLoad(uint8_t code);
    virtual int prepareLoadImage(uint8_t code);
    bool isParametersRead() override;
    virtual int loadTMAFile(const std::string& path, uint8_t code);
    virtual void loadBusyCallback() override;
    virtual void processConnect(YarvStackSpecificationPkg::IYarvSession* session);
    // The UWB tracker, reached through the session of its tool.
    virtual void processConnect(YarvStackSpecificationPkg::IYarvSession* session, const std::string& folder);
    virtual void processDisconnect(YarvStackSpecificationPkg::IYarvSession* session);
    // The UWB tracker.
    virtual void processDisconnect();
    int readAllDeviceParameters(int deviceType, std::string& parameters, bool useCached) override;
    int readDeviceParameter(int deviceType, const unsigned& parameterId, std::string& value) override;
    virtual void deviceManagerHook() = 0;
    virtual void processScannedBarcode(const std::string& barcode, bool flag) = 0;
    int writeAllDeviceParameters(int deviceType, const std::string& parameters) override;
    int writeDeviceParameter(int deviceType, const int& parameterId, const std::string& value) override;
    virtual IEventLog* getItsIEventLog() { return itsIEventLog; }

    // 1 when the time measures were made or given back; 0 without a time-measurement
    // manager (always in this system).
    int setupRelations(bool create);
    // 0 when the serialized settings were taken (and handed to the scanner session).
    int setScannerConfig(const std::string& serialized);
    // Called once by the composition root during start-up.
    void startUpHook() {}
    // Called by the battery-tool manager on a time-out of its statechart.
    void timeoutHook() {}

    YarvDeviceManagerSpecificationPkg::IYarvDeviceManagerCallBack* getItsIYarvDeviceManagerCallBack() const
    {
        return itsIYarvDeviceManagerCallBack;
    }
    void
    setItsIYarvDeviceManagerCallBack(YarvDeviceManagerSpecificationPkg::IYarvDeviceManagerCallBack* callback)
    {
        itsIYarvDeviceManagerCallBack = callback;
    }
    YarvImageLoaderSpecificationPkg::IYarvImageLoader* getItsIYarvImageLoader() const
    {
        return itsIYarvImageLoader;
    }
    void setItsIYarvImageLoader(YarvImageLoaderSpecificationPkg::IYarvImageLoader* loader)
    {
        itsIYarvImageLoader = loader;
    }
    YarvStackSpecificationPkg::IYarvStack* getItsIYarvStack() const { return itsIYarvStack; }
    void setItsIYarvStack(YarvStackSpecificationPkg::IYarvStack* stack) { itsIYarvStack = stack; }
    void setItsIEventLog(IEventLog* eventLog) { itsIEventLog = eventLog; }
    SystemCLISpecificationPkg::ISystemCLI* getItsISystemCLI() const { return itsISystemCLI; }
    void setItsISystemCLI(SystemCLISpecificationPkg::ISystemCLI* cli) { itsISystemCLI = cli; }
    ScannerConfig* getItsScannerConfig() const { return itsScannerConfig; }
    ScannerManagerYarvSession* getItsScannerManagerYarvSession() const
    {
        return itsScannerManagerYarvSession;
    }
    UWBTrackerManagerYarvSession* getItsUWBTrackerManagerYarvSession() const
    {
        return itsUWBTrackerManagerYarvSession;
    }
    TPMStatus& getItsTPMStatus() { return itsTPMStatus; }
    ToolError* getItsToolError() const { return ItsToolError; }
    void setItsToolError(ToolError* error) { ItsToolError = error; }
    ToolHistory& getItsToolHistory() { return itsToolHistory; }
    bool getMbParametersRead() const { return mbParametersRead; }
    void setMbParametersRead(bool read) { mbParametersRead = read; }
    int getMiManagerStatus() const { return miManagerStatus; }
    void setMiManagerStatus(int status) { miManagerStatus = status; }
    unsigned getMuiTUId() const { return muiTUId; }
    void setMuiTUId(unsigned id) { muiTUId = id; }
    OMProtected& getGuard() { return guard; }

protected:
    // The event log line "<file>: <message>" of the given category and severity.
    void logEvent(uint32_t category, uint32_t severity, const char* format, ...) const;
    // A level-2 record behind "[TU:<n>]".
    void logRecord(const char* function, const std::string& message) const;

    bool mbToolHasBadData;
    uint32_t alpRefCheckPeriod;
    int miManagerStatus;
    bool mbParametersRead;
    OMProtected guard;
    unsigned muiTUId;
    YarvDeviceManagerSpecificationPkg::IYarvDeviceManagerCallBack* itsIYarvDeviceManagerCallBack;
    YarvImageLoaderSpecificationPkg::IYarvImageLoader* itsIYarvImageLoader;
    YarvStackSpecificationPkg::IYarvStack* itsIYarvStack;
    IEventLog* itsIEventLog;
    SystemCLISpecificationPkg::ISystemCLI* itsISystemCLI;
    ScannerConfig* itsScannerConfig;
    ScannerManagerYarvSession* itsScannerManagerYarvSession;
    TimeMeasure* itsTimeMeasureInitKVR2Tool = nullptr;
    TimeMeasure* itsTimeMeasureInitBTTool = nullptr;
    TimeMeasure* itsTimeMeasureInitKVR2ToolSecond = nullptr;
    TimeMeasure* itsTimeMeasureInitKVR7Tool = nullptr;
    TimeMeasure* itsTimeMeasureReadAllParam = nullptr;
    TimeMeasure* itsTimeMeasureUpdateToolSW = nullptr;
    TimeMeasure* itsTimeMeasureWriteAllParam = nullptr;
    TPMStatus itsTPMStatus;
    ToolError* ItsToolError;
    ToolHistory itsToolHistory;
    UWBTrackerManagerYarvSession* itsUWBTrackerManagerYarvSession;
};

} // namespace YarvDeviceManagerImplementationPkg
