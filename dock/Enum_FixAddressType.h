#pragma once

// Target address of a dock request.
enum Enum_FixAddressType : int
{
    ADDRESS_TYPE_TOOL = 2,
    ADDRESS_TYPE_TOOL_DISPLAY = 10,
    ADDRESS_TYPE_BT_UWB_TRACKER = 129,
    ADDRESS_TYPE_BT_UWB_TRACKING_BASE = 130
};
