#pragma once

// Battery type and version as a tool reports them.
enum Enum_BTBatteryType
{
    Enum_BT_BATTERY_TYPE_UNKNOWN = 0,
    Enum_BT_BATTERY_TYPE_18V = 1,
    Enum_BT_BATTERY_TYPE_36V = 2
};

enum Enum_BTBatteryVersion
{
    Enum_BT_BATTERY_VERSION_0 = 0,
    Enum_BT_BATTERY_VERSION_1 = 1,
    Enum_BT_BATTERY_VERSION_2 = 2
};

// The console's text of a battery type: "Type <Unknown> ", "Type <18V> ", "Type <36V> ".
const char* batteryTypeText(int type);
