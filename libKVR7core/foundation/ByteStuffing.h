#pragma once

#include "RhpBinary.h"

#include <string>

// Zero-free text form of a binary block: bytes 00-FD become b + 1, FE becomes
// FF FF and FF becomes FF FE.
std::string stuffBinaryToText(const RhpBinary& block);
// The reverse; a lone FF (last, or before another byte than FE/FF) is dropped.
RhpBinary unstuffTextToBinary(const std::string& text);
