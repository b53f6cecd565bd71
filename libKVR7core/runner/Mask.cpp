/*
 * Turns a position text such as "1-4,7" into a table of 180 bytes and uses that table to pick
 * characters out of an identifier. Text and table are separate state: a new text has no effect on
 * applyMask until buildSelection has run, which the default constructor and postUnserialize do
 * themselves. Only the texts are written out, so the table is rebuilt after reading. ResultMask
 * adds an id and a position and leaves the rest to Mask.
 */
#include "Mask.h"

#include "Serializer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace
{
const char* const kFile = "Mask";

// A decimal number as "%d" reads it: blanks, an optional sign, at least one
// digit. A number too large for a long saturates instead of overflowing.
bool readDecimal(const char* text, long& value, const char*& end)
{
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long magnitude = 0;
    // The limit leaves room for one more digit. LONG_MAX itself lies above the limit, so further
    // digits keep it there, and its negation still fits a long.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        magnitude = magnitude > (LONG_MAX - 9) / 10 ? LONG_MAX : magnitude * 10 + (*p - '0');
    value = negative ? -magnitude : magnitude;
    end = p;
    return true;
}
} // namespace

Mask::Mask()
{
    std::memset(aucSelection, 0, sizeof aucSelection);
    buildSelection();
}

Mask::Mask(const Mask& other) : Loggable(other), SerializableCompatiblePersistentItem(other)
{
    // The table is copied, not rebuilt, since setSelection may have made it differ from sMask.
    std::memcpy(aucSelection, other.aucSelection, sizeof aucSelection);
    sMask = other.sMask;
    sStringToMatch = other.sStringToMatch;
}

Mask& Mask::operator=(const Mask& other)
{
    if (this == &other)
        return *this;
    std::memcpy(aucSelection, other.aucSelection, sizeof aucSelection);
    sMask = other.sMask;
    sStringToMatch = other.sStringToMatch;
    return *this;
}

bool Mask::operator==(const Mask& other) const
{
    return sMask == other.sMask && sStringToMatch == other.sStringToMatch &&
           std::memcmp(aucSelection, other.aucSelection, sizeof aucSelection) == 0;
}

unsigned char Mask::getSelection(int position) const
{
    if (position < 0 || position >= kNbPositions)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Mask::getSelection",
                    "position out of range : " << position);
        return 0;
    }
    return aucSelection[position];
}

void Mask::setSelection(int position, unsigned char value)
{
    if (position < 0 || position >= kNbPositions)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Mask::setSelection",
                    "position out of range : " << position);
        return;
    }
    aucSelection[position] = value;
}

void Mask::selectRange(long first, long last)
{
    // Positions count from 1, the table from 0. Clamping first keeps the writes inside the table:
    // "170-200" selects 170 to 180, and "0" selects nothing.
    const long from = std::max(first, 1L);
    const long to = std::min(last, static_cast<long>(kNbPositions));
    for (long p = from; p <= to; ++p)
        aucSelection[p - 1] = 0xFF;
}

// With "1-4,7" the items are "1-4" and "7", which set entries 0 to 3 and 6. An empty text or a
// trailing comma is accepted, but an empty item between two commas fails. A reversed range such as
// "7-3" selects nothing and is no error.
bool Mask::buildSelection()
{
    std::memset(aucSelection, 0, sizeof aucSelection);
    std::size_t start = 0;
    while (start < sMask.size())
    {
        const std::size_t comma = sMask.find(',', start);
        const std::string item = sMask.substr(start, comma == std::string::npos ? comma : comma - start);
        long first = 0;
        long last = 0;
        const char* end = nullptr;
        if (!readDecimal(item.c_str(), first, end))
            return false;
        if (item.find('-') != std::string::npos)
        {
            // "%d-%d": the "-" directly after the first number.
            if (*end != '-' || !readDecimal(end + 1, last, end))
                return false;
        }
        else
            last = first;
        if (first <= last)
            selectRange(first, last);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

std::string Mask::applyMask(const std::string& identifier) const
{
    std::string picked;
    const std::size_t n = std::min(identifier.size(), static_cast<std::size_t>(kNbPositions));
    for (std::size_t i = 0; i < n; ++i)
    {
        // An entry of 0xFF passes the character and 0 drops it: with "1-4,7", "ABCDEFGH" gives
        // "ABCDG". Other values stored by setSelection filter the character's bits.
        const unsigned char c = static_cast<unsigned char>(identifier[i]) & aucSelection[i];
        if (c != 0)
            picked += static_cast<char>(c);
    }
    return picked;
}

void Mask::setDefaultValues()
{
    *this = Mask();
}

void Mask::serializeAttributes(Serializer& s)
{
    s.writeText(1, "sMask", sMask);
    s.writeText(3, "sStringToMatch", sStringToMatch);
}

void Mask::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sMask", sMask);
    s.readText(3, "sStringToMatch", sStringToMatch);
}

void Mask::postUnserialize()
{
    // The result is ignored, so a text that fails halfway leaves the items before it selected.
    buildSelection();
}

ResultMask::ResultMask(std::uint32_t uiId, std::int32_t iPositionInResult)
    : uiId(uiId), iPositionInResult(iPositionInResult)
{
}

// Loggable is a virtual base, so the most derived class has to initialise it; the Loggable(other)
// in Mask's copy constructor is skipped here.
ResultMask::ResultMask(const ResultMask& other)
    : Loggable(other), Mask(other), uiId(other.uiId), iPositionInResult(other.iPositionInResult)
{
}

ResultMask& ResultMask::operator=(const ResultMask& other)
{
    if (this == &other)
        return *this;
    Mask::operator=(other);
    uiId = other.uiId;
    iPositionInResult = other.iPositionInResult;
    return *this;
}

bool ResultMask::operator==(const ResultMask& other) const
{
    return iPositionInResult == other.iPositionInResult && uiId == other.uiId && Mask::operator==(other);
}

void ResultMask::setDefaultValues()
{
    *this = ResultMask(0, 0);
}

void ResultMask::serializeAttributes(Serializer& s)
{
    Mask::serializeAttributes(s);
    // These numbers share one sequence with the 1 and 3 written by Mask and must not collide with
    // them.
    s.writeUInt32(4, "uiId", uiId);
    s.writeInt32(5, "iPositionInResult", iPositionInResult);
}

void ResultMask::unserializeAttributes(Serializer& s)
{
    Mask::unserializeAttributes(s);
    s.readUInt32(4, "uiId", uiId);
    s.readInt32(5, "iPositionInResult", iPositionInResult);
}
