#pragma once

#include "WifiTypes.h"

class BoardWifi;

// Hands out the radio-module command set of the process.
class FactoryWifi
{
public:
    FactoryWifi() = default;
    ~FactoryWifi() = default;

    // A new object for each call, owned by the caller; null for no card.
    BoardWifi* getWifiCard(Enum_Type_Board_Wifi type);
    // The one object of the process, of the first type asked for; never deleted. Null
    // for a type that is no module, and then nothing is kept.
    static BoardWifi* getWifiCardInstance(Enum_Type_Board_Wifi type);
};
