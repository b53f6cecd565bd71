#pragma once

#include "ToolConfigSpecific.h"

// The typed part of a battery tool (kind 2); it writes and reads nothing.
class ToolConfigBT : public ToolConfigSpecific
{
public:
    OVIK_TOOL_CONFIG_KIND(ToolConfigBT, 2)
    void serializeAttributes(Serializer&) override {}
    void unserializeAttributes(Serializer&) override {}
};
