/*
 * Runs the shared frame family on the row with idRes but no custom block.
 */
#include "BTFrameResultV33.h"

BTFrameResultV33::BTFrameResultV33() : BTFrameResultFamily(BTFrameResultLayout::V33) {}
