// The local-program and assembly-process blocks as a tool sends them: the first byte picks
// the frame, the rest is the received block. Any bytes end with a code, never a read past
// the block; what extracts builds again, and what that block keeps is said at assemblyProcess.
#include "AOSenseInput.h"
#include "AOSetOutput.h"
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
#include "Cycle.h"
#include "RunReverseParam.h"
#include "SelectionRecordsBT.h"
#include "ToolParameters.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
void localProgram(BTFrameLocalProgram& frame, const RhpBinary& received)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(800);
    tool.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
    Cycle* pset = nullptr;
    RunReverseParam* runReverse = nullptr;
    const int code = frame.extract(pset, 1, received, &tool, runReverse);
    std::unique_ptr<Cycle> ownedPSet(pset);
    std::unique_ptr<RunReverseParam> ownedRunReverse(runReverse);
    if (code != 0)
        return;
    if (!pset)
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
void assemblyProcess(Frame& frame, const RhpBinary& received, unsigned int uiNbTightCodes)
{
    AssemblyProcess process;
    if (frame.extract(&process, received) != 0)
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
    const int code = frame.extract(&again, built);
    if (!withEvents.empty())
    {
        if (!sameIdentity(process, again, uiNbTightCodes))
            abort();
        return;
    }
    RhpBinary rebuilt;
    if (code != 0 || !frame.build(rebuilt, &again) || rebuilt != built)
        abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Loggable::setLogLevel(Loggable::CRITICAL);
    if (size == 0)
        return 0;
    RhpBinary received;
    if (size > 1)
        received.append(data + 1, static_cast<unsigned int>(size - 1));
    switch (data[0] % 11)
    {
    case 0:
    {
        BTFrameLocalProgramV40 frame;
        localProgram(frame, received);
        break;
    }
    case 1:
    {
        BTFrameLocalProgramV48 frame;
        localProgram(frame, received);
        break;
    }
    case 2:
    {
        BTFrameLocalProgramV49 frame;
        localProgram(frame, received);
        break;
    }
    case 3:
    {
        BTFrameLocalProgramV54 frame;
        localProgram(frame, received);
        break;
    }
    case 4:
    {
        BTFrameLocalProgramV58 frame;
        localProgram(frame, received);
        break;
    }
    case 5:
    {
        BTFrameAssemblyProcessV41 frame;
        assemblyProcess(frame, received, 0);
        break;
    }
    case 6:
    {
        BTFrameAssemblyProcessV32 frame;
        assemblyProcess(frame, received, 4);
        break;
    }
    case 7:
    {
        BTFrameAssemblyProcessV36 frame;
        assemblyProcess(frame, received, 4);
        break;
    }
    case 8:
    {
        BTFrameAssemblyProcessInRAMV53 frame;
        assemblyProcess(frame, received, 0);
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
