#pragma once

// Result of a dock request. Any value other than DEVICE_RW_OK is a failure;
// callers test against DEVICE_RW_OK only and log the number.
enum Enum_DeviceRwResult : int
{
    DEVICE_RW_OK = 0,
    DEVICE_RW_ERROR = 1,
    DEVICE_RW_NO_DEVICE = 2,
    DEVICE_RW_BUSY = 4
};
