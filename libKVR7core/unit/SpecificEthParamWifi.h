#pragma once

#include "SpecificEthParam.h"

#include <cstdint>
#include <string>
#include <vector>

// The controller's Wi-Fi interface: the interface parameters plus mode, SSID,
// security, channels, regulatory domain, data rate, country code and the
// network the Wi-Fi is linked to. The security key is the network's secret:
// it is written to the persistence medium as the format asks and never logged.
class SpecificEthParamWifi : public SpecificEthParam
{
public:
    static constexpr std::int32_t kDefaultCountryCode = 4;

    SpecificEthParamWifi();
    explicit SpecificEthParamWifi(std::int32_t networkId);
    SpecificEthParamWifi(const SpecificEthParamWifi& other);
    SpecificEthParamWifi& operator=(const SpecificEthParamWifi& other);
    ~SpecificEthParamWifi() override = default;

    // The default security key comes from the application's configuration; it
    // is empty until the application sets it. Each record keeps its own copy.
    static void setDefaultSecurityKey(const std::string& key);
    static std::string getDefaultSecurityKey();

    std::string getClassName() const override { return "SpecificEthParamWifi"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    SpecificEthParam* clone() const override;
    // Active and linked to its own network (5).
    bool isActiveNetwork() const override;
    // The base part for that network, the Wi-Fi defaults, no channel; the country code stays.
    void resetForNetwork(std::int32_t networkId) override;

    void activateOwnNetwork();
    void addDefaultChannels();
    // The group 1..4 of a 5 GHz channel, else 0.
    static int getChannelBand(int channel);
    int getChannelBandCode() const;

    // Channel lists compared as sets of the same size.
    bool operator==(const SpecificEthParamWifi& other) const;
    bool operator!=(const SpecificEthParamWifi& other) const { return !(*this == other); }

    std::vector<std::int32_t> getListOfChannels() const { return ListOfChannels; }
    void setListOfChannels(const std::vector<std::int32_t>& channels);

    OVIK_VALUE_ACCESSORS(std::int32_t, tWifiMode, TWifiMode)
    OVIK_TEXT_ACCESSORS(sSSID, SSSID)
    OVIK_VALUE_ACCESSORS(std::int32_t, tSecurityType, TSecurityType)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEncryptionType, TEncryptionType)
    OVIK_TEXT_ACCESSORS(sSecurityKey, SSecurityKey)
    OVIK_VALUE_ACCESSORS(std::int32_t, tLinkedNetwork, TLinkedNetwork)
    OVIK_TEXT_ACCESSORS(sDomainName, SDomainName)
    OVIK_TEXT_ACCESSORS(sUserName, SUserName)
    OVIK_VALUE_ACCESSORS(std::int32_t, tRegulatoryDomain, TRegulatoryDomain)
    OVIK_VALUE_ACCESSORS(std::int32_t, tDataRate, TDataRate)
    OVIK_VALUE_ACCESSORS(bool, bLinkAdaptation, BLinkAdaptation)
    OVIK_VALUE_ACCESSORS(bool, bQualityOfServiceEnabled, BQualityOfServiceEnabled)
    OVIK_VALUE_ACCESSORS(std::int32_t, eCountryCode, ECountryCode)

private:
    // Every Wi-Fi attribute but the country code to its default, no channel.
    void setWifiDefaults();

    std::int32_t tWifiMode = 3;
    std::string sSSID;
    std::int32_t tSecurityType = 2;
    std::int32_t tEncryptionType = 4;
    std::string sSecurityKey;
    std::vector<std::int32_t> ListOfChannels;
    std::int32_t tLinkedNetwork = 0;
    std::string sDomainName;
    std::string sUserName;
    std::int32_t tRegulatoryDomain = 3;
    std::int32_t tDataRate = 12;
    bool bLinkAdaptation = true;
    bool bQualityOfServiceEnabled = true;
    std::int32_t eCountryCode = kDefaultCountryCode;
};
