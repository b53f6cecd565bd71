#include "SocketsCollection.h"

#include "Serializer.h"

void SocketsCollection::serializeAttributes(Serializer& s)
{
    s.writeInt32(1, "iKeyForMap", iKeyForMap);
    s.writeUInt32Array(2, "auiSockets", auiSockets);
}

void SocketsCollection::unserializeAttributes(Serializer& s)
{
    s.readInt32(1, "iKeyForMap", iKeyForMap);
    s.readUInt32Array(2, "auiSockets", auiSockets);
}

void SocketsCollection::clear()
{
    iKeyForMap = 0;
    auiSockets.clear();
}

bool SocketsCollection::isEqual(const SocketsCollection& other, bool checkKey) const
{
    if (checkKey && iKeyForMap != other.iKeyForMap)
        return false;
    return auiSockets == other.auiSockets;
}
