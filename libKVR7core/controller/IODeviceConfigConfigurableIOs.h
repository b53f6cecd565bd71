#pragma once

#include "IODeviceConfig.h"

#include <array>
#include <cstdint>
#include <string>

// An IO device whose four IOs can be configured: the type of each of them.
class IODeviceConfigConfigurableIOs : public IODeviceConfig
{
public:
    static constexpr int kNbConfigurableIOs = 4;

    IODeviceConfigConfigurableIOs() = default;
    IODeviceConfigConfigurableIOs(std::uint8_t devNo, const std::int32_t& type) : IODeviceConfig(devNo, type)
    {
    }
    IODeviceConfigConfigurableIOs(const IODeviceConfigConfigurableIOs& other);
    IODeviceConfigConfigurableIOs& operator=(const IODeviceConfigConfigurableIOs& other);
    ~IODeviceConfigConfigurableIOs() override = default;

    std::string getClassName() const override { return "IODeviceConfigConfigurableIOs"; }
    void resetAttributes() override { cleanUpRelations(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // The four types to 0, then the logical IO emptied.
    void cleanUpRelations() override;

    bool operator==(const IODeviceConfigConfigurableIOs& other) const;
    bool operator!=(const IODeviceConfigConfigurableIOs& other) const { return !(*this == other); }

    // 0 for an index outside 0..3.
    std::int32_t getAConfigurableIOsTypeArray(int index) const;
    // An index outside 0..3 changes nothing.
    void setAConfigurableIOsTypeArray(int index, std::int32_t value);

protected:
    std::unique_ptr<IODeviceConfig> newEmptyOfSameKind() const override;
    void takeContentOf(IODeviceConfig& loaded) override;

private:
    static bool isValidIndex(int index) { return static_cast<unsigned>(index) < kNbConfigurableIOs; }

    std::array<std::int32_t, kNbConfigurableIOs> aConfigurableIOsTypeArray{};
};
