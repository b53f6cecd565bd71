// The tool's API version and the frame adapter built for it.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "IYarvSession.h"
#include "ToolIdentification.h"

#include <cstdio>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint16_t kVersionReference = 201;
constexpr uint16_t kVersionWords = 8;
constexpr size_t kVersionTextLength = 9;
} // namespace

int BatteryToolManagerYarvSession::readAPIVersion(uint32_t& mainApi, std::string& optionalApi)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "getItsIYarvSession() returned NULL");
        return 1;
    }
    uint16_t w[kVersionWords] = {};
    if (session->read(kVersionReference, 0, kVersionWords, w, 0) != 0)
    {
        return 1;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%X.%X.%X.%d", w[0] & 0xF, w[1], w[2], static_cast<int16_t>(w[3]));
    std::string version(text);
    if (version.size() > kVersionTextLength)
    {
        version.resize(kVersionTextLength);
    }
    getItsToolIdentification().setApplicationVersionText(version);
    ucAPIVersion = static_cast<uint8_t>(w[4] >> 8);
    mainApi = static_cast<uint32_t>(convertAPIToEnum(static_cast<int8_t>(ucAPIVersion)));
    char optional[8];
    std::snprintf(optional, sizeof optional, "%X", w[4] & 0xFF);
    optionalApi = optional;
    return 0;
}

int BatteryToolManagerYarvSession::convertAPIToEnum(int8_t code)
{
    const int value = static_cast<uint8_t>(code);
    const int high = value >> 4, low = value & 0x0F;
    const bool listed = low <= 9 && ((high == 3 && low >= 1 && low <= 6) || high == 4 || high == 5);
    if (!listed)
    {
        SESSION_LOG(Loggable::ERROR, "Unsupported API " << static_cast<int>(code));
        return 0;
    }
    return high * 10 + low;
}

void BatteryToolManagerYarvSession::instanciateBatteryToolAPIAdapter(uint32_t version)
{
    if (itsBatteryToolAPIAdapter != nullptr)
    {
        SESSION_LOG(Loggable::WARNING, "itsBatteryToolAPIAdapter was already instanciated, deletion...");
        delete itsBatteryToolAPIAdapter;
        itsBatteryToolAPIAdapter = nullptr;
    }
    itsBatteryToolAPIAdapter = new BatteryToolAPIAdapter(static_cast<Enum_BTAPIVersion>(version));
    SESSION_LOG(Loggable::WARNING, "Instanciate API " << version);
}

bool BatteryToolManagerYarvSession::getMinimumAPIForFunctions(unsigned int& first, unsigned int& second,
                                                              unsigned int& third, unsigned int& fourth)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    itsBatteryToolAPIAdapter->getMinimumAPIForFunctions(first, second, third, fourth);
    return true;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
