#pragma once

#include "RecordAccessors.h"
#include "TUConfigSpecific.h"

#include <cstdint>
#include <string>
#include <vector>

class CheckReport;
class KVR7EthernetConfig;
class ToolParameters;

// The typed part of a unit whose tool is reached over the network through
// the open protocol: pairing address, mask, gateway, address mode, port,
// disconnection time-out and host name.
class TUConfigOpenProtocol : public TUConfigSpecific
{
public:
    static constexpr std::int32_t IP_ADDRESS_MODE_STATIC = 1;

    TUConfigOpenProtocol();
    TUConfigOpenProtocol(const TUConfigOpenProtocol& other);
    TUConfigOpenProtocol& operator=(const TUConfigOpenProtocol& other);
    ~TUConfigOpenProtocol() override = default;

    std::string getClassName() const override { return "TUConfigOpenProtocol"; }
    // The defaults; the pairing address follows the controller type.
    void resetAttributes() override { resetOpenProtocol(); }
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const TUConfigOpenProtocol& other) const;
    bool operator!=(const TUConfigOpenProtocol& other) const { return !(*this == other); }

    // 0, 32 for a pairing port outside 1024..65535, 8192 without tool or report.
    int check(const ToolParameters* tool, CheckReport* report);

    OVIK_TEXT_ACCESSORS(sPairingIPAddress, SPairingIPAddress)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPairingPort, UiPairingPort)
    OVIK_TEXT_ACCESSORS(sPairingMask, SPairingMask)
    OVIK_TEXT_ACCESSORS(sPairingGateway, SPairingGateway)
    OVIK_VALUE_ACCESSORS(std::int32_t, tPairingIPAddressMode, TPairingIPAddressMode)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiDisconnectionTimeout, UiDisconnectionTimeout)
    OVIK_TEXT_ACCESSORS(sHostname, SHostname)

protected:
    // The defaults of this class only.
    void resetOpenProtocol();

private:
    std::string sPairingIPAddress;
    std::uint32_t uiPairingPort = 7477;
    std::string sPairingMask;
    std::string sPairingGateway;
    std::int32_t tPairingIPAddressMode = IP_ADDRESS_MODE_STATIC;
    std::uint32_t uiDisconnectionTimeout = 10;
    std::string sHostname;
};

// An open-protocol unit of a Wi-Fi tool: refers to the controller network
// configuration (not owned) to propose a free pairing address and port.
class TUConfigOpenProtocolForWifi : public TUConfigOpenProtocol
{
public:
    ~TUConfigOpenProtocolForWifi() override { itsKVR7EthernetConfig = nullptr; }

    KVR7EthernetConfig* getItsKVR7EthernetConfig() const { return itsKVR7EthernetConfig; }
    void setItsKVR7EthernetConfig(KVR7EthernetConfig* config) { itsKVR7EthernetConfig = config; }

    // The address as the battery-tool unit proposes it, the first free port
    // from 7477 up; false, that value left as it was, when the address is in
    // use or no port up to 65535 is free.
    bool calculateDefaultPairingValue(const std::vector<std::string>& addressesInUse,
                                      const std::vector<std::uint32_t>& portsInUse);

protected:
    TUConfigOpenProtocolForWifi() = default;
    TUConfigOpenProtocolForWifi(const TUConfigOpenProtocolForWifi& other) = default;
    TUConfigOpenProtocolForWifi& operator=(const TUConfigOpenProtocolForWifi& other) = default;

private:
    KVR7EthernetConfig* itsKVR7EthernetConfig = nullptr;
};

// The open-protocol unit of an O-Vik Wi-Fi battery tool.
class TUConfigOpenProtocolForOvik : public TUConfigOpenProtocolForWifi
{
public:
    TUConfigOpenProtocolForOvik() = default;
    TUConfigOpenProtocolForOvik(const TUConfigOpenProtocolForOvik& other);
    TUConfigOpenProtocolForOvik& operator=(const TUConfigOpenProtocolForOvik& other);

    std::string getClassName() const override { return "TUConfigOpenProtocolForOvik"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const TUConfigOpenProtocolForOvik& other) const;
    bool operator!=(const TUConfigOpenProtocolForOvik& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    OVIK_VALUE_ACCESSORS(bool, bConfigurationUsingTrigger, BConfigurationUsingTrigger)
    OVIK_VALUE_ACCESSORS(bool, bResultOnlyAfterClutch, BResultOnlyAfterClutch)
    OVIK_VALUE_ACCESSORS(bool, bSoundEnabled, BSoundEnabled)
    OVIK_VALUE_ACCESSORS(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolPowerSavingTime, UiToolPowerSavingTime)

private:
    bool bBlockIfResultFifoFull = true;
    bool bConfigurationUsingTrigger = true;
    bool bResultOnlyAfterClutch = true;
    bool bSoundEnabled = true;
    bool bTighteningOfflineProhibited = false;
    std::uint32_t uiToolPowerSavingTime = 120;
};

// The open-protocol unit of a Lumaspan torque wrench. A new one blocks on a
// full result FIFO and names hardware 2; after reset neither.
class TUConfigOpenProtocolForLumaspan : public TUConfigOpenProtocolForWifi
{
public:
    static constexpr std::int32_t Enum_TOOL_HARDWARE_ID_UNKNOWN = 0;

    TUConfigOpenProtocolForLumaspan() = default;
    TUConfigOpenProtocolForLumaspan(const TUConfigOpenProtocolForLumaspan& other);
    TUConfigOpenProtocolForLumaspan& operator=(const TUConfigOpenProtocolForLumaspan& other);

    std::string getClassName() const override { return "TUConfigOpenProtocolForLumaspan"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const TUConfigOpenProtocolForLumaspan& other) const;
    bool operator!=(const TUConfigOpenProtocolForLumaspan& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    OVIK_VALUE_ACCESSORS(bool, bEnableEndFittingForAllPSet, BEnableEndFittingForAllPSet)
    OVIK_VALUE_ACCESSORS(bool, bEnableGyroscopeOverspeedDetection, BEnableGyroscopeOverspeedDetection)
    OVIK_VALUE_ACCESSORS(bool, bEnableRemoveFastenerTorqueLimit, BEnableRemoveFastenerTorqueLimit)
    OVIK_VALUE_ACCESSORS(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
    OVIK_VALUE_ACCESSORS(std::int32_t, tToolHardwareIdentification, TToolHardwareIdentification)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNumberOfflineResults, UiNumberOfflineResults)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolDisplaySwitchOff, UiToolDisplaySwitchOff)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolPowerOffTime, UiToolPowerOffTime)

private:
    bool bBlockIfResultFifoFull = true;
    bool bEnableEndFittingForAllPSet = false;
    bool bEnableGyroscopeOverspeedDetection = true;
    bool bEnableRemoveFastenerTorqueLimit = true;
    bool bTighteningOfflineProhibited = false;
    std::int32_t tToolHardwareIdentification = 2;
    std::uint32_t uiNumberOfflineResults = 500;
    std::uint32_t uiToolDisplaySwitchOff = 10;
    std::uint32_t uiToolPowerOffTime = 30;
};
