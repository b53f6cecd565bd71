#include "IOEvent.h"

#include "Serializer.h"
#include "ValueHelpers.h"

IOEvent& IOEvent::operator=(const IOEvent& other)
{
    if (this == &other)
        return *this;
    iSpindle = other.iSpindle;
    iTighteningUnit = other.iTighteningUnit;
    iQZGroup = other.iQZGroup;
    tIEvent = other.tIEvent;
    tOEvent = other.tOEvent;
    return *this;
}

void IOEvent::resetAttributes()
{
    iSpindle = 0;
    iTighteningUnit = 0;
    iQZGroup = 0;
    tIEvent = 0;
    tOEvent = 0;
}

bool IOEvent::operator==(const IOEvent& other) const
{
    return iSpindle == other.iSpindle && iTighteningUnit == other.iTighteningUnit &&
           iQZGroup == other.iQZGroup && tIEvent == other.tIEvent && tOEvent == other.tOEvent;
}

void IOEvent::serializeAttributes(Serializer& s)
{
    s.writeInt32(1, "iTighteningUnit", iTighteningUnit);
    s.writeInt32(0, "iSpindle", iSpindle);
    s.writeInt32(2, "tIEvent", tIEvent);
    s.writeInt32(3, "tOEvent", tOEvent);
    s.writeInt32(4, "iQZGroup", iQZGroup);
}

void IOEvent::unserializeAttributes(Serializer& s)
{
    s.readInt32(1, "iTighteningUnit", iTighteningUnit);
    s.readInt32(0, "iSpindle", iSpindle);
    s.readInt32(2, "tIEvent", tIEvent);
    if (!isStrictlyBetween(-1, kNbInputEvents, tIEvent, "IO_IN"))
    {
        tIEvent = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "IOEvent", "IOEvent::unserializeAttributes",
                    " Reading Error param : tIEvent set to default value : IO_IN_UNDEFINED");
    }
    s.readInt32(3, "tOEvent", tOEvent);
    if (!isStrictlyBetween(-1, kNbOutputEvents, tOEvent, "IO_OUT"))
    {
        tOEvent = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "IOEvent", "IOEvent::unserializeAttributes",
                    " Reading Error param : tOEvent set to default value : IO_OUT_UNDEFINED");
    }
    s.readInt32(4, "iQZGroup", iQZGroup);
}
