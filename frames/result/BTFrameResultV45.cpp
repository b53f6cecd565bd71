/*
 * Runs the shared frame family on the oldest row that sets bBatchStatus4.
 */
#include "BTFrameResultV45.h"

BTFrameResultV45::BTFrameResultV45() : BTFrameResultFamily(BTFrameResultLayout::V45) {}
