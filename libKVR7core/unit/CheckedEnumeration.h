#pragma once

#include <cstdint>
#include <string>

class Serializer;

// Reads an enumeration into target, starting from its default so that a
// missing key gives the default; a value outside 0..upper-1 becomes the
// default too, and the answer is then false. Some records hold the value in
// 16 bits before checking it.
bool readCheckedEnumeration(Serializer& serializer, int index, const std::string& key, std::int32_t upper,
                            std::int32_t fallback, std::int32_t& target, bool heldIn16Bits = false);
