/*
 * Conversion between bytes and base64 text, four characters for every three bytes. Encoding fills
 * 24-bit groups and maps them through the alphabet; decoding first settles the padding, then
 * gathers six bits per character and emits three bytes per full group. The public overloads only
 * adapt their arguments to one encoder and one decoder. A refused text gives an empty block, never
 * a partial one.
 */
#include "Base64.h"

#include "Loggable.h"

#include <cstdio>

namespace
{
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sixBits(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-' || c == '.')
        return 62;
    if (c == '/' || c == '_' || c == ',')
        return 63;
    // "=" ends up here too, so one that was not counted as padding makes the decoder refuse the
    // text.
    return -1;
}

void logRefused(const char* reason, size_t length)
{
    static const Loggable logger;
    if (Loggable::getLogLevel() >= Loggable::ERROR)
        logger.log(Loggable::ERROR, "Base64", __LINE__, true, "base64Decode",
                   std::string(reason) + " (size=" + std::to_string(length) + ")");
}

struct Padding
{
    bool pad1 = false;
    bool pad2 = false;
};

Padding paddingOf(const unsigned char* text, size_t length)
{
    Padding p;
    // Padding counts only when the length is a multiple of four, which also makes length - 2 a
    // valid index. "QQ==" sets both flags and leaves two data characters; "QQ=" sets none, and its
    // "=" is then refused.
    if (length != 0 && length % 4 == 0 && text[length - 1] == '=')
    {
        p.pad1 = true;
        p.pad2 = text[length - 2] == '=';
    }
    return p;
}

RhpBinary decode(const unsigned char* text, size_t length, const Padding& padding)
{
    RhpBinary bytes;
    if (length == 0)
        return bytes;
    size_t dataLength = length - (padding.pad1 ? 1 : 0) - (padding.pad2 ? 1 : 0);
    // A single left-over character carries six bits, too few for a byte.
    if (dataLength % 4 == 1)
    {
        logRefused("Truncated base64 text", length);
        return bytes;
    }
    std::string out;
    out.reserve(dataLength / 4 * 3 + 2);
    unsigned int group = 0;
    int filled = 0;
    for (size_t i = 0; i < dataLength; ++i)
    {
        int v = sixBits(text[i]);
        if (v < 0)
        {
            logRefused("Invalid character in base64 text", length);
            // Decoded bytes gather in out and reach the block only after the loop, so this return
            // drops whatever was decoded before the bad character.
            return bytes;
        }
        group = (group << 6) | static_cast<unsigned int>(v);
        if (++filled == 4)
        {
            // Each cast keeps the low eight bits, so the three shifts pick the high, middle and
            // low byte of the 24-bit group.
            out += static_cast<char>(group >> 16);
            out += static_cast<char>(group >> 8);
            out += static_cast<char>(group);
            group = 0;
            filled = 0;
        }
    }
    // Two characters left give one byte, three give two.
    if (filled == 2)
    {
        // Twelve bits are held and the low four are filler. "QQ" is 16 and 16, so group is 1040
        // and 1040 >> 4 = 65, the letter "A".
        out += static_cast<char>(group >> 4);
    }
    else if (filled == 3)
    {
        // Eighteen bits are held and the low two are filler: "QUI" gives group 66824, whose shifts
        // yield 65 and 66, "AB".
        out += static_cast<char>(group >> 10);
        out += static_cast<char>(group >> 2);
    }
    bytes.append(out);
    return bytes;
}
} // namespace

RhpBinary base64Encode(const unsigned char* bytes, unsigned int length, bool padding)
{
    std::string text;
    if (!bytes)
        length = 0;
    // Rounds up to whole groups, so 4 bytes reserve 8 characters; widening first keeps the
    // addition from wrapping.
    text.reserve((static_cast<size_t>(length) + 2) / 3 * 4);
    for (unsigned int i = 0; i < length; i += 3)
    {
        unsigned int remaining = length - i;
        // Absent bytes stay zero in the group. The single byte 0x41 becomes 0x410000, whose top
        // two six-bit parts are both 16, giving "QQ" and then "==".
        unsigned int group = static_cast<unsigned int>(bytes[i]) << 16;
        if (remaining > 1)
            group |= static_cast<unsigned int>(bytes[i + 1]) << 8;
        if (remaining > 2)
            group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 0x3F];
        text += kAlphabet[(group >> 12) & 0x3F];
        text += remaining > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        text += remaining > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    if (!padding)
    {
        // "=" is not in the alphabet, so this strips padding only.
        while (!text.empty() && text.back() == '=')
            text.pop_back();
    }
    RhpBinary encoded;
    encoded.append(text);
    return encoded;
}

RhpBinary base64Encode(const RhpBinary& data, bool padding)
{
    return base64Encode(data.getData(), data.getSize(), padding);
}

std::string base64EncodeToString(const RhpBinary& data, bool padding)
{
    return base64Encode(data, padding).toString();
}

RhpBinary base64Decode(const RhpBinary& text)
{
    const unsigned char* data = text.getData();
    size_t length = data ? text.getSize() : 0;
    Padding padding = paddingOf(data, length);
    std::printf("base size: %zu pad1: %d pad2: %d\n", length, padding.pad1 ? 1 : 0, padding.pad2 ? 1 : 0);
    std::fflush(stdout);
    return decode(data, length, padding);
}

RhpBinary base64Decode(const std::string& text)
{
    const unsigned char* data = reinterpret_cast<const unsigned char*>(text.data());
    return decode(data, text.size(), paddingOf(data, text.size()));
}
