#pragma once

#include "Loggable.h"

#include <string>

class UniqueIdentifier;

// The 16-byte GUID field of the frames: parts 1 to 4 as big-endian words.
// The frame that derives from it guarantees 16 bytes at the place given.
class BTPartialFrameGUIDV32 : public virtual Loggable
{
public:
    ~BTPartialFrameGUIDV32() override = default;

    // False (nothing written) when pUniqueIdentifier is null.
    virtual bool buildGUID(unsigned char* pOut, const UniqueIdentifier* pUniqueIdentifier);
    // 32 hexadecimal digits; any other text writes sixteen zeros.
    virtual bool buildGUID(unsigned char* pOut, const std::string& sGuid);
    virtual bool buildGUID(unsigned char* pOut, const UniqueIdentifier& uniqueIdentifier);
    // 0, or 7 when pUniqueIdentifier is null.
    virtual int extractGUID(UniqueIdentifier* pUniqueIdentifier, const unsigned char* pIn);
};
