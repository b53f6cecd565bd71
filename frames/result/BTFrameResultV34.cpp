/*
 * Runs the shared frame family on the row that first allows a custom block.
 */
#include "BTFrameResultV34.h"

BTFrameResultV34::BTFrameResultV34() : BTFrameResultFamily(BTFrameResultLayout::V34) {}
