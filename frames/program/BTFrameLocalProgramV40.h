#pragma once

#include "BTFrameLocalProgram.h"
#include "BTPartialFrameDescriptionV32.h"
#include "BTPartialFrameGUIDV32.h"

#include <cstdint>

class TighteningStep;

// Where one version of the local-program block puts each field. Every later
// version keeps the V40 fields and moves or widens them; -1 for a field the
// version does not carry.
struct LocalProgramLayout
{
    unsigned int uiSize;
    unsigned int uiControlType, uiDirection, uiTargetTorque, uiTargetAngle, uiMinAngle, uiMaxAngle;
    unsigned int uiMinTorque, uiMaxTorque, uiAbortAngle, uiAbortTorque, uiRemoveFastenerTorque;
    unsigned int uiCycleStartTorque, uiAngleThreshold, uiRundownSpeed, uiTransitionTime, uiDownshiftSpeed;
    unsigned int uiDownshiftTorque, uiQuenvardEnabled, uiQuenvardTime, uiMaximumTime, uiPulseThreshold;
    unsigned int uiPulseAmplitude;
    int iFinalSpeed, iSpeedControl, iRunReverseSpeed;
    // 2: u16 torques; 4: u32 torques.
    unsigned int uiTorqueWidth;
    // Speeds in 0.1 rpm as u16, else whole rpm as i16.
    bool bSpeedInTenths;
};

// Local program of tool API versions 40 to 47 (90 bytes), and the base of every
// later version: the coherency check, the rounding rules and the conversions,
// driven by the version's layout. Stateless; the adapter owns one per tool.
class BTFrameLocalProgramV40 : public virtual Loggable,
                               public BTFrameLocalProgram,
                               public BTPartialFrameGUIDV32,
                               public BTPartialFrameDescriptionV32
{
public:
    ~BTFrameLocalProgramV40() override = default;

    bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
               CheckReport* pReport) override;
    // The run-reverse record is not carried before V58.
    bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
               CheckReport* pReport, RunReverseParam* pRunReverse) override;
    // 0; 8 for a buffer of another size; 7 for a refused block; 1 otherwise.
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer) override;
    // The tool and the run-reverse place are not used before V58.
    int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer,
                ToolParameters* pToolParameters, RunReverseParam*& pRunReverse) override;

    // True when the PSet has the shape a block carries and no value breaks a
    // stopping rule; every rule that fires adds one entry to pReport.
    bool coherencyCheck(Cycle* pPSet, ToolParameters* pToolParameters, unsigned int uiSpindle,
                        CheckReport* pReport);

    // Magnitude rounded half away from zero; above the limit (or not finite)
    // 0 and *pFits false. The signed form gives a negative value as its two's
    // complement; the unsigned forms give 0 and *pFits false.
    static std::uint32_t roundToUInt32(double value, bool* pFits = nullptr);
    static std::uint16_t roundToUInt16(double value, bool* pFits = nullptr);
    static std::int16_t roundToInt16(double value, bool* pFits = nullptr);

    static const LocalProgramLayout& layout();

protected:
    // The block of a version: header, check, fields, CRC, then appended.
    bool buildBlock(const LocalProgramLayout& layout, const char* source, RhpBinary& aBuffer, Cycle* pPSet,
                    ToolParameters* pToolParameters, unsigned int uiSpindle, CheckReport* pReport,
                    bool bWithRunReverse, RunReverseParam* pRunReverse);
    int extractBlock(const LocalProgramLayout& layout, const char* source, Cycle*& pPSet,
                     unsigned int uiSpindle, const RhpBinary& aBuffer);

    // Writes every field after the header and the CRC; false, with a log
    // line, for a PSet of another shape or a value its field cannot carry.
    bool convertPSetToLocalProgram(const LocalProgramLayout& layout, const char* source,
                                   unsigned char* pBlock, Cycle* pPSet, unsigned int uiSpindle);
    // A new PSet from the block into pPSet (which must be null); bInvalid when
    // the block itself is refused.
    bool convertLocalProgramToPSet(const LocalProgramLayout& layout, const char* source, Cycle*& pPSet,
                                   unsigned int uiSpindle, const unsigned char* pBlock, bool& bInvalid);

private:
    // The tightening step of the PSet's macro step 0 for the spindle, or null
    // with the path's log line.
    TighteningStep* findTighteningStep(const char* source, const char* function, Cycle* pPSet,
                                       unsigned int uiSpindle);
};
