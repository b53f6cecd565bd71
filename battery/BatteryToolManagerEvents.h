#pragma once

#include "OMEvent.h"

#include <cstdint>

// The events that the battery-tool device manager and its tool session send to
// their own statecharts. They come from the runtime's event memory and the
// runtime releases them after dispatch. One family in one file: the stack has an
// evTerminate of its own, in its own package.
namespace BatteryToolYarvDeviceManagerImplementationPkg
{

enum BatteryToolManagerEventId : short
{
    evTerminate_id = 24801,
    msgDeleteBatteryToolYarvSession_id = 24802,
    evReqError_id = 24803,
    msgWaitForAResult_id = 24804,
    msgStopWaitingForAResult_id = 24805,
    msgStartWaitingForAResult_id = 24806,
    evActivateLed_id = 24807
};

// An event without payload; the type test compares 16-bit ids.
template <short Id> class BatteryToolManagerEvent : public OMEvent
{
public:
    static constexpr short eventId = Id;
    BatteryToolManagerEvent() : OMEvent(Id) {}
    static bool isTypeOf(short id) { return static_cast<uint16_t>(id) == static_cast<uint16_t>(Id); }
};

// Ends the manager's or a session's statechart.
using evTerminate = BatteryToolManagerEvent<evTerminate_id>;
// Declared; nothing sends or handles it.
using msgDeleteBatteryToolYarvSession = BatteryToolManagerEvent<msgDeleteBatteryToolYarvSession_id>;
// The session's result check failed while it waits for a result.
using evReqError = BatteryToolManagerEvent<evReqError_id>;
// Declared; nothing sends or handles it.
using msgWaitForAResult = BatteryToolManagerEvent<msgWaitForAResult_id>;
// The session stops checking for a new result.
using msgStopWaitingForAResult = BatteryToolManagerEvent<msgStopWaitingForAResult_id>;
// The session checks every 700 ms whether the tool produced a new result.
using msgStartWaitingForAResult = BatteryToolManagerEvent<msgStartWaitingForAResult_id>;

// An LED request that the session runs on its own thread: eight 32-bit words,
// word 0 the activation type (0 setLed, 1 flashTool), then its arguments.
class evActivateLed : public OMEvent
{
public:
    static constexpr short eventId = evActivateLed_id;
    static constexpr int wordCount = 8;

    evActivateLed();
    explicit evActivateLed(const int32_t (&words)[wordCount]);
    static bool isTypeOf(short id)
    {
        return static_cast<uint16_t>(id) == static_cast<uint16_t>(evActivateLed_id);
    }

    // setLed: type 0, the LED in word 1, its three values in words 2 to 4.
    static evActivateLed* forSetLed(int32_t led, int32_t first, int32_t second, int32_t third);
    // flashTool: type 1, the selector in word 1, the frequency in words 2 and 3
    // (low word first), the three settings in words 4 to 6.
    static evActivateLed* forFlashTool(int32_t selector, double frequency, int32_t first, int32_t second,
                                       int32_t third);

    int32_t getWord(int index) const { return (index >= 0 && index < wordCount) ? words[index] : 0; }
    const int32_t* getWords() const { return words; }
    int32_t getActivationType() const { return words[0]; }
    // The 64-bit real held in words 2 and 3.
    double getFrequency() const;

private:
    int32_t words[wordCount];
};

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
