#pragma once

#include "BTFrameLocalProgramV40.h"

// Local program of tool API version 48: the V40 fields 8 bytes on, behind a reserved area (98 bytes).
// Stateless.
class BTFrameLocalProgramV48 : public BTFrameLocalProgramV40
{
public:
    ~BTFrameLocalProgramV48() override = default;

    bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
               CheckReport* pReport) override;
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer) override;
    using BTFrameLocalProgramV40::build;
    using BTFrameLocalProgramV40::extract;

    static const LocalProgramLayout& layout();
};
