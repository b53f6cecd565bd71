#include "AlpRef.h"

#include <cstring>
#include <string>
#include <vector>

namespace AlpRefHandlerImplementationPkg
{

namespace
{
// The words' bytes, low-order byte first.
OctetData wordBytes(const uint16_t* words, int wordCount)
{
    if (words == nullptr || wordCount <= 0)
    {
        return OctetData();
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(wordCount) * 2);
    for (int i = 0; i < wordCount; ++i)
    {
        bytes[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    return OctetData(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

OctetData* textBuffer(const std::string& text)
{
    return new OctetData(reinterpret_cast<const uint8_t*>(text.c_str()),
                         static_cast<uint32_t>(text.size() + 1));
}

uint16_t wordAt(const uint16_t* words, int wordCount, int index)
{
    return (words != nullptr && index < wordCount) ? words[index] : 0;
}
} // namespace

int AlpRef::packData(AlpRefHandler* /*handler*/, const OctetData& value, uint16_t* words, int wordCount)
{
    if (value.isEmpty() || words == nullptr || wordCount <= 0)
    {
        return 0;
    }
    const uint32_t room = static_cast<uint32_t>(wordCount) * 2;
    const uint32_t count = value.getSize() < room ? value.getSize() : room;
    const uint8_t* bytes = value.getData();
    for (uint32_t i = 0; i < count; ++i)
    {
        uint16_t& word = words[i / 2];
        if (i % 2 == 0)
        {
            word = static_cast<uint16_t>((word & 0xFF00) | bytes[i]);
        }
        else
        {
            word = static_cast<uint16_t>((word & 0x00FF) | (bytes[i] << 8));
        }
    }
    return static_cast<int>(count);
}

void AlpRef::unpackData(const uint16_t* words, int wordCount, OctetData& out)
{
    out = wordBytes(words, wordCount);
}

OctetData* AlpRef::convert(const uint16_t* words, int wordCount)
{
    return new OctetData(wordBytes(words, wordCount));
}

OctetData* HWSerialNumber::convertToText(const uint16_t* words, int wordCount)
{
    const uint16_t w0 = wordAt(words, wordCount, 0);
    const uint16_t w1 = wordAt(words, wordCount, 1);
    const uint16_t w2 = wordAt(words, wordCount, 2);
    if (w2 != (w0 & 0xFF) + (w1 & 0xFF) + (w1 >> 8))
    {
        return textBuffer("Checksum error");
    }
    const uint32_t serial = (static_cast<uint32_t>(w0 & 0xFF) << 16) | w1;
    return textBuffer(std::to_string(serial));
}

OctetData* OrderingNumber::convert(const uint16_t* words, int wordCount)
{
    const uint16_t w13 = wordAt(words, wordCount, 13);
    std::string text = std::to_string(wordAt(words, wordCount, 11)) + " " +
                       std::to_string(wordAt(words, wordCount, 12)) + " ";
    if ((w13 >> 8) == 0)
    {
        text += std::to_string(w13 & 0xFF);
    }
    else
    {
        text += "Z";
    }
    return textBuffer(text);
}

OctetData* ProductModel::convert(const uint16_t* words, int wordCount)
{
    const OctetData bytes = wordBytes(words, wordCount);
    std::string text(reinterpret_cast<const char*>(
        bytes.getData() != nullptr ? bytes.getData() : reinterpret_cast<const uint8_t*>("")));
    return textBuffer(text);
}

void BootSW::unpackData(const uint16_t* words, int wordCount, OctetData& out)
{
    const std::string text = std::to_string(wordAt(words, wordCount, 0)) + "." +
                             std::to_string(wordAt(words, wordCount, 1)) + "." +
                             std::to_string(wordAt(words, wordCount, 2));
    out = OctetData(reinterpret_cast<const uint8_t*>(text.c_str()), static_cast<uint32_t>(text.size() + 1));
}

OctetData* BootSW::convert(const uint16_t* words, int wordCount)
{
    OctetData* out = new OctetData();
    unpackData(words, wordCount, *out);
    return out;
}

} // namespace AlpRefHandlerImplementationPkg
