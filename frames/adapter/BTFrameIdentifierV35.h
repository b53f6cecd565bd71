#pragma once

#include "BTFrameIdentifier.h"
#include "Loggable.h"

// Identifier received by the tool's scan engine, API 35 on: size, scan status,
// length, the text with the bytes of each pair swapped, and a CRC. Read only;
// stateless.
class BTFrameIdentifierV35 : public BTFrameIdentifier, public Loggable
{
public:
    ~BTFrameIdentifierV35() override = default;

    // 0; 8 for a size out of 7 to 244, a block shorter than its size or longer
    // than 256 bytes, or a length past the text; 9 for a wrong CRC; 7 for a scan
    // status other than 1. Logged; the text unchanged on every error.
    int extract(std::string& sIdentifier, const RhpBinary& aBuffer) override;
};
