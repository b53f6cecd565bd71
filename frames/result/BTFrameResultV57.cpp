/*
 * Runs the shared frame family on the one row with gyro and 86-byte records.
 */
#include "BTFrameResultV57.h"

BTFrameResultV57::BTFrameResultV57() : BTFrameResultFamily(BTFrameResultLayout::V57) {}
