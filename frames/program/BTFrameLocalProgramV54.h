#pragma once

#include "BTFrameLocalProgramV49.h"

// Local program of tool API versions 54 to 57: 32-bit torques, speeds in 0.1 rpm (134 bytes); V58 keeps it as
// its plain build. Stateless.
class BTFrameLocalProgramV54 : public BTFrameLocalProgramV49
{
public:
    ~BTFrameLocalProgramV54() override = default;

    bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
               CheckReport* pReport) override;
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer) override;
    using BTFrameLocalProgramV49::build;
    using BTFrameLocalProgramV49::extract;

    static const LocalProgramLayout& layout();
};
