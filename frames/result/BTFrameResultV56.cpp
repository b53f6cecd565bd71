/*
 * Runs the shared frame family on the oldest row with an 8-byte accessory block.
 */
#include "BTFrameResultV56.h"

BTFrameResultV56::BTFrameResultV56() : BTFrameResultFamily(BTFrameResultLayout::V56) {}
