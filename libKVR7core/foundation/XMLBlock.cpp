/*
 * Writes blocks and lines as XML text and creates the child lines and blocks of the matching XML
 * types, each handed over to its parent by unique_ptr.
 */
#include "XMLBlock.h"

#include <cstdio>

XMLBlock::XMLBlock(const std::string& name, int k) : Block(name)
{
    kind = k;
}

const char* XMLBlock::kindText(int kind)
{
    switch (kind)
    {
    case PERS_SUPPORT:
        return "pers_support";
    case LINK:
        return "link";
    default:
        return "class";
    }
}

void XMLBlock::write(std::string& text) const
{
    text += '<';
    text += name;
    text += " type=\"";
    text += kindText(kind);
    text += "\">\n";
    // Values are written as they stand, so characters special to XML must already be entities at
    // this point.
    for (const ParamLine& p : paramLines)
    {
        text += '<';
        text += p.getKey();
        text += " type=\"attr\">";
        text += p.getValue();
        text += "</";
        text += p.getKey();
        text += ">\n";
    }
    writeChildren(text);
    text += "</";
    text += name;
    text += ">\n";
}

IdentLine* XMLBlock::newIdentLine(unsigned ident)
{
    return addLine(std::make_unique<XMLIdentLine>(this, ident));
}

IdentLine* XMLBlock::newUnnumberedLine()
{
    return addLine(std::make_unique<XMLIdentLine>(this));
}

void XMLIdentLine::write(std::string& text) const
{
    // An unnumbered line has no element of its own; the reader makes such a line again for a link,
    // or for a nested class element without an identity.
    if (!numbered)
        return;
    // The longest text, with 4294967295, takes 32 characters plus the terminator, so it fits.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "<obj_ident value=\"%u\"/>\n", ident);
    text += buffer;
}

Block* XMLIdentLine::newClassBlock(const std::string& name, int kind)
{
    return adoptChild(std::make_unique<XMLBlock>(name, kind));
}
