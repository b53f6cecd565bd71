// The session's maintenance and legacy modes, and the status report after a motor tuning.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "ByteOrder.h"
#include "RhpBinary.h"

#include <algorithm>
#include <cstdio>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// The whole of the tool's maintenance services, in their order.
std::list<Enum_BTMaintenanceService> maintenanceAllServices()
{
    std::list<Enum_BTMaintenanceService> services;
    for (int service = Enum_BT_MAINTENANCE_LED_PATTERN; service <= Enum_BT_MAINTENANCE_NO_SLEEP; ++service)
    {
        services.push_back(static_cast<Enum_BTMaintenanceService>(service));
    }
    return services;
}

void maintenanceAppendWords(std::string& text, const uint16_t* words, int count)
{
    for (int i = 0; i < count; ++i)
    {
        char word[8];
        std::snprintf(word, sizeof word, "0x%04X", words[i]);
        text += word;
        text += " ";
    }
}
} // namespace

int BatteryToolManagerYarvSession::setMaintenanceMode(bool enter,
                                                      const std::list<Enum_BTMaintenanceService>& services)
{
    bLiveResultMode =
        std::find(services.begin(), services.end(), Enum_BT_MAINTENANCE_NO_RESULT_STORAGE) != services.end();
    bLiveResultReported = false;
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    RhpBinary frame;
    const int built = itsBatteryToolAPIAdapter->buildFrameSetMaintenanceMode(
        frame, enter, enter ? services : std::list<Enum_BTMaintenanceService>());
    if (built != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building setMaintenanceMode frame, tReturn = " << built);
        return built;
    }
    OctetData value(frame.getData(), frame.getSize());
    const uint8_t written = writeAlpReference("Mode", value, false, 0, 0);
    if (written != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Mode error = " << static_cast<int>(written));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::setLegacyMode(bool enable)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    const unsigned int legacyFunction = 4;
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(legacyFunction))
    {
        return 12;
    }
    RhpBinary frame;
    const int built = itsBatteryToolAPIAdapter->buildFrameSetLegacyMode(frame, enable);
    if (built != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building setLegacyMode frame, tReturn = " << built);
        return built;
    }
    OctetData value(frame.getData(), std::min(frame.getSize(), 4u));
    const uint8_t written = writeAlpReference("Mode", value, false, 0, value.getSize());
    if (written != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Mode error = " << static_cast<int>(written));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::getStatusAfterMotorTuning(std::string& text)
{
    uint16_t supervisor[4] = {}, maintenance[3] = {}, buttons[2] = {};
    int status = 1;
    OctetData data;
    if (readAlpReference("SupervisorStatus", data, 0, 0) && data.getSize() >= 8)
    {
        unsigned int at = 0;
        for (uint16_t& word : supervisor)
        {
            word = readUInt16BigEndian(data.getData(), data.getSize(), at);
        }
        status = 0;
    }
    else
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading ref Supervisor Status");
    }
    if (status != 1)
    {
        status = setMaintenanceMode(true, maintenanceAllServices());
        if (status == 1)
        {
            SESSION_LOG(Loggable::ERROR, "Error when enter in 'maintenance mode'");
        }
        // Once asked to enter, the tool is asked to leave again on every way out: its
        // services (triggers off, results not stored, ...) must not outlive the report.
        auto resetMode = [&]
        {
            OctetData reset(2);
            reset.getData()[0] = 0;
            reset.getData()[1] = 0;
            const uint8_t written = writeAlpReference("Mode", reset, false, 0, 0);
            if (written != 0)
            {
                SESSION_LOG(Loggable::ERROR,
                            "Error when writing ref Mode error = " << static_cast<int>(written));
                return 1;
            }
            return 0;
        };
        if (status != 1)
        {
            OctetData mode;
            if (readAlpReference("Mode", mode, 0, 6) && mode.getSize() >= 6)
            {
                unsigned int at = 0;
                for (uint16_t& word : maintenance)
                {
                    word = readUInt16BigEndian(mode.getData(), mode.getSize(), at);
                }
                status = 0;
            }
            else
            {
                SESSION_LOG(Loggable::ERROR, "Error when reading ref MaintenanceMode Status");
                status = 1;
            }
        }
        if (status != 1)
        {
            status = resetMode();
        }
        if (status != 1)
        {
            bool flags[7] = {};
            status = readDisplayButtonsStatus(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5],
                                              flags[6]);
            if (status != 1)
            {
                buttons[0] = 0x0400;
                buttons[1] =
                    static_cast<uint16_t>(flags[6] << 0 | flags[5] << 1 | flags[4] << 2 | flags[3] << 3 |
                                          flags[0] << 4 | flags[1] << 5 | flags[2] << 6);
            }
            else
            {
                SESSION_LOG(Loggable::ERROR, "Error when reading ref Mode 'Buttuns Status'");
            }
        }
        if (status != 1)
        {
            status = resetMode();
        }
        const int left = setMaintenanceMode(false, std::list<Enum_BTMaintenanceService>());
        if (left == 1)
        {
            SESSION_LOG(Loggable::ERROR, "Error when exit 'maintenance mode'");
        }
        if (status != 1)
        {
            status = left;
        }
    }
    if (status == 1)
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading the Status after motor tuning");
        return 1;
    }
    text.clear();
    text += "\r\n\r\n";
    text += "Supervisor Status:\r\n";
    maintenanceAppendWords(text, supervisor, 4);
    text += "\r\n\r\n";
    text += "Maintenance Mode Status:\r\n";
    maintenanceAppendWords(text, maintenance, 3);
    text += "\r\n\r\n";
    text += "Buttons Status:\r\n";
    maintenanceAppendWords(text, buttons, 2);
    text += "\r\n";
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
