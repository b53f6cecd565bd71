#include "TextHelpers.h"

#include "Loggable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

namespace
{
const Loggable& logger()
{
    static const Loggable instance;
    return instance;
}

void logRefused(const char* function, const std::string& what, const std::string& text)
{
    if (Loggable::getLogLevel() >= Loggable::ERROR)
        logger().log(Loggable::ERROR, "TextHelpers", __LINE__, true, function, what + " \"" + text + "\"");
}

std::string repeated(const std::string& padding, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += padding;
    return result;
}

// Removes in place the characters that keep() refuses.
template <typename Keep> void filter(char* text, Keep keep)
{
    if (!text)
        return;
    char* out = text;
    for (char* in = text; *in; ++in)
    {
        if (keep(*in))
            *out++ = *in;
    }
    *out = '\0';
}

// A decimal integer at the start (after blanks), as strtol reads it; false
// when none is there or it does not fit an int.
bool readInt(const std::string& text, long& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtol(start, &end, 10);
    return end != start && errno != ERANGE && value >= INT_MIN && value <= INT_MAX;
}
} // namespace

std::string escapeMarkUpContent(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    return escaped;
}

std::string centerText(const std::string& text, const std::string& padding, int width)
{
    long long length = static_cast<long long>(text.size());
    if (length > static_cast<long long>(width) + 2)
        return text;
    long long d = static_cast<long long>(width) - length;
    int before = static_cast<int>(d / 2);
    int after = static_cast<int>(d / 2 + d % 2);
    return repeated(padding, before) + text + repeated(padding, after);
}

void keepDigitsAndMinus(char* text)
{
    filter(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

void removeBlanks(char* text)
{
    filter(text, [](char c) { return c != ' '; });
}

bool hasExtension(const std::string& fileName, const std::string& extension)
{
    size_t dot = fileName.find('.');
    if (dot == std::string::npos)
        return false;
    return fileName.compare(dot, std::string::npos, extension) == 0;
}

std::string secondsToText(unsigned int seconds)
{
    std::string text;
    if (seconds != 0)
        text = std::to_string(seconds) + "s";
    return text + "0\xB5s";
}

char* tokenize(char* text, const char* delimiters, char** position)
{
    if (!delimiters || !position || (!text && !*position))
        return nullptr;
    return strtok_r(text, delimiters, position);
}

std::vector<std::string> splitText(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        size_t found = text.find(separator, start);
        if (found == std::string::npos)
        {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    if (pieces.size() > 1)
    {
        if (text.back() == separator)
            pieces.pop_back();
        if (text.front() == separator)
            pieces.erase(pieces.begin());
    }
    return pieces;
}

bool parseUnsigned(const std::string& text, unsigned int& value)
{
    long read = 0;
    if (!readInt(text, read) || read < 0)
    {
        value = 0;
        logRefused("parseUnsigned", "Not an unsigned number:", text);
        return false;
    }
    value = static_cast<unsigned int>(read);
    return true;
}

std::vector<int> parseNumberList(const std::string& text)
{
    std::vector<int> list;
    std::set<int> seen;
    auto add = [&](int n)
    {
        if (seen.insert(n).second)
            list.push_back(n);
    };
    for (const std::string& piece : splitText(text, ','))
    {
        unsigned int first = 0;
        if (piece.find('-') == std::string::npos)
        {
            if (parseUnsigned(piece, first))
                add(static_cast<int>(first));
            continue;
        }
        std::vector<std::string> bounds = splitText(piece, '-');
        unsigned int last = 0;
        if (bounds.size() != 2 || !parseUnsigned(bounds[0], first) || !parseUnsigned(bounds[1], last))
            continue;
        if (first <= last && last - first >= kMaxRangeCount)
        {
            logRefused("parseNumberList", "Range too wide:", piece);
            continue;
        }
        for (unsigned int n = first; n <= last; ++n)
            add(static_cast<int>(n));
    }
    return list;
}

void parseCommaList(const std::string& text, std::vector<int>& list)
{
    list.clear();
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    char* position = nullptr;
    for (char* token = tokenize(copy.data(), ",", &position); token;
         token = tokenize(nullptr, ",", &position))
    {
        long value = 0;
        if (!readInt(token, value))
            value = 0;
        std::printf("atoi(sTemp)%ld\n", value);
        list.push_back(static_cast<int>(value));
    }
    std::fflush(stdout);
}
