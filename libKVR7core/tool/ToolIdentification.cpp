/*
 * Keeps a tool's identity record: it resets it, moves it to and from a Serializer, and splits or
 * joins its version numbers. Version texts are cut by dottedNumbers and spread over separate
 * 16-bit fields, while the hardware word is split into two bytes. Writing and reading are mirror
 * images, so a field added to one needs the same number and name in the other. The dump is for
 * people and is not read back here.
 */
#include "ToolIdentification.h"

#include "DottedNumbers.h"
#include "RecordDump.h"
#include "Serializer.h"

#include <vector>

ToolIdentification::ToolIdentification() = default;

void ToolIdentification::clear()
{
    HWSerialNumber.clear();
    // The date is set through the same text parser that unserializeAttributes uses.
    ProductionDate.setFromDateString("01/01/1970");
    eWifiModuleType = 0;
    sManufacturerName.clear();
    sModel.clear();
    sSerialNumber.clear();
    sUserComment.clear();
    sUserInformation1.clear();
    sUserInformation2.clear();
    uiHWSerialNumber = 0;
    usApplicationBuild = 0;
    usApplicationRevision = 0;
    usApplicationVersion = 0;
    usBootLoaderBuild = 0;
    usBootLoaderRevision = 0;
    usBootLoaderVersion = 0;
    usEepromRevision = 0;
    usHWRevision = 0;
    usHWType = 0;
    usHWVersion = 0;
    usRCnumber = 0;
    wirelessModuleConfig.clear();
}

void ToolIdentification::serializeAttributes(Serializer& s)
{
    s.writeUInt16(1, "usApplicationVersion", usApplicationVersion);
    s.writeUInt16(2, "usApplicationRevision", usApplicationRevision);
    s.writeUInt16(3, "usApplicationBuild", usApplicationBuild);
    s.writeUInt16(4, "usBootLoaderVersion", usBootLoaderVersion);
    s.writeUInt16(5, "usBootLoaderRevision", usBootLoaderRevision);
    s.writeUInt16(6, "usBootLoaderBuild", usBootLoaderBuild);
    s.writeUInt32(7, "uiHWSerialNumber", uiHWSerialNumber);
    s.writeText(8, "sManufacturerName", sManufacturerName);
    s.writeText(9, "sModel", sModel);
    s.writeText(10, "sSerialNumber", sSerialNumber);
    s.writeText(11, "sUserComment", sUserComment);
    s.writeText(12, "sUserInformation1", sUserInformation1);
    s.writeText(13, "sUserInformation2", sUserInformation2);
    // The date travels as text: format(1) produces it and setFromDateString reads it back, so the
    // two must keep to the same date layout.
    s.writeText(14, "ProductionDate", ProductionDate.format(1));
    s.writeUInt16(15, "usEepromRevision", usEepromRevision);
    s.writeUInt16(16, "usHWVersion", usHWVersion);
    s.writeBinary(17, "HWSerialNumber", HWSerialNumber);
    // From here the call order no longer follows the field numbers (19, 18, 21, 20). The reading
    // side repeats this order, so change both together.
    s.writeUInt16(19, "usRCnumber", usRCnumber);
    s.writeBinary(18, "wirelessModuleConfig", wirelessModuleConfig);
    s.writeUInt16(21, "usHWRevision", usHWRevision);
    // Type and revision are stored beside the full hardware word instead of being derived from it
    // on reading, so all three must be written.
    s.writeUInt16(20, "usHWType", usHWType);
    s.writeInt32(22, "eWifiModuleType", eWifiModuleType);
}

void ToolIdentification::unserializeAttributes(Serializer& s)
{
    s.readUInt16(1, "usApplicationVersion", usApplicationVersion);
    s.readUInt16(2, "usApplicationRevision", usApplicationRevision);
    s.readUInt16(3, "usApplicationBuild", usApplicationBuild);
    s.readUInt16(4, "usBootLoaderVersion", usBootLoaderVersion);
    s.readUInt16(5, "usBootLoaderRevision", usBootLoaderRevision);
    s.readUInt16(6, "usBootLoaderBuild", usBootLoaderBuild);
    s.readUInt32(7, "uiHWSerialNumber", uiHWSerialNumber);
    s.readText(8, "sManufacturerName", sManufacturerName);
    s.readText(9, "sModel", sModel);
    s.readText(10, "sSerialNumber", sSerialNumber);
    s.readText(11, "sUserComment", sUserComment);
    s.readText(12, "sUserInformation1", sUserInformation1);
    s.readText(13, "sUserInformation2", sUserInformation2);
    // Read into a temporary, so that a document without this field leaves the present production
    // date alone.
    std::string date;
    if (s.readText(14, "ProductionDate", date))
        ProductionDate.setFromDateString(date);
    s.readUInt16(15, "usEepromRevision", usEepromRevision);
    s.readUInt16(16, "usHWVersion", usHWVersion);
    s.readBinary(17, "HWSerialNumber", HWSerialNumber);
    s.readUInt16(19, "usRCnumber", usRCnumber);
    s.readBinary(18, "wirelessModuleConfig", wirelessModuleConfig);
    s.readUInt16(21, "usHWRevision", usHWRevision);
    s.readUInt16(20, "usHWType", usHWType);
    s.readInt32(22, "eWifiModuleType", eWifiModuleType);
}

void ToolIdentification::setApplicationVersionText(const std::string& text)
{
    // The table fixes which piece goes where: first version, then revision, build and
    // release-candidate number. Reordering it would silently swap the fields.
    std::uint16_t* outputs[] = {&usApplicationVersion, &usApplicationRevision, &usApplicationBuild,
                                &usRCnumber};
    // For "2.1.5" the loop stores 2, 1 and 5, then 0 for the release-candidate number. Writing all
    // four fields means that nothing remains from an earlier, longer text.
    const std::vector<std::uint16_t> numbers = dottedNumbers(text, 4);
    for (std::size_t i = 0; i < 4; ++i)
        *outputs[i] = i < numbers.size() ? numbers[i] : 0;
}

void ToolIdentification::setBootLoaderVersionText(const std::string& text)
{
    // Same scheme with three targets: "3.4" gives version 3, revision 4 and build 0.
    std::uint16_t* outputs[] = {&usBootLoaderVersion, &usBootLoaderRevision, &usBootLoaderBuild};
    const std::vector<std::uint16_t> numbers = dottedNumbers(text, 3);
    for (std::size_t i = 0; i < 3; ++i)
        *outputs[i] = i < numbers.size() ? numbers[i] : 0;
}

std::string ToolIdentification::getBootLoaderVersionText() const
{
    // All three numbers are printed, even when 0, so a text set as "3.4" comes back as "3.4.0".
    return std::to_string(usBootLoaderVersion) + "." + std::to_string(usBootLoaderRevision) + "." +
           std::to_string(usBootLoaderBuild);
}

void ToolIdentification::setHWVersion(std::uint16_t word)
{
    // Word 0x0312 is kept whole and also gives type 3 and revision 0x12, which is 18. Setting the
    // three here keeps them consistent with each other.
    usHWVersion = word;
    usHWType = static_cast<std::uint16_t>(word >> 8);
    usHWRevision = static_cast<std::uint16_t>(word & 0xFF);
}

// The combined usHWVersion word is not printed; its two halves appear as usHWType and
// usHWRevision.
std::string ToolIdentification::dump() const
{
    RecordDump d("ToolIdentification");
    d.add("ProductionDate", ProductionDate)
        .add("sManufacturerName", sManufacturerName)
        .add("sModel", sModel)
        .add("sSerialNumber", sSerialNumber)
        .add("HWSerialNumber", HWSerialNumber)
        .add("sUserComment", sUserComment)
        .add("sUserInformation1", sUserInformation1)
        .add("sUserInformation2", sUserInformation2)
        .add("uiHWSerialNumber", uiHWSerialNumber)
        .add("usApplicationBuild", usApplicationBuild)
        .add("usApplicationRevision", usApplicationRevision)
        .add("usApplicationVersion", usApplicationVersion)
        .add("usBootLoaderBuild", usBootLoaderBuild)
        .add("usBootLoaderRevision", usBootLoaderRevision)
        .add("usBootLoaderVersion", usBootLoaderVersion)
        .add("usEepromRevision", usEepromRevision)
        .add("usHWType", usHWType)
        .add("usHWRevision", usHWRevision)
        .add("usRCnumber", usRCnumber)
        .add("wirelessModuleConfig", wirelessModuleConfig)
        .add("eWifiModuleType", eWifiModuleType);
    return d.str();
}
