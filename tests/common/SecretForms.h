#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The forms in which a 32-bit secret could show in a log: decimal, and hexadecimal with
// its bytes most significant first, least significant first, and in the two orders of
// 16-bit words that carry it low byte first.
namespace secretforms
{

inline std::vector<std::string> hexForms(uint32_t value)
{
    const uint8_t b[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    const int orders[4][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}, {2, 3, 0, 1}};
    std::vector<std::string> forms;
    for (const auto& order : orders)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x", b[order[0]], b[order[1]], b[order[2]],
                      b[order[3]]);
        forms.push_back(text);
    }
    return forms;
}

// The value's bytes most significant first, as the passwords' references take it.
inline std::vector<uint8_t> bigEndian(uint32_t value)
{
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

// The first form of the value found in the text, in any letter case and whatever blanks
// stand between the digits; empty when there is none.
inline std::string foundIn(const std::string& text, uint32_t value)
{
    if (text.find(std::to_string(value)) != std::string::npos)
    {
        return std::to_string(value);
    }
    std::string packed;
    for (char c : text)
    {
        if (!std::isspace(static_cast<unsigned char>(c)))
        {
            packed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    for (const std::string& form : hexForms(value))
    {
        if (packed.find(form) != std::string::npos)
        {
            return form;
        }
    }
    return std::string();
}

} // namespace secretforms
