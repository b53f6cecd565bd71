#pragma once

#include "MacStep.h"

// Continues the cycle at another step, named from 1.
class JumpMacStep : public MacStep
{
public:
    std::string getClassName() const override { return "JumpMacStep"; }
    void resetToDefaults() override { *this = JumpMacStep(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    MacStep* clone() const override { return new JumpMacStep(*this); }
    int getMacStepType() const override { return tyJUMP_MAC_STEP; }
    bool operator==(const MacStep& other) const override;

    std::uint32_t getUiStepNumber() const { return uiStepNumber; }
    void setUiStepNumber(std::uint32_t number) { uiStepNumber = number; }

private:
    std::uint32_t uiStepNumber = 1;
};
