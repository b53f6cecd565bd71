#pragma once

// Result of the firmware and version reads; same values and texts as
// Enum_ToolCfgResult.
enum Enum_ToolFwResult : int
{
    TOOLFW_OK = 0,
    TOOLFW_ERROR = 1,
    TOOLFW_CHECKSUM_ERROR = 2,
    TOOLFW_READ_KNEST_ERROR = 3,
    TOOLFW_WRITE_KNEST_ERROR = 4,
    TOOLFW_FILE_RW_ERROR = 5
};
