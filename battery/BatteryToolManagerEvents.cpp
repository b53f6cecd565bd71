#include "BatteryToolManagerEvents.h"

#include <cstring>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

evActivateLed::evActivateLed() : OMEvent(evActivateLed_id), words{} {}

evActivateLed::evActivateLed(const int32_t (&from)[wordCount]) : OMEvent(evActivateLed_id), words{}
{
    std::memcpy(words, from, sizeof(words));
}

evActivateLed* evActivateLed::forSetLed(int32_t led, int32_t first, int32_t second, int32_t third)
{
    const int32_t request[wordCount] = {0, led, first, second, third, 0, 0, 0};
    return new evActivateLed(request);
}

evActivateLed* evActivateLed::forFlashTool(int32_t selector, double frequency, int32_t first, int32_t second,
                                           int32_t third)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &frequency, sizeof(bits));
    const int32_t request[wordCount] = {1,
                                        selector,
                                        static_cast<int32_t>(static_cast<uint32_t>(bits)),
                                        static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)),
                                        first,
                                        second,
                                        third,
                                        0};
    return new evActivateLed(request);
}

double evActivateLed::getFrequency() const
{
    const uint64_t bits = static_cast<uint64_t>(static_cast<uint32_t>(words[2])) |
                          (static_cast<uint64_t>(static_cast<uint32_t>(words[3])) << 32);
    double value = 0;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
