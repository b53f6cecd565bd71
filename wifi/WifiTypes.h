#pragma once

// Kind of radio module in a tool.
enum Enum_Type_Board_Wifi
{
    NO_CARD = 0,
    CONNECTBLUE = 1,
    ODIN = 2
};

// Regulatory domain of a radio module.
enum Enum_WifiRegulatoryDomain
{
    REGULATORY_DOMAIN_UNDEFINED = 0,
    REGULATORY_DOMAIN_WORLDWIDE = 1,
    REGULATORY_DOMAIN_FCC = 2,
    REGULATORY_DOMAIN_ETSI = 3,
    REGULATORY_DOMAIN_TELEC = 4
};

// The process-wide Wi-Fi tool kind (0 at start); the Wi-Fi jobs read it too.
void setWifiToolKind1();
void setWifiToolKind2();
void setWifiToolKind3();
bool isWifiToolKind1();
bool isWifiToolKind2();
int wifiToolKind();
