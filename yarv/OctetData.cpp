#include "OctetData.h"

#include "BaseClassesPkg.h"

#include <cstdio>
#include <cstring>
#include <new>

OctetData::OctetData(uint32_t size)
{
    allocate(size);
}

OctetData::OctetData(const uint8_t* bytes, uint32_t length)
{
    if (allocate(length) && length != 0 && bytes != nullptr)
    {
        BaseClassesPkg::copyBytes(mData, bytes, length);
    }
}

OctetData::OctetData(const char* text)
{
    if (text != nullptr)
    {
        const uint32_t length = static_cast<uint32_t>(std::strlen(text)) + 1;
        if (allocate(length))
        {
            BaseClassesPkg::copyBytes(mData, text, length);
        }
    }
}

OctetData::OctetData(const OctetData& other)
    : OctetData(other.mData, other.mData != nullptr ? other.mSize : 0)
{
}

OctetData& OctetData::operator=(const OctetData& other)
{
    if (this != &other)
    {
        OctetData copy(other);
        std::swap(mSize, copy.mSize);
        std::swap(mData, copy.mData);
    }
    return *this;
}

OctetData::~OctetData()
{
    clear();
}

bool OctetData::allocate(uint32_t size)
{
    clear();
    if (size == 0)
    {
        return true;
    }
    mData = new (std::nothrow) uint8_t[static_cast<size_t>(size) + 1];
    if (mData == nullptr)
    {
        std::printf("error message: OctetData: Cannot allocate memory\n");
        return false;
    }
    mSize = size;
    mData[size] = 0;
    return true;
}

void OctetData::clear()
{
    delete[] mData;
    mData = nullptr;
    mSize = 0;
}

bool OctetData::operator==(const OctetData& other) const
{
    if (mSize != other.mSize)
    {
        return false;
    }
    if (mData == nullptr || other.mData == nullptr)
    {
        return mData == nullptr && other.mData == nullptr;
    }
    return std::memcmp(mData, other.mData, mSize) == 0;
}

OctetData OctetData::operator+(const OctetData& other) const
{
    if (mData == nullptr)
    {
        return other;
    }
    OctetData sum(mSize + other.mSize);
    if (sum.mData != nullptr)
    {
        BaseClassesPkg::copyBytes(sum.mData, mData, mSize);
        if (other.mData != nullptr)
        {
            BaseClassesPkg::copyBytes(sum.mData + mSize, other.mData, other.mSize);
        }
    }
    return sum;
}

OctetData& OctetData::operator+=(const OctetData& other)
{
    *this = *this + other;
    return *this;
}

void OctetData::append(const uint8_t* bytes, uint32_t length)
{
    *this += OctetData(bytes, length);
}

uint32_t OctetData::copyTo(uint8_t* destination, uint32_t maximum) const
{
    if (destination == nullptr || mData == nullptr)
    {
        return 0;
    }
    const uint32_t count = mSize < maximum ? mSize : maximum;
    BaseClassesPkg::copyBytes(destination, mData, count);
    return count;
}

uint32_t OctetData::copyAllTo(uint8_t* destination) const
{
    if (destination == nullptr || mData == nullptr)
    {
        return 0;
    }
    BaseClassesPkg::copyBytes(destination, mData, mSize);
    return mSize;
}

bool OctetData::grow(uint32_t extra)
{
    if (extra == 0)
    {
        return false;
    }
    OctetData bigger(mSize + extra);
    if (bigger.mData == nullptr)
    {
        return false;
    }
    if (mData != nullptr)
    {
        BaseClassesPkg::copyBytes(bigger.mData, mData, mSize);
    }
    std::swap(mSize, bigger.mSize);
    std::swap(mData, bigger.mData);
    return true;
}

uint16_t OctetData::toUInt16() const
{
    uint16_t value = 0;
    if (mSize >= 2 && mData != nullptr)
    {
        std::memcpy(&value, mData, 2);
    }
    return value;
}

uint32_t OctetData::toUInt32() const
{
    uint32_t value = 0;
    if (mSize >= 4 && mData != nullptr)
    {
        std::memcpy(&value, mData, 4);
    }
    return value;
}

float OctetData::toFloat() const
{
    float value = 0;
    if (mSize >= 4 && mData != nullptr)
    {
        std::memcpy(&value, mData, 4);
    }
    return value;
}

std::string OctetData::toStdString() const
{
    return mData != nullptr ? std::string(reinterpret_cast<const char*>(mData)) : std::string();
}

std::string OctetData::toHexString() const
{
    std::string text;
    char digits[3];
    for (uint32_t i = 0; mData != nullptr && i < mSize; ++i)
    {
        std::snprintf(digits, sizeof digits, "%02X", mData[i]);
        text += digits;
    }
    return text;
}

std::string OctetData::dump() const
{
    if (mData == nullptr)
    {
        return "Empty OctetData";
    }
    std::string text = "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
    if (mSize == 0)
    {
        return text + "empty buffer\n";
    }
    char item[16];
    for (uint32_t i = 0; i < mSize; ++i)
    {
        if (i % 16 == 0)
        {
            std::snprintf(item, sizeof item, "\n%04X ", static_cast<unsigned>(i));
            text += item;
        }
        std::snprintf(item, sizeof item, "%02X ", mData[i]);
        text += item;
    }
    return text + "\n";
}
