#pragma once

#include "BTFrameLocalProgramV48.h"

// Local program of tool API versions 49 to 53: a reserved area of 26 bytes (116 bytes). Stateless.
class BTFrameLocalProgramV49 : public BTFrameLocalProgramV48
{
public:
    ~BTFrameLocalProgramV49() override = default;

    bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
               CheckReport* pReport) override;
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer) override;
    using BTFrameLocalProgramV48::build;
    using BTFrameLocalProgramV48::extract;

    static const LocalProgramLayout& layout();
};
