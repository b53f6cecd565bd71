#pragma once

// The docked tool's status as the dock reports it. Other values come from tracker
// devices and are only logged.
enum Enum_DeviceStatusType : int
{
    Enum_DEVICE_STATE_TOOL_CONNECT = 1,
    Enum_DEVICE_STATE_TOOL_DISCONNECT = 5
};
