#pragma once

#include "Loggable.h"
#include "OctetData.h"
#include "YarvDeviceManagerYarvSession.h"

#include <cstdint>
#include <string>

class IEventLog;
class ScannerConfig;

namespace AlpRefHandlerImplementationPkg
{
class AlpRefHandlerScanner;
}

namespace YarvDeviceManagerImplementationPkg
{

// A barcode reader (device type 46) driven through its named references. Owns its
// reference handler; the reader settings are the device manager's. No thread and no
// lock of its own: it runs on the device manager's caller, under its guard.
class ScannerManagerYarvSession : public Loggable, public virtual YarvDeviceManagerYarvSession
{
public:
    // Where the reader's reference table lies unless the program says otherwise.
    static std::string defaultAlpRefXmlFile();

    ScannerManagerYarvSession(IEventLog* eventLog, YarvStackSpecificationPkg::IYarvSession* session);
    ~ScannerManagerYarvSession() override;

    void flashTool(int led, double frequency, int a, int b, int c) override;
    int readAllDeviceParameters(std::string& parameters, bool useCached) override;
    int readAllParameters() override;
    bool readAlpReference(const std::string& name, OctetData& value) override;
    int readDeviceParameter(unsigned id, std::string& value) override;
    void setLed(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
    void setMultipleLeds(const AllLedsStatus& states) override;
    int writeAllDeviceParameters(const std::string& parameters) override;
    uint8_t writeAlpReference(const std::string& name, const OctetData& value, bool updateChecksum) override;
    int writeDeviceParameter(int id, const std::string& value) override;
    virtual IEventLog* getItsIEventLog() { return itsIEventLog; }

    void init();
    // The barcode read after the reader's attention request; empty when none.
    std::string getScannedBarcode(YarvStackSpecificationPkg::IYarvSession* session);
    void resetScannerForNewScan();
    bool setDefaultConfig();
    bool setScanStartTriggers();
    bool setScanTimeout();
    // False for null, which changes nothing.
    bool setScannerConfig(ScannerConfig* config);
    bool sendScanModeCommand();

    AlpRefHandlerImplementationPkg::AlpRefHandlerScanner* getItsAlpRefHandlerScanner() const
    {
        return itsAlpRefHandlerScanner;
    }
    void setItsIEventLog(IEventLog* eventLog) { itsIEventLog = eventLog; }
    ScannerConfig* getItsScannerConfig() const { return itsScannerConfig; }

private:
    void logError(const char* format, ...) const;
    uint8_t writeWords(const char* name, std::initializer_list<uint16_t> words);
    // The held settings, or the defaults when the manager has none.
    bool startWithScanButton() const;
    uint32_t maxScanTime() const;

    AlpRefHandlerImplementationPkg::AlpRefHandlerScanner* itsAlpRefHandlerScanner;
    IEventLog* itsIEventLog;
    ScannerConfig* itsScannerConfig;
};

} // namespace YarvDeviceManagerImplementationPkg
