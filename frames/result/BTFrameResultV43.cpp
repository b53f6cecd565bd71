/*
 * Runs the shared frame family on the oldest row that carries additionalId.
 */
#include "BTFrameResultV43.h"

BTFrameResultV43::BTFrameResultV43() : BTFrameResultFamily(BTFrameResultLayout::V43) {}
