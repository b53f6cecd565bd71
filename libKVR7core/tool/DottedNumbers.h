#pragma once

#include <cstdint>
#include <string>
#include <vector>

// At most count numbers from the first 100 characters of a dotted version
// text: pieces cut at runs of dots (empty pieces skipped), each read as a
// decimal number (leading blanks and a sign accepted, 0 without digits) and
// kept to its low 16 bits.
std::vector<std::uint16_t> dottedNumbers(const std::string& text, std::size_t count);
