#include "ParamLine.h"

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
} // namespace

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
    if (!value.empty())
        out = std::atoi(value.c_str());
}

void ParamLine::readUnsigned(unsigned& out) const
{
    if (!value.empty())
        out = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
}

void ParamLine::readDouble(double& out) const
{
    if (!value.empty())
        out = std::atof(value.c_str());
}

void ParamLine::readLong(long& out) const
{
    if (!value.empty())
        out = std::atol(value.c_str());
}

void ParamLine::readShort(short& out) const
{
    if (!value.empty())
        out = static_cast<short>(std::atoi(value.c_str()));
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
