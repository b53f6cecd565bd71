/*
 * Adds a confirmation type to the socket data of SocketUsed, running the base's step first when
 * copying, comparing, writing and reading.
 */
#include "SocketConfirm.h"

#include "Serializer.h"
#include "ValueHelpers.h"

SocketConfirm::SocketConfirm(const SocketConfirm& other) : SocketConfirm()
{
    *this = other;
}

SocketConfirm& SocketConfirm::operator=(const SocketConfirm& other)
{
    if (this == &other)
        return *this;
    SocketUsed::operator=(other);
    eSocketConfirmType = other.eSocketConfirmType;
    return *this;
}

bool SocketConfirm::operator==(const SocketConfirm& other) const
{
    return SocketUsed::operator==(other) && eSocketConfirmType == other.eSocketConfirmType;
}

void SocketConfirm::setDefaultValues()
{
    *this = SocketConfirm();
}

void SocketConfirm::serializeAttributes(Serializer& s)
{
    SocketUsed::serializeAttributes(s);
    // Number 101 stays clear of the 1 and 2 that SocketUsed writes for the same object.
    s.writeInt32(101, "eSocketConfirmType", eSocketConfirmType);
}

void SocketConfirm::unserializeAttributes(Serializer& s)
{
    SocketUsed::unserializeAttributes(s);
    std::int32_t type = Enum_SOCKET_CONFIRM_NOT_USED;
    s.readInt32(101, "eSocketConfirmType", type);
    // Both bounds are excluded, so 0, 1 and 2 pass. The check works on a local, so the member
    // never takes a refused value from the input.
    if (!isStrictlyBetween(-1, 3, type, "Enum_SOCKET_CONFIRM"))
    {
        type = Enum_SOCKET_CONFIRM_NOT_USED;
        KVR7_LOG_AT(
            *this, Loggable::ERROR, "SocketConfirm", "SocketConfirm::unserializeAttributes",
            "Reading Error param : eSocketConfirmType set to default value : Enum_SOCKET_CONFIRM_NOT_USED");
    }
    eSocketConfirmType = type;
}
