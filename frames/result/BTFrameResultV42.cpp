/*
 * Runs the shared frame family on the oldest row with a counted tight-code list.
 */
#include "BTFrameResultV42.h"

BTFrameResultV42::BTFrameResultV42() : BTFrameResultFamily(BTFrameResultLayout::V42) {}
