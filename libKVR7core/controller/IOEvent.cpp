#include "IOEvent.h"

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
