#pragma once

#include "AllLedsStatus.h"

#include <cstdint>

// Files a status for the LED, on or off, that blinks at the frequency with the delay
// and the duty cycle.
inline void addLed(AllLedsStatus& leds, bool on, int led, std::uint32_t frequency, std::uint32_t delay,
                   std::uint32_t dutyCycle)
{
    auto* status = new LedStatus(static_cast<Enum_LedId>(led));
    status->setBState(on);
    status->getItsLedConfig()->setUcFrequency(frequency);
    status->getItsLedConfig()->setUiDelay(delay);
    status->getItsLedConfig()->setUiDutyCycle(dutyCycle);
    leds.addItsLedStatus(status->getTLed(), status);
}
