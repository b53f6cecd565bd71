#pragma once

#include "BTFramePSet.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameDescriptionV32.h"
#include "BTPartialFrameGUIDV32.h"
#include "PSetLayout.h"

class CycleParameterPerSpindle;
class RunReverseParam;
class SpindlePrgForBT;
class ToolParameters;

// The PSet frame of one API version: the envelope, the header, one step block
// per program step (written by StepSection, the version's step sections) and the
// tail section, at the offsets of the version's frame layout. One build or
// extract at a time per object (the step link lives in the step section).
template <class StepSection>
class PSetFrameSection : public BTFramePSet,
                         public BTPartialFrameDateTimeV32,
                         public BTPartialFrameDescriptionV32,
                         public BTPartialFrameGUIDV32,
                         public StepSection
{
public:
    ~PSetFrameSection() override = default;

    // 0 when the frame was appended to aBuffer; 1 when it could not be built
    // (nothing appended).
    int build(RhpBinary& aBuffer, SpindlePrgForBT* pProgram, RunReverseParam* pRunReverse,
              CycleParameterPerSpindle* pBundle, ToolParameters* pToolParameters) override;
    // The number, GUID and description of the stored PSet record the tool returned:
    // 0, or 7 without a record to fill.
    int extract(const RhpBinary& aBuffer, PSetBTInfos* pInfos) override;
    // The payload from frame offset 2: header and step blocks; 0 or 1.
    virtual int buildPSetData(unsigned char* pPayload, SpindlePrgForBT* pProgram,
                              CycleParameterPerSpindle* pBundle, const ToolParameters& tool);
    virtual bool buildReindexTubenutParam(unsigned char* pSection, RunReverseParam* pRunReverse,
                                          CycleParameterPerSpindle* pBundle, const ToolParameters& tool);
    virtual bool buildRunReverseBTProgram(unsigned char* pSection, RunReverseParam* pRunReverse,
                                          CycleParameterPerSpindle* pBundle, const ToolParameters& tool);

    virtual const PSetFrameLayout& frameLayout() const = 0;

    // The largest frame of the versions, the size of the build's work block.
    static constexpr unsigned int kMaxFrameSize = 3122;
    // Bytes of the stored PSet record that extract looks at, at most.
    static constexpr unsigned int kRecordSize = 3074;

private:
    // The per-step overall time and angle fields of a written block.
    int buildOverallFields(unsigned char* pBlock, CycleParameterPerSpindle* pBundle,
                           const ToolParameters& tool);
};
