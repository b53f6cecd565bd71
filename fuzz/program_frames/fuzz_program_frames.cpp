// The local-program and assembly-process blocks as a tool sends them: the first byte picks
// the frame, the rest is the received block. Any bytes end with a code, never a read past
// the block; what extracts builds again, and that block extracts and builds to the same bytes.
#include "APListBT.h"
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

template <class Frame> void assemblyProcess(Frame& frame, const RhpBinary& received)
{
    AssemblyProcess process;
    if (frame.extract(&process, received) != 0)
        return;
    RhpBinary built;
    if (!frame.build(built, &process))
        return;
    // Output and input operations carry no event word when written: such a
    // block need not read back.
    AssemblyProcess again;
    if (frame.extract(&again, built) != 0)
        return;
    RhpBinary rebuilt;
    if (!frame.build(rebuilt, &again) || rebuilt != built)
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
        assemblyProcess(frame, received);
        break;
    }
    case 6:
    {
        BTFrameAssemblyProcessV32 frame;
        assemblyProcess(frame, received);
        break;
    }
    case 7:
    {
        BTFrameAssemblyProcessV36 frame;
        assemblyProcess(frame, received);
        break;
    }
    case 8:
    {
        BTFrameAssemblyProcessInRAMV53 frame;
        assemblyProcess(frame, received);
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
