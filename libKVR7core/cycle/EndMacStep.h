/*
 * A macro step without data of its own: it adds only its identity, cloning and an equality that
 * tests the type.
 */
#pragma once

#include "MacStep.h"

// Closes the cycle.
class EndMacStep : public MacStep
{
public:
    std::string getClassName() const override { return "EndMacStep"; }
    void resetToDefaults() override { *this = EndMacStep(); }
    MacStep* clone() const override { return new EndMacStep(*this); }
    int getMacStepType() const override { return tyEND_MAC_STEP; }
    bool operator==(const MacStep& other) const override;
};
