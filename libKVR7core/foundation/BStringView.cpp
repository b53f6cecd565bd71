/*
 * Read-only text operations on a pointer and a 32-bit size, without copying or needing a
 * terminating zero. Searching, comparing and slicing work on the same two fields, and trimming
 * just moves them, so the characters are never changed. An empty view may hold a null pointer,
 * which is why the methods test sizes before they call the memory functions.
 */
#include "BStringView.h"

#include <cstring>

namespace Brevandel
{
namespace
{
const char kEmpty[] = "";
}

BStringView::BStringView(const char* text)
    : pData(text), uiSize(text ? static_cast<uint32_t>(std::strlen(text)) : 0)
{
}

BStringView::BStringView(const std::string& text)
    : pData(text.data()), uiSize(static_cast<uint32_t>(text.size()))
{
}

int BStringView::at(uint32_t index) const
{
    // Going through unsigned char keeps byte 0xFF at 255, distinct from the -1 that means out of
    // range.
    return index < uiSize ? static_cast<unsigned char>(pData[index]) : -1;
}

int BStringView::front() const
{
    return at(0);
}

int BStringView::back() const
{
    return uiSize ? at(uiSize - 1) : -1;
}

int BStringView::compare(const BStringView& other) const
{
    uint32_t common = uiSize < other.uiSize ? uiSize : other.uiSize;
    // With no common bytes either pointer may be null, so memcmp is skipped and the sizes alone
    // decide. "ab" against "abcd" ties on two bytes and gives 2 - 4 = -2.
    if (common)
    {
        int c = std::memcmp(pData, other.pData, common);
        if (c != 0)
            return c;
    }
    // The size difference, kept within int so its sign is right for any sizes.
    int64_t difference = static_cast<int64_t>(uiSize) - other.uiSize;
    if (difference > INT32_MAX)
        return INT32_MAX;
    if (difference < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(difference);
}

uint32_t BStringView::copyTo(char* destination, uint32_t n) const
{
    uint32_t count = n < uiSize ? n : uiSize;
    if (!destination || count == 0)
        return 0;
    std::memcpy(destination, pData, count);
    return count;
}

BStringView BStringView::substr(uint32_t position, int64_t count) const
{
    if (position >= uiSize)
        return BStringView(kEmpty, 0);
    uint32_t length = uiSize - position;
    // The sum is formed in 64 bits, so a 32-bit position does not wrap. On "abcdef", substr(1, 3)
    // gives "bcd" since 4 < 6, while substr(4, 5) reaches 9 and keeps the remaining length 2. Any
    // negative count runs to the end.
    if (count != -1 && count >= 0 && position + count < uiSize)
        length = static_cast<uint32_t>(count);
    return BStringView(pData + position, length);
}

bool BStringView::startsWith(char c) const
{
    return uiSize && pData[0] == c;
}

bool BStringView::endsWith(char c) const
{
    return uiSize && pData[uiSize - 1] == c;
}

bool BStringView::startsWith(const BStringView& other) const
{
    // Checked before the compare, which would otherwise read past the end of this view.
    if (other.uiSize > uiSize)
        return false;
    return other.uiSize == 0 || std::memcmp(pData, other.pData, other.uiSize) == 0;
}

bool BStringView::endsWith(const BStringView& other) const
{
    if (other.uiSize > uiSize)
        return false;
    return other.uiSize == 0 || std::memcmp(pData + uiSize - other.uiSize, other.pData, other.uiSize) == 0;
}

int BStringView::find(char c) const
{
    if (!uiSize)
        return -1;
    const void* hit = std::memchr(pData, c, uiSize);
    return hit ? static_cast<int>(static_cast<const char*>(hit) - pData) : -1;
}

int BStringView::find(const BStringView& other) const
{
    // An empty view finds nothing, not even an empty text; a non-empty view finds the empty text
    // at 0.
    if (uiSize == 0 || other.uiSize > uiSize)
        return -1;
    if (other.uiSize == 0)
        return 0;
    // The last start tried is uiSize - other.uiSize: for sizes 5 and 2, i stops after 3.
    for (uint32_t i = 0; i + other.uiSize <= uiSize; ++i)
    {
        if (std::memcmp(pData + i, other.pData, other.uiSize) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

uint32_t BStringView::removeFirst()
{
    // On an empty view nothing moves and 0 is returned, so the size cannot wrap below zero.
    if (uiSize)
    {
        ++pData;
        --uiSize;
    }
    return uiSize;
}

uint32_t BStringView::removeLast()
{
    if (uiSize)
        --uiSize;
    return uiSize;
}

void BStringView::swap(BStringView& other)
{
    std::swap(pData, other.pData);
    std::swap(uiSize, other.uiSize);
}
} // namespace Brevandel
