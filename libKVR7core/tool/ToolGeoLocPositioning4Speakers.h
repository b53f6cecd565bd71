/*
 * Extends the three-speaker positioning record with a fourth point, which equality compares after
 * the base part and callers edit through a returned reference.
 */
#pragma once

#include "ToolGeoLocPositioning3Speakers.h"

#include <string>

// Positioning by four speakers.
class ToolGeoLocPositioning4Speakers : public ToolGeoLocPositioning3Speakers
{
public:
    ToolGeoLocPositioning4Speakers() : ToolGeoLocPositioning3Speakers(3) {}
    std::string getClassName() const override { return "ToolGeoLocPositioning4Speakers"; }
    // Assigning a fresh object restores the inherited points and parameters together with
    // itsSpeakerD.
    void resetAttributes() override { *this = ToolGeoLocPositioning4Speakers(); }
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    bool operator==(const ToolGeoLocPositioning4Speakers& other) const
    {
        // Equality is phrased through the point's != operator.
        return ToolGeoLocPositioning3Speakers::operator==(other) && !(itsSpeakerD != other.itsSpeakerD);
    }
    bool operator!=(const ToolGeoLocPositioning4Speakers& other) const { return !(*this == other); }

    Point& getItsSpeakerD() { return itsSpeakerD; }

private:
    Point itsSpeakerD;
};
