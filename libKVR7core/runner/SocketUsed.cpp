/*
 * Keeps a socket choice in one of two forms, a single device and position or a collection of
 * trays, and converts between them. The value 255 marks an id as unset, and the ids decide which
 * form counts: a set position wins over the collection in the getters, and the collection is
 * written only while both ids are 255. After reading, postUnserialize moves a single device and
 * position into the collection.
 */
#include "SocketUsed.h"

#include "Serializer.h"

#include <cstdint>

namespace
{
const char* const kFile = "SocketUsed";
}

SocketUsed::SocketUsed(const SocketUsed& other) : SocketUsed()
{
    *this = other;
}

SocketUsed& SocketUsed::operator=(const SocketUsed& other)
{
    if (this == &other)
        return *this;
    uiDeviceID = other.uiDeviceID;
    uiSocketPosition = other.uiSocketPosition;
    itsSocketsCollection = other.itsSocketsCollection;
    return *this;
}

bool SocketUsed::operator==(const SocketUsed& other) const
{
    return uiDeviceID == other.uiDeviceID && uiSocketPosition == other.uiSocketPosition &&
           itsSocketsCollection == other.itsSocketsCollection;
}

void SocketUsed::resetSocketIds()
{
    uiDeviceID = kNone;
    uiSocketPosition = kNone;
}

void SocketUsed::setDefaultValues()
{
    *this = SocketUsed();
}

bool SocketUsed::chooseFirstSocket(const char* function, std::uint8_t& addr, std::uint8_t& socket) const
{
    const std::vector<SocketsByAddr*> trays = itsSocketsCollection.getItsSocketsByAddr();
    // Only the lowest tray counts.
    if (trays.empty() || trays.front()->getUcAddr() == kNone)
        return false;
    const SocketsByAddr::SocketList sockets = trays.front()->getSocketsList();
    if (sockets.empty())
        return false;
    addr = trays.front()->getUcAddr();
    socket = sockets.front();
    if (sockets.size() >= 2)
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, function,
                    "Many Socket in SocketsByAddr addr=" << static_cast<int>(addr)
                                                         << " -> first one will be used for conversion");
    return true;
}

// Without a usable socket the ids keep their values. Once they are set, serializeRelations leaves
// the collection out, although it is still held here.
void SocketUsed::convertMulti2MonoSockets()
{
    std::uint8_t addr = 0;
    std::uint8_t socket = 0;
    if (!chooseFirstSocket("convertMulti2MonoSockets", addr, socket))
        return;
    uiDeviceID = addr;
    uiSocketPosition = socket;
}

std::uint32_t SocketUsed::getFirstSocketPosition() const
{
    if (uiSocketPosition != kNone)
        return uiSocketPosition;
    std::uint8_t addr = 0;
    std::uint8_t socket = 0;
    if (!chooseFirstSocket("getFirstSocketPosition", addr, socket))
        return kNone;
    return socket;
}

std::int32_t
SocketUsed::getFirstSocketAbsolutePosition(const std::map<std::uint8_t, std::int32_t>& offsets) const
{
    // A position held in the ids is returned as it is; offsets apply only to sockets taken from
    // the collection.
    if (uiSocketPosition != kNone)
        return static_cast<std::int32_t>(uiSocketPosition);
    std::uint8_t addr = 0;
    std::uint8_t socket = 0;
    // A socket 255 is none: there is no absolute position to give.
    if (!chooseFirstSocket("getFirstSocketAbsolutePosition", addr, socket) || socket == kNone)
        return kNone;
    auto it = offsets.find(addr);
    if (it == offsets.end())
        return kNone;
    // Added in 64 bits so that a large offset cannot overflow before the check: 2147483647 plus
    // socket 1 is seen as out of range and gives 255.
    const std::int64_t absolute = static_cast<std::int64_t>(it->second) + socket;
    if (absolute > INT32_MAX)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "getFirstSocketAbsolutePosition",
                    "offset " << it->second << " of addr=" << static_cast<int>(addr) << " out of range");
        return kNone;
    }
    return static_cast<std::int32_t>(absolute);
}

void SocketUsed::convertMono2MultiSockets()
{
    // The device alone decides: with 255 there, nothing is converted even if a position is set. A
    // second call therefore does nothing, as the ids are reset at the end.
    if (uiDeviceID == kNone)
        return;
    if (!itsSocketsCollection.isEmpty())
    {
        KVR7_LOG_AT(
            *this, Loggable::ERROR, kFile, "SocketUsed::convertMono2MultiSockets",
            "previous SocketsCollection will be replaced by SocketsCollection converted from mono socket "
            "cfg uiDeviceID="
                << uiDeviceID);
        itsSocketsCollection.deleteLinks();
    }
    // Only the low 8 bits are kept, so a device id of 258 becomes tray 2.
    SocketsByAddr tray(static_cast<std::uint8_t>(uiDeviceID & 0xFF));
    tray.addSocket(static_cast<std::uint8_t>(uiSocketPosition & 0xFF));
    itsSocketsCollection.addItsSocketsByAddr(tray.getUcAddr(), tray);
    // Needed for serializeRelations, which writes the collection only when both ids are 255.
    resetSocketIds();
}

void SocketUsed::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiDeviceID", uiDeviceID);
    s.writeUInt32(2, "uiSocketPosition", uiSocketPosition);
}

void SocketUsed::serializeRelations(Serializer& s)
{
    if (uiDeviceID == kNone && uiSocketPosition == kNone)
        s.writeRelation("itsSocketsCollection", &itsSocketsCollection);
}

void SocketUsed::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiDeviceID", uiDeviceID);
    s.readUInt32(2, "uiSocketPosition", uiSocketPosition);
}

Serializable* SocketUsed::unserializeGetCompositionPointer(const std::string& roleName,
                                                           const std::string& className, int, bool&)
{
    // Hands out the embedded member itself, so nothing is allocated and the created flag is left
    // untouched. Any other role or class name gets null.
    if (roleName == "itsSocketsCollection" && className == "SocketsCollection")
        return &itsSocketsCollection;
    return nullptr;
}
