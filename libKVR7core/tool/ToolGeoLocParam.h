#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// How a tool of a tightening unit is located: the base of the three kinds
// (1 tracking, 2 three speakers, 3 four speakers), with its tag number.
class ToolGeoLocParam : public SerializableCompatiblePersistentItem
{
public:
    ToolGeoLocParam(const ToolGeoLocParam& other) = default;
    ToolGeoLocParam& operator=(const ToolGeoLocParam& other) = default;

    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const ToolGeoLocParam& other) const
    {
        return eGeoTagId == other.eGeoTagId && tGeoLocDeviceType == other.tGeoLocDeviceType;
    }
    bool operator!=(const ToolGeoLocParam& other) const { return !(*this == other); }

    std::uint32_t getEGeoTagId() const { return eGeoTagId; }
    void setEGeoTagId(std::uint32_t v) { eGeoTagId = v; }
    int getTGeoLocDeviceType() const { return tGeoLocDeviceType; }

protected:
    explicit ToolGeoLocParam(int deviceType) : tGeoLocDeviceType(deviceType) {}

private:
    std::uint32_t eGeoTagId = 0;
    int tGeoLocDeviceType = 0;
};
