#pragma once

#include "SerializableCompatiblePersistentItem.h"

class SpindleAction;

// One spindle of a rotation step and the spindle action it runs (a link, not owned).
class IdBroche : public SerializableCompatiblePersistentItem
{
public:
    explicit IdBroche(int spindle = 0) : iSpindleNb(spindle) {}
    IdBroche(const IdBroche& other) = default;
    IdBroche& operator=(const IdBroche& other) = default;
    ~IdBroche() override = default;

    std::string getClassName() const override { return "IdBroche"; }
    void resetAttributes() override { *this = IdBroche(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    IdBroche* clone() const { return new IdBroche(*this); }
    // The spindle number and an equal linked spindle action (both absent matches).
    bool operator==(const IdBroche& other) const;
    bool operator!=(const IdBroche& other) const { return !(*this == other); }

    int getISpindleNb() const { return iSpindleNb; }
    void setISpindleNb(int spindle) { iSpindleNb = spindle; }
    SpindleAction* getItsSpindleAction() const { return itsSpindleAction; }
    void setItsSpindleAction(SpindleAction* action) { itsSpindleAction = action; }

private:
    int iSpindleNb = 0;
    SpindleAction* itsSpindleAction = nullptr;
};
