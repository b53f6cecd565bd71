/*
 * Runs the shared frame family on the one row without idRes.
 */
#include "BTFrameResultV32.h"

BTFrameResultV32::BTFrameResultV32() : BTFrameResultFamily(BTFrameResultLayout::V32) {}
