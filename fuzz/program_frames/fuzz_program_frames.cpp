// The local-program and assembly-process blocks as a tool sends them: the first byte picks
// the frame (with its top bit, the harness writes an assembly-process block's checksum),
// the rest is the received block. Any bytes end with a code, never a read past the block;
// what extracts builds again, and what that block keeps is said at assemblyProcess. A
// received assembly-process block is also read here from its layout (BlockLayout): the
// frame's code is the one the layout gives, and a block read whole gives the process the
// layout finds, field for field: GUID, id, name and tight codes, every node of the three
// trees, each tightening record's values and each event and condition word. A received
// local program is read from its version's layout too (readLocalProgram): the code, and
// for a block read the PSet's every value the block carries.
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "APListBT.h"
#include "AssemblyOpCplx.h"
#include "AssemblyProcess.h"
#include "BTFrameAPListV32.h"
#include "BTFrameAPSelectV32.h"
#include "BTFrameAssemblyProcessInRAMV53.h"
#include "BTFrameAssemblyProcessV32.h"
#include "BTFrameAssemblyProcessV36.h"
#include "BTFrameAssemblyProcessV41.h"
#include "BTFrameLocalProgramV40.h"
#include "BTFrameLocalProgramV48.h"
#include "BTFrameLocalProgramV49.h"
#include "BTFrameLocalProgramV54.h"
#include "BTFrameLocalProgramV58.h"
#include "CheckReport.h"
#include "ControlAngle.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "CycleParameterPerSpindle.h"
#include "IdBroche.h"
#include "PostCondition.h"
#include "PostConditionSimple.h"
#include "RotationMacStep.h"
#include "RunReverseParam.h"
#include "SelectionRecordsBT.h"
#include "StartConditionCplx.h"
#include "StopCondition.h"
#include "TighteningStep.h"
#include "ToolParameters.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A local-program block read from its layout alone: the version's offsets of the 22 fields
// behind the 47 bytes of GUID, number, description and enabled flag; torques in 16 bits
// (V40 to V49) or 32 (V54, V58) in 0.01 N.m, speeds in whole rpm (V40 to V49) or 0.1 rpm,
// times in 0.01 s, every field unsigned; V58 adds the final speed, the speed-control code
// and the run-reverse speed in 0.1 rpm. What it reads is written as text, value for value,
// as pSetText writes an extracted PSet.
struct LocalProgramLayout
{
    unsigned int uiSize;
    unsigned int at[22]; // the fields of the names below, in their order
    unsigned int uiTorqueWidth;
    bool bSpeedInTenths;
    bool bV58;
};
enum Field
{
    CONTROL,
    DIRECTION,
    TARGET_TORQUE,
    TARGET_ANGLE,
    MIN_ANGLE,
    MAX_ANGLE,
    MIN_TORQUE,
    MAX_TORQUE,
    ABORT_ANGLE,
    ABORT_TORQUE,
    REMOVE_TORQUE,
    START_TORQUE,
    THRESHOLD,
    RUNDOWN,
    TRANSITION,
    DOWNSHIFT,
    DOWNSHIFT_TORQUE,
    QUENVARD_ON,
    QUENVARD_TIME,
    MAX_TIME,
    PULSE_THRESHOLD,
    AMPLITUDE
};
const LocalProgramLayout kLocalPrograms[] = {
    {90,
     {48, 49, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 81, 82, 84, 86},
     2,
     false,
     false},
    {98,
     {56, 57, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 89, 90, 92, 94},
     2,
     false,
     false},
    {116,
     {74, 75, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100, 102, 104, 106, 107, 108, 110, 112},
     2,
     false,
     false},
    {134,
     {74, 75, 76, 80, 82, 84, 86, 90, 94, 96, 100, 104, 108, 112, 114, 116, 118, 122, 123, 124, 126, 130},
     4,
     true,
     false},
    {138,
     {74, 75, 76, 80, 82, 84, 86, 90, 94, 96, 100, 104, 108, 112, 114, 116, 118, 122, 123, 124, 126, 130},
     4,
     true,
     true},
};

// A value as text, to the precision two readings of the same bytes agree on.
std::string valueText(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.9g ", value);
    return text;
}

// The code the frame gives for the block, and the PSet it reads into text.
int readLocalProgram(const LocalProgramLayout& l, const RhpBinary& received, double rToolMaximumSpeed,
                     std::string& text)
{
    const unsigned char* p = received.getData();
    if (received.getSize() != l.uiSize || !p)
        return 8;
    const auto u8 = [p](unsigned int at) { return static_cast<unsigned long>(p[at]); };
    const auto u16 = [p](unsigned int at) { return static_cast<unsigned long>(p[at] << 8 | p[at + 1]); };
    const auto u32 = [&](unsigned int at) { return u16(at) << 16 | u16(at + 2); };
    const auto torque = [&](Field f) { return (l.uiTorqueWidth == 4 ? u32(l.at[f]) : u16(l.at[f])) / 100.0; };
    const auto speed = [&](Field f) { return l.bSpeedInTenths ? u16(l.at[f]) / 10.0 : double(u16(l.at[f])); };
    bool bGuid = false;
    for (unsigned int i = 2; i < 18; ++i)
        bGuid = bGuid || p[i] != 0;
    const unsigned long control = u8(l.at[CONTROL]);
    if (!bGuid || (control != 5 && control != 6))
        return 7;
    for (unsigned int part = 0; part < 4; ++part)
        text += std::to_string(u32(2 + 4 * part)) + " ";
    text += std::to_string(u16(18)) + " " + std::to_string(int(p[46] != 0)) + " '";
    for (unsigned int i = 20; i < 46 && p[i] != 0; ++i)
        text += static_cast<char>(p[i]);
    text += "' ";
    // The spindle's parameters.
    text += std::to_string(u8(l.at[DIRECTION]) == 0 ? 1 : 0) + " " +
            std::to_string(int(u8(l.at[QUENVARD_ON]) != 0)) + " " +
            valueText(u8(l.at[QUENVARD_TIME]) / 100.0) + valueText(torque(REMOVE_TORQUE)) +
            valueText(torque(START_TORQUE)) + valueText(torque(PULSE_THRESHOLD));
    // The step: its motor control, its times, its stop condition and monitors.
    text += valueText(speed(RUNDOWN)) + valueText(speed(DOWNSHIFT)) + valueText(torque(DOWNSHIFT_TORQUE)) +
            valueText(u16(l.at[TRANSITION]) / 100.0) + valueText(u16(l.at[MAX_TIME]) / 100.0);
    text += control == 5 ? "torque " + valueText(torque(TARGET_TORQUE))
                         : "angle " + valueText(double(u16(l.at[TARGET_ANGLE])));
    text += valueText(torque(ABORT_TORQUE)) + valueText(double(u16(l.at[ABORT_ANGLE]))) +
            valueText(torque(MIN_TORQUE)) + valueText(torque(MAX_TORQUE)) + valueText(torque(THRESHOLD)) +
            valueText(double(u16(l.at[MIN_ANGLE]))) + valueText(double(u16(l.at[MAX_ANGLE]))) +
            valueText(double(u8(l.at[AMPLITUDE])));
    if (l.bV58)
    {
        static const int kSpeedControl[] = {3, 1, 2, 0};
        text += valueText(u16(131) / 10.0) + std::to_string(p[133] <= 3 ? kSpeedControl[p[133]] : -1) + " ";
        text += "reverse " + valueText(u16(134) / 10.0 * (100.0 / rToolMaximumSpeed));
    }
    return 0;
}

// An extracted PSet as readLocalProgram writes a block; empty when it has not that shape.
std::string pSetText(Cycle& pset, unsigned int uiSpindle, const RunReverseParam* pRunReverse, bool bV58)
{
    auto* pRotation = dynamic_cast<RotationMacStep*>(pset.getItsMacStep(0));
    IdBroche* pIdBroche = pRotation ? pRotation->getItsIdBroche(static_cast<int>(uiSpindle)) : nullptr;
    auto* pStep = pIdBroche ? dynamic_cast<TighteningStep*>(pIdBroche->getItsSpindleAction()) : nullptr;
    CycleParameterPerSpindle* pParameters = pset.getItsCycleParameterPerSpindle(uiSpindle);
    StopCondition* pStop = pStep && pStep->getItsTighteningStrategy()
                               ? pStep->getItsTighteningStrategy()->getItsStopCondition()
                               : nullptr;
    if (!pStop || !pParameters)
        return std::string();
    const UniqueIdentifier* id = pset.getItsUniqueId();
    std::string text = std::to_string(id->getGuidPart1()) + " " + std::to_string(id->getGuidPart2()) + " " +
                       std::to_string(id->getGuidPart3()) + " " + std::to_string(id->getGuidPart4()) + " ";
    text += std::to_string(pset.getIId()) + " " + std::to_string(int(pset.getBEnabled())) + " '" +
            pset.getSDescription() + "' ";
    const MeasurementControl* pMeasurement = pParameters->getItsMeasurementControl();
    text += std::to_string(pParameters->getItsCalibrationFactorsParameters()->getTRunReverseDirection()) +
            " " + std::to_string(int(pParameters->getItsQuenvardParameters()->getBQuenvardEnabled())) + " " +
            valueText(pParameters->getItsQuenvardParameters()->getRQuenvardTime()) +
            valueText(pMeasurement->getRRemoveFastenerTorqueLimit()) +
            valueText(pMeasurement->getRCycleStartTorque()) + valueText(pMeasurement->getRPulseThreshold());
    TighteningMotorCtrl* pMotor = pStep->getItsTighteningMotorCtrl();
    text += valueText(pMotor->getRRundownSpeed()) + valueText(pMotor->getRDownshiftSpeed()) +
            valueText(pMotor->getRDownshiftTorque()) + valueText(pMotor->getRTransitionTime()) +
            valueText(pStep->getRMaximumTime());
    if (auto* pTorque = dynamic_cast<ControlTorque*>(pStop))
        text += "torque " + valueText(pTorque->getRTargetTorque());
    else if (auto* pAngle = dynamic_cast<ControlAngle*>(pStop))
        text += "angle " + valueText(pAngle->getRTargetAngle());
    text += valueText(pStop->getRAbortTorque()) + valueText(pStop->getRAbortAngle()) +
            valueText(pStop->getItsMonitoringTorque()->getRMinTorque()) +
            valueText(pStop->getItsMonitoringTorque()->getRMaxTorque()) +
            valueText(pStop->getItsMonitoringAngle()->getRAngleThreshold()) +
            valueText(pStop->getItsMonitoringAngle()->getRMinAngle()) +
            valueText(pStop->getItsMonitoringAngle()->getRMaxAngle()) +
            valueText(pStep->getRPulseAmplitude());
    if (bV58)
    {
        text += valueText(pMotor->getRFinalSpeed()) + std::to_string(pMotor->getTEnumSpeedControl()) + " ";
        text +=
            "reverse " + (pRunReverse ? valueText(pRunReverse->getRRunReverseSpeed()) : std::string("none "));
    }
    return text;
}

void localProgram(BTFrameLocalProgram& frame, const LocalProgramLayout& layout, const RhpBinary& received)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(800);
    tool.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
    Cycle* pset = nullptr;
    RunReverseParam* runReverse = nullptr;
    const int code = frame.extract(pset, 1, received, &tool, runReverse);
    std::unique_ptr<Cycle> ownedPSet(pset);
    std::unique_ptr<RunReverseParam> ownedRunReverse(runReverse);
    std::string expected;
    if (readLocalProgram(layout, received, tool.getToolMaximumSpeed(), expected) != code)
        abort();
    if (code != 0)
        return;
    if (!pset || pSetText(*pset, 1, runReverse, layout.bV58) != expected)
        abort();
    RunReverseParam defaults;
    CheckReport report;
    RhpBinary built;
    if (!frame.build(built, pset, &tool, 1, &report, runReverse ? runReverse : &defaults))
        return;
    Cycle* again = nullptr;
    RunReverseParam* againRunReverse = nullptr;
    if (frame.extract(again, 1, built, &tool, againRunReverse) != 0)
        abort();
    std::unique_ptr<Cycle> ownedAgain(again);
    std::unique_ptr<RunReverseParam> ownedAgainRunReverse(againRunReverse);
    RhpBinary rebuilt;
    if (!frame.build(rebuilt, again, &tool, 1, &report, againRunReverse ? againRunReverse : &defaults) ||
        rebuilt != built)
        abort();
}

// An assembly-process block read from its layout alone: the identity before the trees
// (46 bytes, and 4 tight codes of 30 in the older layouts), the reserved word, then the
// start-condition, operation and post-condition nodes, each a type word and what that
// type carries, all below the checksum in the block's last two bytes. A complex node
// deeper than the frames' 32 levels is refused. What it reads is written as text, field
// for field, as ProcessText writes an extracted process.
class BlockLayout
{
public:
    // 0 when the frame takes the block, 9 when only its checksum is wrong, else 8.
    static int read(const RhpBinary& block, unsigned int uiFixedSize, unsigned int uiTightCodes,
                    bool bV32Record, std::string& text)
    {
        const unsigned char* p = block.getData();
        const unsigned int n = block.getSize();
        if (n < 4 || (p[0] << 8 | p[1]) != int(n) || (uiFixedSize != 0 && n != uiFixedSize))
            return 8;
        BlockLayout layout(p, n - 2, 2, bV32Record, text);
        layout.identity(uiTightCodes);
        layout.skip(2);
        const int start = layout.word();
        text += "start ";
        if (!layout.bOk || (start != 0 && !layout.startNode(start, 0)))
            return 8;
        text += "operation ";
        if (!layout.operationNode(layout.word(), 0))
            return 8;
        text += "post ";
        const int post = layout.word();
        if (!layout.bOk || (post != 0 && !layout.postNode(post, 0)))
            return 8;
        return (p[n - 2] << 8 | p[n - 1]) == int(checksum(p, n)) ? 0 : 9;
    }

    // The checksum a block needs, written into its last two bytes.
    static void seal(std::vector<uint8_t>& block)
    {
        if (block.size() < 2)
            return;
        const unsigned int crc = checksum(block.data(), block.size());
        block[block.size() - 2] = static_cast<uint8_t>(crc >> 8);
        block[block.size() - 1] = static_cast<uint8_t>(crc);
    }

private:
    // CRC-16/KERMIT's register (initial 0, reflected polynomial 0x8408) over all bytes but
    // the last two.
    static unsigned int checksum(const unsigned char* p, size_t n)
    {
        unsigned int crc = 0;
        for (size_t i = 0; i + 2 < n; ++i)
        {
            crc ^= p[i];
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
        }
        return crc;
    }

    BlockLayout(const unsigned char* p, unsigned int uiLimit, unsigned int uiAt, bool bV32Record,
                std::string& text)
        : p(p), uiLimit(uiLimit), uiAt(uiAt), bV32Record(bV32Record), text(text)
    {
    }

    bool skip(unsigned int uiBytes)
    {
        bOk = bOk && uiAt <= uiLimit && uiLimit - uiAt >= uiBytes;
        uiAt += uiBytes;
        return bOk;
    }
    // An unsigned word; 0 once a read ran past the limit.
    unsigned long uword()
    {
        if (!skip(2))
            return 0;
        return static_cast<unsigned long>(p[uiAt - 2] << 8 | p[uiAt - 1]);
    }
    int word() { return static_cast<int16_t>(uword()); }
    // A fixed-width text up to its first zero byte.
    void textField(unsigned int uiWidth)
    {
        if (!skip(uiWidth))
            return;
        std::string field;
        for (unsigned int i = uiAt - uiWidth; i < uiAt && p[i] != 0; ++i)
            field += static_cast<char>(p[i]);
        text += "'" + field + "' ";
    }
    void identity(unsigned int uiTightCodes)
    {
        for (int part = 0; part < 4; ++part)
        {
            const unsigned long high = uword();
            put((high << 16) | uword());
        }
        put(uword());
        textField(26);
        for (unsigned int i = 0; i < uiTightCodes; ++i)
            textField(30);
    }
    void put(unsigned long value) { text += std::to_string(value) + " "; }
    void put(int value) { text += std::to_string(value) + " "; }
    template <class Node> bool children(unsigned int uiDepth, Node node)
    {
        if (uiDepth >= 32 || !skip(2))
            return false;
        const unsigned int count = p[uiAt - 2] << 8 | p[uiAt - 1];
        text += "( ";
        for (unsigned int left = count; left > 0; --left)
        {
            const int type = word();
            if (!bOk || (type != 0 && !(this->*node)(type, uiDepth + 1)))
                return false;
        }
        text += ") ";
        return true;
    }
    bool startNode(int type, unsigned int uiDepth)
    {
        put(type);
        if (type >= 1 && type <= 3)
            return children(uiDepth, &BlockLayout::startNode);
        return type >= 4 && type <= 6;
    }
    // The tightening record: eight words, the batch and retries words split in bytes, the
    // flags as the operation's values (a clear running-mode or batch-mode bit leaves a new
    // operation's 1 and 0); V32 carries the retries whole and neither bit 10 nor bit 11.
    bool tightening()
    {
        unsigned long w[8];
        for (unsigned long& value : w)
            value = uword();
        if (!bOk)
            return false;
        const auto bit = [&w](int b) { return static_cast<int>((w[6] >> b) & 1); };
        for (int i = 0; i < 4; ++i)
            put(w[i]);
        put(w[4] >> 8);
        put(w[4] & 0xFF);
        put(bV32Record ? w[5] : w[5] & 0xFF);
        put(bV32Record ? 0ul : w[5] >> 8);
        put(1);
        put(bit(1));
        put(bit(2));
        put(bit(3) ? 1 : bit(4) ? 2 : 0);
        put(bit(6) ? 1 : bit(7) ? 2 : 0);
        put(bit(9));
        put(bV32Record ? 0 : bit(10));
        put(bV32Record ? 0 : bit(11));
        put(w[7]);
        return true;
    }
    bool operationNode(int type, unsigned int uiDepth)
    {
        if (!bOk)
            return false;
        put(type);
        switch (type)
        {
        case 1:
        case 2:
            return children(uiDepth, &BlockLayout::operationNode);
        case 3:
            return tightening();
        case 6:
        case 7:
        case 8:
        {
            const int event = word();
            put(event);
            return bOk;
        }
        default:
            return false;
        }
    }
    bool postNode(int type, unsigned int uiDepth)
    {
        put(type);
        if (type == 1)
            return children(uiDepth, &BlockLayout::postNode);
        if (type < 2 || type > 5)
            return false;
        const int value = word();
        put(type == 2 || type == 5 ? (value == 1 ? 1 : 0) : value);
        return bOk;
    }

    const unsigned char* p;
    unsigned int uiLimit;
    unsigned int uiAt;
    bool bV32Record;
    std::string& text;
    bool bOk = true;
};

// An extracted process as BlockLayout writes a block: identity, then the three trees.
class ProcessText
{
public:
    static std::string of(AssemblyProcess& process, unsigned int uiTightCodes)
    {
        ProcessText t;
        UniqueIdentifier* id = process.getItsUniqueIdentifier();
        t.put(static_cast<unsigned long>(id->getGuidPart1()));
        t.put(static_cast<unsigned long>(id->getGuidPart2()));
        t.put(static_cast<unsigned long>(id->getGuidPart3()));
        t.put(static_cast<unsigned long>(id->getGuidPart4()));
        t.put(static_cast<unsigned long>(process.getUiId()));
        t.text += "'" + process.getSName() + "' ";
        for (unsigned int i = 0; i < uiTightCodes; ++i)
            t.text += "'" + process.getItsTightCode(i)->getSCode() + "' ";
        t.text += "start ";
        if (StartCondition* pStart = process.getItsStartCondition())
            t.start(pStart);
        t.text += "operation ";
        if (AssemblyOperation* pOperation = process.getItsAssemblyOperation())
            t.operation(pOperation);
        t.text += "post ";
        if (PostCondition* pPost = process.getItsPostCondition())
            t.post(pPost);
        return t.text;
    }

private:
    void put(unsigned long value) { text += std::to_string(value) + " "; }
    void put(int value) { text += std::to_string(value) + " "; }
    void start(StartCondition* pCondition)
    {
        put(pCondition->getType());
        if (auto* pCplx = dynamic_cast<StartConditionCplx*>(pCondition))
        {
            text += "( ";
            for (StartCondition* pChild : pCplx->getItsStartCondition())
                start(pChild);
            text += ") ";
        }
    }
    void operation(AssemblyOperation* pOperation)
    {
        put(pOperation->getType());
        if (auto* pCplx = dynamic_cast<AssemblyOpCplx*>(pOperation))
        {
            text += "( ";
            for (AssemblyOperation* pChild : pCplx->getItsAssemblyOperation())
                operation(pChild);
            text += ") ";
        }
        else if (auto* t = dynamic_cast<AOTightening*>(pOperation))
        {
            put(t->getIControllerId());
            put(t->getITightUnitId());
            put(t->getIPsetId());
            put(t->getEPsetSelectionSource());
            put(static_cast<unsigned long>(t->getUiBatchSize()));
            put(static_cast<unsigned long>(t->getUiBatchCounter()));
            put(t->getUiNoOfRetries());
            put(static_cast<unsigned long>(t->getUiNoOfRetriesCounter()));
            put(t->getERunningMode());
            put(int(t->getBAutoSelect()));
            put(t->getEBatchMode());
            put(t->getEAuthorizeLoosening());
            put(t->getEDecrementBatchAfterLoosening());
            put(int(t->getBUnselectPsetWhenDone()));
            put(t->getEBatchIncMode());
            put(t->getItsSocketConfirm()->getESocketConfirmType());
            put(t->getICompletionStatus());
        }
        else if (auto* pOutput = dynamic_cast<AOOutputOperation*>(pOperation))
            put(pOutput->getEOutputEvent());
        else if (auto* pInput = dynamic_cast<AOSenseInput*>(pOperation))
            put(pInput->getEInputEvent());
    }
    void post(PostCondition* pCondition)
    {
        put(pCondition->getType());
        if (auto* pCplx = dynamic_cast<PostConditionCplx*>(pCondition))
        {
            text += "( ";
            for (PostCondition* pChild : pCplx->getItsPostCondition())
                post(pChild);
            text += ") ";
        }
        else if (auto* pRepeat = dynamic_cast<PostConditionRepeat*>(pCondition))
            put(int(pRepeat->getBRepeat()));
        else if (auto* pSet = dynamic_cast<PostConditionSetOutput*>(pCondition))
            put(pSet->getEOutputEvent());
        else if (auto* pReset = dynamic_cast<PostConditionResetOutput*>(pCondition))
            put(pReset->getEOutputEvent());
        else if (auto* pLock = dynamic_cast<PostConditionLockTool*>(pCondition))
            put(int(pLock->getBLockTool()));
    }

    std::string text;
};

// The output and input operations of a tree, at any depth.
void eventOperations(AssemblyOperation* pOperation, std::vector<AssemblyOperation*>& found)
{
    if (auto* pCplx = dynamic_cast<AssemblyOpCplx*>(pOperation))
    {
        for (AssemblyOperation* pChild : pCplx->getItsAssemblyOperation())
            eventOperations(pChild, found);
    }
    else if (dynamic_cast<AOOutputOperation*>(pOperation) || dynamic_cast<AOSenseInput*>(pOperation))
        found.push_back(pOperation);
}

bool sameIdentity(AssemblyProcess& a, AssemblyProcess& b, unsigned int uiNbTightCodes)
{
    UniqueIdentifier* x = a.getItsUniqueIdentifier();
    UniqueIdentifier* y = b.getItsUniqueIdentifier();
    bool same = x->getGuidPart1() == y->getGuidPart1() && x->getGuidPart2() == y->getGuidPart2() &&
                x->getGuidPart3() == y->getGuidPart3() && x->getGuidPart4() == y->getGuidPart4() &&
                a.getUiId() == b.getUiId() && a.getSName() == b.getSName();
    for (unsigned int i = 0; i < uiNbTightCodes; ++i)
        same = same && a.getItsTightCode(i)->getSCode() == b.getItsTightCode(i)->getSCode();
    return same;
}

// Output and input operations are written without their event word, as the tool takes
// them. So the round trip keeps: a block built from any tree is the same whatever those
// operations' events; a tree without such operations reads back from its block as
// itself (the block re-reads and builds the same bytes); a tree with one re-reads
// the word after it as its event and then as another tree, or not at all, but keeps
// what lies before the operation tree (GUID, id, name, tight codes).
template <class Frame>
void assemblyProcess(Frame& frame, const RhpBinary& received, unsigned int uiFixedSize,
                     unsigned int uiNbTightCodes, bool bV32Record)
{
    AssemblyProcess process;
    const int code = frame.extract(&process, received);
    std::string expected;
    if (BlockLayout::read(received, uiFixedSize, uiNbTightCodes, bV32Record, expected) != code)
        abort();
    if ((code == 0 || code == 9) && ProcessText::of(process, uiNbTightCodes) != expected)
        abort();
    if (code != 0)
        return;
    RhpBinary built;
    if (!frame.build(built, &process))
        return;
    std::vector<AssemblyOperation*> withEvents;
    eventOperations(process.getItsAssemblyOperation(), withEvents);
    for (AssemblyOperation* pOperation : withEvents)
    {
        if (auto* pOutput = dynamic_cast<AOOutputOperation*>(pOperation))
            pOutput->setEOutputEvent(~pOutput->getEOutputEvent());
        else if (auto* pInput = dynamic_cast<AOSenseInput*>(pOperation))
            pInput->setEInputEvent(~pInput->getEInputEvent());
    }
    RhpBinary otherEvents;
    if (!frame.build(otherEvents, &process) || otherEvents != built)
        abort();

    AssemblyProcess again;
    const int againCode = frame.extract(&again, built);
    if (!withEvents.empty())
    {
        if (!sameIdentity(process, again, uiNbTightCodes))
            abort();
        return;
    }
    RhpBinary rebuilt;
    if (againCode != 0 || !frame.build(rebuilt, &again) || rebuilt != built)
        abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Loggable::setLogLevel(Loggable::CRITICAL);
    if (size == 0)
        return 0;
    std::vector<uint8_t> block(data + 1, data + size);
    const int selector = (data[0] & 0x7F) % 11;
    if ((data[0] & 0x80) && selector >= 5 && selector <= 8)
        BlockLayout::seal(block);
    RhpBinary received;
    if (!block.empty())
        received.append(block.data(), static_cast<unsigned int>(block.size()));
    switch (selector)
    {
    case 0:
    {
        BTFrameLocalProgramV40 frame;
        localProgram(frame, kLocalPrograms[0], received);
        break;
    }
    case 1:
    {
        BTFrameLocalProgramV48 frame;
        localProgram(frame, kLocalPrograms[1], received);
        break;
    }
    case 2:
    {
        BTFrameLocalProgramV49 frame;
        localProgram(frame, kLocalPrograms[2], received);
        break;
    }
    case 3:
    {
        BTFrameLocalProgramV54 frame;
        localProgram(frame, kLocalPrograms[3], received);
        break;
    }
    case 4:
    {
        BTFrameLocalProgramV58 frame;
        localProgram(frame, kLocalPrograms[4], received);
        break;
    }
    case 5:
    {
        BTFrameAssemblyProcessV41 frame;
        assemblyProcess(frame, received, 1216, 0, false);
        break;
    }
    case 6:
    {
        BTFrameAssemblyProcessV32 frame;
        assemblyProcess(frame, received, 1336, 4, true);
        break;
    }
    case 7:
    {
        BTFrameAssemblyProcessV36 frame;
        assemblyProcess(frame, received, 1336, 4, false);
        break;
    }
    case 8:
    {
        BTFrameAssemblyProcessInRAMV53 frame;
        assemblyProcess(frame, received, 0, 0, false);
        break;
    }
    case 9:
    {
        BTFrameAPListV32 frame;
        APListBT list;
        frame.extract(&list, received);
        break;
    }
    default:
    {
        BTFrameAPSelectV32 frame;
        APSelectBT select;
        if (frame.extract(&select, received) == 0)
        {
            RhpBinary built;
            if (!frame.build(built, &select) || built.getSize() != BTFrameAPSelectV32::uiSize)
                abort();
        }
        break;
    }
    }
    return 0;
}
