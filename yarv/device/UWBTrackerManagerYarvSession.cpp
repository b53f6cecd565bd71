#include "UWBTrackerManagerYarvSession.h"

#include "AlpRefHandlerUWBTracker.h"
#include "IEventLog.h"
#include "IYarvSession.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace YarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint8_t kWriteRefused = 21;

// Bytes that the reference does not have count as 0.
uint8_t byteAt(const OctetData& data, uint32_t at)
{
    return at < data.getSize() ? data.getData()[at] : 0;
}

uint16_t wordAt(const OctetData& data, uint32_t at)
{
    return static_cast<uint16_t>(byteAt(data, at) | (byteAt(data, at + 1) << 8));
}

std::string textOf(const OctetData& data)
{
    std::string text;
    for (uint32_t i = 0; i < data.getSize() && data.getData()[i] != 0; ++i)
    {
        text += static_cast<char>(data.getData()[i]);
    }
    return text;
}

std::string format(const char* layout, ...)
{
    char text[64];
    va_list args;
    va_start(args, layout);
    std::vsnprintf(text, sizeof text, layout, args);
    va_end(args);
    return text;
}

// Day/month/year of the UTC date.
std::string dateText(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    return format("%02d/%02u/%04u", parts.tm_mday, static_cast<unsigned>(parts.tm_mon + 1),
                  static_cast<unsigned>(parts.tm_year + 1900));
}

// A whole decimal number of 0 to 65535, nothing else.
bool parseWord(const std::string& text, uint16_t& value)
{
    if (text.empty() || text.size() > 5)
    {
        return false;
    }
    unsigned long number = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
        number = number * 10 + static_cast<unsigned long>(c - '0');
    }
    if (number > 0xFFFF)
    {
        return false;
    }
    value = static_cast<uint16_t>(number);
    return true;
}

const char* const kLabel = "UWBTrackerManagerYarvSession::UWBTrackerManagerYarvSession() ";
} // namespace

UWBTrackerManagerYarvSession::UWBTrackerManagerYarvSession(IEventLog* eventLog,
                                                           YarvStackSpecificationPkg::IYarvSession* session,
                                                           const std::string& folder)
    : itsAlpRefHandlerUWBTracker(nullptr), itsIEventLog(eventLog)
{
    setAlpRefXmlFile(folder + "UWBTrackerAlpRef.xml");
    setItsIYarvSession(session);
    itsUWBTrackerConfiguration.clear();
}

UWBTrackerManagerYarvSession::~UWBTrackerManagerYarvSession()
{
    if (itsAlpRefHandlerUWBTracker != nullptr)
    {
        itsAlpRefHandlerUWBTracker->shutdown(true);
        delete itsAlpRefHandlerUWBTracker;
        itsAlpRefHandlerUWBTracker = nullptr;
    }
    logError(EventLogCategory::DEVEL, EventLogSeverity::NOTICE,
             "YarvDeviceManager::UWBTrackerManagerYarvSession() ~UWBTrackerManagerYarvSession ok");
    itsIEventLog = nullptr;
    setItsIYarvSession(nullptr);
}

void UWBTrackerManagerYarvSession::logError(uint32_t category, uint32_t severity, const char* layout,
                                            ...) const
{
    if (itsIEventLog == nullptr)
    {
        return;
    }
    char message[512];
    va_list args;
    va_start(args, layout);
    std::vsnprintf(message, sizeof message, layout, args);
    va_end(args);
    itsIEventLog->logCategory(category, severity, "UWBTrackerManagerYarvSession: %s", message);
}

void UWBTrackerManagerYarvSession::flashTool(int, double, int, int, int) {}
void UWBTrackerManagerYarvSession::setLed(uint32_t, uint32_t, uint32_t, uint32_t) {}
void UWBTrackerManagerYarvSession::setMultipleLeds(const AllLedsStatus&) {}

void UWBTrackerManagerYarvSession::init()
{
    itsAlpRefHandlerUWBTracker = new AlpRefHandlerImplementationPkg::AlpRefHandlerUWBTracker();
    if (itsAlpRefHandlerUWBTracker == nullptr)
    {
        logError(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "UWBTrackerManagerYarvSession::init Cannot dynamically allocate a AlpRefHandlerUWBTracker!");
        std::cout << "[YarvDeviceManager::init()] Cannot dynamically allocate a AlpRefHandlerUWBTracker! "
                  << std::endl;
        return;
    }
    itsAlpRefHandlerUWBTracker->initHandler(getItsIYarvSession(), getAlpRefXmlFile());
    if (readAllParameters() != 0)
    {
        mbBadData = true;
        logError(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "UWBTrackerManagerYarvSession::init Bad data in UWB tracker during first read");
        std::cout << "[YarvDeviceManager::init()] readAllParameters failed ! " << std::endl;
        return;
    }
    mbBadData = false;
    const UWBTrackerConfiguration& c = itsUWBTrackerConfiguration;
    std::cout << kLabel << "Serial Number : " << c.getSSerialNumber() << "\n"
              << kLabel << "Model : " << c.getSModel() << "\n"
              << kLabel << "Production Date : " << dateText(c.getProductionDate().getSeconds()) << "\n"
              << kLabel << "Application version  : " << c.getApplicationVersionText() << "\n"
              << kLabel << "Bootloader version : " << c.getBootLoaderVersionText() << "\n"
              << kLabel << "MAC Address : " << c.getSMACAddress() << "\n"
              << kLabel << "UWB Channel : " << c.getUsUWBChannel() << "\n"
              << kLabel << "HW version : " << c.getSHWVersion() << std::endl;
}

int UWBTrackerManagerYarvSession::readAllDeviceParameters(std::string& parameters, bool useCached)
{
    if (!useCached && mbMustReadAll && readAllParameters() != 0)
    {
        return 1;
    }
    // Without the text of the record there is nothing to answer.
    return itsUWBTrackerConfiguration.readUWBTrackerConfig(parameters) ? 0 : 1;
}

int UWBTrackerManagerYarvSession::readAllParameters()
{
    std::cout << "[YarvDeviceManager::readAllParameters()] readAllParameters BEGIN " << std::endl;
    itsUWBTrackerConfiguration.clear();
    int result = 0;
    for (unsigned id = kSerialNumber; id <= kApplicationSW; ++id)
    {
        std::string value;
        if (readDeviceParameter(id, value) != 0)
        {
            result = 1;
        }
    }
    mbMustReadAll = false;
    std::cout << "[YarvDeviceManager::readAllParameters()] readAllParameters END " << std::endl;
    return result;
}

bool UWBTrackerManagerYarvSession::readAlpReference(const std::string& name, OctetData& value)
{
    if (itsAlpRefHandlerUWBTracker == nullptr)
    {
        return false;
    }
    const uint8_t status = itsAlpRefHandlerUWBTracker->rawReadReference(name, value, 0, 0);
    if (status != 0)
    {
        logError(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "YarvDeviceManager::UWBTrackerManagerYarvSession unable to read ref %s , read status %d ",
                 name.c_str(), status);
        return false;
    }
    uint8_t* bytes = value.getData();
    for (uint32_t i = 0; i + 1 < value.getSize(); i += 2)
    {
        std::swap(bytes[i], bytes[i + 1]);
    }
    return true;
}

int UWBTrackerManagerYarvSession::readDeviceParameter(unsigned id, std::string& value)
{
    value.clear();
    static const char* const kReferences[] = {"SerialNumber",  "Model",      "ProductionDate",
                                              "UWBMACaddress", "UWBChannel", "UserComment",
                                              "HWVersion",     "BootSW",     "ApplicationSW"};
    if (id < kSerialNumber || id > kApplicationSW)
    {
        return 1;
    }
    OctetData data;
    if (!readAlpReference(kReferences[id - kSerialNumber], data))
    {
        return 1;
    }
    UWBTrackerConfiguration& c = itsUWBTrackerConfiguration;
    switch (id)
    {
    case kSerialNumber:
        value = textOf(data);
        c.setSSerialNumber(value);
        break;
    case kModel:
        value = textOf(data);
        c.setSModel(value);
        break;
    case kProductionDate:
    {
        const uint32_t seconds =
            static_cast<uint32_t>(wordAt(data, 0)) | (static_cast<uint32_t>(wordAt(data, 2)) << 16);
        c.setProductionDate(seconds);
        value = dateText(seconds);
        break;
    }
    case kMACAddress:
        value = format("%02X:%02X:%02X:%02X:%02X:%02X", byteAt(data, 0), byteAt(data, 1), byteAt(data, 2),
                       byteAt(data, 3), byteAt(data, 4), byteAt(data, 5));
        c.setSMACAddress(value);
        break;
    case kUWBChannel:
        c.setUsUWBChannel(wordAt(data, 0));
        value = format("%u", static_cast<unsigned>(c.getUsUWBChannel()));
        break;
    case kUserComment:
        value = textOf(data);
        c.setSUserComment(value);
        break;
    case kHWVersion:
        value = textOf(data);
        c.setSHWVersion(value);
        break;
    case kBootSW:
        value = format("%u.%u.%u", wordAt(data, 0), wordAt(data, 2), wordAt(data, 4));
        c.setBootLoaderVersionFromText(value);
        break;
    default:
        value = format("%u.%u.%u", wordAt(data, 0), wordAt(data, 2), wordAt(data, 4));
        c.setApplicationVersionFromText(value);
        break;
    }
    return 0;
}

int UWBTrackerManagerYarvSession::writeAllDeviceParameters(const std::string&)
{
    std::cout << "[YarvDeviceManager::writeAllParameters()] writeAllParameters not implemented for the moment"
              << std::endl;
    return 1;
}

uint8_t UWBTrackerManagerYarvSession::writeAlpReference(const std::string& name, const OctetData& value,
                                                        bool updateChecksum)
{
    if (itsAlpRefHandlerUWBTracker == nullptr)
    {
        return kWriteRefused;
    }
    return itsAlpRefHandlerUWBTracker->rawWriteReference(name, value, updateChecksum, 0, 0);
}

int UWBTrackerManagerYarvSession::writeDeviceParameter(int id, const std::string& value)
{
    mbMustReadAll = true;
    if (id == static_cast<int>(kUWBChannel))
    {
        // The channel is a number: sent in the byte order that a read exchanges back.
        uint16_t channel = 0;
        if (!parseWord(value, channel))
        {
            return 1;
        }
        const uint8_t bytes[2] = {static_cast<uint8_t>(channel >> 8), static_cast<uint8_t>(channel & 0xFF)};
        if (writeAlpReference("UWBChannel", OctetData(bytes, 2), true) != 0)
        {
            return 1;
        }
        itsUWBTrackerConfiguration.setUsUWBChannel(channel);
        return 0;
    }
    if (id == static_cast<int>(kUserComment))
    {
        const OctetData data(reinterpret_cast<const uint8_t*>(value.c_str()),
                             static_cast<uint32_t>(value.size() + 1));
        if (writeAlpReference("UserComment", data, true) != 0)
        {
            return 1;
        }
        itsUWBTrackerConfiguration.setSUserComment(value);
        return 0;
    }
    return 1;
}

} // namespace YarvDeviceManagerImplementationPkg
