#include "KVR7StringFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

int KVR7StringFormat::formatToBuffer(char* buffer, size_t size, const char* format, ...)
{
    if (!format)
        return -1;
    if (!buffer)
        size = 0;
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return length;
}

std::string KVR7StringFormat::padLeft(const std::string& text, unsigned int width)
{
    if (text.size() >= width)
        return text;
    return std::string(width - text.size(), ' ') + text;
}

std::string KVR7StringFormat::formatFixed(double value, unsigned int decimals, int width)
{
    if (width <= 0)
        return std::string();
    double magnitude = std::fabs(value);
    int digits = 9;
    double limit = 10;
    for (int d = 1; d <= 8; ++d, limit *= 10)
    {
        if (magnitude < limit)
        {
            digits = d;
            break;
        }
    }
    int room = width - digits - 1 - (value < 0 ? 1 : 0);
    if (room < 0)
        room = 0;
    int used = static_cast<int>(decimals) < room ? static_cast<int>(decimals) : room;

    int length = std::snprintf(nullptr, 0, "%0*.*f", width, used, value);
    if (length != width)
        return std::string(static_cast<size_t>(width), '0');
    std::string text(static_cast<size_t>(width) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%0*.*f", width, used, value);
    text.resize(static_cast<size_t>(width));
    return text;
}

void KVR7StringFormat::leadingZerosToBlanks(std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '0')
        {
            if (i + 1 == text.size())
                return;
            text[i] = ' ';
            continue;
        }
        if (text[i] == '.' && i > 0)
            text[i - 1] = '0';
        return;
    }
}

void KVR7StringFormat::replace(std::string& text, const std::string& pattern, const std::string& replacement,
                               bool all)
{
    if (pattern.empty())
        return;
    std::string result;
    size_t from = 0;
    size_t found = text.find(pattern);
    while (found != std::string::npos)
    {
        result.append(text, from, found - from);
        result += replacement;
        from = found + pattern.size();
        if (!all)
            break;
        found = text.find(pattern, from);
    }
    if (from == 0)
        return;
    result.append(text, from, std::string::npos);
    text.swap(result);
}
