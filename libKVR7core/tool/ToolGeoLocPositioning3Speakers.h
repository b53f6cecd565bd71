/*
 * Holds four points by value on top of the tag and device type of the base class, so copying,
 * assignment and reset cover them without further code.
 */
#pragma once

#include "Point.h"
#include "ToolGeoLocParam.h"

#include <string>

// Positioning by three speakers: their places and the angle head's.
class ToolGeoLocPositioning3Speakers : public ToolGeoLocParam
{
public:
    ToolGeoLocPositioning3Speakers() : ToolGeoLocParam(2) {}
    std::string getClassName() const override { return "ToolGeoLocPositioning3Speakers"; }
    // Also puts the tag number back to 0 and the device type to 2.
    void resetAttributes() override { *this = ToolGeoLocPositioning3Speakers(); }
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    bool operator==(const ToolGeoLocPositioning3Speakers& other) const;
    bool operator!=(const ToolGeoLocPositioning3Speakers& other) const { return !(*this == other); }

    // These references give write access to the members themselves, and they are valid only while
    // this object lives.
    Point& getItsAngleHead() { return itsAngleHead; }
    Point& getItsSpeakerA() { return itsSpeakerA; }
    Point& getItsSpeakerB() { return itsSpeakerB; }
    Point& getItsSpeakerC() { return itsSpeakerC; }

protected:
    // Lets a derived kind pass its own device type, which has no setter.
    explicit ToolGeoLocPositioning3Speakers(int deviceType) : ToolGeoLocParam(deviceType) {}

private:
    Point itsAngleHead;
    Point itsSpeakerA;
    Point itsSpeakerB;
    Point itsSpeakerC;
};
