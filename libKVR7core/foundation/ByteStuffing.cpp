#include "ByteStuffing.h"

std::string stuffBinaryToText(const RhpBinary& block)
{
    std::string text;
    const unsigned char* data = block.getData();
    if (!data)
        return text;
    text.reserve(block.getSize());
    for (unsigned int i = 0; i < block.getSize(); ++i)
    {
        unsigned char b = data[i];
        if (b == 0xFE)
            text += "\xFF\xFF";
        else if (b == 0xFF)
            text += "\xFF\xFE";
        else
            text += static_cast<char>(b + 1);
    }
    return text;
}

RhpBinary unstuffTextToBinary(const std::string& text)
{
    RhpBinary block;
    block.enableGrowth();
    size_t i = 0;
    while (i < text.size())
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != 0xFF)
        {
            unsigned char b = static_cast<unsigned char>(c - 1);
            block.append(&b, 1);
            ++i;
            continue;
        }
        unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (next == 0xFE || next == 0xFF)
        {
            unsigned char b = next == 0xFE ? 0xFF : 0xFE;
            block.append(&b, 1);
            i += 2;
        }
        else
        {
            ++i;
        }
    }
    return block;
}
