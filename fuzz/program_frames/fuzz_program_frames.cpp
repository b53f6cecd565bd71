// The local-program and assembly-process blocks as a tool sends them: the first byte picks
// the frame (with its top bit, the harness writes an assembly-process block's checksum),
// the rest is the received block. Any bytes end with a code, never a read past the block;
// what extracts builds again, and what that block keeps is said at assemblyProcess. A
// received assembly-process block is also read here from its layout (BlockLayout): the
// frame's code is the one the layout gives, and a tree read whole holds the operations the
// layout finds, each of its type and, for an output or input operation, with its event word.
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
#include <utility>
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

// An assembly-process block read from its layout alone: the identity before the trees
// (46 bytes, and 4 tight codes of 30 in the older layouts), the reserved word, then the
// start-condition, operation and post-condition nodes, each a type word and what that
// type carries, all below the checksum in the block's last two bytes. A complex node
// deeper than the frames' 32 levels is refused.
class BlockLayout
{
public:
    // The operations in tree order: each one's type, and its event word (0 for none).
    using Operations = std::vector<std::pair<int, int>>;

    // 0 when the frame takes the block, 9 when only its checksum is wrong, else 8.
    static int read(const RhpBinary& block, unsigned int uiFixedSize, unsigned int uiTightCodes,
                    Operations& operations)
    {
        const unsigned char* p = block.getData();
        const unsigned int n = block.getSize();
        if (n < 4 || (p[0] << 8 | p[1]) != int(n) || (uiFixedSize != 0 && n != uiFixedSize))
            return 8;
        BlockLayout layout(p, n - 2, 48 + 30 * uiTightCodes, operations);
        const int start = layout.word();
        if (!layout.bOk || (start != 0 && !layout.startNode(start, 0)) || !layout.operationNode(layout.word(), 0))
            return 8;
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

    BlockLayout(const unsigned char* p, unsigned int uiLimit, unsigned int uiAt, Operations& operations)
        : p(p), uiLimit(uiLimit), uiAt(uiAt), operations(operations)
    {
    }

    bool skip(unsigned int uiBytes)
    {
        bOk = bOk && uiAt <= uiLimit && uiLimit - uiAt >= uiBytes;
        uiAt += uiBytes;
        return bOk;
    }
    // A signed word; 0 once a read ran past the limit.
    int word()
    {
        if (!skip(2))
            return 0;
        return static_cast<int16_t>(p[uiAt - 2] << 8 | p[uiAt - 1]);
    }
    template <class Node> bool children(unsigned int uiDepth, Node node)
    {
        if (uiDepth >= 32 || !skip(2))
            return false;
        for (unsigned int count = p[uiAt - 2] << 8 | p[uiAt - 1]; count > 0; --count)
        {
            const int type = word();
            if (!bOk || (type != 0 && !(this->*node)(type, uiDepth + 1)))
                return false;
        }
        return true;
    }
    bool startNode(int type, unsigned int uiDepth)
    {
        if (type >= 1 && type <= 3)
            return children(uiDepth, &BlockLayout::startNode);
        return type >= 4 && type <= 6;
    }
    bool operationNode(int type, unsigned int uiDepth)
    {
        if (!bOk)
            return false;
        operations.push_back({type, 0});
        switch (type)
        {
        case 1:
        case 2:
            return children(uiDepth, &BlockLayout::operationNode);
        case 3:
            return skip(16);
        case 6:
        case 7:
        case 8:
        {
            const size_t at = operations.size() - 1;
            const int event = word();
            operations[at].second = event;
            return bOk;
        }
        default:
            return false;
        }
    }
    bool postNode(int type, unsigned int uiDepth)
    {
        if (type == 1)
            return children(uiDepth, &BlockLayout::postNode);
        return type >= 2 && type <= 5 && skip(2);
    }

    const unsigned char* p;
    unsigned int uiLimit;
    unsigned int uiAt;
    Operations& operations;
    bool bOk = true;
};

// The operations of an extracted tree in tree order, as BlockLayout gives them.
void operationsOf(AssemblyOperation* pOperation, BlockLayout::Operations& found)
{
    if (!pOperation)
        return;
    int event = 0;
    if (auto* pOutput = dynamic_cast<AOOutputOperation*>(pOperation))
        event = pOutput->getEOutputEvent();
    else if (auto* pInput = dynamic_cast<AOSenseInput*>(pOperation))
        event = pInput->getEInputEvent();
    found.push_back({pOperation->getType(), event});
    if (auto* pCplx = dynamic_cast<AssemblyOpCplx*>(pOperation))
        for (AssemblyOperation* pChild : pCplx->getItsAssemblyOperation())
            operationsOf(pChild, found);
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
void assemblyProcess(Frame& frame, const RhpBinary& received, unsigned int uiFixedSize,
                     unsigned int uiNbTightCodes)
{
    AssemblyProcess process;
    const int code = frame.extract(&process, received);
    BlockLayout::Operations expected;
    if (BlockLayout::read(received, uiFixedSize, uiNbTightCodes, expected) != code)
        abort();
    if (code == 0 || code == 9)
    {
        BlockLayout::Operations found;
        operationsOf(process.getItsAssemblyOperation(), found);
        if (found != expected)
            abort();
    }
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
        assemblyProcess(frame, received, 1216, 0);
        break;
    }
    case 6:
    {
        BTFrameAssemblyProcessV32 frame;
        assemblyProcess(frame, received, 1336, 4);
        break;
    }
    case 7:
    {
        BTFrameAssemblyProcessV36 frame;
        assemblyProcess(frame, received, 1336, 4);
        break;
    }
    case 8:
    {
        BTFrameAssemblyProcessInRAMV53 frame;
        assemblyProcess(frame, received, 0, 0);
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
