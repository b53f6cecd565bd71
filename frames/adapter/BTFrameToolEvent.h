#pragma once

#include "BTFrameEnumerations.h"
#include "Loggable.h"
#include "RhpBinary.h"

#include <list>

// Frame of the tool events and their counters, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolEvent : public Loggable
{
public:
    virtual ~BTFrameToolEvent() = default;

    virtual bool build(RhpBinary& aBuffer, const std::list<Enum_BTToolEvent>& first,
                       const std::list<Enum_BTToolEvent>& second) = 0;
    virtual int extract(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                        int& iCounter1, int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                        const RhpBinary& aBuffer) = 0;
    virtual int extractCounters(int& iCounter1, int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                                const RhpBinary& aBuffer) = 0;
};
