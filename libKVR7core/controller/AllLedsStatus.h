#pragma once

#include <cstdint>
#include <map>

// The LEDs of a tool; 0 is the green one.
enum Enum_LED : int
{
    Enum_LED_GREEN = 0
};

// How one LED blinks.
struct LedConfig
{
    uint8_t ucFrequency = 0;  // blinks per second, at most 4 are shown
    uint32_t uiDelay = 0;     // milliseconds before the first blink
    uint32_t uiDutyCycle = 0; // percent of the period the LED is on
    int32_t iDuration = 0;
};

struct LedStatus
{
    bool bState = false;
    Enum_LED tLed = Enum_LED_GREEN;
    LedConfig itsLedConfig;
};

// The state of every LED that is set, by LED identifier, in key order.
using AllLedsStatus = std::map<int, LedStatus>;
