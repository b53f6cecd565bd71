#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"

#include <cstdint>
#include <string>

// The identity and settings of an ultra-wideband tracker device: versions,
// model, serial number, comment, production date, hardware version, MAC
// address and radio channel.
class UWBTrackerConfiguration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "UWBTrackerConfiguration"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear();
    bool operator==(const UWBTrackerConfiguration& other) const;
    bool operator!=(const UWBTrackerConfiguration& other) const { return !(*this == other); }

    std::string getApplicationVersionText() const;
    std::string getBootLoaderVersionText() const;
    // Version, revision and build from the dotted text; missing ones give 0.
    void setApplicationVersionFromText(const std::string& text);
    void setBootLoaderVersionFromText(const std::string& text);

    // The record as mark-up text, through the generic store and load, which
    // fail without a serializer factory: then logged, and text is unchanged.
    bool readUWBTrackerConfig(std::string& text);
    bool writeUWBTrackerConfig(const std::string& text);

    std::string dump() const;

    OVIK_VALUE_ACCESSORS(std::uint16_t, usApplicationVersion, UsApplicationVersion)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usApplicationRevision, UsApplicationRevision)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usApplicationBuild, UsApplicationBuild)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usBootLoaderVersion, UsBootLoaderVersion)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usBootLoaderRevision, UsBootLoaderRevision)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usBootLoaderBuild, UsBootLoaderBuild)
    OVIK_TEXT_ACCESSORS(sModel, SModel)
    OVIK_TEXT_ACCESSORS(sSerialNumber, SSerialNumber)
    OVIK_TEXT_ACCESSORS(sUserComment, SUserComment)
    OVIK_TEXT_ACCESSORS(sHWVersion, SHWVersion)
    OVIK_TEXT_ACCESSORS(sMACAddress, SMACAddress)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usUWBChannel, UsUWBChannel)
    TimeValue& getProductionDate() { return ProductionDate; }
    const TimeValue& getProductionDate() const { return ProductionDate; }
    void setProductionDate(std::int64_t seconds) { ProductionDate.setSeconds(seconds); }

private:
    std::uint16_t usApplicationVersion = 0;
    std::uint16_t usApplicationRevision = 0;
    std::uint16_t usApplicationBuild = 0;
    std::uint16_t usBootLoaderVersion = 0;
    std::uint16_t usBootLoaderRevision = 0;
    std::uint16_t usBootLoaderBuild = 0;
    std::string sModel;
    std::string sSerialNumber;
    std::string sUserComment;
    TimeValue ProductionDate;
    std::string sHWVersion;
    std::string sMACAddress;
    std::uint16_t usUWBChannel = 0;
};
