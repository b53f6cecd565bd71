#pragma once

#include <string>

// Small readers shared by the simulator's text inputs (memory file, tool type
// sources, command line): whole-text checks, no partial numbers.
struct TextParse
{
    static std::string trim(const std::string& text);
    // Hexadecimal digits (an optional 0x in front), at most 8, not above `maximum`.
    static bool hex(const std::string& text, unsigned long maximum, unsigned long& value);
    // Decimal digits, at most 9, not above `maximum`.
    static bool decimal(const std::string& text, unsigned long maximum, unsigned long& value);
    static bool readFile(const std::string& path, std::string& text, std::string& error);
};
