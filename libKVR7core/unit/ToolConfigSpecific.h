#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// Base of the typed part of a tool of a tightening unit. It holds only the
// kind of the part, tTypeTool, which each kind sets when constructed and which
// is not serialized. Owned by its ToolConfig and deleted through this base.
class ToolConfigSpecific : public SerializableCompatiblePersistentItem
{
public:
    ~ToolConfigSpecific() override = default;

    std::string getClassName() const override { return "ToolConfigSpecific"; }
    void resetAttributes() override {}

    int getTTypeTool() const { return tTypeTool; }
    void setTTypeTool(int v) { tTypeTool = v; }

protected:
    explicit ToolConfigSpecific(int typeTool) : tTypeTool(typeTool) {}
    ToolConfigSpecific(const ToolConfigSpecific& other) = default;
    ToolConfigSpecific& operator=(const ToolConfigSpecific& other) = default;

private:
    int tTypeTool = 0;
};

// Two parts of one kind never differ: the kinds carry nothing but their type.
#define OVIK_TOOL_CONFIG_KIND(ClassName, typeValue)                                                          \
    static constexpr int kTypeTool = typeValue;                                                              \
    ClassName() : ToolConfigSpecific(kTypeTool) {}                                                           \
    ClassName(const ClassName& other) = default;                                                             \
    ClassName& operator=(const ClassName& other) = default;                                                  \
    std::string getClassName() const override                                                                \
    {                                                                                                        \
        return #ClassName;                                                                                   \
    }                                                                                                        \
    void resetAttributes() override                                                                          \
    {                                                                                                        \
        setTTypeTool(ClassName().getTTypeTool());                                                            \
    }                                                                                                        \
    void initDefaultValues()                                                                                 \
    {                                                                                                        \
        setTTypeTool(kTypeTool);                                                                             \
    }                                                                                                        \
    bool operator==(const ClassName&) const                                                                  \
    {                                                                                                        \
        return true;                                                                                         \
    }                                                                                                        \
    bool operator!=(const ClassName&) const                                                                  \
    {                                                                                                        \
        return false;                                                                                        \
    }
