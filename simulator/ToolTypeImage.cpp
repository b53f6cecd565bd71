#include "ToolTypeImage.h"

#include "TextParse.h"

#include <cstring>
#include <sstream>

namespace
{
enum class Encoding
{
    BigEndian, // number, most significant byte first on the tool
    Flags,     // bytes in the PC's bit order; the value lists them lowest first
    Bytes,     // bytes in order, first byte first in the value text, all digits written
};

struct Field
{
    const char* label;
    size_t offset;
    size_t width;
    Encoding encoding;
};

const Field kFields[] = {
    {"OK Green LED", 0x00, 4, Encoding::BigEndian},
    {"OK Red LED", 0x04, 4, Encoding::BigEndian},
    {"NOK Green LED", 0x08, 4, Encoding::BigEndian},
    {"NOK Red LED", 0x0C, 4, Encoding::BigEndian},
    {"Error green LED", 0x10, 4, Encoding::BigEndian},
    {"Error Red LED", 0x14, 4, Encoding::BigEndian},
    {"Low battery Green LED", 0x18, 4, Encoding::BigEndian},
    {"Low battery Red LED", 0x1C, 4, Encoding::BigEndian},
    {"OK buzzer", 0x20, 4, Encoding::BigEndian},
    {"NOK buzzer", 0x24, 4, Encoding::BigEndian},
    {"Error buzzer", 0x28, 4, Encoding::BigEndian},
    {"Low battery buzzer", 0x2C, 4, Encoding::BigEndian},
    {"Tool configuration", 0x30, 4, Encoding::Flags},
    {"Applicable firmware", 0x34, 4, Encoding::Bytes},
    {"Unscrewing speed", 0x38, 2, Encoding::BigEndian},
    {"Extra tool configuration", 0x3A, 2, Encoding::Flags},
    {"Maximum tool speed", 0x3C, 2, Encoding::BigEndian},
    {"Current time product", 0x3E, 2, Encoding::BigEndian},
    {"Overload temperature", 0x40, 2, Encoding::BigEndian},
    {"Startup speed", 0x42, 2, Encoding::BigEndian},
    {"Pretightening", 0x44, 2, Encoding::BigEndian},
    {"Tightening speed", 0x46, 2, Encoding::BigEndian},
    {"Startup time", 0x48, 2, Encoding::BigEndian},
    {"Acceleration time", 0x4A, 2, Encoding::BigEndian},
    {"Maximum ON time", 0x4C, 2, Encoding::BigEndian},
    {"Decelaration time", 0x4E, 2, Encoding::BigEndian},
    {"Time betwen two tightenings", 0x50, 2, Encoding::BigEndian},
    {"End of cycle wait time", 0x52, 2, Encoding::BigEndian},
    {"Gauge delay", 0x54, 2, Encoding::BigEndian},
    {"Reverse ON/OFF time", 0x56, 2, Encoding::BigEndian},
    {"Reverse to forward mode time", 0x58, 2, Encoding::BigEndian},
    {"Delay before standby", 0x5A, 2, Encoding::BigEndian},
    {"End of tightening light time", 0x5C, 2, Encoding::BigEndian},
    {"Reporting standby", 0x5E, 2, Encoding::BigEndian},
    {"Coordinator scan interval", 0x60, 2, Encoding::BigEndian},
    {"Minimum angle for OK tightening", 0x62, 2, Encoding::BigEndian},
    {"Maximum angle for OK tightening", 0x64, 2, Encoding::BigEndian},
    {"Loosening speed", 0x66, 2, Encoding::BigEndian},
    {"Angle head gearbox ratio", 0x68, 1, Encoding::BigEndian},
    {"Tool type", 0x69, 1, Encoding::BigEndian},
    {"Max loosening angle", 0x6A, 2, Encoding::BigEndian},
    {"Clutch slope rising threshold", 0x6C, 2, Encoding::BigEndian},
    {"Gearbox ratio", 0x6E, 2, Encoding::BigEndian},
    {"Minimum tool speed", 0x70, 2, Encoding::BigEndian},
    {"Number of tightening by cycle", 0x72, 1, Encoding::BigEndian},
    {"End of pretightening current", 0x73, 1, Encoding::BigEndian},
    {"Pretightening turns", 0x74, 1, Encoding::BigEndian},
    {"Start current time", 0x75, 1, Encoding::BigEndian},
    {"Tool serial number", 0x76, 4, Encoding::Bytes},
    {"Unscrewing angle", 0x7A, 2, Encoding::BigEndian},
    {"Configuration revision", 0x7C, 2, Encoding::BigEndian},
};

// Labels that tool type files carry for the program's own settings, not for the memory.
const char* const kSettingsOnly[] = {"Posttightening speed", "Tightening turns"};

uint8_t reverseBits(uint8_t b)
{
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
    {
        if (b & (1 << i))
        {
            r = static_cast<uint8_t>(r | (0x80 >> i));
        }
    }
    return r;
}

bool hexValue(const std::string& text, uint64_t& value)
{
    if (text.empty() || text.size() > 12 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    {
        return false;
    }
    value = std::stoull(text, nullptr, 16);
    return true;
}

bool store(const Field& field, const std::string& text, Bytes& memory)
{
    uint64_t value = 0;
    if (!hexValue(text, value) || (field.encoding == Encoding::Bytes && text.size() != 2 * field.width))
    {
        return false;
    }
    const uint64_t limit = uint64_t(1) << (8 * field.width);
    const bool signedField = std::strcmp(field.label, "Clutch slope rising threshold") == 0;
    if (signedField && value >= 0xFFFF8000 && value <= 0xFFFFFFFF)
    {
        value &= 0xFFFF; // a negative value written widened to 32 bits
    }
    if (value >= limit)
    {
        return false;
    }
    uint8_t* at = memory.data() + field.offset;
    for (size_t i = 0; i < field.width; ++i)
    {
        at[i] = field.encoding == Encoding::Flags
                    ? reverseBits(static_cast<uint8_t>(value >> (8 * i)))
                    : static_cast<uint8_t>(value >> (8 * (field.width - 1 - i)));
    }
    return true;
}

bool storeExtended(const std::string& text, Bytes& memory)
{
    uint64_t value = 0;
    if (text.size() != 12 || !hexValue(text, value))
    {
        return false;
    }
    uint8_t* ext = memory.data() + 0x198;
    ext[4] = static_cast<uint8_t>(value >> 40); // hundredths value, big-endian
    ext[5] = static_cast<uint8_t>(value >> 32);
    ext[6] = static_cast<uint8_t>(value >> 24);
    ext[7] = static_cast<uint8_t>(value >> 16);
    ext[8] = static_cast<uint8_t>(value >> 8);
    // Byte 9: reversed, its 2-bit field keeping its own order.
    uint8_t host = static_cast<uint8_t>(value);
    const bool b6 = host & 0x40, b7 = host & 0x80;
    if (b6 != b7)
    {
        host ^= 0xC0;
    }
    ext[9] = reverseBits(host);
    return true;
}
} // namespace

bool ToolTypeImage::apply(const std::string& path, ToolMemory& memory, std::string& error)
{
    std::string text;
    if (!TextParse::readFile(path, text, error))
    {
        return false;
    }
    if (!applyText(text, memory, error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ToolTypeImage::applyText(const std::string& text, ToolMemory& memory, std::string& error)
{
    Bytes image(ToolMemory::kConfigSize, 0);
    std::istringstream in(text);
    std::string line, section;
    int number = 0;
    bool sawToolType = false;
    while (std::getline(in, line))
    {
        ++number;
        line = TextParse::trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
        {
            continue;
        }
        if (line.front() == '[' && line.back() == ']')
        {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
        {
            error = "line " + std::to_string(number) + ": expected label=value";
            return false;
        }
        if (section != "trame1" && section != "trame2" && section != "trame3" && section != "trame4" &&
            section != "trame5")
        {
            continue; // settings of the program (alarms, maintenance), not memory
        }
        const std::string label = TextParse::trim(line.substr(0, eq));
        const std::string value = TextParse::trim(line.substr(eq + 1));
        bool known = false, ok = false;
        if (section == "trame5" && label == "Tool extended configuration")
        {
            known = true;
            ok = storeExtended(value, image);
        }
        for (const Field& field : kFields)
        {
            if (!known && label == field.label)
            {
                known = true;
                ok = store(field, value, image);
                sawToolType = sawToolType || field.offset == 0x69;
            }
        }
        for (const char* name : kSettingsOnly)
        {
            if (!known && label == name)
            {
                known = ok = true;
            }
        }
        if (!known || !ok)
        {
            error = "line " + std::to_string(number) + ": " + (known ? "bad value for " : "unknown label ") +
                    label;
            return false;
        }
    }
    if (!sawToolType)
    {
        error = "no Tool type";
        return false;
    }
    Bytes* config = memory.configuration();
    if (!config)
    {
        for (const ToolMemory::Region& region : memory.banks[1])
        {
            if (region.base < ToolMemory::kConfigBase + ToolMemory::kConfigSize &&
                region.end() > ToolMemory::kConfigBase)
            {
                error = "bank 1 holds only a part of the configuration memory";
                return false;
            }
        }
        memory.banks[1].push_back(
            ToolMemory::Region{ToolMemory::kConfigBase, Bytes(ToolMemory::kConfigSize, 0)});
        config = memory.configuration();
    }
    *config = image;
    memory.sealConfiguration(true);
    memory.setFirmwareVersion(image.data() + 0x34);
    return true;
}
