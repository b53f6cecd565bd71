#pragma once

#include "ToolConfigSpecific.h"

// The typed part of a Lumaspan torque wrench (kind 5).
class ToolConfigLumaspan : public ToolConfigSpecific
{
public:
    OVIK_TOOL_CONFIG_KIND(ToolConfigLumaspan, 5)
    virtual void initTypeTool() { setTTypeTool(kTypeTool); }
    virtual std::string getKindName() const { return getClassName(); }
};
