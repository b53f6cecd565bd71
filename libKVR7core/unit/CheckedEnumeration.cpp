/*
 * Reads the number, narrows it if asked, then accepts it or falls back.
 */
#include "CheckedEnumeration.h"

#include "Serializer.h"
#include "ValueHelpers.h"

bool readCheckedEnumeration(Serializer& s, int index, const std::string& key, std::int32_t upper,
                            std::int32_t fallback, std::int32_t& target, bool heldIn16Bits)
{
    std::int32_t value = fallback;
    s.readInt32(index, key, value);
    // Narrowing comes before the check: 65537 becomes 1 and is accepted when upper is 2 or more.
    if (heldIn16Bits)
        value = static_cast<std::int16_t>(value);
    const bool valid = isStrictlyBetween(-1, upper, value, key);
    target = valid ? value : fallback;
    return valid;
}
