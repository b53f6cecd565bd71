#pragma once

#include "ExtendedIdentifierOwner.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// An identifier that, when received, raises a logical input event of a
// tightening unit and spindle (the PSet-mode handler pulses it).
class IdentifierAction : public SerializableCompatiblePersistentItem, public ExtendedIdentifierOwner
{
public:
    // The logical input events are 0 (IO_IN_UNDEFINED) to kMaxInputEvent.
    static const int kMaxInputEvent = 271;

    IdentifierAction() : ExtendedIdentifierOwner(EXTENDED_IDENTIFIER_IDENTIFIER_ACTION) {}
    IdentifierAction(const IdentifierAction& other) = default;
    IdentifierAction& operator=(const IdentifierAction& other);
    ~IdentifierAction() override = default;

    bool operator==(const IdentifierAction& other) const;
    bool operator!=(const IdentifierAction& other) const { return !(*this == other); }

    std::int32_t getEInputEvent() const { return eInputEvent; }
    void setEInputEvent(std::int32_t event) { eInputEvent = event; }
    std::int32_t getITightUnitId() const { return iTightUnitId; }
    void setITightUnitId(std::int32_t id) { iTightUnitId = id; }
    const std::string& getSComment() const { return sComment; }
    void setSComment(const std::string& text) { sComment = text; }
    std::uint32_t getUiSpindleId() const { return uiSpindleId; }
    void setUiSpindleId(std::uint32_t id) { uiSpindleId = id; }
    std::string getClassName() const override { return "IdentifierAction"; }
    void resetAttributes() override { setDefaultValues(); }
    void setDefaultValues() { *this = IdentifierAction(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    // An eInputEvent outside 0..271 is read as 0, and logged.
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

private:
    std::int32_t eInputEvent = 0;
    std::int32_t iTightUnitId = 0;
    std::string sComment;
    std::uint32_t uiSpindleId = 0;
};
