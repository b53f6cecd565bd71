#include "AtText.h"

#include "TextParse.h"

namespace
{
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

const char kDigits[] = "0123456789ABCDEF";
} // namespace

bool AtText::split(const std::string& text, std::vector<std::string>& params)
{
    params.clear();
    std::string current;
    bool inQuotes = false;
    for (char c : text)
    {
        if (c == '"')
        {
            inQuotes = !inQuotes;
        }
        if (c == ',' && !inQuotes)
        {
            params.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    params.push_back(current);
    return !inQuotes;
}

bool AtText::unquote(const std::string& param, size_t maxBytes, std::string& value)
{
    value.clear();
    if (param.size() < 2 || param.front() != '"' || param.back() != '"')
    {
        return false;
    }
    for (size_t i = 1; i + 1 < param.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(param[i]);
        if (c < 0x20 || c == 0x7F || c == '"')
        {
            return false;
        }
        if (c == '\\')
        {
            if (i + 3 > param.size() - 1 || hexDigit(param[i + 1]) < 0 || hexDigit(param[i + 2]) < 0)
            {
                return false;
            }
            value += static_cast<char>(hexDigit(param[i + 1]) * 16 + hexDigit(param[i + 2]));
            i += 2;
        }
        else
        {
            value += static_cast<char>(c);
        }
    }
    return value.size() <= maxBytes;
}

std::string AtText::quote(const std::string& value)
{
    std::string out = "\"";
    for (char ch : value)
    {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\')
        {
            out += '\\';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
        else
        {
            out += ch;
        }
    }
    return out + "\"";
}

bool AtText::number(const std::string& text, long minimum, long maximum, long& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    unsigned long magnitude = 0;
    if (digits != TextParse::trim(digits) || !TextParse::decimal(digits, 999999999, magnitude))
    {
        return false;
    }
    value = negative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    return value >= minimum && value <= maximum;
}

bool AtText::ipv4(const std::string& text)
{
    size_t start = 0;
    for (int part = 0; part < 4; ++part)
    {
        const size_t dot = text.find('.', start);
        if ((part < 3) == (dot == std::string::npos))
        {
            return false;
        }
        const std::string piece =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        long value = 0;
        if (piece.empty() || piece.size() > 3 || piece[0] == '-' || !number(piece, 0, 255, value))
        {
            return false;
        }
        start = dot + 1;
    }
    return true;
}

std::string AtText::toHex(const std::string& bytes)
{
    std::string out;
    for (char ch : bytes)
    {
        const unsigned char c = static_cast<unsigned char>(ch);
        out += kDigits[c >> 4];
        out += kDigits[c & 0x0F];
    }
    return out;
}

bool AtText::fromHex(const std::string& text, std::string& bytes)
{
    bytes.clear();
    if (text.size() % 2 != 0)
    {
        return false;
    }
    for (size_t i = 0; i < text.size(); i += 2)
    {
        const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
        {
            return false;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}
