#include "YarvGicPacket.h"

#include "BaseClassesPkg.h"

#include <cstring>

namespace YarvStackImplementationPkg
{

uint16_t YarvLlpPacket::setRawData(const uint8_t* bytes, uint16_t count)
{
    if (count > CAPACITY)
    {
        count = CAPACITY;
    }
    BaseClassesPkg::copyBytes(data, bytes, count);
    length = count;
    return count;
}

uint8_t YarvLlpPacket::computeSizeClass(uint16_t payloadLength, uint16_t& packetLength)
{
    static const uint16_t slots[] = {4, 8, 16, 32, 64, 128, 254};
    uint8_t sizeClass = 0;
    while (sizeClass < 6 && payloadLength > slots[sizeClass])
    {
        ++sizeClass;
    }
    packetLength = static_cast<uint16_t>(HEADER + slots[sizeClass]);
    return sizeClass;
}

uint8_t YarvLlpPacket::build(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                             uint8_t attributes, bool more, uint16_t payloadLength)
{
    PX2ASSERT_NOLOG(payloadLength <= MAX_PAYLOAD);
    uint16_t packetLength = 0;
    const uint8_t sizeClass = computeSizeClass(payloadLength, packetLength);
    data[0] = KIND_GIC;
    data[1] = destination;
    data[2] = source;
    data[3] = static_cast<uint8_t>(((messageId & 0x0F) << 4) | (counter & 0x0F));
    data[4] = static_cast<uint8_t>(((attributes & 0x0F) << 4) | (more ? 0x08 : 0) | sizeClass);
    data[5] = static_cast<uint8_t>(payloadLength);
    // A buffer is reused: what an earlier packet left in the slot (an answer that held a
    // secret) must not go out, nor into a log, as this packet's padding.
    std::memset(data + HEADER, 0, packetLength - HEADER);
    length = packetLength;
    return HEADER;
}

void YarvLlpPacket::putWords(uint16_t at, uint16_t wordCount, const uint16_t* words)
{
    for (uint16_t i = 0; i < wordCount; ++i)
    {
        data[at + 2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        data[at + 2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
}

void YarvLlpPacket::buildData(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                              uint8_t attributes, bool more, uint16_t wordCount, const uint16_t* words)
{
    build(destination, source, messageId, counter, attributes, more, static_cast<uint16_t>(2 * wordCount));
    putWords(HEADER, wordCount, words);
}

void YarvLlpPacket::buildRequest(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                                 uint8_t attributes, bool more, uint16_t wordCount, uint8_t task, uint8_t key,
                                 const uint16_t* words)
{
    build(destination, source, messageId, counter, attributes, more,
          static_cast<uint16_t>(2 * wordCount + 2));
    data[6] = task;
    data[7] = key;
    putWords(HEADER + 2, wordCount, words);
}

void YarvLlpPacket::copyWords(uint16_t* destination, uint16_t count) const
{
    PX2ASSERT_NOLOG(count <= getWordCount());
    for (uint16_t i = 0; i < count; ++i)
    {
        destination[i] = static_cast<uint16_t>(data[HEADER + 2 * i] | (data[HEADER + 2 * i + 1] << 8));
    }
}

void YarvLlpPacket::build(uint8_t code)
{
    data[0] = KIND_LCP;
    data[1] = code;
    length = 2;
}

uint16_t YarvLlpPacket::copyTo(uint8_t* destination) const
{
    if (destination == nullptr)
    {
        return 0;
    }
    BaseClassesPkg::copyBytes(destination, data, length);
    return length;
}

} // namespace YarvStackImplementationPkg
