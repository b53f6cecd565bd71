#include "BTFrameToolEventV42.h"

#include "BTFrameEnumerationValues.h"
#include "BTFrameFields.h"

bool BTFrameToolEventV42::build(RhpBinary& aBuffer, const std::list<Enum_BTToolEvent>& first,
                                const std::list<Enum_BTToolEvent>& second)
{
    const unsigned char block[2] = {eventBits(first), eventBits(second)};
    aBuffer.append(block, sizeof block);
    return true;
}

int BTFrameToolEventV42::extract(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                                 int& iCounter1, int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                                 const RhpBinary& aBuffer)
{
    const int status = readCounters("extract", iCounter1, iCounter2, iCounter3, ucHasCounter3, aBuffer);
    if (status != 0)
        return status;
    appendEvents(first, aBuffer.getData()[0]);
    appendEvents(second, aBuffer.getData()[1]);
    return 0;
}

int BTFrameToolEventV42::extractCounters(int& iCounter1, int& iCounter2, int& iCounter3,
                                         unsigned char& ucHasCounter3, const RhpBinary& aBuffer)
{
    return readCounters("extractCounters", iCounter1, iCounter2, iCounter3, ucHasCounter3, aBuffer);
}

int BTFrameToolEventV42::readCounters(const char* operation, int& iCounter1, int& iCounter2, int& iCounter3,
                                      unsigned char& ucHasCounter3, const RhpBinary& aBuffer)
{
    iCounter3 = 0;
    ucHasCounter3 = 0;
    if (aBuffer.getSize() != 6)
    {
        iCounter1 = 0;
        iCounter2 = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameToolEventV42", operation,
                    "Data size is not the expected one: size=" << aBuffer.getSize());
        return 8;
    }
    iCounter1 = BTFrameFields::getU16(aBuffer.getData() + 2);
    iCounter2 = BTFrameFields::getU16(aBuffer.getData() + 4);
    return 0;
}

unsigned char BTFrameToolEventV42::eventBits(const std::list<Enum_BTToolEvent>& events) const
{
    unsigned char bits = 0;
    for (Enum_BTToolEvent event : events)
    {
        const int v = static_cast<int>(event);
        if (v >= 0 && v < eventCount())
            bits |= static_cast<unsigned char>(1 << v);
    }
    return bits;
}

void BTFrameToolEventV42::appendEvents(std::list<Enum_BTToolEvent>& events, unsigned char bits) const
{
    for (int v = 0; v < eventCount(); ++v)
        if (bits & (1 << v))
            events.push_back(static_cast<Enum_BTToolEvent>(v));
}
