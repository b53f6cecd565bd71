#pragma once

#include "BTBuzzerConfig.h"
#include "BatteryMonitoringSettings.h"
#include "RecordAccessors.h"
#include "TUConfigSpecific.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CheckReport;
class KVR7EthernetConfig;
class ToolParameters;

// The typed part of a battery-tool unit: working mode, display, power, units,
// language, pairing address and ports, one buzzer entry per result type (1, 2
// and 3 at least) and the state-of-charge and state-of-health monitoring. The
// network configuration it refers to is not its own.
class TUConfigBT : public TUConfigSpecific
{
public:
    static constexpr std::int32_t Enum_BATTERY_TYPE_36AND18VOLTS = 2;
    static constexpr std::int32_t IP_ADDRESS_MODE_STATIC = 1;
    static constexpr std::int32_t LANG_EN_US = 1;
    static constexpr std::int32_t SPEED_UNIT_RPM = 0;
    static constexpr std::int32_t Enum_NETWORK_SENDER_POWER_FULL_POWER = 2;
    static constexpr std::int32_t TORK_UNIT_NM = 0;
    static constexpr std::int32_t Enum_WORKING_MODE_ONLINE = 1;
    static constexpr std::uint32_t kFirstPairingPort = 7477;

    TUConfigBT();
    TUConfigBT(const TUConfigBT& other);
    ~TUConfigBT() override;
    TUConfigBT& operator=(const TUConfigBT& other);

    std::string getClassName() const override { return "TUConfigBT"; }
    // A new unit assigned: the entries of other result types and the network
    // configuration stay.
    void resetAttributes() override;
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // False for null or a part of another class; the network configuration takes no part.
    bool operator==(const TUConfigSpecific* other) const;
    bool operator!=(const TUConfigSpecific* other) const { return !(*this == other); }
    bool operator==(const TUConfigBT& other) const
    {
        return *this == static_cast<const TUConfigSpecific*>(&other);
    }
    bool operator!=(const TUConfigBT& other) const { return !(*this == other); }

    // Buzzer entries in ascending result type.
    std::vector<BTBuzzerConfig*> getItsBTBuzzerConfig() const;
    BTBuzzerConfig* getItsBTBuzzerConfig(std::int32_t resultType) const;
    // The entry of that result type, created with its defaults when missing.
    BTBuzzerConfig* newItsBTBuzzerConfig(std::int32_t resultType);
    // Takes ownership; an other entry held under that type is deleted.
    void addItsBTBuzzerConfig(std::int32_t resultType, BTBuzzerConfig* entry);
    // Unlinks without deleting: the caller owns what is returned (null when none).
    BTBuzzerConfig* removeItsBTBuzzerConfig(std::int32_t resultType);
    BTBuzzerConfig* removeItsBTBuzzerConfig(BTBuzzerConfig* entry);
    void clearItsBTBuzzerConfig();
    std::size_t getNbBTBuzzerConfigs() const { return itsBTBuzzerConfig.size(); }

    BatteryMonitoringSettings* getItsBatteryMonitoringSettingsForSOC()
    {
        return &itsBatteryMonitoringSettingsForSOC;
    }
    BatteryMonitoringSettings* getItsBatteryMonitoringSettingsForSOH()
    {
        return &itsBatteryMonitoringSettingsForSOH;
    }
    const BatteryMonitoringSettings& getBatteryMonitoringSettingsForSOC() const
    {
        return itsBatteryMonitoringSettingsForSOC;
    }
    const BatteryMonitoringSettings& getBatteryMonitoringSettingsForSOH() const
    {
        return itsBatteryMonitoringSettingsForSOH;
    }

    KVR7EthernetConfig* getItsKVR7EthernetConfig() const { return itsKVR7EthernetConfig; }
    void setItsKVR7EthernetConfig(KVR7EthernetConfig* config) { itsKVR7EthernetConfig = config; }

    // Proposes a pairing address in the controller's Wi-Fi-linked network that
    // neither the controller nor the given addresses use ("192.168.7.212"
    // without one), and the first port from 7477 up that is not in the given
    // list. False, that value left as it was, when the address is in use or no
    // port up to 65535 is free.
    bool calculateDefaultPairingValue(const std::vector<std::string>& addressesInUse,
                                      const std::vector<int>& portsInUse);
    // 0, 32 for a TCP listener port outside 1024..65535, 8192 without tool or report.
    int check(const ToolParameters* tool, CheckReport* report);

    OVIK_VALUE_ACCESSORS(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    OVIK_VALUE_ACCESSORS(bool, bBlockIfCurveFifoFull, BBlockIfCurveFifoFull)
    OVIK_VALUE_ACCESSORS(bool, bPulsePrevailingControlModeAllowed, BPulsePrevailingControlModeAllowed)
    OVIK_VALUE_ACCESSORS(bool, bSoundEnabled, BSoundEnabled)
    OVIK_VALUE_ACCESSORS(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
    OVIK_TEXT_ACCESSORS(sBatteryToolName, SBatteryToolName)
    OVIK_VALUE_ACCESSORS(std::int32_t, tLanguage, TLanguage)
    OVIK_VALUE_ACCESSORS(std::int32_t, tSpeedUnit, TSpeedUnit)
    OVIK_VALUE_ACCESSORS(std::int32_t, tToolNetworkSenderPower, TToolNetworkSenderPower)
    OVIK_VALUE_ACCESSORS(std::int32_t, tTorqueUnit, TTorqueUnit)
    OVIK_VALUE_ACCESSORS(std::int32_t, tWorkingMode, TWorkingMode)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiDisplayMode, UiDisplayMode)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiRadioLinkTimeout, UiRadioLinkTimeout)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTCPListenerPort, UiTCPListenerPort)
    OVIK_VALUE_ACCESSORS(std::int32_t, iToolPowerSavingMode, IToolPowerSavingMode)
    OVIK_VALUE_ACCESSORS(std::int32_t, iToolPowerOffTime, IToolPowerOffTime)
    OVIK_VALUE_ACCESSORS(std::int32_t, iToolDisplayStandbyTime, IToolDisplayStandbyTime)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTriggerTimeout, UiTriggerTimeout)
    OVIK_VALUE_ACCESSORS(double, rDisconnectionTimeout, RDisconnectionTimeout)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiUDPListenerPort, UiUDPListenerPort)
    OVIK_VALUE_ACCESSORS(bool, bAutoAdaptivePSet, BAutoAdaptivePSet)
    OVIK_VALUE_ACCESSORS(std::int32_t, tBatteryAllowedMode, TBatteryAllowedMode)
    OVIK_VALUE_ACCESSORS(std::int32_t, tPairingIPAddressMode, TPairingIPAddressMode)
    OVIK_TEXT_ACCESSORS(sPairingIPAddress, SPairingIPAddress)
    OVIK_TEXT_ACCESSORS(sPairingMask, SPairingMask)
    OVIK_TEXT_ACCESSORS(sPairingGateway, SPairingGateway)
    OVIK_TEXT_ACCESSORS(sHostname, SHostname)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolHealthCareCriticalLevel, UiToolHealthCareCriticalLevel)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolHealthCareWarningLevel, UiToolHealthCareWarningLevel)
    OVIK_VALUE_ACCESSORS(bool, bDisplayModuleEnable, BDisplayModuleEnable)

private:
    void initDefaultValues();
    void copyAttributes(const TUConfigBT& other);
    bool sameAttributes(const TUConfigBT& other) const;
    void readEnumeration(Serializer& s, int index, const char* key, std::int32_t count, std::int32_t fallback,
                         const char* defaultName, const char* function, std::int32_t& target);

    bool bBlockIfResultFifoFull = true;
    bool bBlockIfCurveFifoFull = false;
    bool bPulsePrevailingControlModeAllowed = true;
    bool bSoundEnabled = false;
    bool bTighteningOfflineProhibited = false;
    std::string sBatteryToolName;
    std::int32_t tLanguage = LANG_EN_US;
    std::int32_t tSpeedUnit = SPEED_UNIT_RPM;
    std::int32_t tToolNetworkSenderPower = Enum_NETWORK_SENDER_POWER_FULL_POWER;
    std::int32_t tTorqueUnit = TORK_UNIT_NM;
    std::int32_t tWorkingMode = Enum_WORKING_MODE_ONLINE;
    std::uint32_t uiDisplayMode = 3;
    std::uint32_t uiRadioLinkTimeout = 0;
    std::uint32_t uiTCPListenerPort = kFirstPairingPort;
    std::int32_t iToolPowerSavingMode = -1;
    std::int32_t iToolPowerOffTime = -1;
    std::int32_t iToolDisplayStandbyTime = -1;
    std::uint32_t uiTriggerTimeout = 500;
    double rDisconnectionTimeout = 10.0;
    std::uint32_t uiUDPListenerPort = 1024;
    bool bAutoAdaptivePSet = true;
    std::int32_t tBatteryAllowedMode = Enum_BATTERY_TYPE_36AND18VOLTS;
    std::int32_t tPairingIPAddressMode = IP_ADDRESS_MODE_STATIC;
    std::string sPairingIPAddress = "192.168.7.221";
    std::string sPairingMask = "255.255.255.0";
    std::string sPairingGateway = "127.0.0.1";
    std::string sHostname;
    std::uint32_t uiToolHealthCareCriticalLevel = 20;
    std::uint32_t uiToolHealthCareWarningLevel = 50;
    bool bDisplayModuleEnable = false;

    std::map<std::int32_t, std::unique_ptr<BTBuzzerConfig>> itsBTBuzzerConfig;
    BatteryMonitoringSettings itsBatteryMonitoringSettingsForSOC{0};
    BatteryMonitoringSettings itsBatteryMonitoringSettingsForSOH{1};
    KVR7EthernetConfig* itsKVR7EthernetConfig = nullptr;
};
