#pragma once

// 16-bit device type of a device session.
enum Enum_DeviceType : unsigned short
{
    DEVICE_TYPE_BATTERY_TOOL = 0x8001,
    DEVICE_TYPE_BATTERY_TOOL_DISPLAY = 0x8002,
    DEVICE_TYPE_DOCK_CONNECTION = 0x8003,
    DEVICE_TYPE_BATTERY_TOOL_VARIANT = 0x8005,
};
