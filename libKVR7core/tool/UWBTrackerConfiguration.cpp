#include "UWBTrackerConfiguration.h"

#include "DottedNumbers.h"
#include "MarkUpPSBuffer.h"
#include "RecordDump.h"
#include "Serializer.h"

#include <vector>

namespace
{
const char* const kFile = "UWBTrackerConfiguration";

void parseVersion(const std::string& text, std::uint16_t& version, std::uint16_t& revision,
                  std::uint16_t& build)
{
    const std::vector<std::uint16_t> numbers = dottedNumbers(text, 3);
    version = numbers.size() > 0 ? numbers[0] : 0;
    revision = numbers.size() > 1 ? numbers[1] : 0;
    build = numbers.size() > 2 ? numbers[2] : 0;
}

std::string versionText(std::uint16_t version, std::uint16_t revision, std::uint16_t build)
{
    return std::to_string(version) + "." + std::to_string(revision) + "." + std::to_string(build);
}
} // namespace

void UWBTrackerConfiguration::clear()
{
    *this = UWBTrackerConfiguration();
    ProductionDate.setFromDateString("01/01/1970");
}

bool UWBTrackerConfiguration::operator==(const UWBTrackerConfiguration& o) const
{
    return usApplicationVersion == o.usApplicationVersion &&
           usApplicationRevision == o.usApplicationRevision && usApplicationBuild == o.usApplicationBuild &&
           usBootLoaderVersion == o.usBootLoaderVersion && usBootLoaderRevision == o.usBootLoaderRevision &&
           usBootLoaderBuild == o.usBootLoaderBuild && sModel == o.sModel &&
           sSerialNumber == o.sSerialNumber && sUserComment == o.sUserComment &&
           ProductionDate.getSeconds() == o.ProductionDate.getSeconds() && sHWVersion == o.sHWVersion &&
           sMACAddress == o.sMACAddress && usUWBChannel == o.usUWBChannel;
}

std::string UWBTrackerConfiguration::getApplicationVersionText() const
{
    return versionText(usApplicationVersion, usApplicationRevision, usApplicationBuild);
}

std::string UWBTrackerConfiguration::getBootLoaderVersionText() const
{
    return versionText(usBootLoaderVersion, usBootLoaderRevision, usBootLoaderBuild);
}

void UWBTrackerConfiguration::setApplicationVersionFromText(const std::string& text)
{
    parseVersion(text, usApplicationVersion, usApplicationRevision, usApplicationBuild);
}

void UWBTrackerConfiguration::setBootLoaderVersionFromText(const std::string& text)
{
    parseVersion(text, usBootLoaderVersion, usBootLoaderRevision, usBootLoaderBuild);
}

bool UWBTrackerConfiguration::readUWBTrackerConfig(std::string& text)
{
    MarkUpPSBuffer buffer("ConfigFile");
    if (Store(buffer) != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "UWBTrackerConfiguration::readUWBTrackerConfig",
                    "Error when storing parameters");
        return false;
    }
    text = buffer.getBuffer();
    return true;
}

bool UWBTrackerConfiguration::writeUWBTrackerConfig(const std::string& text)
{
    MarkUpPSBuffer buffer("ConfigFile");
    buffer.setBuffer(text);
    if (Load(buffer, 0) != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "UWBTrackerConfiguration::writeUWBTrackerConfig",
                    "Error when loading parameters");
        return false;
    }
    return true;
}

void UWBTrackerConfiguration::serializeAttributes(Serializer& s)
{
    s.writeUInt16(1, "usApplicationVersion", usApplicationVersion);
    s.writeUInt16(2, "usApplicationRevision", usApplicationRevision);
    s.writeUInt16(3, "usApplicationBuild", usApplicationBuild);
    s.writeUInt16(4, "usBootLoaderVersion", usBootLoaderVersion);
    s.writeUInt16(5, "usBootLoaderRevision", usBootLoaderRevision);
    s.writeUInt16(6, "usBootLoaderBuild", usBootLoaderBuild);
    s.writeText(7, "sModel", sModel);
    s.writeText(8, "sSerialNumber", sSerialNumber);
    s.writeText(9, "sUserComment", sUserComment);
    s.writeText(10, "ProductionDate", ProductionDate.format(1));
    s.writeText(11, "sHWVersion", sHWVersion);
    s.writeText(12, "sMACAddress", sMACAddress);
    s.writeUInt16(13, "usUWBChannel", usUWBChannel);
}

void UWBTrackerConfiguration::unserializeAttributes(Serializer& s)
{
    s.readUInt16(1, "usApplicationVersion", usApplicationVersion);
    s.readUInt16(2, "usApplicationRevision", usApplicationRevision);
    s.readUInt16(3, "usApplicationBuild", usApplicationBuild);
    s.readUInt16(4, "usBootLoaderVersion", usBootLoaderVersion);
    s.readUInt16(5, "usBootLoaderRevision", usBootLoaderRevision);
    s.readUInt16(6, "usBootLoaderBuild", usBootLoaderBuild);
    s.readText(7, "sModel", sModel);
    s.readText(8, "sSerialNumber", sSerialNumber);
    s.readText(9, "sUserComment", sUserComment);
    std::string date;
    s.readText(10, "ProductionDate", date);
    ProductionDate.setFromDateString(date);
    s.readText(11, "sHWVersion", sHWVersion);
    s.readText(12, "sMACAddress", sMACAddress);
    s.readUInt16(13, "usUWBChannel", usUWBChannel);
}

std::string UWBTrackerConfiguration::dump() const
{
    RecordDump d("UWBTrackerConfiguration");
    d.add("ProductionDate", ProductionDate)
        .add("sModel", sModel)
        .add("sSerialNumber", sSerialNumber)
        .add("sUserComment", sUserComment)
        .add("usApplicationBuild", usApplicationBuild)
        .add("usApplicationRevision", usApplicationRevision)
        .add("usApplicationVersion", usApplicationVersion)
        .add("usBootLoaderBuild", usBootLoaderBuild)
        .add("usBootLoaderRevision", usBootLoaderRevision)
        .add("usBootLoaderVersion", usBootLoaderVersion)
        .add("sHWVersion", sHWVersion)
        .add("sMACAddress", sMACAddress)
        .add("usUWBChannel", usUWBChannel);
    return d.str();
}
