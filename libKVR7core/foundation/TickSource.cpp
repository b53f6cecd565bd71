#include "TickSource.h"

uint64_t getCurrentTick()
{
    return 1;
}
uint64_t ticksToMilliseconds(uint64_t)
{
    return 0;
}
void initTickSource() {}
