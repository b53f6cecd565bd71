#pragma once

#include "ToolConfigSpecific.h"

// The typed part of an O-Vik Wi-Fi tool (kind 4).
class ToolConfigOvikWifi : public ToolConfigSpecific
{
public:
    OVIK_TOOL_CONFIG_KIND(ToolConfigOvikWifi, 4)
    virtual void initTypeTool() { setTTypeTool(kTypeTool); }
    virtual std::string getKindName() const { return getClassName(); }
};
