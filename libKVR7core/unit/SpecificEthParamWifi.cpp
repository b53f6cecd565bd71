#include "SpecificEthParamWifi.h"

#include "Serializer.h"

#include <algorithm>
#include <mutex>

namespace
{
std::mutex& keyMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& defaultKey()
{
    static std::string key;
    return key;
}

bool contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

void SpecificEthParamWifi::setDefaultSecurityKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(keyMutex());
    defaultKey() = key;
}

std::string SpecificEthParamWifi::getDefaultSecurityKey()
{
    std::lock_guard<std::mutex> lock(keyMutex());
    return defaultKey();
}

SpecificEthParamWifi::SpecificEthParamWifi()
{
    resetAttributes();
    addDefaultChannels();
}

SpecificEthParamWifi::SpecificEthParamWifi(std::int32_t networkId)
{
    eCountryCode = kDefaultCountryCode;
    resetForNetwork(networkId);
    addDefaultChannels();
}

SpecificEthParamWifi::SpecificEthParamWifi(const SpecificEthParamWifi& other)
    : Loggable(other), SpecificEthParam(other)
{
    *this = other;
}

SpecificEthParamWifi& SpecificEthParamWifi::operator=(const SpecificEthParamWifi& o)
{
    if (this == &o)
        return *this;
    SpecificEthParam::operator=(o);
    tWifiMode = o.tWifiMode;
    sSSID = o.sSSID;
    tSecurityType = o.tSecurityType;
    tEncryptionType = o.tEncryptionType;
    sSecurityKey = o.sSecurityKey;
    ListOfChannels = o.ListOfChannels;
    tLinkedNetwork = o.tLinkedNetwork;
    sDomainName = o.sDomainName;
    sUserName = o.sUserName;
    tRegulatoryDomain = o.tRegulatoryDomain;
    tDataRate = o.tDataRate;
    bLinkAdaptation = o.bLinkAdaptation;
    bQualityOfServiceEnabled = o.bQualityOfServiceEnabled;
    eCountryCode = o.eCountryCode;
    return *this;
}

void SpecificEthParamWifi::setWifiDefaults()
{
    tWifiMode = 3;
    sSSID = "Brevandel_1";
    tSecurityType = 2;
    tEncryptionType = 4;
    sSecurityKey = getDefaultSecurityKey();
    ListOfChannels.clear();
    tLinkedNetwork = 0;
    sDomainName = "undefined";
    sUserName = "undefined";
    tRegulatoryDomain = 3;
    tDataRate = 12;
    bLinkAdaptation = true;
    bQualityOfServiceEnabled = true;
}

void SpecificEthParamWifi::resetAttributes()
{
    SpecificEthParam::resetAttributes();
    setWifiDefaults();
    eCountryCode = kDefaultCountryCode;
}

void SpecificEthParamWifi::resetForNetwork(std::int32_t networkId)
{
    SpecificEthParam::resetForNetwork(networkId);
    setWifiDefaults();
}

SpecificEthParam* SpecificEthParamWifi::clone() const
{
    return new SpecificEthParamWifi(*this);
}

bool SpecificEthParamWifi::isActiveNetwork() const
{
    return getBActive() && tLinkedNetwork == NTWK_WIFI;
}

void SpecificEthParamWifi::activateOwnNetwork()
{
    setBActive(true);
    tLinkedNetwork = NTWK_WIFI;
    tWifiMode = 1;
    tRegulatoryDomain = 1;
}

void SpecificEthParamWifi::addDefaultChannels()
{
    for (std::int32_t channel : {1, 6, 11, 5, 9, 7, 2, 3, 8, 4, 10})
        ListOfChannels.push_back(channel);
}

void SpecificEthParamWifi::setListOfChannels(const std::vector<std::int32_t>& channels)
{
    if (&channels != &ListOfChannels)
        ListOfChannels = channels;
}

int SpecificEthParamWifi::getChannelBand(int channel)
{
    switch (channel)
    {
    case 36:
    case 40:
    case 44:
    case 48:
        return 1;
    case 52:
    case 56:
    case 60:
    case 64:
        return 2;
    case 100:
    case 104:
    case 108:
    case 112:
    case 116:
    case 132:
    case 136:
    case 140:
        return 3;
    case 149:
    case 153:
    case 157:
    case 161:
    case 165:
        return 4;
    default:
        return 0;
    }
}

int SpecificEthParamWifi::getChannelBandCode() const
{
    bool band24 = false;
    bool group[5] = {false, false, false, false, false};
    for (std::int32_t channel : ListOfChannels)
    {
        if (channel >= 1 && channel <= 13)
            band24 = true;
        else
            group[getChannelBand(channel)] = true;
    }
    int code = 0;
    if (band24 && tRegulatoryDomain >= 1 && tRegulatoryDomain <= 154)
        code = tRegulatoryDomain;
    if (group[1])
        code += 10;
    if (group[2])
        code += 20;
    if (group[3])
        code += 40;
    if (group[4])
        code += 80;
    return code;
}

bool SpecificEthParamWifi::operator==(const SpecificEthParamWifi& o) const
{
    if (!SpecificEthParam::operator==(o) || tWifiMode != o.tWifiMode || sSSID != o.sSSID ||
        tSecurityType != o.tSecurityType || tEncryptionType != o.tEncryptionType ||
        sSecurityKey != o.sSecurityKey || tRegulatoryDomain != o.tRegulatoryDomain ||
        tLinkedNetwork != o.tLinkedNetwork || tDataRate != o.tDataRate || sUserName != o.sUserName ||
        sDomainName != o.sDomainName || bLinkAdaptation != o.bLinkAdaptation ||
        bQualityOfServiceEnabled != o.bQualityOfServiceEnabled || eCountryCode != o.eCountryCode ||
        ListOfChannels.size() != o.ListOfChannels.size())
        return false;
    for (std::int32_t channel : ListOfChannels)
        if (!contains(o.ListOfChannels, channel))
            return false;
    for (std::int32_t channel : o.ListOfChannels)
        if (!contains(ListOfChannels, channel))
            return false;
    return true;
}

void SpecificEthParamWifi::serializeAttributes(Serializer& s)
{
    SpecificEthParam::serializeAttributes(s);
    s.writeInt32(32, "tWifiMode", tWifiMode);
    s.writeText(33, "sSSID", sSSID);
    s.writeInt32(34, "tSecurityType", tSecurityType);
    s.writeInt32(35, "tEncryptionType", tEncryptionType);
    s.writeText(36, "sSecurityKey", sSecurityKey);
    s.writeInt32Array(37, "ListOfChannels", ListOfChannels);
    s.writeInt32(38, "tLinkedNetwork", tLinkedNetwork);
    s.writeText(43, "sDomainName", sDomainName);
    s.writeText(39, "sUserName", sUserName);
    s.writeInt32(40, "tRegulatoryDomain", tRegulatoryDomain);
    s.writeInt32(41, "tDataRate", tDataRate);
    s.writeBool(42, "bLinkAdaptation", bLinkAdaptation);
    s.writeBool(45, "bQualityOfServiceEnabled", bQualityOfServiceEnabled);
    s.writeInt32(44, "eCountryCode", eCountryCode);
}

void SpecificEthParamWifi::unserializeAttributes(Serializer& s)
{
    SpecificEthParam::unserializeAttributes(s);
    s.readInt32(32, "tWifiMode", tWifiMode);
    s.readText(33, "sSSID", sSSID);
    s.readInt32(34, "tSecurityType", tSecurityType);
    s.readInt32(35, "tEncryptionType", tEncryptionType);
    s.readText(36, "sSecurityKey", sSecurityKey);
    ListOfChannels.clear();
    s.readInt32Array(37, "ListOfChannels", ListOfChannels);
    s.readInt32(38, "tLinkedNetwork", tLinkedNetwork);
    s.readText(43, "sDomainName", sDomainName);
    s.readText(39, "sUserName", sUserName);
    s.readInt32(40, "tRegulatoryDomain", tRegulatoryDomain);
    s.readInt32(41, "tDataRate", tDataRate);
    s.readBool(42, "bLinkAdaptation", bLinkAdaptation);
    s.readBool(45, "bQualityOfServiceEnabled", bQualityOfServiceEnabled);
    std::int32_t country = -1;
    s.readInt32(44, "eCountryCode", country);
    if (country >= 0 && country <= 33)
        eCountryCode = country;
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "SpecificEthParamWifi", "unserializeAttributes",
                    "Country code is out of the enum range, received : "
                        << country << " default to its default value...");
        eCountryCode = kDefaultCountryCode;
    }
}
