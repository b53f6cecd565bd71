#pragma once

#include "RemovableAccessoryForBT.h"

// The accessory record that a result or curve extraction decodes its accessory block into, set back to
// the defaults for each use. One per thread: constructing an accessory draws a new GUID, which would
// cost more than the rest of an extraction.
namespace BTFrameAccessoryScratch
{
inline RemovableAccessoryForBT& fresh()
{
    static thread_local const RemovableAccessoryForBT defaults;
    static thread_local RemovableAccessoryForBT scratch;
    scratch = defaults;
    return scratch;
}
} // namespace BTFrameAccessoryScratch
