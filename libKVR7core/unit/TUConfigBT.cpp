/*
 * Holds the settings of a battery-tool unit and moves them through their life: defaults, copying,
 * comparison, writing and reading, a pairing proposal and a port check. Construction, reset and
 * assignment all pass through initDefaultValues, so a unit starts from known values and buzzer
 * entries 1 to 3 before anything is copied or read into it. Reading works in steps: plain values
 * are taken directly, objects are requested by role name, and buzzer entries are then filed by
 * their result type. The map owns the buzzer entries and the two battery monitoring settings are
 * members, while the network configuration is only pointed to and takes no part in copying,
 * comparing or writing.
 */
#include "TUConfigBT.h"

#include "CheckMsg.h"
#include "CheckReport.h"
#include "CheckedEnumeration.h"
#include "PairingProposal.h"
#include "Serializer.h"

#include <algorithm>
#include <set>

namespace
{
// Source name handed to the log macro and to proposePairingAddress.
const char* const kFile = "TUConfigBT";
}

TUConfigBT::TUConfigBT()
{
    initDefaultValues();
}

// The base is default-constructed, so what the copy takes from the source's base part comes
// through the assignment, apart from the Loggable part. The network configuration is not copied:
// the new unit holds null there until setItsKVR7EthernetConfig is called.
TUConfigBT::TUConfigBT(const TUConfigBT& other) : Loggable(other), TUConfigSpecific()
{
    initDefaultValues();
    *this = other;
}

TUConfigBT::~TUConfigBT()
{
    // Deletes the buzzer entries only; the network configuration belongs to someone else and must
    // not be deleted here.
    clearItsBTBuzzerConfig();
}

// Both constructors and the assignment run this, so the values here override the member
// initialisers in the header; a default has to be changed in both places. The battery monitoring
// settings, the network configuration and buzzer entries of types other than 1 to 3 are not
// touched.
void TUConfigBT::initDefaultValues()
{
    TUConfigSpecific::initDefaultValues();
    bBlockIfResultFifoFull = true;
    bBlockIfCurveFifoFull = false;
    bPulsePrevailingControlModeAllowed = true;
    bSoundEnabled = false;
    bTighteningOfflineProhibited = false;
    sBatteryToolName.clear();
    tLanguage = LANG_EN_US;
    tSpeedUnit = SPEED_UNIT_RPM;
    tToolNetworkSenderPower = Enum_NETWORK_SENDER_POWER_FULL_POWER;
    tTorqueUnit = TORK_UNIT_NM;
    tWorkingMode = Enum_WORKING_MODE_ONLINE;
    uiDisplayMode = 3;
    uiRadioLinkTimeout = 0;
    // 7477 lies within the range check() accepts, so a unit with default values passes it.
    uiTCPListenerPort = kFirstPairingPort;
    iToolPowerSavingMode = -1;
    iToolPowerOffTime = -1;
    iToolDisplayStandbyTime = -1;
    uiTriggerTimeout = 500;
    rDisconnectionTimeout = 10.0;
    uiUDPListenerPort = 1024;
    bAutoAdaptivePSet = true;
    tBatteryAllowedMode = Enum_BATTERY_TYPE_36AND18VOLTS;
    tPairingIPAddressMode = IP_ADDRESS_MODE_STATIC;
    sPairingIPAddress = "192.168.7.221";
    sPairingMask = "255.255.255.0";
    sPairingGateway = "127.0.0.1";
    sHostname.clear();
    uiToolHealthCareCriticalLevel = 20;
    uiToolHealthCareWarningLevel = 50;
    bDisplayModuleEnable = false;
    // An entry already held is overwritten in place rather than replaced, so pointers handed out
    // earlier stay valid. The assignment is needed because newItsBTBuzzerConfig returns a held
    // entry with its old values.
    for (std::int32_t type = 1; type <= 3; ++type)
        *newItsBTBuzzerConfig(type) = BTBuzzerConfig(type);
}

// Goes further than initDefaultValues: the assignment also copies both battery monitoring settings
// from the fresh unit.
void TUConfigBT::resetAttributes()
{
    *this = TUConfigBT();
}

// Copies the plain values only; operator= handles the buzzer entries and the monitoring settings
// itself. A new attribute also has to be added to initDefaultValues, sameAttributes and the two
// attribute serialization methods, or it gets lost in one of those steps.
void TUConfigBT::copyAttributes(const TUConfigBT& o)
{
    // This flag is reached through the base class accessors. It is the one TUConfigSpecific value
    // that assignment carries over, because operator= does not call the base assignment.
    setBCurveEnabled(o.getBCurveEnabled());
    bBlockIfResultFifoFull = o.bBlockIfResultFifoFull;
    bBlockIfCurveFifoFull = o.bBlockIfCurveFifoFull;
    bPulsePrevailingControlModeAllowed = o.bPulsePrevailingControlModeAllowed;
    bSoundEnabled = o.bSoundEnabled;
    bTighteningOfflineProhibited = o.bTighteningOfflineProhibited;
    sBatteryToolName = o.sBatteryToolName;
    tLanguage = o.tLanguage;
    tSpeedUnit = o.tSpeedUnit;
    tToolNetworkSenderPower = o.tToolNetworkSenderPower;
    tTorqueUnit = o.tTorqueUnit;
    tWorkingMode = o.tWorkingMode;
    uiDisplayMode = o.uiDisplayMode;
    uiRadioLinkTimeout = o.uiRadioLinkTimeout;
    uiTCPListenerPort = o.uiTCPListenerPort;
    iToolPowerSavingMode = o.iToolPowerSavingMode;
    iToolPowerOffTime = o.iToolPowerOffTime;
    iToolDisplayStandbyTime = o.iToolDisplayStandbyTime;
    uiTriggerTimeout = o.uiTriggerTimeout;
    rDisconnectionTimeout = o.rDisconnectionTimeout;
    uiUDPListenerPort = o.uiUDPListenerPort;
    bAutoAdaptivePSet = o.bAutoAdaptivePSet;
    tBatteryAllowedMode = o.tBatteryAllowedMode;
    tPairingIPAddressMode = o.tPairingIPAddressMode;
    sPairingIPAddress = o.sPairingIPAddress;
    sPairingMask = o.sPairingMask;
    sPairingGateway = o.sPairingGateway;
    sHostname = o.sHostname;
    uiToolHealthCareCriticalLevel = o.uiToolHealthCareCriticalLevel;
    uiToolHealthCareWarningLevel = o.uiToolHealthCareWarningLevel;
    bDisplayModuleEnable = o.bDisplayModuleEnable;
}

TUConfigBT& TUConfigBT::operator=(const TUConfigBT& other)
{
    // Without this test, self-assignment would reset the unit to defaults and then copy those
    // defaults onto itself.
    if (this == &other)
        return *this;
    // Resets types 1 to 3 first, so one of them that the source lacks ends up with default values.
    // If the target holds 1, 2, 3 and 7 and the source 1 and 3, then 1 and 3 are copied, 2 becomes
    // a default entry and 7 keeps its old values. The two units then compare unequal, since their
    // entry counts differ.
    initDefaultValues();
    copyAttributes(other);
    // Entries the target holds and the source lacks stay.
    for (const auto& [type, entry] : other.itsBTBuzzerConfig)
        *newItsBTBuzzerConfig(type) = *entry;
    // The settings are members, so their addresses stay the same and pointers from the getters now
    // show the new values.
    itsBatteryMonitoringSettingsForSOC = other.itsBatteryMonitoringSettingsForSOC;
    itsBatteryMonitoringSettingsForSOH = other.itsBatteryMonitoringSettingsForSOH;
    return *this;
}

// Covers the plain values of this class only; operator== adds the base part, the buzzer entries
// and the monitoring settings. The disconnection timeout is compared exactly, without a tolerance.
bool TUConfigBT::sameAttributes(const TUConfigBT& o) const
{
    return bBlockIfResultFifoFull == o.bBlockIfResultFifoFull &&
           bBlockIfCurveFifoFull == o.bBlockIfCurveFifoFull &&
           bPulsePrevailingControlModeAllowed == o.bPulsePrevailingControlModeAllowed &&
           bSoundEnabled == o.bSoundEnabled &&
           bTighteningOfflineProhibited == o.bTighteningOfflineProhibited &&
           sBatteryToolName == o.sBatteryToolName && tLanguage == o.tLanguage && tSpeedUnit == o.tSpeedUnit &&
           tToolNetworkSenderPower == o.tToolNetworkSenderPower && tTorqueUnit == o.tTorqueUnit &&
           tWorkingMode == o.tWorkingMode && uiDisplayMode == o.uiDisplayMode &&
           uiRadioLinkTimeout == o.uiRadioLinkTimeout && uiTCPListenerPort == o.uiTCPListenerPort &&
           iToolPowerSavingMode == o.iToolPowerSavingMode && iToolPowerOffTime == o.iToolPowerOffTime &&
           iToolDisplayStandbyTime == o.iToolDisplayStandbyTime && uiTriggerTimeout == o.uiTriggerTimeout &&
           rDisconnectionTimeout == o.rDisconnectionTimeout && uiUDPListenerPort == o.uiUDPListenerPort &&
           bAutoAdaptivePSet == o.bAutoAdaptivePSet && tBatteryAllowedMode == o.tBatteryAllowedMode &&
           tPairingIPAddressMode == o.tPairingIPAddressMode && sPairingIPAddress == o.sPairingIPAddress &&
           sPairingMask == o.sPairingMask && sPairingGateway == o.sPairingGateway &&
           sHostname == o.sHostname && uiToolHealthCareCriticalLevel == o.uiToolHealthCareCriticalLevel &&
           uiToolHealthCareWarningLevel == o.uiToolHealthCareWarningLevel &&
           bDisplayModuleEnable == o.bDisplayModuleEnable;
}

bool TUConfigBT::operator==(const TUConfigSpecific* other) const
{
    // The cast gives null both for a null argument and for a part of another class, so one test
    // covers the two cases.
    const auto* o = dynamic_cast<const TUConfigBT*>(other);
    if (!o || !sameAttributes(*o) || itsBTBuzzerConfig.size() != o->itsBTBuzzerConfig.size() ||
        itsBatteryMonitoringSettingsForSOC != o->itsBatteryMonitoringSettingsForSOC ||
        itsBatteryMonitoringSettingsForSOH != o->itsBatteryMonitoringSettingsForSOH ||
        !TUConfigSpecific::operator==(*o))
        return false;
    // Equal sizes were established above, so finding each own type on the other side proves that
    // both hold the same types. With 1, 2, 3 against 1, 2, 4 the sizes match, but the lookup of 3
    // returns null and the answer is false.
    for (const auto& [type, entry] : itsBTBuzzerConfig)
    {
        const BTBuzzerConfig* theirs = o->getItsBTBuzzerConfig(type);
        if (!theirs || *theirs != *entry)
            return false;
    }
    return true;
}

// The pointers are borrowed: the unit keeps ownership, and each is valid only until its entry is
// replaced, cleared or deleted with the unit.
std::vector<BTBuzzerConfig*> TUConfigBT::getItsBTBuzzerConfig() const
{
    std::vector<BTBuzzerConfig*> entries;
    for (const auto& entry : itsBTBuzzerConfig)
        entries.push_back(entry.second.get());
    return entries;
}

BTBuzzerConfig* TUConfigBT::getItsBTBuzzerConfig(std::int32_t resultType) const
{
    auto it = itsBTBuzzerConfig.find(resultType);
    return it == itsBTBuzzerConfig.end() ? nullptr : it->second.get();
}

// Never replaces a held entry, so it also serves as a plain lookup that fills gaps. The map owns
// the returned entry.
BTBuzzerConfig* TUConfigBT::newItsBTBuzzerConfig(std::int32_t resultType)
{
    if (BTBuzzerConfig* held = getItsBTBuzzerConfig(resultType))
        return held;
    auto* entry = new BTBuzzerConfig(resultType);
    addItsBTBuzzerConfig(resultType, entry);
    return entry;
}

// The key is the given result type; the type stored inside the entry is neither checked nor
// changed. A null entry is ignored, so the map gains no empty slot.
void TUConfigBT::addItsBTBuzzerConfig(std::int32_t resultType, BTBuzzerConfig* entry)
{
    if (!entry)
        return;
    auto held = itsBTBuzzerConfig.find(resultType);
    if (held != itsBTBuzzerConfig.end() && held->second.get() == entry)
        return;
    // An entry filed under another type moves here: it is held, and deleted, once.
    removeItsBTBuzzerConfig(entry);
    // Takes the entry over and deletes a different one held under this type. For example, moving
    // the entry of type 1 to type 2 deletes the former entry 2 and leaves no entry under type 1.
    itsBTBuzzerConfig[resultType].reset(entry);
}

BTBuzzerConfig* TUConfigBT::removeItsBTBuzzerConfig(std::int32_t resultType)
{
    auto it = itsBTBuzzerConfig.find(resultType);
    if (it == itsBTBuzzerConfig.end())
        return nullptr;
    // Releasing must come before the erase, which would otherwise delete the entry that is about
    // to be returned.
    BTBuzzerConfig* entry = it->second.release();
    itsBTBuzzerConfig.erase(it);
    return entry;
}

// Searches by address, not by content. The loop ends with the removal, because the iterator is no
// longer valid after the erase.
BTBuzzerConfig* TUConfigBT::removeItsBTBuzzerConfig(BTBuzzerConfig* entry)
{
    for (auto it = itsBTBuzzerConfig.begin(); it != itsBTBuzzerConfig.end(); ++it)
        if (it->second.get() == entry)
            return removeItsBTBuzzerConfig(it->first);
    return nullptr;
}

void TUConfigBT::clearItsBTBuzzerConfig()
{
    while (!itsBTBuzzerConfig.empty())
        itsBTBuzzerConfig.erase(itsBTBuzzerConfig.begin());
}

// Each number and key pair must match the one used in unserializeAttributes. The numbers do not
// follow the order of the calls, so a new attribute needs one not yet taken here; check the whole
// list first.
void TUConfigBT::serializeAttributes(Serializer& s)
{
    TUConfigSpecific::serializeAttributes(s);
    s.writeBool(1, "bBlockIfResultFifoFull", bBlockIfResultFifoFull);
    s.writeBool(27, "bBlockIfCurveFifoFull", bBlockIfCurveFifoFull);
    s.writeBool(34, "bPulsePrevailingControlModeAllowed", bPulsePrevailingControlModeAllowed);
    s.writeBool(3, "bSoundEnabled", bSoundEnabled);
    s.writeBool(5, "bTighteningOfflineProhibited", bTighteningOfflineProhibited);
    s.writeText(7, "sBatteryToolName", sBatteryToolName);
    s.writeInt32(8, "tLanguage", tLanguage);
    s.writeInt32(9, "tSpeedUnit", tSpeedUnit);
    s.writeInt32(10, "tToolNetworkSenderPower", tToolNetworkSenderPower);
    s.writeInt32(11, "tTorqueUnit", tTorqueUnit);
    s.writeInt32(12, "tWorkingMode", tWorkingMode);
    s.writeUInt32(13, "uiDisplayMode", uiDisplayMode);
    s.writeUInt32(14, "uiRadioLinkTimeout", uiRadioLinkTimeout);
    s.writeUInt32(15, "uiTCPListenerPort", uiTCPListenerPort);
    s.writeInt32(16, "iToolPowerSavingMode", iToolPowerSavingMode);
    s.writeInt32(17, "iToolPowerOffTime", iToolPowerOffTime);
    s.writeInt32(18, "iToolDisplayStandbyTime", iToolDisplayStandbyTime);
    s.writeUInt32(19, "uiTriggerTimeout", uiTriggerTimeout);
    s.writeDouble(28, "rDisconnectionTimeout", rDisconnectionTimeout, -1);
    s.writeUInt32(20, "uiUDPListenerPort", uiUDPListenerPort);
    s.writeBool(21, "bAutoAdaptivePSet", bAutoAdaptivePSet);
    s.writeInt32(22, "tBatteryAllowedMode", tBatteryAllowedMode);
    s.writeInt32(23, "tPairingIPAddressMode", tPairingIPAddressMode);
    s.writeText(24, "sPairingIPAddress", sPairingIPAddress);
    s.writeText(25, "sPairingMask", sPairingMask);
    s.writeText(26, "sPairingGateway", sPairingGateway);
    s.writeText(41, "sHostname", sHostname);
    s.writeUInt32(44, "uiToolHealthCareCriticalLevel", uiToolHealthCareCriticalLevel);
    s.writeUInt32(45, "uiToolHealthCareWarningLevel", uiToolHealthCareWarningLevel);
    s.writeBool(46, "bDisplayModuleEnable", bDisplayModuleEnable);
}

// Hands out pointers to objects the unit still owns, with buzzer entries in ascending result type.
// The role names must match those tested in unserializeGetCompositionPointer and
// unserializeFillMap.
void TUConfigBT::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> entries;
    for (const auto& entry : itsBTBuzzerConfig)
        entries.push_back(entry.second.get());
    s.writeRelationArray("itsBTBuzzerConfig", entries);
    s.writeRelation("itsBatteryMonitoringSettingsForSOC", &itsBatteryMonitoringSettingsForSOC);
    s.writeRelation("itsBatteryMonitoringSettingsForSOH", &itsBatteryMonitoringSettingsForSOH);
}

// The default's name serves only the log text, so it must name the same constant as the fallback
// value. The calling function's name is passed in so that the log entry carries it instead of this
// helper's.
void TUConfigBT::readEnumeration(Serializer& s, int index, const char* key, std::int32_t count,
                                 std::int32_t fallback, const char* defaultName, const char* function,
                                 std::int32_t& target)
{
    if (!readCheckedEnumeration(s, index, key, count, fallback, target, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                    "Reading Error param : " << key << " set to default value : " << defaultName);
}

// Only the enumerations go through a checked read. Numbers such as the ports are taken as they
// come; an out-of-range TCP listener port is reported later by check().
void TUConfigBT::unserializeAttributes(Serializer& s)
{
    TUConfigSpecific::unserializeAttributes(s);
    s.readBool(1, "bBlockIfResultFifoFull", bBlockIfResultFifoFull);
    s.readBool(27, "bBlockIfCurveFifoFull", bBlockIfCurveFifoFull);
    s.readBool(34, "bPulsePrevailingControlModeAllowed", bPulsePrevailingControlModeAllowed);
    s.readBool(3, "bSoundEnabled", bSoundEnabled);
    s.readBool(5, "bTighteningOfflineProhibited", bTighteningOfflineProhibited);
    s.readText(7, "sBatteryToolName", sBatteryToolName);
    s.readUInt32(13, "uiDisplayMode", uiDisplayMode);
    s.readUInt32(14, "uiRadioLinkTimeout", uiRadioLinkTimeout);
    s.readUInt32(15, "uiTCPListenerPort", uiTCPListenerPort);
    s.readInt32(16, "iToolPowerSavingMode", iToolPowerSavingMode);
    s.readInt32(17, "iToolPowerOffTime", iToolPowerOffTime);
    s.readInt32(18, "iToolDisplayStandbyTime", iToolDisplayStandbyTime);
    s.readUInt32(19, "uiTriggerTimeout", uiTriggerTimeout);
    s.readDouble(28, "rDisconnectionTimeout", rDisconnectionTimeout);
    s.readUInt32(20, "uiUDPListenerPort", uiUDPListenerPort);
    s.readBool(21, "bAutoAdaptivePSet", bAutoAdaptivePSet);
    s.readText(24, "sPairingIPAddress", sPairingIPAddress);
    s.readText(25, "sPairingMask", sPairingMask);
    s.readText(26, "sPairingGateway", sPairingGateway);
    s.readText(41, "sHostname", sHostname);
    s.readUInt32(44, "uiToolHealthCareCriticalLevel", uiToolHealthCareCriticalLevel);
    s.readUInt32(45, "uiToolHealthCareWarningLevel", uiToolHealthCareWarningLevel);
    readEnumeration(s, 22, "tBatteryAllowedMode", 3, Enum_BATTERY_TYPE_36AND18VOLTS,
                    "Enum_BATTERY_TYPE_36AND18VOLTS", "TUConfigBT::unserializeAttributes",
                    tBatteryAllowedMode);
    readEnumeration(s, 23, "tPairingIPAddressMode", 3, IP_ADDRESS_MODE_STATIC, "IP_ADDRESS_MODE_STATIC",
                    "unserializeAttributes", tPairingIPAddressMode);
    readEnumeration(s, 8, "tLanguage", 22, LANG_EN_US, "LANG_EN_US", "unserializeAttributes", tLanguage);
    readEnumeration(s, 9, "tSpeedUnit", 2, SPEED_UNIT_RPM, "SPEED_UNIT_RPM", "unserializeAttributes",
                    tSpeedUnit);
    readEnumeration(s, 10, "tToolNetworkSenderPower", 3, Enum_NETWORK_SENDER_POWER_FULL_POWER,
                    "Enum_NETWORK_SENDER_POWER_FULL_POWER", "unserializeAttributes", tToolNetworkSenderPower);
    readEnumeration(s, 11, "tTorqueUnit", 8, TORK_UNIT_NM, "TORK_UNIT_NM", "unserializeAttributes",
                    tTorqueUnit);
    readEnumeration(s, 12, "tWorkingMode", 2, Enum_WORKING_MODE_ONLINE, "Enum_WORKING_MODE_ONLINE",
                    "unserializeAttributes", tWorkingMode);
    s.readBool(46, "bDisplayModuleEnable", bDisplayModuleEnable);
}

// Setting created tells the caller whether the object is new. A buzzer entry is allocated here and
// has no owner until unserializeFillMap files it. The monitoring settings are members read in
// place, so created stays false and the caller must not delete them. An unknown role or class
// gives null.
Serializable* TUConfigBT::unserializeGetCompositionPointer(const std::string& roleName,
                                                           const std::string& className, int, bool& created)
{
    created = false;
    if (roleName == "itsBTBuzzerConfig" && className == "BTBuzzerConfig")
    {
        created = true;
        return new BTBuzzerConfig();
    }
    if (className == "BatteryMonitoringSettings")
    {
        if (roleName == "itsBatteryMonitoringSettingsForSOC")
            return &itsBatteryMonitoringSettingsForSOC;
        if (roleName == "itsBatteryMonitoringSettingsForSOH")
            return &itsBatteryMonitoringSettingsForSOH;
    }
    return nullptr;
}

// True means the unit now owns the object; on false, for another role or class, ownership has not
// moved. Entries 1 to 3 exist from construction, so a read entry of type 2 replaces the default
// one, and of two read entries with the same type the later one wins.
bool TUConfigBT::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    auto* entry = roleName == "itsBTBuzzerConfig" ? dynamic_cast<BTBuzzerConfig*>(object) : nullptr;
    if (!entry)
        return false;
    // An entry held under that type is replaced and deleted.
    addItsBTBuzzerConfig(entry->getTBuzzerResultType(), entry);
    return true;
}

// Address and port are handled independently, so false can still mean that one of them was stored.
// If the proposed address is in use and port 7477 is taken but 7478 is free, the address stays,
// the port becomes 7478 and the answer is false.
bool TUConfigBT::calculateDefaultPairingValue(const std::vector<std::string>& addressesInUse,
                                              const std::vector<int>& portsInUse)
{
    const std::string candidate = proposePairingAddress(*this, kFile, itsKVR7EthernetConfig, addressesInUse);
    // Never an address or a port that is already in use: what cannot be
    // found stays as it was and the answer is false.
    bool stored = true;
    // The proposal is tested again here, so an empty or already used address never reaches the
    // unit.
    if (!candidate.empty() &&
        std::find(addressesInUse.begin(), addressesInUse.end(), candidate) == addressesInUse.end())
        sPairingIPAddress = candidate;
    else
        stored = false;
    if (!proposePairingPort(std::set<long long>(portsInUse.begin(), portsInUse.end()), uiTCPListenerPort))
        stored = false;
    return stored;
}

// Changes nothing in the unit: a bad port is logged, added to the report and signalled by the
// return value, but kept.
int TUConfigBT::check(const ToolParameters* tool, CheckReport* report)
{
    if (!tool || !report)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "Bad tool parameter");
        return 0x2000;
    }
    // Both limits are tested on the unsigned value, and 1024 and 65535 themselves pass. A stored
    // 4294967295 therefore counts as above the range, although the log shows it as -1.
    const bool above = uiTCPListenerPort > 65535;
    const bool below = uiTCPListenerPort < 1024;
    if (!above && !below)
        return 0;
    // The port is written as the signed number it holds.
    const auto port = static_cast<std::int32_t>(uiTCPListenerPort);
    if (above)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check",
                    "TCPListenerPort: " << port << " should be < " << 65535);
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check",
                    "TCPListenerPort: " << port << " should be > " << 1024);
    // The last two values are the limits tested above, and the 32 is also the return value; keep
    // them in step when the range or the code changes.
    const CheckMsg message(static_cast<std::uint32_t>(-1), -1, 32, 20001, 18, 1024.0, 65535.0);
    report->addMsg(message);
    return 32;
}
