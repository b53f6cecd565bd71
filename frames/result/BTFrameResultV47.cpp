/*
 * Runs the shared frame family on the oldest row whose loose summary has a curve.
 */
#include "BTFrameResultV47.h"

BTFrameResultV47::BTFrameResultV47() : BTFrameResultFamily(BTFrameResultLayout::V47) {}
