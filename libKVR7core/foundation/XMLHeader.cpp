/*
 * Joins version, encoding and the standalone flag into the XML declaration.
 */
#include "XMLHeader.h"

std::string XMLHeader::getText() const
{
    return "<?xml version=\"" + version + "\" encoding=\"" + encoding + "\" standalone=\"" +
           (standalone ? "yes" : "no") + "\" ?>";
}
