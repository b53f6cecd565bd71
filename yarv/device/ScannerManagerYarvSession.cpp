#include "ScannerManagerYarvSession.h"

#include "AlpRefHandlerScanner.h"
#include "IEventLog.h"
#include "IYarvSession.h"
#include "ProgramStateFolder.h"
#include "ScannerConfig.h"

#include <cstdarg>
#include <cstdio>

namespace YarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint8_t kWriteRefused = 21;

uint16_t wordAt(const OctetData& data, uint32_t at)
{
    if (data.getSize() < at + 2)
    {
        return 0;
    }
    return static_cast<uint16_t>(data.getData()[at] | (data.getData()[at + 1] << 8));
}
} // namespace

std::string ScannerManagerYarvSession::defaultAlpRefXmlFile()
{
    // The program's own folder, not a fixed system path that any local user could fill.
    return AlpRefHandlerImplementationPkg::AlpRefHandlerScanner::tablePath(ProgramStateFolder::getPath() +
                                                                           "/config/yarv/");
}

ScannerManagerYarvSession::ScannerManagerYarvSession(IEventLog* eventLog,
                                                     YarvStackSpecificationPkg::IYarvSession* session)
    : itsAlpRefHandlerScanner(nullptr), itsIEventLog(eventLog), itsScannerConfig(nullptr)
{
    setAlpRefXmlFile(defaultAlpRefXmlFile());
    setItsIYarvSession(session);
}

ScannerManagerYarvSession::~ScannerManagerYarvSession()
{
    if (YarvStackSpecificationPkg::IYarvSession* session = getItsIYarvSession())
    {
        session->setSessionCallback(nullptr);
        session->closeSession();
    }
    if (itsAlpRefHandlerScanner != nullptr)
    {
        itsAlpRefHandlerScanner->shutdown(true);
        delete itsAlpRefHandlerScanner;
        itsAlpRefHandlerScanner = nullptr;
    }
    if (itsIEventLog != nullptr)
    {
        itsIEventLog->logCategory(
            EventLogCategory::DEVEL, EventLogSeverity::NOTICE, "ScannerManagerYarvSession: %s",
            "YarvDeviceManager::ScannerManagerYarvSession() ~ScannerManagerYarvSession ok");
    }
    itsScannerConfig = nullptr;
    itsIEventLog = nullptr;
    setItsIYarvSession(nullptr);
}

void ScannerManagerYarvSession::logError(const char* format, ...) const
{
    if (itsIEventLog == nullptr)
    {
        return;
    }
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    itsIEventLog->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                              "ScannerManagerYarvSession: %s", message);
}

void ScannerManagerYarvSession::flashTool(int, double, int, int, int) {}
int ScannerManagerYarvSession::readAllDeviceParameters(std::string&, bool)
{
    return 0;
}
int ScannerManagerYarvSession::readAllParameters()
{
    return 0;
}
int ScannerManagerYarvSession::readDeviceParameter(unsigned, std::string&)
{
    return 0;
}
void ScannerManagerYarvSession::setLed(uint32_t, uint32_t, uint32_t, uint32_t) {}
void ScannerManagerYarvSession::setMultipleLeds(const AllLedsStatus&) {}
int ScannerManagerYarvSession::writeAllDeviceParameters(const std::string&)
{
    return 0;
}
int ScannerManagerYarvSession::writeDeviceParameter(int, const std::string&)
{
    return 0;
}

void ScannerManagerYarvSession::init()
{
    itsAlpRefHandlerScanner = new AlpRefHandlerImplementationPkg::AlpRefHandlerScanner();
    if (itsAlpRefHandlerScanner == nullptr)
    {
        logError("ScannerManagerYarvSession::init Cannot dynamically allocate a AlpRefHandlerScanner!");
        return;
    }
    itsAlpRefHandlerScanner->initHandler(getItsIYarvSession(), getAlpRefXmlFile());
    if (readAllParameters() != 0)
    {
        mbBadData = true;
        logError("ScannerManagerYarvSession::init Bad data in barcode reader during first read");
        return;
    }
    mbBadData = false;
    if (!setDefaultConfig())
    {
        logError("ScannerManagerYarvSession::init Could not apply default configuration");
    }
}

bool ScannerManagerYarvSession::readAlpReference(const std::string& name, OctetData& value)
{
    if (itsAlpRefHandlerScanner == nullptr)
    {
        return false;
    }
    const uint8_t status = itsAlpRefHandlerScanner->readReference(name, value);
    if (status != 0)
    {
        logError("YarvDeviceManager::ScannerManagerYarvSession unable to read ref %s , read status %d ",
                 name.c_str(), status);
        return false;
    }
    return true;
}

uint8_t ScannerManagerYarvSession::writeAlpReference(const std::string& name, const OctetData& value,
                                                     bool updateChecksum)
{
    if (itsAlpRefHandlerScanner == nullptr)
    {
        return kWriteRefused;
    }
    OctetData data(value);
    return itsAlpRefHandlerScanner->writeReference(name, data, updateChecksum);
}

uint8_t ScannerManagerYarvSession::writeWords(const char* name, std::initializer_list<uint16_t> words)
{
    OctetData data;
    for (uint16_t word : words)
    {
        const uint8_t bytes[2] = {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
        data.append(bytes, 2);
    }
    return writeAlpReference(name, data, false);
}

bool ScannerManagerYarvSession::startWithScanButton() const
{
    return itsScannerConfig != nullptr ? itsScannerConfig->getBStartWithScanButton()
                                       : ScannerConfig().getBStartWithScanButton();
}

uint32_t ScannerManagerYarvSession::maxScanTime() const
{
    return itsScannerConfig != nullptr ? itsScannerConfig->getUiMaxScanTime()
                                       : ScannerConfig().getUiMaxScanTime();
}

bool ScannerManagerYarvSession::setDefaultConfig()
{
    bool done = true;
    uint8_t status = writeWords("ModeAndMainLEDs", {0x5000, 0xFFFF});
    if (status != 0)
    {
        logError(
            "ScannerManagerYarvSession::setDefaultConfig Failed on setting automatic LEDs (error code=%d)",
            status);
        done = false;
    }
    status = writeWords("ConfigurationResetTime", {0});
    if (status != 0)
    {
        logError(
            "ScannerManagerYarvSession::setDefaultConfig Failed on setting no econfiguration reset timeout "
            "(error code=%d)",
            status);
        done = false;
    }
    status = writeWords("ConfigurationResetTime", {0});
    if (status != 0)
    {
        logError(
            "ScannerManagerYarvSession::setDefaultConfig Failed on setting no reconfiguration timeout (error "
            "code=%d)",
            status);
        done = false;
    }
    return done;
}

bool ScannerManagerYarvSession::setScannerConfig(ScannerConfig* config)
{
    if (config == nullptr)
    {
        return false;
    }
    itsScannerConfig = config;
    const bool timeout = setScanTimeout();
    const bool triggers = setScanStartTriggers();
    return timeout && triggers;
}

bool ScannerManagerYarvSession::setScanTimeout()
{
    const uint8_t status = writeWords("ScanTimeout", {static_cast<uint16_t>(maxScanTime() * 10)});
    if (status != 0)
    {
        logError("ScannerManagerYarvSession::setScanTimeout Failed on setting scan timeout (error code=%d)",
                 status);
        return false;
    }
    return true;
}

bool ScannerManagerYarvSession::setScanStartTriggers()
{
    const bool button = startWithScanButton();
    bool done = true;
    OctetData current;
    if (!readAlpReference("ModeAndMainLEDs", current))
    {
        logError("ScannerManagerYarvSession::setScanStartTriggers Failed on reading current mode");
        done = false;
    }
    uint32_t value = 0;
    if (current.getSize() >= 4)
    {
        const uint8_t* b = current.getData();
        value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    const uint16_t mode = static_cast<uint16_t>((button ? 0x5004 : 0x5000) | (value & 0x8000));
    uint8_t status = writeWords("ModeAndMainLEDs", {mode, 0xFFFF});
    if (status != 0)
    {
        logError("ScannerManagerYarvSession::setScanStartTriggers Failed on setting mode (error code=%d)",
                 status);
        done = false;
    }
    status = writeWords("Command", {static_cast<uint16_t>(button ? 0x0100 : 0x0000)});
    if (status != 0)
    {
        logError(
            "ScannerManagerYarvSession::setScanStartTriggers Failed on setting button scan allowance (error "
            "code=%d)",
            status);
        done = false;
    }
    return done;
}

void ScannerManagerYarvSession::resetScannerForNewScan()
{
    const uint8_t status = writeWords("Command", {12});
    if (status != 0)
    {
        logError("ScannerManagerYarvSession::resetScannerForNewScan failed (reset)! (error code=%d)", status);
    }
    if (!setScanStartTriggers())
    {
        logError("ScannerManagerYarvSession::resetScannerForNewScan failed (triggers) !");
    }
}

std::string ScannerManagerYarvSession::getScannedBarcode(YarvStackSpecificationPkg::IYarvSession* session)
{
    if (session != getItsIYarvSession())
    {
        logError("ScannerManagerYarvSession::getScannedBarcode uncorrespondent IYarvSessions !");
        return std::string();
    }
    OctetData status;
    if (!readAlpReference("StatusRegister", status))
    {
        logError("ScannerManagerYarvSession::getScannedBarcode status read failed!");
        return std::string();
    }
    const uint16_t statusWord = wordAt(status, 0);
    if ((statusWord & 0x0080) != 0)
    {
        logError("ScannerManagerYarvSession::getScannedBarcode scanning error !");
        return std::string();
    }
    if ((statusWord & 0x0100) == 0)
    {
        logError("ScannerManagerYarvSession::getScannedBarcode no data received !");
        return std::string();
    }
    OctetData data;
    if (!readAlpReference("ReceiveFromScanEngine", data))
    {
        logError("ScannerManagerYarvSession::getScannedBarcode real data failed!");
        return std::string();
    }
    const uint16_t header = wordAt(data, 0);
    if ((header & 0x8000) != 0)
    {
        logError("ScannerManagerYarvSession::getScannedBarcode Scan Engine: no data received !");
        return std::string();
    }
    if ((header & 0x4000) != 0)
    {
        logError(
            "ScannerManagerYarvSession::getScannedBarcode Scan Engine: wrong number of bytes received !");
        return std::string();
    }
    if ((header & 0x0100) == 0)
    {
        logError("ScannerManagerYarvSession::getScannedBarcode Scan Engine: unexpected no data received !");
        return std::string();
    }
    uint32_t length = header & 0xFF;
    if (length > 240)
    {
        logError("ScannerManagerYarvSession::getScannedBarcode Scan Engine: data paging not supported !");
        return std::string();
    }
    if (length > 228)
    {
        length = 228;
        logError(
            "ScannerManagerYarvSession::getScannedBarcode Scan Engine: data fragmentation not supported, "
            "limiting length to %d bytes!!!",
            228);
    }
    std::string barcode;
    for (uint32_t i = 0; i < length && 2 + i < data.getSize(); ++i)
    {
        const char c = static_cast<char>(data.getData()[2 + i]);
        if (c == '\0')
        {
            break;
        }
        barcode += c;
    }
    return barcode;
}

bool ScannerManagerYarvSession::sendScanModeCommand()
{
    const uint16_t command = static_cast<uint16_t>(0x0200 | (startWithScanButton() ? 0x0100 : 0));
    return writeWords("Command", {command}) == 0;
}

} // namespace YarvDeviceManagerImplementationPkg
