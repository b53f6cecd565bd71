/*
 * Holds one process-wide atomic flag, so threads read and write it without a lock.
 */
#include "OMEndOfProcessFlag.h"

#include <atomic>

namespace
{
std::atomic<bool> gEndOfProcess{false};
}

bool OMEndOfProcessFlag::isSet()
{
    return gEndOfProcess.load();
}

void OMEndOfProcessFlag::set(bool value)
{
    gEndOfProcess.store(value);
}
