/*
 * Creates the XML root block and hands it to the inherited root pointer.
 */
#include "XMLMarkUpBuffer.h"

#include "XMLBlock.h"

XMLMarkUpBuffer::XMLMarkUpBuffer(const std::string& rootName)
{
    root = std::make_unique<XMLBlock>(rootName, XMLBlock::PERS_SUPPORT);
}
