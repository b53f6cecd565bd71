#include "BTBatteryEnumerations.h"

const char* batteryTypeText(int type)
{
    switch (type)
    {
    case Enum_BT_BATTERY_TYPE_18V:
        return "Type <18V> ";
    case Enum_BT_BATTERY_TYPE_36V:
        return "Type <36V> ";
    default:
        return "Type <Unknown> ";
    }
}
