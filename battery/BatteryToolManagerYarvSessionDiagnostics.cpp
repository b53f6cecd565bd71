// The session's tuning, calibration and trace diagnostics.
#include "ADCDriver3BT.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "ByteOrder.h"
#include "RhpBinary.h"

#include <cstdio>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr unsigned int kTraceEntries = 49;
constexpr unsigned int kTraceEntrySize = 10;
constexpr unsigned int kTraceErrorEntry = 4;
constexpr unsigned int kTraceFirstEntry = 14;

uint32_t diagnosticsBigEndian(const uint8_t* bytes, unsigned int count)
{
    uint32_t value = 0;
    for (unsigned int i = 0; i < count; ++i)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// One trace entry from "Time 0x" on, with its line end.
std::string diagnosticsTraceEntry(const uint8_t* entry)
{
    char line[96];
    std::snprintf(line, sizeof line, "Time 0x%04X @ 0x?? %06lX (line%%256= %u) : 0x%08lX\r\n",
                  static_cast<unsigned>(diagnosticsBigEndian(entry, 2)),
                  static_cast<unsigned long>(diagnosticsBigEndian(entry + 3, 3)),
                  static_cast<unsigned>(entry[2]),
                  static_cast<unsigned long>(diagnosticsBigEndian(entry + 6, 4)));
    return line;
}
} // namespace

std::string BatteryToolManagerYarvSession::convertTraceBufferToString(const uint8_t* buffer,
                                                                      bool& errorRead) const
{
    char part[96];
    const uint32_t lastTime = uint32_t(buffer[0]) | uint32_t(buffer[1]) << 8 | uint32_t(buffer[2]) << 16 |
                              uint32_t(buffer[3]) << 24;
    const unsigned lastPosition = buffer[504] == 0 ? kTraceEntries : buffer[504];
    std::snprintf(part, sizeof part,
                  "Traces Last Time 0x%08X, Last Position (1 bytes): %u:\r\n\r\n TraceEntry:\r\n",
                  static_cast<unsigned>(lastTime), lastPosition);
    std::string text = part;
    for (unsigned int n = 1; n <= kTraceEntries; ++n)
    {
        std::snprintf(part, sizeof part, "%02u - ", n);
        text += part;
        text += diagnosticsTraceEntry(buffer + kTraceFirstEntry + (n - 1) * kTraceEntrySize);
    }
    const uint8_t* error = buffer + kTraceErrorEntry;
    errorRead = (error[2] | error[3] | error[4] | error[5]) != 0;
    if (errorRead)
    {
        text += "\r\nError read: ";
        text += diagnosticsTraceEntry(error);
    }
    else
    {
        text += "\r\nNormal read.\r\n";
    }
    text += "\r\nbuffer CRC is not checked\r\n";
    text += "\r\nSaved Appli Version :";
    std::snprintf(part, sizeof part, "\r\n - Version:  \t 0x?? %02X", buffer[505]);
    text += part;
    std::snprintf(part, sizeof part, "\r\n - Revision: \t 0x?? %02X", buffer[506]);
    text += part;
    std::snprintf(part, sizeof part, "\r\n - Build:    \t 0x?? %02X", buffer[507]);
    text += part;
    std::snprintf(part, sizeof part, "\r\n - CRC/RC:   \t 0x%04X\r\n",
                  static_cast<unsigned>(diagnosticsBigEndian(buffer + 508, 2)));
    text += part;
    return text;
}

int BatteryToolManagerYarvSession::getLogsAfterMotorTuning(bool erase, std::string& text)
{
    OctetData data;
    if (!readAlpReference("Traces_buff", data, 0, 0) || data.getSize() < TRACE_BUFFER_SIZE)
    {
        text += "\r\nCan't read the Tool Trace-Buffer!\r\n";
        return 1;
    }
    const uint8_t* buffer = data.getData();
    bool errorRead = false;
    text = convertTraceBufferToString(buffer, errorRead);
    text += "\r\nRaw Trace-Buffer (big endian):";
    for (unsigned int i = 0; i < TRACE_BUFFER_SIZE; ++i)
    {
        if (i % 16 == 0)
        {
            text += "\r\n";
        }
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X, ", buffer[i]);
        text += byte;
    }
    text += "\r\n";
    if (!errorRead || !erase)
    {
        return 0;
    }
    OctetData command(2);
    command.getData()[0] = 0x08;
    command.getData()[1] = 0x00;
    const uint8_t written = writeAlpReference("Traces_cmd", command, false, 0, 0);
    if (written != 0)
    {
        SESSION_LOG(Loggable::ERROR,
                    "Error when writing ref Traces_cmd, error = " << static_cast<int>(written));
        text += "\r\nCan't erase Trace-Buffer\r\n";
        return 1;
    }
    text += "\r\nTrace-Buffer erased\r\n";
    return 0;
}

int BatteryToolManagerYarvSession::readTraces(std::string* text)
{
    if (text == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "sTraces is NULL");
        return 1;
    }
    text->clear();
    return 1;
}

bool BatteryToolManagerYarvSession::readCommandAnswer(OctetData& data)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    if (!readAlpReference("Command", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference error");
        return false;
    }
    return true;
}

int BatteryToolManagerYarvSession::getTuningStatus(unsigned int& first, unsigned int& second)
{
    OctetData data;
    if (!readCommandAnswer(data))
    {
        return 1;
    }
    const int code = itsBatteryToolAPIAdapter->extractFrameGetTuningStatus(
        first, second, RhpBinary(data.getData(), data.getSize()));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameGetTuningStatus error: " << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::getGyroCalibrationStatus(unsigned int& first, unsigned int& second)
{
    OctetData data;
    if (!readCommandAnswer(data))
    {
        return 1;
    }
    int status = 0, progression = 0;
    const int code = itsBatteryToolAPIAdapter->extractFrameGetGyroCalibrationStatus(
        status, progression, RhpBinary(data.getData(), data.getSize()));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameGetGyroCalibrationStatus error: " << code);
        return code;
    }
    first = static_cast<unsigned int>(status);
    second = static_cast<unsigned int>(progression);
    return 0;
}

int BatteryToolManagerYarvSession::getShuntCalibrationReport(int& first, int& second, int& third, int& fourth)
{
    first = second = third = fourth = 0;
    OctetData data;
    if (!readAlpReference("LastShuntCalibration", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, " Impossible to read reference");
        return 1;
    }
    if (data.getSize() < 8)
    {
        return 1;
    }
    const uint8_t* b = data.getData();
    auto word = [b](int n) { return static_cast<int>(static_cast<int16_t>(b[2 * n] | b[2 * n + 1] << 8)); };
    first = word(0);
    second = word(1);
    if (getItsToolParameters().getItsTorqueConfiguration()->getIsSecondEmbeddedTorquePresent())
    {
        third = word(2);
        fourth = word(3);
    }
    return 0;
}

int BatteryToolManagerYarvSession::readTransducerTorque(unsigned int& first, unsigned int& second)
{
    OctetData data;
    if (!readAlpReference("Torque", data, 0, 0) || data.getSize() < 2)
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading ref Torque");
        return 1;
    }
    first = diagnosticsBigEndian(data.getData(), 2);
    // A tool that sends one word only has no second one to give.
    second = data.getSize() >= 4 ? diagnosticsBigEndian(data.getData() + 2, 2) : 0;
    return 0;
}

int BatteryToolManagerYarvSession::readADCDriver3(ADCDriver3BT& record)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!readAlpReference("ADCDriver3", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference ERROR");
        return 1;
    }
    return itsBatteryToolAPIAdapter->extractFrameADCDriver3(&record,
                                                            RhpBinary(data.getData(), data.getSize()));
}

bool BatteryToolManagerYarvSession::isCalibrationRunning()
{
    int first = 0, second = 0;
    if (readSupervisorStatus(first, second) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading ref SupervisorStatus");
        return false;
    }
    return (first & 0x10) != 0;
}

bool BatteryToolManagerYarvSession::isFormatNANDneeded()
{
    int first = 0, second = 0;
    if (readSupervisorStatus(first, second) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading ref SupervisorStatus");
        return false;
    }
    return (first & 0x80) != 0;
}

int BatteryToolManagerYarvSession::checkToolProtection()
{
    const uint8_t status = sendCommand(0x1000);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "sendCommand returned status=" << static_cast<int>(status));
        return 1;
    }
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
