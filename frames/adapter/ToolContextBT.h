/*
 * Holds two independent unsigned 32-bit values that start at zero; the virtual destructor allows a
 * derived object to be deleted through a pointer to this class.
 */
#pragma once

#include <cstdint>

// The two values of the tool's "ToolContext" block.
class ToolContextBT
{
public:
    ToolContextBT() = default;
    virtual ~ToolContextBT() = default;

    std::uint32_t getUiContextValue1() const { return uiContextValue1; }
    void setUiContextValue1(const std::uint32_t& v) { uiContextValue1 = v; }
    std::uint32_t getUiContextValue2() const { return uiContextValue2; }
    void setUiContextValue2(const std::uint32_t& v) { uiContextValue2 = v; }

private:
    std::uint32_t uiContextValue1 = 0;
    std::uint32_t uiContextValue2 = 0;
};
