#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

#include <cstdint>

class AssemblyOperation;
class AssemblyProcess;
class PostCondition;
class StartCondition;
class UniqueIdentifier;

// The part that every assembly-process block shares: the identity (GUID, id,
// name, the tight codes of the older layouts) and the start-condition,
// operation and post-condition trees, node by node. Every read stays below the
// limit it is given (the block's checksum field), a child count is bounded by
// the bytes left, and a tree deeper than uiMaxDepth is refused both ways.
// Stateless; the frames derive from it.
class APTreeCodec : public virtual Loggable
{
public:
    static constexpr unsigned int uiMaxDepth = 32;

    // sSource names the frame in its log lines, sOperationSource the frame
    // whose tightening record is written (V36 keeps V32's tree but not its
    // record); bV32Record selects the older tightening record.
    APTreeCodec(const char* sSource, const char* sOperationSource, bool bV32Record,
                unsigned int uiNbTightCodes)
        : sSource(sSource), sOperationSource(sOperationSource), bV32Record(bV32Record),
          uiNbTightCodes(uiNbTightCodes)
    {
    }
    ~APTreeCodec() override = default;

protected:
    // A fixed-size block: size word, content, zero fill, CRC of its own bytes.
    // Nothing is appended on failure.
    bool buildFixed(unsigned int uiBlockSize, RhpBinary& aBuffer, AssemblyProcess* pProcess);
    // Reads one block from the start of aBuffer; 8 when the read does not end at its end.
    int extractFixed(unsigned int uiBlockSize, AssemblyProcess* pProcess, const RhpBinary& aBuffer);
    int extractFixed(unsigned int uiBlockSize, AssemblyProcess* pProcess, const unsigned char* pBuffer,
                     unsigned int uiBufferSize, unsigned int& uiOffset);
    // The CRC stored in the last two bytes of the block at uiStart against its
    // bytes; 0 or 9.
    int checkCrc(const unsigned char* pBuffer, unsigned int uiStart, unsigned int uiBlockSize);

    // GUID, id, name, tight codes, reserved word and the three trees.
    bool buildContent(RhpBinary& aBuffer, AssemblyProcess* pProcess);
    // The same read from pBuffer at uiOffset, never at or past uiLimit.
    int extractContent(AssemblyProcess* pProcess, const unsigned char* pBuffer, unsigned int uiLimit,
                       unsigned int& uiOffset);

    bool buildStartCondition(RhpBinary& aBuffer, StartCondition* pCondition, unsigned int uiDepth);
    bool buildAssemblyOperation(RhpBinary& aBuffer, AssemblyOperation* pOperation, unsigned int uiDepth);
    bool buildPostCondition(RhpBinary& aBuffer, PostCondition* pCondition, unsigned int uiDepth);
    bool buildUniqueIdentifier(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    int extractStartCondition(StartCondition* pCondition, const unsigned char* pBuffer, unsigned int uiLimit,
                              unsigned int& uiOffset, unsigned int uiDepth);
    int extractAssemblyOperation(AssemblyOperation* pOperation, const unsigned char* pBuffer,
                                 unsigned int uiLimit, unsigned int& uiOffset, unsigned int uiDepth);
    int extractPostCondition(PostCondition* pCondition, const unsigned char* pBuffer, unsigned int uiLimit,
                             unsigned int& uiOffset, unsigned int uiDepth);
    int extractUniqueIdentifier(UniqueIdentifier* pIdentifier, const unsigned char* pBuffer,
                                unsigned int uiLimit, unsigned int& uiOffset);

    // True when n bytes from uiOffset stay below uiLimit; otherwise logged.
    bool hasRoom(const char* function, unsigned int uiLimit, unsigned int uiOffset, unsigned int n) const;
    // True when a complex node of this depth may be read or written; otherwise logged.
    bool depthAllowed(const char* function, unsigned int uiDepth) const;

    const char* sSource;

private:
    template <class Parent, class Child>
    int readChildren(const char* function, const char* nullMessage, Parent* pParent,
                     void (Parent::*add)(Child*), Child* (*create)(const int32_t&),
                     int (APTreeCodec::*extractChild)(Child*, const unsigned char*, unsigned int,
                                                      unsigned int&, unsigned int),
                     const unsigned char* pBuffer, unsigned int uiLimit, unsigned int& uiOffset,
                     unsigned int uiDepth);

    const char* sOperationSource;
    bool bV32Record;
    unsigned int uiNbTightCodes;
};
