/*
 * Compares, writes and restores the four points of a three speaker setting. Tag and device type
 * are left to the base class. The role names written here are the ones looked up on reading, so
 * both lists must agree.
 */
#include "ToolGeoLocPositioning3Speakers.h"

#include "Serializer.h"

namespace
{
const char* const kFile = "ToolGeoLocPositioning3Speakers";
}

bool ToolGeoLocPositioning3Speakers::operator==(const ToolGeoLocPositioning3Speakers& o) const
{
    // The base comparison includes the device type, so objects built with different types are
    // unequal even when all points match.
    return ToolGeoLocParam::operator==(o) && !(itsAngleHead != o.itsAngleHead) &&
           !(itsSpeakerA != o.itsSpeakerA) && !(itsSpeakerB != o.itsSpeakerB) &&
           !(itsSpeakerC != o.itsSpeakerC);
}

void ToolGeoLocPositioning3Speakers::serializeRelations(Serializer& s)
{
    s.writeRelation("itsAngleHead", &itsAngleHead);
    s.writeRelation("itsSpeakerA", &itsSpeakerA);
    s.writeRelation("itsSpeakerB", &itsSpeakerB);
    s.writeRelation("itsSpeakerC", &itsSpeakerC);
}

Serializable* ToolGeoLocPositioning3Speakers::unserializeGetCompositionPointer(const std::string& roleName,
                                                                               const std::string& className,
                                                                               int, bool& created)
{
    // The points are members, so a caller gets the address of an existing object and nothing is
    // allocated.
    created = false;
    if (className == "Point")
    {
        if (roleName == "itsAngleHead")
            return &itsAngleHead;
        if (roleName == "itsSpeakerA")
            return &itsSpeakerA;
        if (roleName == "itsSpeakerB")
            return &itsSpeakerB;
        if (roleName == "itsSpeakerC")
            return &itsSpeakerC;
    }
    // Also reached by a known role whose class name is not "Point"; the message names only the
    // role.
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeGetCompositionPointer",
                "Cannot unserialize unknown sCompName" << roleName);
    return nullptr;
}
