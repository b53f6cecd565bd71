#pragma once

#include "RhpBinary.h"

#include <string>

// Base64 of the standard alphabet with "=" padding. The decoder also takes the
// URL-safe "-" and "_" and the legacy "." and ","; input with any other
// character, "=" anywhere but at the end, or a single character left over
// decodes to an empty block with a log line.

RhpBinary base64Encode(const unsigned char* bytes, unsigned int length, bool padding);
RhpBinary base64Encode(const RhpBinary& data, bool padding);
std::string base64EncodeToString(const RhpBinary& data, bool padding);

// Also writes the trace line "base size: n pad1: p pad2: q" to standard output.
RhpBinary base64Decode(const RhpBinary& text);
RhpBinary base64Decode(const std::string& text);
