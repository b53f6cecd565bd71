#pragma once

#include <cstddef>
#include <string>

class TiXmlDocument;

namespace AlpRefHandlerImplementationPkg
{

// Outside text handed to TinyXML. The library steps over a multi-byte character's
// whole length where it meets its lead byte, so a text whose last bytes begin a
// character longer than what is left would be read past its terminating NUL; such a
// text is refused, as is one with a NUL inside (it would end the text early).
class XmlText
{
public:
    // Parses text[0, size) into the document; text[size] must be the NUL that ends it.
    // False, with the document left empty, when the text is refused; else the document
    // holds what the library read (Error() says whether that is the whole text).
    static bool parse(TiXmlDocument& document, const char* text, std::size_t size);
    static bool parse(TiXmlDocument& document, const std::string& text);

    // Whether the library reads the text without passing its end.
    static bool readsWithinItsEnd(const char* text, std::size_t size);
};

} // namespace AlpRefHandlerImplementationPkg
