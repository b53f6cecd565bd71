/*
 * Trims text, reads bounded numbers and loads files; both number readers trim first, check digits
 * and length, then convert.
 */
#include "TextParse.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string TextParse::trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
    {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool TextParse::hex(const std::string& text, unsigned long maximum, unsigned long& value)
{
    std::string t = trim(text);
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
    {
        t = t.substr(2);
    }
    // Eight digits fit the 32 bits that unsigned long has at least; a bare "0x" is refused here
    // for its x.
    if (t.empty() || t.size() > 8 || t.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    {
        return false;
    }
    // Written before the range check, so callers go by the returned flag: "1FF" with maximum 0xFF
    // gives false and value 0x1FF.
    value = std::strtoul(t.c_str(), nullptr, 16);
    return value <= maximum;
}

bool TextParse::decimal(const std::string& text, unsigned long maximum, unsigned long& value)
{
    const std::string t = trim(text);
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    value = std::strtoul(t.c_str(), nullptr, 10);
    return value <= maximum;
}

bool TextParse::readFile(const std::string& path, std::string& text, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}
