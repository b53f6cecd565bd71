#include "IdBroche.h"

#include "Serializer.h"
#include "SpindleAction.h"

bool IdBroche::operator==(const IdBroche& other) const
{
    if (iSpindleNb != other.iSpindleNb)
        return false;
    if (!itsSpindleAction || !other.itsSpindleAction)
        return !itsSpindleAction && !other.itsSpindleAction;
    return *itsSpindleAction == *other.itsSpindleAction;
}

void IdBroche::serializeAttributes(Serializer& s)
{
    s.writeInt32(0, "iSpindleNb", iSpindleNb);
}

void IdBroche::unserializeAttributes(Serializer& s)
{
    std::int32_t spindle = iSpindleNb;
    s.readInt32(0, "iSpindleNb", spindle);
    iSpindleNb = spindle;
}

void IdBroche::serializeLinks(Serializer& s)
{
    s.writeLink("itsSpindleAction", itsSpindleAction);
}

bool IdBroche::unserializeSetLink(const std::string& roleName, const std::string&, Serializable* object)
{
    if (roleName != "itsSpindleAction")
        return false;
    itsSpindleAction = dynamic_cast<SpindleAction*>(object);
    return true;
}
