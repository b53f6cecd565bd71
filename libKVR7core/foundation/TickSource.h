#pragma once

#include <cstdint>

// Tick source of the time measurement. This system has no tick counter: the
// count is constant and every interval measures 0 ms.
uint64_t getCurrentTick();
uint64_t ticksToMilliseconds(uint64_t interval);
// Start-up hook of the tick source; nothing to prepare.
void initTickSource();
