#pragma once

#include "BTFrameLocalProgramV54.h"

// Local program of tool API versions 58 and 59 (138 bytes): the V54 fields,
// the final speed, the speed-control code and the run-reverse speed. Its plain
// build is V54's. Stateless.
class BTFrameLocalProgramV58 : public BTFrameLocalProgramV54
{
public:
    ~BTFrameLocalProgramV58() override = default;

    using BTFrameLocalProgramV54::build;
    // False without a run-reverse record.
    bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
               CheckReport* pReport, RunReverseParam* pRunReverse) override;
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer) override;
    // Also a new run-reverse record into pRunReverse (which must be null): 7,
    // the PSet kept, when it cannot be made.
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer,
                ToolParameters* pToolParameters, RunReverseParam*& pRunReverse) override;

    // A new record in pRunReverse with the speed of the block; false when the
    // place is taken or the tool's maximum speed is 0 (the record stays).
    bool convertLocalProgramToRunReverse(RunReverseParam*& pRunReverse, const unsigned char* pBlock,
                                         ToolParameters* pToolParameters);

    static const LocalProgramLayout& layout();
};
