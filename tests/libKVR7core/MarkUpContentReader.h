#pragma once

#include <cstddef>
#include <string>

namespace testmarkup
{
// Reads element content as an XML reader does: the five predefined entities
// give their characters back; false for a bare "<", ">" or "&", or an entity
// that is not one of them.
inline bool readContent(const std::string& content, std::string& text)
{
    static const struct
    {
        const char* entity;
        char c;
    } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    text.clear();
    for (std::size_t i = 0; i < content.size();)
    {
        const char c = content[i];
        if (c == '<' || c == '>')
            return false;
        if (c != '&')
        {
            text += c;
            ++i;
            continue;
        }
        bool known = false;
        for (const auto& e : kEntities)
        {
            const std::string entity = e.entity;
            if (content.compare(i, entity.size(), entity) == 0)
            {
                text += e.c;
                i += entity.size();
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

// The content of the first element of that name in the mark-up, read back;
// false when the element is missing or its content does not read.
inline bool readElement(const std::string& markUp, const std::string& name, std::string& text)
{
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    const std::size_t begin = markUp.find(open);
    if (begin == std::string::npos)
        return false;
    const std::size_t from = begin + open.size();
    const std::size_t end = markUp.find(close, from);
    if (end == std::string::npos)
        return false;
    return readContent(markUp.substr(from, end - from), text);
}
} // namespace testmarkup
