#pragma once

#include "BTFrameEnumerations.h"

// The events a tool reports in its "ToolEvent" item, by bit number of the
// item's event bytes: 0 and 1 from API 42, 2 from API 46.
enum Enum_BTToolEvent : int
{
    Enum_BT_TOOL_EVENT_0 = 0,
    Enum_BT_TOOL_EVENT_1 = 1,
    Enum_BT_TOOL_EVENT_2 = 2
};

// The services requested on entering maintenance mode; the console gives them
// as the letters A to L.
enum Enum_BTMaintenanceService : int
{
    Enum_BT_MAINTENANCE_LED_PATTERN = 0,
    Enum_BT_MAINTENANCE_IDLE_SCREEN = 1,
    Enum_BT_MAINTENANCE_NO_START_TRIGGER = 2,
    Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER = 3,
    Enum_BT_MAINTENANCE_NO_FUNCTION_TRIGGER = 4,
    Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON = 5,
    Enum_BT_MAINTENANCE_NO_ACTION_BUTTONS = 6,
    Enum_BT_MAINTENANCE_NO_RESULT_STORAGE = 7,
    Enum_BT_MAINTENANCE_NO_RESULT_DISPLAY = 8,
    Enum_BT_MAINTENANCE_NO_TIGHTENING_COUNT = 9,
    Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION = 10,
    Enum_BT_MAINTENANCE_NO_SLEEP = 11
};
