#pragma once

// Result of the configuration-memory operations (transfers and file exports).
// Values outside the list are possible and read as "N/A".
enum Enum_ToolCfgResult : int
{
    TOOLCFG_OK = 0,
    TOOLCFG_ERROR = 1,             // the image is not allocated, or bad arguments
    TOOLCFG_CHECKSUM_ERROR = 2,    // an S-record is malformed or its checksum is wrong
    TOOLCFG_READ_KNEST_ERROR = 3,  // the dock failed while reading from the tool
    TOOLCFG_WRITE_KNEST_ERROR = 4, // the dock failed while writing to the tool
    TOOLCFG_FILE_RW_ERROR = 5      // a file cannot be opened or written
};
