#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// Base of the typed part of a tightening unit, whose class follows the unit's
// kind. Owned by its TUConfig and deleted through this virtual destructor.
class TUConfigSpecific : public SerializableCompatiblePersistentItem
{
public:
    TUConfigSpecific() = default;
    TUConfigSpecific(const TUConfigSpecific& other) = default;
    TUConfigSpecific& operator=(const TUConfigSpecific& other) = default;
    ~TUConfigSpecific() override = default;

    std::string getClassName() const override { return "TUConfigSpecific"; }
    void resetAttributes() override { bCurveEnabled = false; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    virtual int getSpecificValue() const { return 0; }
    virtual int getSpecificIndex() const { return -1; }

    bool operator==(const TUConfigSpecific& other) const { return bCurveEnabled == other.bCurveEnabled; }
    bool operator!=(const TUConfigSpecific& other) const { return !(*this == other); }

    void initDefaultValues() { bCurveEnabled = false; }
    void reset() { resetAttributes(); }

    bool getBCurveEnabled() const { return bCurveEnabled; }
    void setBCurveEnabled(bool v) { bCurveEnabled = v; }

private:
    bool bCurveEnabled = false;
};
