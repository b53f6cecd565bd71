#include "ToolManagerYarvSession.h"

#include "AlpRefHandlerTool.h"
#include "IAlpRefService.h"
#include "IEventLog.h"
#include "ITimeMeasurementMgr.h"
#include "MaintenanceAlarm.h"
#include "TimeValue.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace YarvDeviceManagerImplementationPkg
{

namespace
{
// What a write answers when no handler could take it (refused before the device was asked).
constexpr uint8_t kWriteRefused = 21;

std::string decimal(uint32_t value)
{
    return std::to_string(value);
}
} // namespace

ToolManagerYarvSession::ToolManagerYarvSession()
    : mbMustReadParameters(true), muiPulseCounter(0), muiPendingPulses(0), mTighteningCounter(0),
      muiPendingTightenings(0), alpRefCheckPeriod(0), itsIAlpRefHandlerTool(nullptr), itsIEventLog(nullptr)
{
    std::memset(ledPattern, 0, sizeof ledPattern);
}

ToolManagerYarvSession::ToolManagerYarvSession(IEventLog* eventLog,
                                               YarvStackSpecificationPkg::IYarvSession* session,
                                               uint32_t checkPeriod)
    : ToolManagerYarvSession()
{
    resetMaintenanceAlarms();
    alpRefCheckPeriod = checkPeriod;
    itsIEventLog = eventLog;
    setItsIYarvSession(session);
}

ToolManagerYarvSession::~ToolManagerYarvSession()
{
    if (itsIAlpRefHandlerTool != nullptr)
    {
        // The handler ends its own life after its shutdown.
        itsIAlpRefHandlerTool->shutdown(true);
        itsIAlpRefHandlerTool = nullptr;
    }
    if (GenericSingleton<ITimeMeasurementMgr>::GetInstance() != nullptr)
    {
        logEvent(EventLogCategory::DEVEL, EventLogSeverity::NOTICE,
                 "ToolManagerYarvSession::~ToolManagerYarvSession() ok");
    }
    else
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::~ToolManagerYarvSession() pITimeMeasurementMgr is NULL !");
    }
    itsIEventLog = nullptr;
    setItsIYarvSession(nullptr);
}

void ToolManagerYarvSession::logEvent(uint32_t category, uint32_t severity, const char* format, ...) const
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
    itsIEventLog->logCategory(category, severity, "ToolManagerYarvSession: %s", message);
}

void ToolManagerYarvSession::resetMaintenanceAlarms()
{
    for (unsigned i = 0; i < itsToolParameters.getNbMaintenanceAlarms(); ++i)
    {
        MaintenanceAlarm* alarm = itsToolParameters.getMaintenanceAlarm(i);
        if (alarm == nullptr)
        {
            continue;
        }
        alarm->getDate().setSeconds(0);
        alarm->setSText("");
        alarm->setUiThreshold(0);
        alarm->setUiPartialCounter(0);
    }
}

void ToolManagerYarvSession::flashTool(int, double, int, int, int) {}

void ToolManagerYarvSession::init()
{
    if (itsIAlpRefHandlerTool != nullptr)
    {
        logEvent(
            EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
            "[ToolManagerYarvSession::init()] ItsIAlpRefHandlerTool already exists ! calling shutdown()");
        itsIAlpRefHandlerTool->shutdown(true);
        itsIAlpRefHandlerTool = nullptr;
    }
    auto* handler = new AlpRefHandlerImplementationPkg::AlpRefHandlerTool(
        itsIEventLog, static_cast<int>(alpRefCheckPeriod));
    itsIAlpRefHandlerTool = handler;
    if (itsIAlpRefHandlerTool == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::init ItsIAlpRefHandlerTool is NULL !");
        return;
    }
    itsIAlpRefHandlerTool->initHandler(getItsIYarvSession(), getAlpRefXmlFile());
}

bool ToolManagerYarvSession::readAlpReference(const std::string& name, OctetData& value)
{
    if (itsIAlpRefHandlerTool == nullptr)
    {
        logEvent(EventLogCategory::DEVEL, EventLogSeverity::NOTICE,
                 "ToolManagerYarvSession::readAlpReference(),itsIAlpRefHandlerTool set to NULL ! ");
        return false;
    }
    const uint8_t status = itsIAlpRefHandlerTool->readReference(name, value);
    if (status != 0)
    {
        logEvent(EventLogCategory::DEVEL, EventLogSeverity::ERROR,
                 "AlpRefHandlerTool::readAlpReference ref %s , read status %d ", name.c_str(), status);
        return false;
    }
    return true;
}

uint8_t ToolManagerYarvSession::writeAlpReference(const std::string& name, const OctetData& value,
                                                  bool updateChecksum)
{
    mbMustReadParameters = true;
    if (itsIAlpRefHandlerTool == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::writeAlpReference itsIAlpRefHandlerTool is NULL !");
        return kWriteRefused;
    }
    OctetData data(value);
    const uint8_t status = itsIAlpRefHandlerTool->writeReference(name, data, updateChecksum);
    if (status != 0)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::writeAlpReference Error when writing ref error = %d", status);
    }
    return status;
}

uint8_t ToolManagerYarvSession::rawWriteAlpReference(const std::string& name, const OctetData& data,
                                                     bool updateChecksum, uint16_t offset, int count)
{
    mbMustReadParameters = true;
    if (itsIAlpRefHandlerTool == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::rawWriteAlpReference itsIAlpRefHandlerTool is NULL !");
        return kWriteRefused;
    }
    if (count < 0 || count > 0xFFFF)
    {
        return kWriteRefused;
    }
    const uint8_t status = itsIAlpRefHandlerTool->rawWriteReference(name, data, updateChecksum, offset,
                                                                    static_cast<uint16_t>(count));
    if (status != 0)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "BatteryToolManagerYarvSession::rawWriteAlpReference Error when writing ref error = %d",
                 status);
    }
    return status;
}

int ToolManagerYarvSession::readAllDeviceParameters(std::string& parameters, bool useCached)
{
    if (!useCached && mbMustReadParameters && readAllParameters() != 0)
    {
        return 1;
    }
    // Without the text of the parameters there is nothing to answer.
    return itsToolParameters.readToolParameters(parameters) ? 0 : 1;
}

uint8_t ToolManagerYarvSession::writeAlpReferenceFromText(const std::string& name, const std::string& value,
                                                          unsigned words, bool updateChecksum)
{
    OctetData data(reinterpret_cast<const uint8_t*>(value.c_str()), static_cast<uint32_t>(value.size() + 1));
    if (data.getSize() % 2 != 0)
    {
        const uint8_t zero = 0;
        data.append(&zero, 1);
    }
    const uint32_t wanted = words * 2;
    OctetData fitted(wanted);
    if (wanted > 0)
    {
        std::memset(fitted.getData(), 0, wanted);
        data.copyTo(fitted.getData(), wanted);
    }
    return writeAlpReference(name, fitted, updateChecksum);
}

uint8_t ToolManagerYarvSession::writeMotorControl(const uint8_t block[128])
{
    return writeAlpReference("MotorControl", OctetData(block, 128), true);
}

int ToolManagerYarvSession::getShuntCalibrationReport(int& a, int& b, int& c, int& d)
{
    a = b = c = d = 0;
    OctetData value;
    if (!readAlpReference("LastShuntCalibration", value))
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::getShuntCalibrationReport Impossible to read reference");
        return 1;
    }
    if (value.getSize() < 8)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::getShuntCalibrationReport not enough data in reference");
        return 1;
    }
    const uint8_t* bytes = value.getData();
    auto signedWord = [bytes](int at)
    { return static_cast<int>(static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8))); };
    a = signedWord(0);
    b = signedWord(2);
    if (getItsTorqueConfiguration().getIsSecondEmbeddedTorquePresent())
    {
        c = signedWord(4);
        d = signedWord(6);
    }
    return 0;
}

int ToolManagerYarvSession::incrementPulseCounter(unsigned pulses)
{
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::NOTICE,
             "ToolManagerYarvSession::incrementPulseCounter() uiNbOfPulseToAdd = %d", pulses);
    muiPulseCounter += pulses;
    const int status = writeDeviceParameter(kPulseCounterParameter, decimal(muiPulseCounter));
    if (status != 0)
    {
        logEvent(
            EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
            "ToolManagerYarvSession::incrementPulseCounter() unable to write TighteningCounter error = %d",
            status);
    }
    return status;
}

void ToolManagerYarvSession::incrementPulseCounterIdx(unsigned pulses)
{
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::NOTICE,
             "ToolManagerYarvSession::incrementPulseCounterIdx() NbOfPulseToAdd = %d", pulses);
    muiPendingPulses += pulses;
}

void ToolManagerYarvSession::resetPendingPulses()
{
    muiPendingPulses = 0;
}

int ToolManagerYarvSession::incrementTorqueMaxCounter(unsigned overflows)
{
    if (overflows == 0)
    {
        return 3;
    }
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::NOTICE,
             "ToolManagerYarvSession::incrementTorqueMaxCounter() uiNbOfOverflow = %d", overflows);
    const uint32_t counter = itsToolParameters.getItsToolMaintenance()->getUiTorqueMaxCounter() + overflows;
    const int status = writeDeviceParameter(kTorqueMaxCounterParameter, decimal(counter));
    if (status != 0)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::incrementTorqueMaxCounter() unable to write TighteningCounter "
                 "error = %d",
                 status);
    }
    return status;
}

int ToolManagerYarvSession::incrementToolCounter()
{
    TimeValue now;
    now.setToCurrentTime();
    int result = 3;
    muiPendingTightenings += 1;
    if (muiPendingTightenings < 10)
    {
        return 0;
    }
    muiPendingTightenings = 0;
    mTighteningCounter += 10;
    logEvent(EventLogCategory::DEFAULT, EventLogSeverity::NOTICE,
             "ToolManagerYarvSession::incrementToolCounter() mTighteningCounter = %d", mTighteningCounter);
    result = writeDeviceParameter(kTighteningCounterParameter, decimal(mTighteningCounter));
    if (result != 0)
    {
        logEvent(
            EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
            "ToolManagerYarvSession::incrementToolCounter() unable to write TighteningCounter error = %d",
            result);
    }
    if (getItsToolCharacteristics().getIsPulseSupported())
    {
        result = incrementPulseCounter(muiPendingPulses);
        if (result != 0)
        {
            logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                     "ToolManagerYarvSession::incrementToolCounter() unable to write PulseCounter error = %d",
                     result);
        }
        else
        {
            resetPendingPulses();
        }
    }
    const std::string date = now.format(1);
    if (mTighteningCounter == 1000)
    {
        result = writeDeviceParameter(kWarrantyDateParameter, date);
        if (result != 0)
        {
            logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                     "ToolManagerYarvSession::incrementToolCounter() unable to write Warranty Date Threshold "
                     "error = %d",
                     result);
        }
        else
        {
            itsToolParameters.getItsToolMaintenance()->getWarrantyDate().setFromDateString(date);
            logEvent(EventLogCategory::DEVEL, EventLogSeverity::NOTICE,
                     "ToolManagerYarvSession::incrementToolCounter() Warranty Date set to %s", date.c_str());
        }
    }
    if (mTighteningCounter % 1000 == 0)
    {
        const uint32_t seconds = static_cast<uint32_t>(now.getSeconds());
        const uint8_t bytes[4] = {static_cast<uint8_t>(seconds), static_cast<uint8_t>(seconds >> 8),
                                  static_cast<uint8_t>(seconds >> 16), static_cast<uint8_t>(seconds >> 24)};
        const uint8_t status = writeAlpReference("DateAndTime", OctetData(bytes, 4), true);
        if (status != 0)
        {
            logEvent(
                EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                "ToolManagerYarvSession::incrementToolCounter() unable to write Time and Date error = %d ",
                status);
        }
    }
    return result;
}

void ToolManagerYarvSession::getTighteningCounters(int& tightenings, int& alarmCounter)
{
    tightenings = static_cast<int>(mTighteningCounter + muiPendingTightenings);
    MaintenanceAlarm* alarm = itsToolParameters.getMaintenanceAlarm(2);
    alarmCounter = alarm != nullptr ? static_cast<int>(alarm->getUiPartialCounter()) : 0;
}

bool ToolManagerYarvSession::getLedByteOffset(int led, int& offset)
{
    static const int kOffsets[11] = {1, 2, 0, 4, 3, 8, 9, 10, 11, 6, 7};
    if (led < 0 || led > 10)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::getLedByteOffset Unknown led = %d ", led);
        return false;
    }
    offset = kOffsets[led];
    return true;
}

uint8_t ToolManagerYarvSession::computeLedByte(uint8_t frequency, uint8_t dutyCycle, unsigned delay)
{
    const unsigned duty = dutyCycle > 100 ? 100 : dutyCycle;
    const unsigned rate = frequency > 4 ? 4 : frequency;
    uint8_t pattern = 0;
    if (duty == 0)
    {
        pattern = 0x00;
    }
    else if (duty == 100)
    {
        pattern = 0xFF;
    }
    else
    {
        struct Step
        {
            unsigned upTo;
            uint8_t pattern;
        };
        static const Step kOnce[] = {{5, 0x00},  {17, 0x01}, {30, 0x03}, {42, 0x07},
                                     {55, 0x0F}, {67, 0x1F}, {80, 0x3F}, {92, 0x7F}};
        static const Step kTwice[] = {{11, 0x00}, {36, 0x11}, {61, 0x33}, {88, 0x77}};
        static const Step kFast[] = {{24, 0x00}, {74, 0x55}};
        auto pick = [duty](const Step* steps, size_t count)
        {
            for (size_t i = 0; i < count; ++i)
            {
                if (duty <= steps[i].upTo)
                {
                    return steps[i].pattern;
                }
            }
            return static_cast<uint8_t>(0xFF);
        };
        switch (rate)
        {
        case 0:
            pattern = 0x00;
            break;
        case 1:
            pattern = pick(kOnce, sizeof kOnce / sizeof kOnce[0]);
            break;
        case 2:
            pattern = pick(kTwice, sizeof kTwice / sizeof kTwice[0]);
            break;
        default:
            pattern = pick(kFast, sizeof kFast / sizeof kFast[0]);
            break;
        }
    }
    if (delay != 0)
    {
        const unsigned shift = (delay / 125) % 8;
        if (shift != 0)
        {
            pattern = static_cast<uint8_t>((pattern >> shift) | (pattern << (8 - shift)));
        }
    }
    return pattern;
}

void ToolManagerYarvSession::setMultipleLeds(const AllLedsStatus& states)
{
    for (const auto& entry : states.getItsLedStatus())
    {
        const LedStatus& led = *entry.second;
        const LedConfig& config = *led.getItsLedConfig();
        int offset = 0;
        if (!getLedByteOffset(led.getTLed(), offset))
        {
            continue;
        }
        const uint8_t value =
            led.getBState()
                ? computeLedByte(
                      static_cast<uint8_t>(config.getUcFrequency()),
                      static_cast<uint8_t>(config.getUiDutyCycle() > 100 ? 100 : config.getUiDutyCycle()),
                      config.getUiDelay())
                : computeLedByte(0, 0, 0);
        ledPattern[offset] = value;
        if (offset == 1)
        {
            ledPattern[6] = value;
        }
        else if (offset == 2)
        {
            ledPattern[7] = value;
        }
    }
    if (itsIAlpRefHandlerTool == nullptr)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::setMultipleLeds itsIAlpRefHandlerTool is NULL !");
        return;
    }
    int32_t words = 0;
    if (itsIAlpRefHandlerTool->getNumberOfWord("LEDpattern", words) == 0 || words < 0)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::setMultipleLeds Could not get size of the reference!");
        return;
    }
    // The image holds 6 words; a longer reference gets the image only.
    uint32_t bytes = static_cast<uint32_t>(words) * 2;
    if (bytes > sizeof ledPattern)
    {
        bytes = sizeof ledPattern;
    }
    OctetData data(ledPattern, bytes);
    const uint8_t status = itsIAlpRefHandlerTool->writeReference("LEDpattern", data, false);
    if (status != 0)
    {
        logEvent(EventLogCategory::DEFAULT, EventLogSeverity::ERROR,
                 "ToolManagerYarvSession::setMultipleLeds error %d when writing LEDpattern for led", status);
    }
}

bool ToolManagerYarvSession::isApplicationVersionAtLeast(uint16_t version, uint16_t revision, uint16_t build)
{
    const ToolIdentification& id = getItsToolIdentification();
    if (id.getUsApplicationVersion() != version)
    {
        return id.getUsApplicationVersion() > version;
    }
    if (id.getUsApplicationRevision() != revision)
    {
        return id.getUsApplicationRevision() > revision;
    }
    return id.getUsApplicationBuild() >= build;
}

void ToolManagerYarvSession::getSerialNumber(std::string& serialNumber, int& pendingTightenings)
{
    serialNumber = getItsToolIdentification().getSSerialNumber();
    pendingTightenings = static_cast<int>(muiPendingTightenings);
}

int64_t ToolManagerYarvSession::getMaintenanceAlarmDate(unsigned index)
{
    MaintenanceAlarm* alarm = itsToolParameters.getMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getDate().getSeconds() : 0;
}

std::string ToolManagerYarvSession::getMaintenanceAlarmText(unsigned index)
{
    MaintenanceAlarm* alarm = itsToolParameters.getMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getSText() : std::string();
}

uint32_t ToolManagerYarvSession::getMaintenanceAlarmThreshold(unsigned index)
{
    MaintenanceAlarm* alarm = itsToolParameters.getMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getUiThreshold() : 0;
}

uint32_t ToolManagerYarvSession::getMaintenanceAlarmPartialCounter(unsigned index)
{
    MaintenanceAlarm* alarm = index < 3 ? itsToolParameters.getMaintenanceAlarm(index) : nullptr;
    return alarm != nullptr ? alarm->getUiPartialCounter() : 0;
}

void ToolManagerYarvSession::setMaintenanceAlarmTexts(const uint8_t texts[96])
{
    for (unsigned i = 0; i < 3; ++i)
    {
        const char* text = reinterpret_cast<const char*>(texts + 32 * i);
        size_t length = 0;
        while (length < 32 && text[length] != '\0')
        {
            ++length;
        }
        MaintenanceAlarm* alarm = itsToolParameters.getMaintenanceAlarm(i);
        if (alarm != nullptr)
        {
            alarm->setSText(std::string(text, length));
        }
    }
}

} // namespace YarvDeviceManagerImplementationPkg
