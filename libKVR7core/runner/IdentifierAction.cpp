#include "IdentifierAction.h"

#include "Serializer.h"
#include "ValueHelpers.h"

IdentifierAction& IdentifierAction::operator=(const IdentifierAction& other)
{
    if (this == &other)
        return *this;
    eInputEvent = other.eInputEvent;
    iTightUnitId = other.iTightUnitId;
    sComment = other.sComment;
    uiSpindleId = other.uiSpindleId;
    itsIdentifier = other.itsIdentifier;
    return *this;
}

bool IdentifierAction::operator==(const IdentifierAction& other) const
{
    return eInputEvent == other.eInputEvent && iTightUnitId == other.iTightUnitId &&
           sComment == other.sComment && uiSpindleId == other.uiSpindleId &&
           itsIdentifier == other.itsIdentifier;
}

void IdentifierAction::serializeAttributes(Serializer& s)
{
    s.writeText(2, "sComment", sComment);
    s.writeUInt32(8, "uiSpindleId", uiSpindleId);
    s.writeInt32(7, "iTightUnitId", iTightUnitId);
    s.writeInt32(6, "eInputEvent", eInputEvent);
    itsIdentifier.serializeAttributes(s);
}

void IdentifierAction::serializeRelations(Serializer& s)
{
    itsIdentifier.serializeRelations(s);
}

void IdentifierAction::unserializeAttributes(Serializer& s)
{
    s.readText(2, "sComment", sComment);
    s.readUInt32(8, "uiSpindleId", uiSpindleId);
    s.readInt32(7, "iTightUnitId", iTightUnitId);
    std::int32_t event = 0;
    s.readInt32(6, "eInputEvent", event);
    if (!isStrictlyBetween(-1, kMaxInputEvent + 1, event, "IO_IN"))
    {
        event = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "IdentifierAction", "IdentifierAction::unserializeAttributes",
                    "Reading Error param : eInputEvent set to default value : IO_IN_UNDEFINED");
    }
    eInputEvent = event;
    itsIdentifier.unserializeAttributes(s);
}

Serializable* IdentifierAction::unserializeGetCompositionPointer(const std::string& roleName,
                                                                 const std::string& className, int,
                                                                 bool& created)
{
    created = false;
    return identifierComposition(roleName, className);
}
