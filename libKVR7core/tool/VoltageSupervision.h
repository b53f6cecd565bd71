/*
 * Holds one stand-by delay, with comparison and text output built on that single number.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// A tool's supply settings: the stand-by delay. Held by value by ToolParameters.
class VoltageSupervision : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "VoltageSupervision"; }
    // Leaves the delay as it stands; clear() is the call that sets it to 0.
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void clear() { usStandbyDelay = 0; }

    bool operator==(const VoltageSupervision& other) const { return usStandbyDelay == other.usStandbyDelay; }
    bool operator!=(const VoltageSupervision& other) const { return !(*this == other); }

    std::string dump() const;

    std::uint32_t getUsStandbyDelay() const { return usStandbyDelay; }
    // Takes the full 32-bit range, with no check here.
    void setUsStandbyDelay(std::uint32_t v) { usStandbyDelay = v; }

private:
    std::uint32_t usStandbyDelay = 0;
};
