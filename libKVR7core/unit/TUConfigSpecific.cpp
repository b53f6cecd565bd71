#include "TUConfigSpecific.h"

#include "Serializer.h"

void TUConfigSpecific::serializeAttributes(Serializer& s)
{
    s.writeBool(2, "bCurveEnabled", bCurveEnabled);
}

void TUConfigSpecific::unserializeAttributes(Serializer& s)
{
    s.readBool(2, "bCurveEnabled", bCurveEnabled);
}
