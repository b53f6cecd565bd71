#pragma once

#include "BTFrameToolEventV42.h"

// Tool events of API 46 on: events 0 to 2, and a third counter in the 8-byte
// answer; the flag is 1 in every case. 8 (logged, counters 0) for an answer
// that is not 8 bytes.
class BTFrameToolEventV46 : public BTFrameToolEventV42
{
public:
    ~BTFrameToolEventV46() override = default;

protected:
    int eventCount() const override { return 3; }
    int readCounters(const char* operation, int& iCounter1, int& iCounter2, int& iCounter3,
                     unsigned char& ucHasCounter3, const RhpBinary& aBuffer) override;
};
