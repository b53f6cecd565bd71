/*
 * Declares an end fitting as a set of plain values with setters that check nothing. A correction
 * outside its range can therefore be stored, and a caller finds out by asking isValid or one of
 * the two range checks. Identity is kept apart from content: the GUID follows a copy but does not
 * affect equality.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <string>

// The end fitting on a tool's output: its torque and angle corrections, type,
// description and RFID tag.
class EndFitting : public SerializableCompatiblePersistentItem
{
public:
    EndFitting();
    // Explicit, so a bare number is not silently turned into a fitting. Type and corrections keep
    // their defaults.
    explicit EndFitting(std::uint32_t tagRFID);
    EndFitting(const EndFitting& other);
    EndFitting& operator=(const EndFitting& other);
    ~EndFitting() override = default;

    std::string getClassName() const override { return "EndFitting"; }
    // Also drops the GUID, since it goes through clear() rather than setDefaultEndFitting().
    void resetAttributes() override { clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // The defaults with a cleared GUID and tag 0.
    void clear();
    // A reversible ratchet, tag 1, no correction; the GUID is kept.
    void setDefaultEndFitting();

    std::string getEndFittingTypeName() const;
    std::string getGUIDString() const { return sGUID.getUUIDString(); }
    // At most 9999.
    bool isAngleCorrectionValid() const;
    // 0.1 to 999.99.
    bool isTorqueCorrectionValid() const;
    // Looks at the two corrections alone: a cleared fitting, with corrections 1.0 and 0, is valid
    // though its type is -1.
    bool isValid() const { return isAngleCorrectionValid() && isTorqueCorrectionValid(); }

    // The GUID takes no part.
    bool operator==(const EndFitting& other) const;
    bool operator!=(const EndFitting& other) const { return !(*this == other); }

    double getRTorqueCorrection() const { return rTorqueCorrection; }
    void setRTorqueCorrection(double v) { rTorqueCorrection = v; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& v) { sDescription = v; }
    std::int32_t getTEndFittingType() const { return tEndFittingType; }
    void setTEndFittingType(std::int32_t v) { tEndFittingType = v; }
    std::uint32_t getUiAngleCorrection() const { return uiAngleCorrection; }
    void setUiAngleCorrection(std::uint32_t v) { uiAngleCorrection = v; }
    std::uint32_t getUiTagRFID() const { return uiTagRFID; }
    void setUiTagRFID(std::uint32_t v) { uiTagRFID = v; }
    // Gives write access to the member itself, so changes made through the reference change this
    // fitting.
    UniqueIdentifier& getUniqueIdentifier() { return sGUID; }
    const UniqueIdentifier& getUniqueIdentifier() const { return sGUID; }

private:
    double rTorqueCorrection = 1.0;
    std::string sDescription;
    std::int32_t tEndFittingType = -1;
    std::uint32_t uiAngleCorrection = 0;
    std::uint32_t uiTagRFID = 0;
    UniqueIdentifier sGUID;
};
