#pragma once

#include <cstdint>

// The tool's communication (radio) module as its "CommModule" item packs it in
// two 32-bit words; the bit range of each field is given beside it. Plain record.
class CommModuleInfo
{
public:
    CommModuleInfo() = default;
    virtual ~CommModuleInfo() = default;

    bool operator==(const CommModuleInfo& o) const
    {
        return moduleType == o.moduleType && ucField2 == o.ucField2 && uiField3 == o.uiField3 &&
               ucField4 == o.ucField4 && ucField5 == o.ucField5 && ucField6 == o.ucField6 &&
               ucField7 == o.ucField7 && bField8 == o.bField8 && ucField9 == o.ucField9 &&
               ucField10 == o.ucField10;
    }
    bool operator!=(const CommModuleInfo& o) const { return !(*this == o); }

    std::int32_t moduleType = 0; // word 0, bits 31-28
    std::uint8_t ucField2 = 0;   // word 0, bits 27-22
    std::uint32_t uiField3 = 0;  // word 0, bits 21-0
    std::uint8_t ucField4 = 0;   // word 1, bits 31-27
    std::uint8_t ucField5 = 0;   // word 1, bits 26-23
    std::uint8_t ucField6 = 0;   // word 1, bits 22-19
    std::uint8_t ucField7 = 0;   // word 1, bits 18-14
    bool bField8 = false;        // word 1, bit 13
    std::uint8_t ucField9 = 0;   // word 1, bits 12-5
    std::uint8_t ucField10 = 0;  // word 1, bits 4-0
};
