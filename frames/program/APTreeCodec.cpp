/*
 * Converts an assembly process and its trees of conditions and operations to and from a block of
 * fixed size. buildFixed writes a size word, the content, zero padding and a CRC; extractFixed
 * checks the size, reads the content and checks the CRC last. A tree node starts with a type word,
 * which the reader of its parent consumes to create the node before the node's own extract
 * function runs. Readers advance one shared offset and test for room first. They return 0 for
 * success, 7 for a null or unsuitable object, 8 for size or depth errors and 9 for a CRC mismatch.
 */
#include "APTreeCodec.h"

#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "AssemblyFactories.h"
#include "AssemblyOpCplx.h"
#include "AssemblyProcess.h"
#include "BTFrameFields.h"
#include "ByteOrder.h"
#include "Crc16CCITTQzur.h"
#include "PostCondition.h"
#include "PostConditionSimple.h"
#include "StartConditionCplx.h"
#include "TightCode.h"
#include "UniqueIdentifier.h"

#include <string>

namespace
{
// Text fields have a fixed width, so the position of what follows does not depend on the length of
// a name or code.
const unsigned int kNameWidth = 26;
const unsigned int kTightCodeWidth = 30;
// Eight words of two bytes: controller, unit, PSet, selection source, batch, retries, flags and
// completion status.
const unsigned int kTighteningRecord = 16;

// Bits of the flags word in a tightening record. The two loosening bits together carry one value
// of 0, 1 or 2, and so do the two decrement bits. The last two bits are left out when bV32Record
// is set.
enum : std::uint16_t
{
    FLAG_RUNNING_MODE_AP = 0x0001,
    FLAG_AUTO_SELECT = 0x0002,
    FLAG_BATCH_MODE = 0x0004,
    FLAG_LOOSENING_ALWAYS = 0x0008,
    FLAG_LOOSENING_2 = 0x0010,
    FLAG_DECREMENT_1 = 0x0040,
    FLAG_DECREMENT_2 = 0x0080,
    FLAG_UNSELECT_PSET = 0x0200,
    FLAG_BATCH_INC_MODE = 0x0400,
    FLAG_SOCKET_CONFIRM = 0x0800
};

// Does no bounds check: the caller must have passed hasRoom for these two bytes. Moving the offset
// here keeps a run of calls in step with the order of the fields.
std::uint16_t takeU16(const unsigned char* pBuffer, unsigned int& uiOffset)
{
    const std::uint16_t v = BTFrameFields::getU16(pBuffer + uiOffset);
    uiOffset += 2;
    return v;
}

// Reads the same two bytes as a signed value, so 0xFFFF becomes -1 and not 65535.
std::int16_t takeI16(const unsigned char* pBuffer, unsigned int& uiOffset)
{
    return static_cast<std::int16_t>(takeU16(pBuffer, uiOffset));
}

// The text ends at the first zero or at the full width, but the offset moves by the whole width
// either way. "AB" in a field of 26 gives two characters and moves the offset by 26.
std::string takeText(const unsigned char* pBuffer, unsigned int& uiOffset, unsigned int width)
{
    std::string text;
    for (unsigned int i = 0; i < width && pBuffer[uiOffset + i] != 0; ++i)
        text += static_cast<char>(pBuffer[uiOffset + i]);
    uiOffset += width;
    return text;
}

// Keeps only the low 16 bits: 65537 goes out as 1 and -1 as 0xFFFF. The 64-bit parameter takes
// both signed and unsigned 32-bit values unchanged before the cut.
void appendWord(RhpBinary& aBuffer, std::int64_t value)
{
    appendUInt16BigEndian(aBuffer, static_cast<std::uint16_t>(value & 0xFFFF));
}
} // namespace

// Tells whether n more bytes lie before uiLimit, and logs when they do not. With a limit of 100
// and an offset of 98, n = 2 passes and n = 4 fails. The offset itself is not moved.
bool APTreeCodec::hasRoom(const char* function, unsigned int uiLimit, unsigned int uiOffset,
                          unsigned int n) const
{
    // The first test keeps the unsigned subtraction from wrapping. Adding n to the offset instead
    // could overflow and let a huge n pass.
    if (uiOffset <= uiLimit && uiLimit - uiOffset >= n)
        return true;
    KVR7_LOG_AT(*this, Loggable::ERROR, sSource, function,
                "Not enough data, uiBufferSize=" << uiLimit << ", uiOffset=" << uiOffset);
    return false;
}

// Limits the recursion of building and reading alike. The root has depth 0, and only nodes with
// children ask, so a leaf may sit at depth uiMaxDepth while a complex node there is refused.
bool APTreeCodec::depthAllowed(const char* function, unsigned int uiDepth) const
{
    if (uiDepth < uiMaxDepth)
        return true;
    KVR7_LOG_AT(*this, Loggable::ERROR, sSource, function, "Tree deeper than " << uiMaxDepth << " levels");
    return false;
}

// The order of the appends is the format: extractContent reads the fields by position. On false
// the buffer already holds part of the content, so the caller must throw it away, as buildFixed
// does with its local block.
bool APTreeCodec::buildContent(RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    buildUniqueIdentifier(aBuffer, pProcess->getItsUniqueIdentifier());
    appendWord(aBuffer, pProcess->getUiId());
    appendFixedText(aBuffer, pProcess->getSName(), kNameWidth);
    for (unsigned int i = 0; i < uiNbTightCodes; ++i)
        appendFixedText(aBuffer, pProcess->getItsTightCode(i)->getSCode(), kTightCodeWidth);
    // A reserved word that extractContent skips without looking at it.
    appendWord(aBuffer, 0);
    // A missing start condition is written as type 0, which keeps the operation's type word in its
    // expected place.
    if (StartCondition* pStart = pProcess->getItsStartCondition())
    {
        if (!buildStartCondition(aBuffer, pStart, 0))
            return false;
    }
    else
        appendWord(aBuffer, 0);
    // The operation is mandatory, whereas the start condition and the post-condition may be
    // missing.
    AssemblyOperation* pOperation = pProcess->getItsAssemblyOperation();
    if (!pOperation)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, "build", "pAssemblyOperation is NULL");
        return false;
    }
    if (!buildAssemblyOperation(aBuffer, pOperation, 0))
        return false;
    // As with the start condition, a zero word says that there is none.
    if (PostCondition* pPost = pProcess->getItsPostCondition())
        return buildPostCondition(aBuffer, pPost, 0);
    appendWord(aBuffer, 0);
    return true;
}

// Appends 16 bytes, part 1 first. It has no failure path, which is why buildContent does not test
// the result.
bool APTreeCodec::buildUniqueIdentifier(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    appendUInt32BigEndian(aBuffer, pIdentifier->getGuidPart1());
    appendUInt32BigEndian(aBuffer, pIdentifier->getGuidPart2());
    appendUInt32BigEndian(aBuffer, pIdentifier->getGuidPart3());
    appendUInt32BigEndian(aBuffer, pIdentifier->getGuidPart4());
    return true;
}

// Writes a node and everything below it, parent first. Types 1 to 3 are followed by a child count
// and the children, types 4 to 6 by nothing. A failure at any level travels straight up and ends
// the whole build.
bool APTreeCodec::buildStartCondition(RhpBinary& aBuffer, StartCondition* pCondition, unsigned int uiDepth)
{
    static const char* const kFunction = "buildStartCondition";
    const std::int32_t type = pCondition->getType();
    appendWord(aBuffer, type);
    switch (type)
    {
    case 1:
    case 2:
    case 3:
    {
        auto* pCplx = dynamic_cast<StartConditionCplx*>(pCondition);
        // The type number and the class come from different sources, so the cast confirms that the
        // object really has children before they are used.
        if (!pCplx)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pStartConditionCplx is NULL");
            return false;
        }
        if (!depthAllowed(kFunction, uiDepth))
            return false;
        // The count goes before the children because the reader uses it to know how many type
        // words to expect.
        appendWord(aBuffer, static_cast<std::int64_t>(pCplx->getItsStartCondition().size()));
        for (StartCondition* pChild : pCplx->getItsStartCondition())
            if (!buildStartCondition(aBuffer, pChild, uiDepth + 1))
                return false;
        return true;
    }
    case 4:
    case 5:
    case 6:
        return true;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Unknown start condition type tClassType=" << type);
        return false;
    }
}

// Works like buildStartCondition for the two complex types, while a tightening is followed by a
// record of eight words whose order extractAssemblyOperation repeats.
bool APTreeCodec::buildAssemblyOperation(RhpBinary& aBuffer, AssemblyOperation* pOperation,
                                         unsigned int uiDepth)
{
    static const char* const kFunction = "buildAssemblyOperation";
    const std::int32_t type = pOperation->getType();
    appendWord(aBuffer, type);
    switch (type)
    {
    case 1:
    case 2:
    {
        auto* pCplx = dynamic_cast<AssemblyOpCplx*>(pOperation);
        if (!pCplx)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pAssemblyOpCplx is NULL");
            return false;
        }
        if (!depthAllowed(kFunction, uiDepth))
            return false;
        appendWord(aBuffer, static_cast<std::int64_t>(pCplx->getItsAssemblyOperation().size()));
        for (AssemblyOperation* pChild : pCplx->getItsAssemblyOperation())
            if (!buildAssemblyOperation(aBuffer, pChild, uiDepth + 1))
                return false;
        return true;
    }
    case 3:
    {
        auto* pTightening = dynamic_cast<AOTightening*>(pOperation);
        if (!pTightening)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sOperationSource, kFunction, "pAOTightening is NULL");
            return false;
        }
        appendWord(aBuffer, pTightening->getIControllerId());
        appendWord(aBuffer, pTightening->getITightUnitId());
        appendWord(aBuffer, pTightening->getIPsetId());
        appendWord(aBuffer, pTightening->getEPsetSelectionSource());
        // The size goes in the high byte and the counter in the low byte: size 3 and counter 2
        // give 3 * 256 + 2 = 770. The mask keeps a large counter from spilling into the size.
        appendWord(aBuffer, (static_cast<std::int64_t>(pTightening->getUiBatchSize()) * 256) |
                                (pTightening->getUiBatchCounter() & 0xFF));
        // The V32 record gives the whole word to the number of retries. Otherwise the counter
        // takes the high byte, so counter 1 and 3 retries give 259.
        if (bV32Record)
            appendWord(aBuffer, pTightening->getUiNoOfRetries());
        else
            appendWord(aBuffer, static_cast<std::int64_t>(pTightening->getUiNoOfRetriesCounter()) * 256 +
                                    pTightening->getUiNoOfRetries());
        // Starts from zero, so a setting with a value not tested below simply leaves its bits
        // clear. Auto select with loosening mode 2 gives 0x0002 + 0x0010 = 0x0012.
        std::uint16_t flags = 0;
        if (pTightening->getERunningMode() == 1)
            flags |= FLAG_RUNNING_MODE_AP;
        if (pTightening->getBAutoSelect())
            flags |= FLAG_AUTO_SELECT;
        if (pTightening->getEBatchMode() == 1)
            flags |= FLAG_BATCH_MODE;
        if (pTightening->getEAuthorizeLoosening() == 1)
            flags |= FLAG_LOOSENING_ALWAYS;
        if (pTightening->getEAuthorizeLoosening() == 2)
            flags |= FLAG_LOOSENING_2;
        if (pTightening->getEDecrementBatchAfterLoosening() == 1)
            flags |= FLAG_DECREMENT_1;
        if (pTightening->getEDecrementBatchAfterLoosening() == 2)
            flags |= FLAG_DECREMENT_2;
        if (pTightening->getBUnselectPsetWhenDone())
            flags |= FLAG_UNSELECT_PSET;
        // The V32 record has neither this bit nor the next, so both settings are left out of it.
        if (!bV32Record && pTightening->getEBatchIncMode() == 1)
            flags |= FLAG_BATCH_INC_MODE;
        // Any non-zero confirmation type becomes the same single bit; which type it was is not
        // kept, and reading sets it to 1.
        if (!bV32Record && pTightening->getItsSocketConfirm()->getESocketConfirmType() != 0)
            flags |= FLAG_SOCKET_CONFIRM;
        appendWord(aBuffer, flags);
        appendWord(aBuffer, pTightening->getICompletionStatus());
        return true;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return true;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Unknown assembly operation type tClassType=" << type);
        return false;
    }
}

// Type 1 holds a count and children, while types 2 to 5 hold exactly one word after their type.
// That word is a yes or no for repeat and lock, and an output event for set and reset.
bool APTreeCodec::buildPostCondition(RhpBinary& aBuffer, PostCondition* pCondition, unsigned int uiDepth)
{
    static const char* const kFunction = "buildPostCondition";
    const std::int32_t type = pCondition->getType();
    appendWord(aBuffer, type);
    switch (type)
    {
    case 1:
    {
        auto* pCplx = dynamic_cast<PostConditionCplx*>(pCondition);
        if (!pCplx)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostConditionCplx is NULL");
            return false;
        }
        if (!depthAllowed(kFunction, uiDepth))
            return false;
        appendWord(aBuffer, static_cast<std::int64_t>(pCplx->getItsPostCondition().size()));
        for (PostCondition* pChild : pCplx->getItsPostCondition())
            if (!buildPostCondition(aBuffer, pChild, uiDepth + 1))
                return false;
        return true;
    }
    case 2:
        // When the object's class does not fit its type, control drops to the log line below and
        // the build fails. By then the type word is in the buffer, so the partial output is of no
        // use.
        if (auto* p = dynamic_cast<PostConditionRepeat*>(pCondition))
        {
            appendWord(aBuffer, p->getBRepeat() ? 1 : 0);
            return true;
        }
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostConditionRepeat is NULL");
        return false;
    case 3:
        if (auto* p = dynamic_cast<PostConditionSetOutput*>(pCondition))
        {
            appendWord(aBuffer, p->getEOutputEvent());
            return true;
        }
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostConditionSetOutput is NULL");
        return false;
    case 4:
        if (auto* p = dynamic_cast<PostConditionResetOutput*>(pCondition))
        {
            appendWord(aBuffer, p->getEOutputEvent());
            return true;
        }
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostConditionResetOutput is NULL");
        return false;
    case 5:
        if (auto* p = dynamic_cast<PostConditionLockTool*>(pCondition))
        {
            appendWord(aBuffer, p->getBLockTool() ? 1 : 0);
            return true;
        }
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostConditionLockTool is NULL");
        return false;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Unknown post condition type tClassType=" << type);
        return false;
    }
}

// Reads 16 bytes, or none: on an error the offset and the identifier stay as they were. As the
// first step of extractContent it also provides that function's null test for pBuffer.
int APTreeCodec::extractUniqueIdentifier(UniqueIdentifier* pIdentifier, const unsigned char* pBuffer,
                                         unsigned int uiLimit, unsigned int& uiOffset)
{
    if (!pBuffer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, "extractUniqueIdentifier", "pBuffer is NULL");
        return 7;
    }
    if (!hasRoom("extractUniqueIdentifier", uiLimit, uiOffset, 16))
        return 8;
    pIdentifier->setGuidPart1(BTFrameFields::getU32(pBuffer + uiOffset));
    pIdentifier->setGuidPart2(BTFrameFields::getU32(pBuffer + uiOffset + 4));
    pIdentifier->setGuidPart3(BTFrameFields::getU32(pBuffer + uiOffset + 8));
    pIdentifier->setGuidPart4(BTFrameFields::getU32(pBuffer + uiOffset + 12));
    uiOffset += 16;
    return 0;
}

// Fills the process field by field and stops at the first error, leaving what was read so far in
// place. A caller must therefore not use the process after a non-zero result. uiLimit is the end
// of the content, not of the buffer.
int APTreeCodec::extractContent(AssemblyProcess* pProcess, const unsigned char* pBuffer, unsigned int uiLimit,
                                unsigned int& uiOffset)
{
    static const char* const kFunction = "extract";
    if (int code = extractUniqueIdentifier(pProcess->getItsUniqueIdentifier(), pBuffer, uiLimit, uiOffset))
        return code;
    // One test covers the id and the name, 2 + 26 = 28 bytes.
    if (!hasRoom(kFunction, uiLimit, uiOffset, 2 + kNameWidth))
        return 8;
    pProcess->setUiId(takeU16(pBuffer, uiOffset));
    pProcess->setSName(takeText(pBuffer, uiOffset, kNameWidth));
    for (unsigned int i = 0; i < uiNbTightCodes; ++i)
    {
        TightCode* pCode = pProcess->getItsTightCode(i);
        if (!pCode)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pTightCode is NULL");
            return 7;
        }
        // The number is the position in the list; the block carries only the text of the code.
        pCode->setUiTightCodeNbr(i);
        if (!hasRoom("extractTightCode", uiLimit, uiOffset, kTightCodeWidth))
            return 8;
        pCode->setSCode(takeText(pBuffer, uiOffset, kTightCodeWidth));
    }
    // The reserved word and the start type.
    if (!hasRoom(kFunction, uiLimit, uiOffset, 4))
        return 8;
    // Steps over the reserved word; the test above covered it together with the type that follows.
    uiOffset += 2;
    // Zero means no start condition: nothing is created and the existing one is left alone. Any
    // other value picks the class to create.
    if (const std::int16_t type = takeI16(pBuffer, uiOffset))
    {
        StartCondition* pStart = createStartCondition(type);
        if (!pStart)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pStartCondition is NULL");
            return 7;
        }
        // Attached before its content is read, so the process already refers to the node if
        // reading stops halfway.
        pProcess->setItsStartCondition(pStart);
        if (int code = extractStartCondition(pStart, pBuffer, uiLimit, uiOffset, 0))
            return code;
        // Again, for the children read after the root was attached.
        pProcess->setItsStartCondition(pStart);
    }
    if (!hasRoom(kFunction, uiLimit, uiOffset, 2))
        return 8;
    // Unlike the other two trees, zero has no special meaning here and goes to the factory like
    // any other type.
    AssemblyOperation* pOperation = createAssemblyOperation(takeI16(pBuffer, uiOffset));
    if (!pOperation)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pAssemblyOperation is NULL");
        return 7;
    }
    pProcess->setItsAssemblyOperation(pOperation);
    if (int code = extractAssemblyOperation(pOperation, pBuffer, uiLimit, uiOffset, 0))
        return code;
    // Again, so the operations read after the root carry the process id and tight codes too.
    pProcess->setItsAssemblyOperation(pOperation);
    if (!hasRoom(kFunction, uiLimit, uiOffset, 2))
        return 8;
    // Zero ends the content without a post-condition. What follows up to the CRC is padding, which
    // is not examined.
    if (const std::int16_t type = takeI16(pBuffer, uiOffset))
    {
        PostCondition* pPost = createPostCondition(type);
        if (!pPost)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostCondition is NULL");
            return 7;
        }
        pProcess->setItsPostCondition(pPost);
        if (int code = extractPostCondition(pPost, pBuffer, uiLimit, uiOffset, 0))
            return code;
    }
    return 0;
}

// The children of a complex node: a count bounded by the bytes left (every
// child takes at least its type word), an empty place for type 0.
template <class Parent, class Child>
int APTreeCodec::readChildren(const char* function, const char* nullMessage, Parent* pParent,
                              void (Parent::*add)(Child*), Child* (*create)(const int32_t&),
                              int (APTreeCodec::*extractChild)(Child*, const unsigned char*, unsigned int,
                                                               unsigned int&, unsigned int),
                              const unsigned char* pBuffer, unsigned int uiLimit, unsigned int& uiOffset,
                              unsigned int uiDepth)
{
    // One body serves all three trees: the caller supplies the functions that create a child,
    // attach it and read it. The depth is tested before the count is read, so an overly deep tree
    // is refused without consuming anything more.
    if (!depthAllowed(function, uiDepth) || !hasRoom(function, uiLimit, uiOffset, 2))
        return 8;
    const unsigned int count = takeU16(pBuffer, uiOffset);
    // Rejects an impossible count before any child is created. A count of 3 needs at least 6
    // bytes; the largest, 65535, needs 131070, which fits the unsigned arithmetic.
    if (!hasRoom(function, uiLimit, uiOffset, 2 * count))
        return 8;
    for (unsigned int n = 0; n < count; ++n)
    {
        // Needs no test of its own: the check before the loop, or the one after the previous
        // child, has reserved a type word for each child still to come.
        const std::int32_t childType = takeI16(pBuffer, uiOffset);
        // An empty place uses up only its own word, so the reservation for the remaining children
        // still holds and the check at the end of the loop can be skipped.
        if (childType == 0)
            continue;
        // A null child ends the read with 7; the children attached before it stay in the parent.
        Child* pChild = create(childType);
        if (!pChild)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, function, nullMessage);
            return 7;
        }
        (pParent->*add)(pChild);
        // The child reads its whole subtree and leaves the shared offset on the type word of the
        // next sibling. The depth grows by one per level, which is what makes depthAllowed stop
        // the recursion.
        if (int code = (this->*extractChild)(pChild, pBuffer, uiLimit, uiOffset, uiDepth + 1))
            return code;
        // The type words of the children still to come.
        if (!hasRoom(function, uiLimit, uiOffset, 2 * (count - n - 1)))
            return 8;
    }
    return 0;
}

// The type word is already consumed when this runs, so the type comes from the node and the offset
// points at whatever follows it.
int APTreeCodec::extractStartCondition(StartCondition* pCondition, const unsigned char* pBuffer,
                                       unsigned int uiLimit, unsigned int& uiOffset, unsigned int uiDepth)
{
    static const char* const kFunction = "extractStartCondition";
    if (!pBuffer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pBuffer is NULL");
        return 7;
    }
    const std::int32_t type = pCondition->getType();
    switch (type)
    {
    case 1:
    case 2:
    case 3:
    {
        auto* pCplx = dynamic_cast<StartConditionCplx*>(pCondition);
        if (!pCplx)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pStartConditionCplx is NULL");
            return 7;
        }
        // Comes back here for each child through the member pointer, with readChildren passing the
        // deeper level.
        return readChildren(kFunction, "pStartCondition is NULL", pCplx,
                            &StartConditionCplx::addItsStartCondition, &createStartCondition,
                            &APTreeCodec::extractStartCondition, pBuffer, uiLimit, uiOffset, uiDepth);
    }
    // These types consist of their type word alone, so the offset does not move.
    case 4:
    case 5:
    case 6:
        return 0;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Unknown start condition type tClassType=" << type);
        return 7;
    }
}

// As with start conditions, the caller has read the type word and created the node. What remains
// depends on the type: a list of children, a tightening record, one event word or nothing.
int APTreeCodec::extractAssemblyOperation(AssemblyOperation* pOperation, const unsigned char* pBuffer,
                                          unsigned int uiLimit, unsigned int& uiOffset, unsigned int uiDepth)
{
    static const char* const kFunction = "extractAssemblyOperation";
    if (!pBuffer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pBuffer is NULL");
        return 7;
    }
    const std::int32_t type = pOperation->getType();
    switch (type)
    {
    case 1:
    case 2:
    {
        auto* pCplx = dynamic_cast<AssemblyOpCplx*>(pOperation);
        if (!pCplx)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pAssemblyOpCplx is NULL");
            return 7;
        }
        return readChildren(kFunction, "pAssemblyOperation is NULL", pCplx,
                            &AssemblyOpCplx::addItsAssemblyOperation, &createAssemblyOperation,
                            &APTreeCodec::extractAssemblyOperation, pBuffer, uiLimit, uiOffset, uiDepth);
    }
    case 3:
    {
        auto* pTightening = dynamic_cast<AOTightening*>(pOperation);
        if (!pTightening)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sOperationSource, kFunction, "pAOTightening is NULL");
            return 7;
        }
        // A single test covers the eight reads below, in either record form. A field added to the
        // record needs kTighteningRecord raised with it.
        if (!hasRoom(kFunction, uiLimit, uiOffset, kTighteningRecord))
            return 8;
        pTightening->setIControllerId(takeU16(pBuffer, uiOffset));
        pTightening->setITightUnitId(takeU16(pBuffer, uiOffset));
        pTightening->setIPsetId(takeU16(pBuffer, uiOffset));
        pTightening->setEPsetSelectionSource(takeU16(pBuffer, uiOffset));
        // Splits the word into its two bytes: 770 gives a counter of 2 and a size of 3.
        const std::uint16_t batch = takeU16(pBuffer, uiOffset);
        pTightening->setUiBatchCounter(batch & 0xFF);
        pTightening->setUiBatchSize(batch >> 8);
        // Read before the branch because both forms use one word here, which keeps the flags at
        // the same offset. Without bV32Record, 259 gives counter 1 and 3 retries.
        const std::uint16_t retries = takeU16(pBuffer, uiOffset);
        if (bV32Record)
            pTightening->setUiNoOfRetries(retries);
        else
        {
            pTightening->setUiNoOfRetriesCounter(retries >> 8);
            pTightening->setUiNoOfRetries(retries & 0xFF);
        }
        const std::uint16_t flags = takeU16(pBuffer, uiOffset);
        // Only a set bit has an effect; a clear one leaves the mode the object was created with.
        // The batch mode below works the same way, while the other flags are written in both
        // cases.
        if (flags & FLAG_RUNNING_MODE_AP)
            pTightening->setERunningMode(1);
        pTightening->setBAutoSelect((flags & FLAG_AUTO_SELECT) != 0);
        if (flags & FLAG_BATCH_MODE)
            pTightening->setEBatchMode(1);
        // If both bits are set, the first one tested wins and the result is 1. The decrement
        // setting below follows the same rule.
        pTightening->setEAuthorizeLoosening((flags & FLAG_LOOSENING_ALWAYS) ? 1
                                            : (flags & FLAG_LOOSENING_2)    ? 2
                                                                            : 0);
        pTightening->setEDecrementBatchAfterLoosening((flags & FLAG_DECREMENT_1)   ? 1
                                                      : (flags & FLAG_DECREMENT_2) ? 2
                                                                                   : 0);
        pTightening->setBUnselectPsetWhenDone((flags & FLAG_UNSELECT_PSET) != 0);
        // In the V32 form these two settings keep the values the object already has.
        if (!bV32Record)
        {
            pTightening->setEBatchIncMode((flags & FLAG_BATCH_INC_MODE) ? 1 : 0);
            pTightening->getItsSocketConfirm()->setESocketConfirmType((flags & FLAG_SOCKET_CONFIRM) ? 1 : 0);
        }
        pTightening->setICompletionStatus(takeU16(pBuffer, uiOffset));
        return 0;
    }
    case 4:
    case 5:
        return 0;
    case 6:
    case 7:
    case 8:
    {
        auto* pOutput = dynamic_cast<AOOutputOperation*>(pOperation);
        auto* pInput = dynamic_cast<AOSenseInput*>(pOperation);
        // Types 6 and 7 share one output class and type 8 needs the input class. After this test
        // the pointer belonging to the type is known to be non-null.
        if ((type == 8 && !pInput) || (type != 8 && !pOutput))
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                        (type == 6   ? "pAOSetOutput is NULL"
                         : type == 7 ? "pAOResetOutput is NULL"
                                     : "pAOSenseInput is NULL"));
            return 7;
        }
        if (!hasRoom(kFunction, uiLimit, uiOffset, 2))
            return 8;
        // The event is read as a signed word, so 0xFFFF arrives as -1.
        const std::int16_t event = takeI16(pBuffer, uiOffset);
        if (pInput)
            pInput->setEInputEvent(event);
        else
            pOutput->setEOutputEvent(event);
        return 0;
    }
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Unknown assembly operation type tClassType=" << type);
        return 7;
    }
}

// Type 1 goes through readChildren. For types 2 to 5 the class is checked first and then one word
// is read, whose meaning depends on that class.
int APTreeCodec::extractPostCondition(PostCondition* pCondition, const unsigned char* pBuffer,
                                      unsigned int uiLimit, unsigned int& uiOffset, unsigned int uiDepth)
{
    static const char* const kFunction = "extractPostCondition";
    if (!pBuffer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pBuffer is NULL");
        return 7;
    }
    const std::int32_t type = pCondition->getType();
    if (type == 1)
    {
        auto* pCplx = dynamic_cast<PostConditionCplx*>(pCondition);
        if (!pCplx)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pPostConditionCplx is NULL");
            return 7;
        }
        return readChildren(kFunction, "pPostCondition is NULL", pCplx,
                            &PostConditionCplx::addItsPostCondition, &createPostCondition,
                            &APTreeCodec::extractPostCondition, pBuffer, uiLimit, uiOffset, uiDepth);
    }
    // Besides refusing unknown types, this keeps type - 2 between 0 and 3, the valid indexes of
    // kNull below.
    if (type < 2 || type > 5)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Unknown post condition type tClassType=" << type);
        return 7;
    }
    auto* pRepeat = dynamic_cast<PostConditionRepeat*>(pCondition);
    auto* pSet = dynamic_cast<PostConditionSetOutput*>(pCondition);
    auto* pReset = dynamic_cast<PostConditionResetOutput*>(pCondition);
    auto* pLock = dynamic_cast<PostConditionLockTool*>(pCondition);
    static const char* const kNull[] = {"pPostConditionRepeat is NULL", "pPostConditionSetOutput is NULL",
                                        "pPostConditionResetOutput is NULL",
                                        "pPostConditionLockTool is NULL"};
    // The type must agree with the class, not merely with one of the four. Type 3 with a repeat
    // object, for example, is refused.
    const bool matches =
        (type == 2 && pRepeat) || (type == 3 && pSet) || (type == 4 && pReset) || (type == 5 && pLock);
    if (!matches)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, kNull[type - 2]);
        return 7;
    }
    if (!hasRoom(kFunction, uiLimit, uiOffset, 2))
        return 8;
    // Reading the word once here keeps the offset handling the same for all four classes.
    const std::int16_t word = takeI16(pBuffer, uiOffset);
    // The last branch may use pLock without a test: it is reached only when the other three
    // pointers are null, and matches then leaves type 5 with a valid pLock. For repeat and lock
    // only the value 1 means true, so 2 gives false.
    if (pRepeat)
        pRepeat->setBRepeat(word == 1);
    else if (pSet)
        pSet->setEOutputEvent(word);
    else if (pReset)
        pReset->setEOutputEvent(word);
    else
        pLock->setBLockTool(word == 1);
    return 0;
}

// Produces exactly uiBlockSize bytes: size word, content, zeros, CRC. The size word is included in
// its own count and so is the CRC.
bool APTreeCodec::buildFixed(unsigned int uiBlockSize, RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    if (!pProcess)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, "build", "pAssemblyProcess is NULL");
        return false;
    }
    // The block is assembled separately, so aBuffer stays unchanged on any failure and receives
    // the complete block in one step.
    RhpBinary block;
    appendWord(block, uiBlockSize);
    if (!buildContent(block, pProcess))
        return false;
    // The room left before the two CRC bytes. For a block of 1000 with 700 bytes used, 998 - 700
    // gives 298 zeros. The arithmetic is signed so that content which is too long shows up as a
    // negative number and not as a huge padding.
    const int iSizeEmptyData = static_cast<int>(uiBlockSize - 2) - static_cast<int>(block.getSize());
    if (iSizeEmptyData < 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, "build",
                    "iSizeEmptyData is negative : iSizeEmptyData=" << iSizeEmptyData);
        return false;
    }
    appendZeros(block, static_cast<unsigned int>(iSizeEmptyData));
    // Computed after the padding, because the CRC covers everything before it, including the size
    // word and the zeros. checkCrc uses the same range.
    appendWord(block, Crc16CCITTQzur::computeCRC(0, block.getData(), block.getSize()));
    aBuffer.append(block);
    return true;
}

// Reads a buffer that holds one block and nothing else, starting at offset 0.
int APTreeCodec::extractFixed(unsigned int uiBlockSize, AssemblyProcess* pProcess, const RhpBinary& aBuffer)
{
    unsigned int uiOffset = 0;
    const int code = extractFixed(uiBlockSize, pProcess, aBuffer.getData(), aBuffer.getSize(), uiOffset);
    // The offset reaches the end only once the content has been read, so just 0 and 9 pass through
    // here. An earlier error, even a 7 for a null process, comes back as 8.
    if (uiOffset == uiBlockSize)
        return code;
    KVR7_LOG_AT(*this, Loggable::ERROR, sSource, "extract", "Incorrect data read, uiOffset=" << uiOffset);
    return 8;
}

// Reads the block at uiOffset, which must run to the exact end of the buffer: with a block size of
// 1000 and an offset of 10 the buffer must hold 1010 bytes. On success the offset ends behind the
// block.
int APTreeCodec::extractFixed(unsigned int uiBlockSize, AssemblyProcess* pProcess,
                              const unsigned char* pBuffer, unsigned int uiBufferSize, unsigned int& uiOffset)
{
    static const char* const kFunction = "extract";
    if (!pBuffer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pBuffer is NULL");
        return 7;
    }
    // The first comparison protects the subtraction from wrapping when the offset lies beyond the
    // buffer.
    if (uiOffset > uiBufferSize || uiBufferSize - uiOffset != uiBlockSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction,
                    "Incorrect data size, uiBufferSize=" << uiBufferSize << ", uiOffset=" << uiOffset);
        return 8;
    }
    if (!pProcess)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "pAssemblyProcess is NULL");
        return 7;
    }
    const unsigned int uiStart = uiOffset;
    // The block states its own size, which must agree with the expected one before any content is
    // read.
    const unsigned int uiSize = takeU16(pBuffer, uiOffset);
    if (uiSize != uiBlockSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource, kFunction, "Incorrect data size, uiSize=" << uiSize);
        return 8;
    }
    // The limit leaves out the last two bytes, so a damaged tree cannot read the CRC as content.
    if (int code = extractContent(pProcess, pBuffer, uiStart + uiBlockSize - 2, uiOffset))
        return code;
    // Jumps over the padding and the CRC. This comes before the CRC check, so the offset is at the
    // block's end even when the result is 9.
    uiOffset = uiStart + uiBlockSize;
    // By now the process is already filled, so after a 9 it holds values from a block that did not
    // verify and the caller must discard them.
    return checkCrc(pBuffer, uiStart, uiBlockSize);
}

// Compares the last word of the block with a CRC over the uiBlockSize - 2 bytes before it. It does
// no bounds check and relies on extractFixed having confirmed that the whole block is present.
int APTreeCodec::checkCrc(const unsigned char* pBuffer, unsigned int uiStart, unsigned int uiBlockSize)
{
    const std::uint16_t stored = BTFrameFields::getU16(pBuffer + uiStart + uiBlockSize - 2);
    if (stored == Crc16CCITTQzur::computeCRC(0, pBuffer + uiStart, uiBlockSize - 2))
        return 0;
    KVR7_LOG_AT(*this, Loggable::ERROR, sSource, "extract", "crc does not match");
    return 9;
}
