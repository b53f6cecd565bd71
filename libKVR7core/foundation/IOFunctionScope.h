#pragma once

#include <cstdint>

// The level of the controller at which a logical input or output function
// acts. The value is taken as unsigned, so a negative one is out of range.
enum : int32_t
{
    IO_SCOPE_INVALID = -1,
    IO_SCOPE_CONTROLLER = 0,
    IO_SCOPE_TIGHTENING_UNIT = 1,
    IO_SCOPE_SPINDLE = 2,
    IO_SCOPE_GROUP = 3
};

int32_t getInputFunctionScope(unsigned inputFunction);
int32_t getOutputFunctionScope(unsigned outputFunction);
