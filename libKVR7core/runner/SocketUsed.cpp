#include "SocketUsed.h"

#include "Serializer.h"

void SocketUsed::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiDeviceID", uiDeviceID);
    s.writeUInt32(2, "uiSocketPosition", uiSocketPosition);
}

void SocketUsed::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiDeviceID", uiDeviceID);
    s.readUInt32(2, "uiSocketPosition", uiSocketPosition);
}

void SocketUsed::serializeRelations(Serializer& s)
{
    s.writeRelation("itsSocketsCollection", &itsSocketsCollection);
}

Serializable* SocketUsed::unserializeGetCompositionPointer(const std::string& role,
                                                           const std::string& className, int, bool&)
{
    if (role == "itsSocketsCollection" && className == "SocketsCollection")
        return &itsSocketsCollection;
    return nullptr;
}

bool SocketUsed::operator==(const SocketUsed& other) const
{
    return uiDeviceID == other.uiDeviceID && uiSocketPosition == other.uiSocketPosition &&
           itsSocketsCollection == other.itsSocketsCollection;
}
