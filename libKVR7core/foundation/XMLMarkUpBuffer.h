#pragma once

#include "MarkUpBuffer.h"

// The tree of the XML support: its root is an XML block of kind pers_support.
class XMLMarkUpBuffer : public MarkUpBuffer
{
public:
    explicit XMLMarkUpBuffer(const std::string& rootName);
};
