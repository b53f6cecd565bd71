/*
 * Runs the shared frame family on the newest row with four fixed tight-code fields.
 */
#include "BTFrameResultV41.h"

BTFrameResultV41::BTFrameResultV41() : BTFrameResultFamily(BTFrameResultLayout::V41) {}
