#pragma once

#include <string>

// The style-sheet reference of an XML document; none when the name is empty.
class XSLRef
{
public:
    virtual ~XSLRef() = default;

    // <?xml-stylesheet href="name.xsl" type="text/xsl"?>, or empty text.
    std::string getText() const;

    const std::string& getName() const { return name; }
    void setName(const std::string& n) { name = n; }

private:
    std::string name;
};
