#include "ParamLine.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
const char kLineFeedMark = '\x07';
const char kEscape = '\x1B';
const char kSeparator[] = " : ";

template <typename T> std::string format(const char* fmt, T value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, fmt, value);
    return buffer;
}

// True when only blanks follow position in text.
bool onlyBlanksAfter(const std::string& text, const char* position)
{
    const char* end = text.data() + text.size();
    while (position < end && (*position == ' ' || *position == '\t'))
        ++position;
    return position == end;
}
} // namespace

bool ParamLine::parseInteger(const std::string& text, long long min, long long max, long long& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || !onlyBlanksAfter(text, end) || n < min || n > max)
        return false;
    out = n;
    return true;
}

ParamLine::ParamLine(const std::string& key, bool value) : key(key), value(value ? "true" : "false") {}

ParamLine::ParamLine(const std::string& key, const std::string& value, bool escape)
    : key(key), value(escape ? encodeText(value) : value)
{
}

ParamLine::ParamLine(const std::string& key, int value) : key(key), value(format("%i", value)) {}

ParamLine::ParamLine(const std::string& key, unsigned value) : key(key), value(format("%u", value)) {}

ParamLine::ParamLine(const std::string& key, double value) : key(key), value(format("%.10g", value)) {}

ParamLine::ParamLine(const std::string& key, long value) : key(key), value(format("%ld", value)) {}

ParamLine::ParamLine(const std::string& key, unsigned short value)
    : key(key), value(format("%u", unsigned(value)))
{
}

ParamLine::ParamLine(const std::string& text, std::size_t start, std::size_t length)
{
    std::string line = text.substr(start, length);
    std::size_t at = line.find(kSeparator);
    if (at == std::string::npos)
        return;
    key = line.substr(0, at);
    value = line.substr(at + sizeof kSeparator - 1);
}

void ParamLine::write(std::string& text) const
{
    text += key;
    text += kSeparator;
    text += value;
    text += '\n';
}

void ParamLine::readBool(bool& out) const
{
    if (!value.empty())
        out = value == "true";
}

void ParamLine::readInt(int& out) const
{
    long long n = 0;
    if (parseInteger(value, INT_MIN, INT_MAX, n))
        out = static_cast<int>(n);
}

void ParamLine::readUnsigned(unsigned& out) const
{
    long long n = 0;
    if (parseInteger(value, 0, UINT_MAX, n))
        out = static_cast<unsigned>(n);
}

void ParamLine::readDouble(double& out) const
{
    const char* begin = value.c_str();
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(begin, &end);
    if (end == begin || !onlyBlanksAfter(value, end))
        return;
    // An overflow is refused; an underflow keeps the value it rounds to.
    if (errno == ERANGE && std::isinf(d))
        return;
    out = d;
}

void ParamLine::readLong(long& out) const
{
    long long n = 0;
    if (parseInteger(value, LONG_MIN, LONG_MAX, n))
        out = static_cast<long>(n);
}

void ParamLine::readShort(short& out) const
{
    // Written from an unsigned 16-bit value; kept in 16 bits.
    long long n = 0;
    if (parseInteger(value, SHRT_MIN, USHRT_MAX, n))
        out = static_cast<short>(static_cast<unsigned short>(n));
}

void ParamLine::readText(std::string& out) const
{
    if (!value.empty())
        out = decodeText(value);
}

std::string ParamLine::encodeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '\n')
            out += kLineFeedMark;
        else if (c == kLineFeedMark || c == kEscape)
        {
            out += kEscape;
            out += c;
        }
        else
            out += c;
    }
    return out;
}

std::string ParamLine::decodeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == kEscape && i + 1 < text.size() && (text[i + 1] == kLineFeedMark || text[i + 1] == kEscape))
            out += text[++i];
        else if (c == kLineFeedMark)
            out += '\n';
        else
            out += c;
    }
    return out;
}
