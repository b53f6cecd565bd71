/*
 * Screens a text before TinyXML parses it: the library gets no length and relies on the
 * terminating NUL.
 */
#include "XmlText.h"

#include <tinyxml.h>

#include <cstring>

namespace AlpRefHandlerImplementationPkg
{

bool XmlText::readsWithinItsEnd(const char* text, std::size_t size)
{
    if (text == nullptr || std::memchr(text, '\0', size) != nullptr)
    {
        return false;
    }
    // The longest step is 4 bytes: only the last 3 can reach past the end.
    for (std::size_t i = size > 3 ? size - 3 : 0; i < size; ++i)
    {
        // With size 5 the loop visits 2, 3 and 4; a 3-byte lead at 3 gives 3 + 3 > 5 and is
        // refused.
        const int step = TiXmlBase::utf8ByteTable[static_cast<unsigned char>(text[i])];
        if (i + static_cast<std::size_t>(step > 1 ? step : 1) > size)
        {
            return false;
        }
    }
    return true;
}

bool XmlText::parse(TiXmlDocument& document, const char* text, std::size_t size)
{
    // Cleared before the check, so a refused text leaves no nodes of an earlier parse.
    document.Clear();
    if (!readsWithinItsEnd(text, size))
    {
        return false;
    }
    document.Parse(text, nullptr, TIXML_DEFAULT_ENCODING);
    return true;
}

bool XmlText::parse(TiXmlDocument& document, const std::string& text)
{
    return parse(document, text.c_str(), text.size());
}

} // namespace AlpRefHandlerImplementationPkg
