#pragma once

// Progress of a firmware load as reported upwards.
enum Enum_TMAStatus : int
{
    Enum_TMA_STATUS_BUSY = 1,
    Enum_TMA_STATUS_FAILURE = 2,
    Enum_TMA_STATUS_PROGRESS = 3,
    Enum_TMA_STATUS_SUCCESS = 4,
    // A process-package command answered "work in progress".
    Enum_TMA_STATUS_PROCESS_BUSY = 5
};

enum Enum_TMALoadError : int
{
    Enum_TMA_LOAD_NO_ERROR = 0,
    Enum_TMA_LOAD_ERROR = 1
};
