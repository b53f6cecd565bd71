/*
 * Extends the three speaker serialization by a fourth point, leaving the other roles to the base
 * class.
 */
#include "ToolGeoLocPositioning4Speakers.h"

#include "Serializer.h"

void ToolGeoLocPositioning4Speakers::serializeRelations(Serializer& s)
{
    // The base points go first, so itsSpeakerD is written last.
    ToolGeoLocPositioning3Speakers::serializeRelations(s);
    s.writeRelation("itsSpeakerD", &itsSpeakerD);
}

Serializable* ToolGeoLocPositioning4Speakers::unserializeGetCompositionPointer(const std::string& roleName,
                                                                               const std::string& className,
                                                                               int index, bool& created)
{
    created = false;
    // Another class name for this role falls through to the base class, which logs it and returns
    // null.
    if (roleName == "itsSpeakerD" && className == "Point")
        return &itsSpeakerD;
    return ToolGeoLocPositioning3Speakers::unserializeGetCompositionPointer(roleName, className, index,
                                                                            created);
}
