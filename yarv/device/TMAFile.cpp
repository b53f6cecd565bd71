#include "TMAFile.h"

#include <cctype>
#include <iostream>
#include <string>

namespace YarvImageLoaderImplementationPkg
{

namespace
{
bool allowed(char c, bool upper, bool lower, bool dash, bool space, bool slash)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isdigit(u) || (upper && std::isupper(u)) || (lower && std::islower(u)) ||
           (dash && c == '-') || (space && c == ' ') || (slash && c == '/');
}

// The value right behind the first occurrence of the marker; false when it does not occur.
bool valueAfter(const std::string& text, char marker, const char*& value, uint32_t& length)
{
    const size_t at = text.find(marker);
    if (at == std::string::npos)
    {
        return false;
    }
    value = text.c_str() + at + 1;
    length = static_cast<uint32_t>(text.size() - at - 1);
    return true;
}

uint32_t digitsValue(const char* text, uint32_t count)
{
    uint32_t value = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    return value;
}

bool allDigits(const char* text, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
        {
            return false;
        }
    }
    return true;
}

// A number field: 1 to maxDigits digits (else badLength), at most limit (else badValue).
int numberField(const std::string& text, char marker, uint32_t maxDigits, uint32_t limit, int badLength,
                int badValue, uint32_t& field, bool& present)
{
    const char* value = nullptr;
    uint32_t length = 0;
    if (!valueAfter(text, marker, value, length))
    {
        return 0;
    }
    const uint32_t run = TMAHeader::countChars(value, length, false, false, false, false, false);
    if (run < 1 || run > maxDigits)
    {
        return badLength;
    }
    const uint32_t number = digitsValue(value, run);
    if (number > limit)
    {
        return badValue;
    }
    field = number;
    present = true;
    return 0;
}

int textField(const std::string& text, char marker, bool lowerAndMore, uint32_t maxChars, int bad,
              std::string& field, bool& present)
{
    const char* value = nullptr;
    uint32_t length = 0;
    if (!valueAfter(text, marker, value, length))
    {
        return 0;
    }
    const uint32_t run =
        TMAHeader::countChars(value, length, true, lowerAndMore, lowerAndMore, lowerAndMore, false);
    if (run < 1 || run > maxChars)
    {
        return bad;
    }
    field.assign(value, run);
    present = true;
    return 0;
}
} // namespace

uint32_t TMAHeader::countChars(const char* text, uint32_t length, bool upper, bool lower, bool dash,
                               bool space, bool slash)
{
    uint32_t count = 0;
    while (count < length && allowed(text[count], upper, lower, dash, space, slash))
    {
        ++count;
    }
    return count;
}

int TMAHeader::parseDate(const char* value, uint32_t length)
{
    if (countChars(value, length, false, false, true, false, false) == 10)
    {
        if (!allDigits(value, 4))
            return -12;
        const uint32_t y = digitsValue(value, 4);
        if (y < 2003 || y > 2020)
            return -13;
        if (value[4] != '-')
            return -14;
        if (!allDigits(value + 5, 2))
            return -15;
        const uint32_t m = digitsValue(value + 5, 2);
        if (m < 1 || m > 12)
            return -16;
        if (value[7] != '-')
            return -17;
        if (!allDigits(value + 8, 2))
            return -18;
        const uint32_t d = digitsValue(value + 8, 2);
        if (d < 1 || d > 31)
            return -19;
        year = static_cast<uint16_t>(y);
        month = static_cast<uint8_t>(m);
        day = static_cast<uint8_t>(d);
        hasDate = true;
        return 0;
    }
    if (countChars(value, length, false, false, false, false, true) != 10)
    {
        return -11;
    }
    if (!allDigits(value, 2))
        return -20;
    const uint32_t y = allDigits(value + 6, 4) ? digitsValue(value + 6, 4) : 0;
    if (y < 2003 || y > 2020)
        return -21;
    if (value[5] != '/')
        return -22;
    if (!allDigits(value + 3, 2))
        return -23;
    const uint32_t m = digitsValue(value + 3, 2);
    if (m < 1 || m > 12)
        return -24;
    if (value[2] != '/')
        return -25;
    const uint32_t d = digitsValue(value, 2);
    if (d < 1 || d > 31)
        return -27;
    year = static_cast<uint16_t>(y);
    month = static_cast<uint8_t>(m);
    day = static_cast<uint8_t>(d);
    hasDate = true;
    return 0;
}

int TMAHeader::parse(const char* data, uint32_t length)
{
    if (parsed)
    {
        return -1;
    }
    const std::string text(data != nullptr ? data : "", data != nullptr ? length : 0);
    int result = 0;
    if ((result = textField(text, '@', false, 7, -2, Tag, hasTag)) != 0)
        return result;
    if ((result = textField(text, '$', true, 15, -3, Name, hasName)) != 0)
        return result;
    if ((result = textField(text, '#', true, 15, -4, Option, hasOption)) != 0)
        return result;
    if ((result = numberField(text, '%', 3, 255, -5, -5, Version, hasVersion)) != 0)
        return result;
    if ((result = numberField(text, '.', 3, 255, -6, -7, Revision, hasRevision)) != 0)
        return result;
    if ((result = numberField(text, ':', 5, 65535, -8, -9, Build, hasBuild)) != 0)
        return result;
    if ((result = textField(text, '/', true, 3, -10, Mark, hasMark)) != 0)
        return result;
    const char* value = nullptr;
    uint32_t valueLength = 0;
    if (valueAfter(text, '&', value, valueLength) && (result = parseDate(value, valueLength)) != 0)
        return result;
    if ((result = numberField(text, '*', 3, 255, -28, -29, Port, hasPort)) != 0)
        return result;
    if ((result = numberField(text, '<', 5, 65535, -30, -31, Model, hasModel)) != 0)
        return result;
    if ((result = numberField(text, '>', 5, 65535, -32, -33, Variant, hasVariant)) != 0)
        return result;
    if ((result = numberField(text, '|', 5, 65535, -34, -35, Range, hasRange)) != 0)
        return result;
    if ((result = numberField(text, '!', 5, 65535, -36, -37, Layout, hasLayout)) != 0)
        return result;
    if (hasVariant && !hasRange)
    {
        Range = Variant;
        hasRange = true;
    }
    else if (hasRange && !hasVariant)
    {
        Variant = Range;
        hasVariant = true;
    }
    parsed = true;
    std::cout << "Tag " << Tag << "\nName " << Name << "\nOption " << Option << "\nVersion " << Version
              << "\nRevision " << Revision << "\nBuild " << Build << "\nMark " << Mark << "\nModel " << Model
              << "\nPort " << Port << "\nVariant " << Variant << "\nRange " << Range << "\nLayout " << Layout
              << std::endl;
    return 0;
}

bool TMAHeader::matches(uint32_t model, uint32_t variant) const
{
    return hasModel && Model == model && hasRange && Range <= variant && hasVariant && Variant >= variant;
}

Image::Image()
{
    std::cout << "Image SRec start index: " << 0 << std::endl;
}

TMAFile::~TMAFile()
{
    imageCleanUp();
}

void TMAFile::imageCleanUp()
{
    std::cout << "TMAFile::imageCleanUp " << std::endl;
    for (auto& entry : images)
    {
        std::cout << "TMAFile::imageCleanUp delete image " << entry.first << std::endl;
        delete entry.second;
    }
    images.clear();
    imageCount = 0;
    selectedImage = -1;
}

int TMAFile::findImage(uint32_t model, uint32_t variant) const
{
    for (const auto& entry : images)
    {
        if (entry.second->header.matches(model, variant))
        {
            std::cout << "Image found: " << entry.first << std::endl;
            return entry.first;
        }
    }
    return -1;
}

Image* TMAFile::getImage(int number) const
{
    const auto it = images.find(number);
    return it != images.end() ? it->second : nullptr;
}

} // namespace YarvImageLoaderImplementationPkg
