/*
 * Saves and restores a batch increment result; the other batch kinds add no fields.
 */
#include "BatchActionResults.h"

#include "Serializer.h"

void BatchIncrementResult::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiCycleId", uiCycleId);
}

void BatchIncrementResult::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiCycleId", uiCycleId);
}

void BatchIncrementResult::serializeRelations(Serializer& s)
{
    s.writeRelation("itsUid_PsetPar", &itsUid_PsetPar);
}

Serializable* BatchIncrementResult::unserializeGetCompositionPointer(const std::string& role,
                                                                     const std::string& className, int, bool&)
{
    // Role and class name must both match; the pointer lets the identifier be filled in place,
    // inside this result.
    if (role == "itsUid_PsetPar" && className == "UniqueIdentifier")
        return &itsUid_PsetPar;
    return nullptr;
}
