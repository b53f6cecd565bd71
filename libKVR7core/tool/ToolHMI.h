#pragma once

#include "RhpBinary.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// A tool's operator interface settings: two access codes and an opaque
// status block. Held by value by ToolParameters.
class ToolHMI : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "ToolHMI"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void clear();

    bool operator==(const ToolHMI& other) const;
    bool operator!=(const ToolHMI& other) const { return !(*this == other); }

    // The access codes are masked.
    std::string dump() const;

    std::uint32_t getUiCalibrationPassword() const { return uiCalibrationPassword; }
    void setUiCalibrationPassword(std::uint32_t v) { uiCalibrationPassword = v; }
    std::uint32_t getUiPSetPassword() const { return uiPSetPassword; }
    void setUiPSetPassword(std::uint32_t v) { uiPSetPassword = v; }
    RhpBinary& getStatus() { return status; }
    const RhpBinary& getStatus() const { return status; }

private:
    std::uint32_t uiCalibrationPassword = 0;
    std::uint32_t uiPSetPassword = 0;
    RhpBinary status;
};
