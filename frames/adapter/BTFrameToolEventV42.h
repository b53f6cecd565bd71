#pragma once

#include "BTFrameToolEvent.h"

// Tool events of API 42 to 45: built as two event bytes (events 0 and 1), read
// back with two 16-bit big-endian counters. Stateless.
class BTFrameToolEventV42 : public BTFrameToolEvent
{
public:
    ~BTFrameToolEventV42() override = default;

    bool build(RhpBinary& aBuffer, const std::list<Enum_BTToolEvent>& first,
               const std::list<Enum_BTToolEvent>& second) override;
    // Appends the events found to the lists; the third counter and the flag are
    // 0. 8 (logged, counters 0) for a block that is not 6 bytes.
    int extract(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second, int& iCounter1,
                int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                const RhpBinary& aBuffer) override;
    int extractCounters(int& iCounter1, int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                        const RhpBinary& aBuffer) override;

protected:
    // The events 0 to eventCount() - 1 are carried.
    virtual int eventCount() const { return 2; }
    // The counters of the answer, logged under operation when its size is wrong.
    virtual int readCounters(const char* operation, int& iCounter1, int& iCounter2, int& iCounter3,
                             unsigned char& ucHasCounter3, const RhpBinary& aBuffer);

private:
    unsigned char eventBits(const std::list<Enum_BTToolEvent>& events) const;
    void appendEvents(std::list<Enum_BTToolEvent>& events, unsigned char bits) const;
};
