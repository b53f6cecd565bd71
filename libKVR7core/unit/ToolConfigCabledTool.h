#pragma once

#include "ToolConfigSpecific.h"

// The typed part of a cabled tool (kind 1).
class ToolConfigCabledTool : public ToolConfigSpecific
{
public:
    OVIK_TOOL_CONFIG_KIND(ToolConfigCabledTool, 1)
    virtual void initTypeTool() { setTTypeTool(kTypeTool); }
    virtual std::string getKindName() const { return getClassName(); }
};
