/*
 * Builds the style-sheet line from a name kept without ".xsl", which is added here.
 */
#include "XSLRef.h"

std::string XSLRef::getText() const
{
    if (name.empty())
        return std::string();
    return "<?xml-stylesheet href=\"" + name + ".xsl\" type=\"text/xsl\"?>";
}
