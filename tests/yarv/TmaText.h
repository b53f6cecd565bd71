#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// S-record lines of TMA files, written here independently of the loader's reading.
namespace tmatext
{

inline std::string line(int type, int addressBytes, uint32_t address, const std::vector<uint8_t>& data,
                        int checksumDelta = 0)
{
    std::vector<uint8_t> bytes;
    for (int i = addressBytes - 1; i >= 0; --i)
    {
        bytes.push_back(static_cast<uint8_t>(address >> (8 * i)));
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    const unsigned count = static_cast<unsigned>(bytes.size() + 1);
    unsigned sum = count;
    char text[8];
    std::snprintf(text, sizeof text, "S%d%02X", type, count);
    std::string out = text;
    for (uint8_t b : bytes)
    {
        sum += b;
        std::snprintf(text, sizeof text, "%02X", b);
        out += text;
    }
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>((~sum + checksumDelta) & 0xFF));
    return out + text;
}

inline std::string header(const std::string& identification)
{
    return line(0, 2, 0, std::vector<uint8_t>(identification.begin(), identification.end()));
}
// The header of an image for device model 77, variant 1.
inline const std::string image77 = header("$Drive<77|1>9");
inline std::string erase(uint16_t bank)
{
    return line(6, 2, bank, {});
}
inline std::string data(uint32_t address, const std::vector<uint8_t>& bytes)
{
    return line(3, 4, address, bytes);
}
inline std::string package()
{
    return line(5, 2, 0, {});
}
inline std::string trailer()
{
    return line(7, 4, 0, {});
}

inline std::vector<uint8_t> pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> out(size);
    for (size_t i = 0; i < size; ++i)
    {
        out[i] = static_cast<uint8_t>(seed + 7 * i);
    }
    return out;
}

} // namespace tmatext
