#include "RhpBinary.h"

#include "HexDigit.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace
{
// First capacity of the growth mode; later ones double it.
const uint64_t kFirstGrowthCapacity = 32;
} // namespace

RhpBinary::RhpBinary() : bGrowthMode(false), uiLength(0), uiCapacity(0), pData(nullptr) {}

RhpBinary::RhpBinary(const unsigned int& size) : RhpBinary()
{
    allocate(size);
}

RhpBinary::RhpBinary(const void* source, const unsigned int& length) : RhpBinary()
{
    assign(source, length);
}

RhpBinary::RhpBinary(const char* text) : RhpBinary()
{
    if (text)
        assign(text, static_cast<unsigned int>(std::strlen(text) + 1));
}

RhpBinary::RhpBinary(const RhpBinary& other) : RhpBinary()
{
    assign(other.pData, other.uiLength);
}

RhpBinary::~RhpBinary()
{
    delete[] pData;
}

RhpBinary& RhpBinary::operator=(const RhpBinary& other)
{
    if (this != &other)
    {
        clear();
        assign(other.pData, other.uiLength);
    }
    return *this;
}

RhpBinary& RhpBinary::operator=(const char* text)
{
    clear();
    if (text && *text)
        assign(text, static_cast<unsigned int>(std::strlen(text)));
    return *this;
}

RhpBinary& RhpBinary::operator=(const std::string& text)
{
    clear();
    if (!text.empty())
        assign(text.data(), static_cast<unsigned int>(text.size()));
    return *this;
}

bool RhpBinary::allocate(unsigned int n)
{
    if (n == 0)
    {
        uiLength = 0;
        return true;
    }
    uint64_t needed = static_cast<uint64_t>(n) + 1;
    uint64_t capacity = needed;
    if (bGrowthMode)
    {
        capacity = kFirstGrowthCapacity;
        while (capacity < needed)
            capacity *= 2;
    }
    if (capacity > UINT32_MAX)
        return false;
    unsigned char* fresh = new (std::nothrow) unsigned char[capacity];
    if (!fresh)
        return false;
    uiLength = n;
    uiCapacity = static_cast<unsigned int>(capacity);
    pData = fresh;
    pData[n] = 0;
    return true;
}

void RhpBinary::assign(const void* source, unsigned int length)
{
    // Only called on a buffer without bytes (constructors, after clear).
    if (!source || length == 0)
        return;
    if (allocate(length))
        std::memcpy(pData, source, length);
}

void RhpBinary::append(const void* source, unsigned int length)
{
    if (!source || length == 0)
        return;
    uint64_t newLength = static_cast<uint64_t>(uiLength) + length;
    if (newLength >= UINT32_MAX)
        return;
    unsigned int n = uiLength;
    // The source may lie in this buffer's own bytes: the old array is freed
    // only once the new bytes are copied.
    unsigned char* old = nullptr;
    if (static_cast<uint64_t>(uiCapacity) < newLength + 1)
    {
        old = pData;
        if (!allocate(static_cast<unsigned int>(newLength)))
            return;
        if (old && n)
            std::memcpy(pData, old, n);
    }
    else
    {
        uiLength = static_cast<unsigned int>(newLength);
    }
    std::memmove(pData + n, source, length);
    pData[uiLength] = 0;
    delete[] old;
}

void RhpBinary::append(const RhpBinary& other)
{
    append(other.pData, other.uiLength);
}

void RhpBinary::append(const char* text)
{
    if (text)
        append(text, static_cast<unsigned int>(std::strlen(text)));
}

void RhpBinary::append(const std::string& text)
{
    append(text.data(), static_cast<unsigned int>(text.size()));
}

RhpBinary operator+(const RhpBinary& a, const RhpBinary& b)
{
    RhpBinary result(a);
    result.append(b);
    return result;
}

void RhpBinary::clear()
{
    delete[] pData;
    pData = nullptr;
    uiLength = 0;
    uiCapacity = 0;
}

void RhpBinary::removeLastByte()
{
    if (uiLength != 0)
        --uiLength;
}

unsigned int RhpBinary::copyTo(void* destination, const unsigned int& maximum) const
{
    if (!destination || !pData)
        return 0;
    unsigned int count = uiLength < maximum ? uiLength : maximum;
    std::memcpy(destination, pData, count);
    return count;
}

unsigned int RhpBinary::copyTo(void* destination) const
{
    return copyTo(destination, uiLength);
}

bool RhpBinary::operator==(const RhpBinary& other) const
{
    if (uiLength != other.uiLength)
        return false;
    if (uiLength == 0)
        return true;
    if (!pData || !other.pData)
        return false;
    return std::memcmp(pData, other.pData, uiLength) == 0;
}

template <typename T> T RhpBinary::readFirst() const
{
    T value = 0;
    if (pData && uiLength >= sizeof(T))
        std::memcpy(&value, pData, sizeof(T));
    return value;
}

uint8_t RhpBinary::toUInt8() const
{
    return readFirst<uint8_t>();
}
uint16_t RhpBinary::toUInt16() const
{
    return readFirst<uint16_t>();
}
uint32_t RhpBinary::toUInt32() const
{
    return readFirst<uint32_t>();
}
uint64_t RhpBinary::toUInt64() const
{
    return readFirst<uint64_t>();
}
float RhpBinary::toFloat() const
{
    return readFirst<float>();
}

std::string RhpBinary::toString() const
{
    if (!pData)
        return std::string();
    return std::string(reinterpret_cast<const char*>(pData));
}

std::string RhpBinary::toHexString() const
{
    std::string text;
    if (!pData)
        return text;
    text.reserve(static_cast<size_t>(uiLength) * 2);
    char pair[3];
    for (unsigned int i = 0; i < uiLength; ++i)
    {
        std::snprintf(pair, sizeof pair, "%02X", pData[i]);
        text += pair;
    }
    return text;
}

void RhpBinary::setFromHexString(const std::string& text)
{
    if (text.size() % 2 != 0 || text.size() / 2 >= UINT32_MAX)
        return;
    for (char c : text)
    {
        if (hexDigitValue(c) < 0)
            return;
    }
    clear();
    for (size_t i = 0; i < text.size(); i += 2)
    {
        unsigned char byte =
            static_cast<unsigned char>(hexDigitValue(text[i]) * 16 + hexDigitValue(text[i + 1]));
        append(&byte, 1);
    }
}

std::string RhpBinary::toHexDump() const
{
    std::string dump = "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
    if (uiLength == 0 || !pData)
    {
        dump += "empty buffer\n";
    }
    else
    {
        char cell[16];
        for (unsigned int i = 0; i < uiLength; ++i)
        {
            if (i % 16 == 0)
            {
                std::snprintf(cell, sizeof cell, "\n%04X ", i);
                dump += cell;
            }
            std::snprintf(cell, sizeof cell, "%02X ", pData[i]);
            dump += cell;
        }
    }
    dump += "\n";
    return dump;
}
