#include "TUConfigOpenProtocol.h"

#include "CheckMsg.h"
#include "CheckReport.h"
#include "CheckedEnumeration.h"
#include "ISystemInfoManager.h"
#include "PairingProposal.h"
#include "Serializer.h"

#include <algorithm>

namespace
{
const char* const kFile = "TUConfigOpenProtocol";
}

TUConfigOpenProtocol::TUConfigOpenProtocol()
{
    resetOpenProtocol();
}

TUConfigOpenProtocol::TUConfigOpenProtocol(const TUConfigOpenProtocol& other)
    : Loggable(other), TUConfigSpecific(other)
{
    resetOpenProtocol();
    TUConfigOpenProtocol::operator=(other);
}

void TUConfigOpenProtocol::resetOpenProtocol()
{
    setBCurveEnabled(false);
    uiPairingPort = 7477;
    uiDisconnectionTimeout = 10;
    sPairingGateway = "127.0.0.1";
    sPairingMask = "255.255.255.0";
    tPairingIPAddressMode = IP_ADDRESS_MODE_STATIC;
    sHostname.clear();
    const ISystemInfoManager* info = ISystemInfoManager::GetInstance();
    const int type = info ? info->getControllerType() : -1;
    const bool wired = type == 0 || type == 1 || type == 2 || type == 6 || type == 7;
    sPairingIPAddress = wired ? "192.168.5.221" : "192.168.7.221";
}

TUConfigOpenProtocol& TUConfigOpenProtocol::operator=(const TUConfigOpenProtocol& o)
{
    if (this == &o)
        return *this;
    resetOpenProtocol();
    setBCurveEnabled(o.getBCurveEnabled());
    sPairingIPAddress = o.sPairingIPAddress;
    uiPairingPort = o.uiPairingPort;
    sPairingMask = o.sPairingMask;
    sPairingGateway = o.sPairingGateway;
    tPairingIPAddressMode = o.tPairingIPAddressMode;
    uiDisconnectionTimeout = o.uiDisconnectionTimeout;
    sHostname = o.sHostname;
    return *this;
}

bool TUConfigOpenProtocol::operator==(const TUConfigOpenProtocol& o) const
{
    return TUConfigSpecific::operator==(o) && sPairingIPAddress == o.sPairingIPAddress &&
           uiPairingPort == o.uiPairingPort && sPairingMask == o.sPairingMask &&
           sPairingGateway == o.sPairingGateway && tPairingIPAddressMode == o.tPairingIPAddressMode &&
           uiDisconnectionTimeout == o.uiDisconnectionTimeout && sHostname == o.sHostname;
}

void TUConfigOpenProtocol::serializeAttributes(Serializer& s)
{
    TUConfigSpecific::serializeAttributes(s);
    s.writeText(24, "sPairingIPAddress", sPairingIPAddress);
    s.writeUInt32(29, "uiPairingPort", uiPairingPort);
    s.writeText(25, "sPairingMask", sPairingMask);
    s.writeText(26, "sPairingGateway", sPairingGateway);
    s.writeInt32(23, "tPairingIPAddressMode", tPairingIPAddressMode);
    s.writeUInt32(30, "uiDisconnectionTimeout", uiDisconnectionTimeout);
    s.writeText(41, "sHostname", sHostname);
}

void TUConfigOpenProtocol::unserializeAttributes(Serializer& s)
{
    TUConfigSpecific::unserializeAttributes(s);
    s.readText(24, "sPairingIPAddress", sPairingIPAddress);
    s.readUInt32(29, "uiPairingPort", uiPairingPort);
    s.readText(25, "sPairingMask", sPairingMask);
    s.readText(26, "sPairingGateway", sPairingGateway);
    s.readUInt32(30, "uiDisconnectionTimeout", uiDisconnectionTimeout);
    s.readText(41, "sHostname", sHostname);
    if (!readCheckedEnumeration(s, 23, "tPairingIPAddressMode", 3, IP_ADDRESS_MODE_STATIC,
                                tPairingIPAddressMode, true))
        KVR7_LOG_AT(
            *this, Loggable::ERROR, kFile, "unserializeAttributes",
            "Reading Error param : tPairingIPAddressMode set to default value : IP_ADDRESS_MODE_STATIC");
}

int TUConfigOpenProtocol::check(const ToolParameters* tool, CheckReport* report)
{
    if (!tool || !report)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "Bad tool parameter");
        return 0x2000;
    }
    if (uiPairingPort >= 1024 && uiPairingPort <= 65535)
        return 0;
    const auto port = static_cast<std::int32_t>(uiPairingPort);
    if (uiPairingPort > 65535)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check",
                    "uiPairingPort: " << port << " should be < " << 65535);
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check",
                    "uiPairingPort: " << port << " should be > " << 1024);
    report->addMsg(CheckMsg(static_cast<std::uint32_t>(-1), -1, 32, 20001, 18, 1024.0, 65535.0));
    return 32;
}

bool TUConfigOpenProtocolForWifi::calculateDefaultPairingValue(const std::vector<std::string>& addressesInUse,
                                                               const std::vector<std::uint32_t>& portsInUse)
{
    const std::string candidate =
        proposePairingAddress(*this, "TUConfigOpenProtocolForWifi", itsKVR7EthernetConfig, addressesInUse);
    bool stored = true;
    if (!candidate.empty() &&
        std::find(addressesInUse.begin(), addressesInUse.end(), candidate) == addressesInUse.end())
        setSPairingIPAddress(candidate);
    else
        stored = false;
    std::uint32_t port = getUiPairingPort();
    if (proposePairingPort(std::set<long long>(portsInUse.begin(), portsInUse.end()), port))
        setUiPairingPort(port);
    else
        stored = false;
    return stored;
}

TUConfigOpenProtocolForOvik::TUConfigOpenProtocolForOvik(const TUConfigOpenProtocolForOvik& other)
    : Loggable(other), TUConfigOpenProtocolForWifi()
{
    *this = other;
}

void TUConfigOpenProtocolForOvik::resetAttributes()
{
    resetOpenProtocol();
    bBlockIfResultFifoFull = true;
    bConfigurationUsingTrigger = true;
    bResultOnlyAfterClutch = true;
    bSoundEnabled = true;
    bTighteningOfflineProhibited = false;
    uiToolPowerSavingTime = 120;
}

TUConfigOpenProtocolForOvik& TUConfigOpenProtocolForOvik::operator=(const TUConfigOpenProtocolForOvik& o)
{
    if (this == &o)
        return *this;
    TUConfigOpenProtocol::operator=(o);
    setItsKVR7EthernetConfig(o.getItsKVR7EthernetConfig());
    bBlockIfResultFifoFull = o.bBlockIfResultFifoFull;
    bConfigurationUsingTrigger = o.bConfigurationUsingTrigger;
    bResultOnlyAfterClutch = o.bResultOnlyAfterClutch;
    bSoundEnabled = o.bSoundEnabled;
    bTighteningOfflineProhibited = o.bTighteningOfflineProhibited;
    uiToolPowerSavingTime = o.uiToolPowerSavingTime;
    return *this;
}

bool TUConfigOpenProtocolForOvik::operator==(const TUConfigOpenProtocolForOvik& o) const
{
    return TUConfigOpenProtocol::operator==(o) && bBlockIfResultFifoFull == o.bBlockIfResultFifoFull &&
           bConfigurationUsingTrigger == o.bConfigurationUsingTrigger &&
           bResultOnlyAfterClutch == o.bResultOnlyAfterClutch && bSoundEnabled == o.bSoundEnabled &&
           bTighteningOfflineProhibited == o.bTighteningOfflineProhibited &&
           uiToolPowerSavingTime == o.uiToolPowerSavingTime;
}

void TUConfigOpenProtocolForOvik::serializeAttributes(Serializer& s)
{
    TUConfigOpenProtocol::serializeAttributes(s);
    s.writeBool(1, "bBlockIfResultFifoFull", bBlockIfResultFifoFull);
    s.writeBool(31, "bConfigurationUsingTrigger", bConfigurationUsingTrigger);
    s.writeBool(32, "bResultOnlyAfterClutch", bResultOnlyAfterClutch);
    s.writeBool(3, "bSoundEnabled", bSoundEnabled);
    s.writeBool(5, "bTighteningOfflineProhibited", bTighteningOfflineProhibited);
    s.writeUInt32(33, "uiToolPowerSavingTime", uiToolPowerSavingTime);
}

void TUConfigOpenProtocolForOvik::unserializeAttributes(Serializer& s)
{
    TUConfigOpenProtocol::unserializeAttributes(s);
    s.readBool(1, "bBlockIfResultFifoFull", bBlockIfResultFifoFull);
    s.readBool(31, "bConfigurationUsingTrigger", bConfigurationUsingTrigger);
    s.readBool(32, "bResultOnlyAfterClutch", bResultOnlyAfterClutch);
    s.readBool(3, "bSoundEnabled", bSoundEnabled);
    s.readBool(5, "bTighteningOfflineProhibited", bTighteningOfflineProhibited);
    s.readUInt32(33, "uiToolPowerSavingTime", uiToolPowerSavingTime);
}

TUConfigOpenProtocolForLumaspan::TUConfigOpenProtocolForLumaspan(const TUConfigOpenProtocolForLumaspan& other)
    : Loggable(other), TUConfigOpenProtocolForWifi()
{
    *this = other;
}

void TUConfigOpenProtocolForLumaspan::resetAttributes()
{
    resetOpenProtocol();
    bBlockIfResultFifoFull = false;
    bEnableEndFittingForAllPSet = false;
    bEnableGyroscopeOverspeedDetection = true;
    bEnableRemoveFastenerTorqueLimit = true;
    bTighteningOfflineProhibited = false;
    tToolHardwareIdentification = Enum_TOOL_HARDWARE_ID_UNKNOWN;
    uiNumberOfflineResults = 500;
    uiToolDisplaySwitchOff = 10;
    uiToolPowerOffTime = 30;
}

TUConfigOpenProtocolForLumaspan&
TUConfigOpenProtocolForLumaspan::operator=(const TUConfigOpenProtocolForLumaspan& o)
{
    if (this == &o)
        return *this;
    TUConfigOpenProtocol::operator=(o);
    setItsKVR7EthernetConfig(o.getItsKVR7EthernetConfig());
    bBlockIfResultFifoFull = o.bBlockIfResultFifoFull;
    bEnableEndFittingForAllPSet = o.bEnableEndFittingForAllPSet;
    bEnableGyroscopeOverspeedDetection = o.bEnableGyroscopeOverspeedDetection;
    bEnableRemoveFastenerTorqueLimit = o.bEnableRemoveFastenerTorqueLimit;
    bTighteningOfflineProhibited = o.bTighteningOfflineProhibited;
    tToolHardwareIdentification = o.tToolHardwareIdentification;
    uiNumberOfflineResults = o.uiNumberOfflineResults;
    uiToolDisplaySwitchOff = o.uiToolDisplaySwitchOff;
    uiToolPowerOffTime = o.uiToolPowerOffTime;
    return *this;
}

bool TUConfigOpenProtocolForLumaspan::operator==(const TUConfigOpenProtocolForLumaspan& o) const
{
    return TUConfigOpenProtocol::operator==(o) && bBlockIfResultFifoFull == o.bBlockIfResultFifoFull &&
           bEnableEndFittingForAllPSet == o.bEnableEndFittingForAllPSet &&
           bEnableGyroscopeOverspeedDetection == o.bEnableGyroscopeOverspeedDetection &&
           bEnableRemoveFastenerTorqueLimit == o.bEnableRemoveFastenerTorqueLimit &&
           bTighteningOfflineProhibited == o.bTighteningOfflineProhibited &&
           tToolHardwareIdentification == o.tToolHardwareIdentification &&
           uiNumberOfflineResults == o.uiNumberOfflineResults &&
           uiToolDisplaySwitchOff == o.uiToolDisplaySwitchOff && uiToolPowerOffTime == o.uiToolPowerOffTime;
}

void TUConfigOpenProtocolForLumaspan::serializeAttributes(Serializer& s)
{
    TUConfigOpenProtocol::serializeAttributes(s);
    s.writeBool(1, "bBlockIfResultFifoFull", bBlockIfResultFifoFull);
    s.writeBool(34, "bEnableEndFittingForAllPSet", bEnableEndFittingForAllPSet);
    s.writeBool(35, "bEnableGyroscopeOverspeedDetection", bEnableGyroscopeOverspeedDetection);
    s.writeBool(36, "bEnableRemoveFastenerTorqueLimit", bEnableRemoveFastenerTorqueLimit);
    s.writeBool(5, "bTighteningOfflineProhibited", bTighteningOfflineProhibited);
    s.writeInt32(40, "tToolHardwareIdentification", tToolHardwareIdentification);
    s.writeUInt32(37, "uiNumberOfflineResults", uiNumberOfflineResults);
    s.writeUInt32(38, "uiToolDisplaySwitchOff", uiToolDisplaySwitchOff);
    s.writeUInt32(39, "uiToolPowerOffTime", uiToolPowerOffTime);
}

void TUConfigOpenProtocolForLumaspan::unserializeAttributes(Serializer& s)
{
    TUConfigOpenProtocol::unserializeAttributes(s);
    s.readBool(1, "bBlockIfResultFifoFull", bBlockIfResultFifoFull);
    s.readBool(34, "bEnableEndFittingForAllPSet", bEnableEndFittingForAllPSet);
    s.readBool(35, "bEnableGyroscopeOverspeedDetection", bEnableGyroscopeOverspeedDetection);
    s.readBool(36, "bEnableRemoveFastenerTorqueLimit", bEnableRemoveFastenerTorqueLimit);
    s.readBool(5, "bTighteningOfflineProhibited", bTighteningOfflineProhibited);
    s.readUInt32(37, "uiNumberOfflineResults", uiNumberOfflineResults);
    s.readUInt32(38, "uiToolDisplaySwitchOff", uiToolDisplaySwitchOff);
    s.readUInt32(39, "uiToolPowerOffTime", uiToolPowerOffTime);
    if (!readCheckedEnumeration(s, 40, "tToolHardwareIdentification", 3, Enum_TOOL_HARDWARE_ID_UNKNOWN,
                                tToolHardwareIdentification, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, "TUConfigOpenProtocolForLumaspan", "unserializeAttributes",
                    "Reading Error param : tToolHardwareIdentification set to default value : "
                    "Enum_TOOL_HARDWARE_ID_UNKNOWN");
}
