#pragma once

#include "ToolMemory.h"

// Builds a tool's configuration memory from one of the shipped tool type sources
// ("<type>.acf.ini": sections trame1 to trame5, labelled hexadecimal values in
// the PC's byte and bit order). The values are stored in the tool's form, the
// block checksums are sealed, and the firmware block takes the type's applicable
// firmware.
class ToolTypeImage
{
public:
    static bool apply(const std::string& path, ToolMemory& memory, std::string& error);
    static bool applyText(const std::string& text, ToolMemory& memory, std::string& error);
};
