#pragma once

#include "IODeviceConfig.h"
#include "IODeviceConfigConfigurableIOs.h"
#include "RecordAccessors.h"
#include "ReindexTubenutParam.h"
#include "RunReverseParam.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <memory>
#include <string>

class ScannerConfig;
class SpindleParameter;
class ToolConfigBT;
class ToolConfigCabledTool;
class ToolConfigLumaspan;
class ToolConfigOvikWifi;
class ToolConfigSpecific;
class ToolGeoLocParam;
class ToolGeoLocPositioning3Speakers;
class ToolGeoLocPositioning4Speakers;
class ToolGeoLocTracking;

// The configuration of one tool inside a tightening unit: its identity in the
// unit, trigger, light and vibration settings, run-reverse and reindexing
// settings, two IO configurations, and three owned optional parts (typed part,
// geolocation setting, scanner setting). Copied and compared as a value.
class ToolConfig : public SerializableCompatiblePersistentItem
{
public:
    static constexpr std::int32_t CHECK_BOX_DISABLED = 0;
    static constexpr std::int32_t GEOLOC_DEVICE_TYPE_NONE = 0;
    static constexpr std::int32_t TRIGGER_CONFIG_HANDLE = 1;
    static constexpr std::int32_t TYPE_TOOL_UNDEFINED = 0;

    ToolConfig();
    ToolConfig(const ToolConfig& other);
    ToolConfig& operator=(const ToolConfig& other);
    ~ToolConfig() override;

    bool operator==(const ToolConfig& other) const;
    bool operator!=(const ToolConfig& other) const { return !(*this == other); }
    // Same kind, number and drive position; nothing else is compared.
    bool isSameTool(const ToolConfig& other) const;

    std::string getClassName() const override { return "ToolConfig"; }
    void resetAttributes() override { reset(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Every attribute and setting to its default; the owned parts are deleted.
    void setDefaultValues();
    void reset();

    // For a cabled tool (tTypeTool 1) only: fills the spindle parameter and
    // answers true; otherwise logs, leaves it unchanged and answers false.
    bool ConvertToSpindleParameter(SpindleParameter& parameter) const;
    int getBitFieldForLedActivated() const { return itsIOToolConfig.getBitFieldForLedActivated(); }
    bool isAccessoryInputBound(std::uint32_t device, std::uint32_t deviceType, std::uint32_t bit) const
    {
        return itsIOToolAccessoryConfig.hasInputBoundTo(device, deviceType, bit);
    }
    void setRunReverseLowMinAngleAndTorque() { itsRunReverseParam.setPresetMinAngleAndTorque(); }
    void limitRunReverseMaxNumberOfTurns() { itsRunReverseParam.setPresetMaxNumberOfTurns(); }

    std::string dump() const;

    OVIK_VALUE_ACCESSORS(std::int32_t, tEnableFrontLight, TEnableFrontLight)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnableVibrationOnNok, TEnableVibrationOnNok)
    OVIK_VALUE_ACCESSORS(std::int32_t, tTriggerConfig, TTriggerConfig)
    OVIK_VALUE_ACCESSORS(std::int32_t, tTypeTool, TTypeTool)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolId, UiToolId)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTriggerSafetyTimeMs, UiTriggerSafetyTimeMs)
    OVIK_VALUE_ACCESSORS(std::int32_t, iDrivePosition, IDrivePosition)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnableGeoLocDevice, TEnableGeoLocDevice)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiDirTriggerDoubleHitTimeMs, UiDirTriggerDoubleHitTimeMs)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiFrontLightDurationTimeS, UiFrontLightDurationTimeS)

    ReindexTubenutParam* getItsReindexTubenutParam() { return &itsReindexTubenutParam; }
    RunReverseParam* getItsRunReverseParam() { return &itsRunReverseParam; }
    IODeviceConfig* getItsIOToolConfig() { return &itsIOToolConfig; }
    IODeviceConfigConfigurableIOs* getItsIOToolAccessoryConfig() { return &itsIOToolAccessoryConfig; }

    ToolConfigSpecific* getItsToolConfigSpecific() const { return itsToolConfigSpecific.get(); }
    ToolGeoLocParam* getItsToolGeoLocParam() const { return itsToolGeoLocParam.get(); }
    ScannerConfig* getItsScannerConfig() const { return itsScannerConfig.get(); }
    // The typed part as that kind; null when absent or of another kind.
    ToolConfigBT* getItsToolConfigBT() const;
    ToolConfigCabledTool* getItsToolConfigCabledTool() const;
    ToolConfigOvikWifi* getItsToolConfigOvikWifi() const;
    ToolConfigLumaspan* getItsToolConfigLumaspan() const;

    // Each replaces the part by a new default one and returns it.
    ToolConfigBT* newItsToolConfigBT();
    ToolConfigCabledTool* newItsToolConfigCabledTool();
    ToolConfigOvikWifi* newItsToolConfigOvikWifi();
    ToolConfigLumaspan* newItsToolConfigLumaspan();
    ToolGeoLocTracking* newItsToolGeoLocTracking();
    ToolGeoLocPositioning3Speakers* newItsToolGeoLocPositioning3Speakers();
    ToolGeoLocPositioning4Speakers* newItsToolGeoLocPositioning4Speakers();
    ScannerConfig* newItsScannerConfig();

    void deleteItsToolConfigSpecific();
    void deleteItsToolGeoLocParam();
    void deleteItsScannerConfig();
    void deleteOwnedRelations();

    // Attach an object, which this configuration then owns; a part already
    // attached is deleted, the same object attached again is kept.
    void setItsToolConfigSpecific(ToolConfigSpecific* part);
    void setItsToolGeoLocParam(ToolGeoLocParam* part);
    void setItsScannerConfig(ScannerConfig* part);

private:
    void readEnumeration(Serializer& s, int index, const char* key, std::int32_t upper, std::int32_t fallback,
                         const char* defaultName, std::int32_t& target);
    void copyToolConfigSpecific(const ToolConfigSpecific& source);
    void copyToolGeoLocParam(const ToolGeoLocParam& source);
    bool sameToolConfigSpecific(const ToolConfig& other) const;
    bool sameToolGeoLocParam(const ToolConfig& other) const;

    std::int32_t tEnableFrontLight = CHECK_BOX_DISABLED;
    std::int32_t tEnableVibrationOnNok = CHECK_BOX_DISABLED;
    std::int32_t tTriggerConfig = TRIGGER_CONFIG_HANDLE;
    std::int32_t tTypeTool = TYPE_TOOL_UNDEFINED;
    std::uint32_t uiToolId = 0;
    std::uint32_t uiTriggerSafetyTimeMs = 1000;
    ReindexTubenutParam itsReindexTubenutParam;
    RunReverseParam itsRunReverseParam;
    std::unique_ptr<ToolConfigSpecific> itsToolConfigSpecific;
    std::unique_ptr<ToolGeoLocParam> itsToolGeoLocParam;
    std::int32_t iDrivePosition = -1;
    std::int32_t tEnableGeoLocDevice = GEOLOC_DEVICE_TYPE_NONE;
    std::uint32_t uiDirTriggerDoubleHitTimeMs = 600;
    std::uint32_t uiFrontLightDurationTimeS = 0;
    IODeviceConfigConfigurableIOs itsIOToolAccessoryConfig;
    IODeviceConfig itsIOToolConfig;
    std::unique_ptr<ScannerConfig> itsScannerConfig;
};
