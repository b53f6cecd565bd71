/*
 * Holds a tool's identity as plain fields with direct accessors, plus a few methods that fill
 * several fields at once from a version text or a hardware word. ToolParameters owns one such
 * record, saves it as a relation and builds the displayed software version from its application
 * numbers. The simple setters change one field each, so related fields stay consistent only if the
 * caller uses the combined methods or sets them all.
 */
#pragma once

#include "RhpBinary.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"

#include <cstdint>
#include <string>

// Who a tool is: firmware and boot-loader versions, serial numbers, model and
// manufacturer, the user's texts, production date, hardware version and the
// radio module. Held by value by ToolParameters.
class ToolIdentification : public SerializableCompatiblePersistentItem
{
public:
    // Defined in the source file; the fields get their values from the initializers below.
    ToolIdentification();
    ~ToolIdentification() override = default;
    // Memberwise copying is enough here, and ToolParameters relies on it when it copies a whole
    // tool.
    ToolIdentification(const ToolIdentification& other) = default;
    ToolIdentification& operator=(const ToolIdentification& other) = default;

    // ToolParameters compares the stored class name with this same text when it looks up the
    // record to load into, so renaming it would break loading of saved documents.
    std::string getClassName() const override { return "ToolIdentification"; }
    // Does nothing, so present values survive a call; clear() is the method that empties the
    // record.
    void resetAttributes() override {}
    // The field numbers and names written here must match those of unserializeAttributes.
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Texts become empty (not "N/A"), numbers 0, the production date 01/01/1970.
    void clear();

    // Version, revision, build (and the release-candidate number) from the
    // decimal pieces of a dotted text; missing pieces give 0.
    void setApplicationVersionText(const std::string& text);
    // As above; a fourth piece is dropped.
    void setBootLoaderVersionText(const std::string& text);
    // Joins the three boot-loader numbers with dots, the reverse of setBootLoaderVersionText.
    std::string getBootLoaderVersionText() const;
    // The word, its high byte as the type and its low byte as the revision.
    void setHWVersion(std::uint16_t word);

    std::string dump() const;

    // Gives direct access to the stored bytes; changes made through the reference alter this
    // record. The const overload further down serves read-only callers.
    RhpBinary& getHWSerialNumber() { return HWSerialNumber; }
    TimeValue& getProductionDate() { return ProductionDate; }
    // Replaces the whole date from a count of seconds, bypassing the text parser used when
    // loading.
    void setProductionDateSeconds(std::int64_t seconds) { ProductionDate.setSeconds(seconds); }
    std::int32_t getEWifiModuleType() const { return eWifiModuleType; }
    void setEWifiModuleType(std::int32_t v) { eWifiModuleType = v; }
    // The text getters return copies, so the result stays valid after the record changes.
    std::string getSManufacturerName() const { return sManufacturerName; }
    void setSManufacturerName(const std::string& v) { sManufacturerName = v; }
    std::string getSModel() const { return sModel; }
    void setSModel(const std::string& v) { sModel = v; }
    std::string getSSerialNumber() const { return sSerialNumber; }
    void setSSerialNumber(const std::string& v) { sSerialNumber = v; }
    std::string getSUserComment() const { return sUserComment; }
    void setSUserComment(const std::string& v) { sUserComment = v; }
    std::string getSUserInformation1() const { return sUserInformation1; }
    void setSUserInformation1(const std::string& v) { sUserInformation1 = v; }
    std::string getSUserInformation2() const { return sUserInformation2; }
    void setSUserInformation2(const std::string& v) { sUserInformation2 = v; }
    std::uint32_t getUiHWSerialNumber() const { return uiHWSerialNumber; }
    void setUiHWSerialNumber(std::uint32_t v) { uiHWSerialNumber = v; }
    std::uint16_t getUsApplicationBuild() const { return usApplicationBuild; }
    void setUsApplicationBuild(std::uint16_t v) { usApplicationBuild = v; }
    std::uint16_t getUsApplicationRevision() const { return usApplicationRevision; }
    void setUsApplicationRevision(std::uint16_t v) { usApplicationRevision = v; }
    std::uint16_t getUsApplicationVersion() const { return usApplicationVersion; }
    void setUsApplicationVersion(std::uint16_t v) { usApplicationVersion = v; }
    std::uint16_t getUsBootLoaderBuild() const { return usBootLoaderBuild; }
    void setUsBootLoaderBuild(std::uint16_t v) { usBootLoaderBuild = v; }
    std::uint16_t getUsBootLoaderRevision() const { return usBootLoaderRevision; }
    void setUsBootLoaderRevision(std::uint16_t v) { usBootLoaderRevision = v; }
    std::uint16_t getUsBootLoaderVersion() const { return usBootLoaderVersion; }
    void setUsBootLoaderVersion(std::uint16_t v) { usBootLoaderVersion = v; }
    std::uint16_t getUsEepromRevision() const { return usEepromRevision; }
    void setUsEepromRevision(std::uint16_t v) { usEepromRevision = v; }
    std::uint16_t getUsHWRevision() const { return usHWRevision; }
    // Changes the revision alone; the low byte of usHWVersion does not follow.
    void setUsHWRevision(std::uint16_t v) { usHWRevision = v; }
    std::uint16_t getUsHWType() const { return usHWType; }
    void setUsHWType(std::uint16_t v) { usHWType = v; }
    std::uint16_t getUsHWVersion() const { return usHWVersion; }
    // Stores the word without splitting it. Use setHWVersion when type and revision have to
    // follow.
    void setUsHWVersion(std::uint16_t v) { usHWVersion = v; }
    std::uint16_t getUsRCnumber() const { return usRCnumber; }
    // For battery tools a non-zero number becomes a suffix of the software version text in
    // ToolParameters.
    void setUsRCnumber(std::uint16_t v) { usRCnumber = v; }
    RhpBinary& getWirelessModuleConfig() { return wirelessModuleConfig; }
    const RhpBinary& getWirelessModuleConfig() const { return wirelessModuleConfig; }
    const RhpBinary& getHWSerialNumber() const { return HWSerialNumber; }
    const TimeValue& getProductionDate() const { return ProductionDate; }

private:
    // Raw bytes, independent of the numeric uiHWSerialNumber and the text sSerialNumber: setting
    // one of the three does not update the others.
    RhpBinary HWSerialNumber;
    TimeValue ProductionDate;
    std::int32_t eWifiModuleType = 0;
    // "N/A" marks a text that was never filled in. It is an ordinary value and is saved like any
    // other text.
    std::string sManufacturerName = "N/A";
    std::string sModel = "N/A";
    std::string sSerialNumber = "N/A";
    std::string sUserComment = "N/A";
    std::string sUserInformation1 = "N/A";
    std::string sUserInformation2 = "N/A";
    std::uint32_t uiHWSerialNumber = 0;
    std::uint16_t usApplicationBuild = 0;
    std::uint16_t usApplicationRevision = 0;
    std::uint16_t usApplicationVersion = 0;
    std::uint16_t usBootLoaderBuild = 0;
    std::uint16_t usBootLoaderRevision = 0;
    std::uint16_t usBootLoaderVersion = 0;
    std::uint16_t usEepromRevision = 0;
    // Revision and type repeat the low and high byte of usHWVersion when setHWVersion filled them.
    std::uint16_t usHWRevision = 0;
    std::uint16_t usHWType = 0;
    std::uint16_t usHWVersion = 0;
    std::uint16_t usRCnumber = 0;
    RhpBinary wirelessModuleConfig;
};
