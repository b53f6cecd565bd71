#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

// The selection of the spindle torque check of a program.
class SpindleCheckParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "SpindleCheckParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { TorqueCheck = 0; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { TorqueCheck = 0; }
    bool operator==(const SpindleCheckParameters& other) const { return TorqueCheck == other.TorqueCheck; }
    bool operator!=(const SpindleCheckParameters& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(std::int32_t, TorqueCheck, TorqueCheck)

private:
    std::int32_t TorqueCheck = 0;
};
