#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The parameters of one network interface of the controller, tied to a
// network identifier: 0 and 1 the wired interfaces, 5 the Wi-Fi interface,
// 4 no network. The MAC address is not part of the record's value.
class SpecificEthParam : public SerializableCompatiblePersistentItem
{
public:
    static constexpr std::int32_t NTWK_ETH0 = 0;
    static constexpr std::int32_t NTWK_ETH1 = 1;
    static constexpr std::int32_t NTWK_TSEC0_FRONT_PANEL = 2;
    static constexpr std::int32_t NTWK_TSEC1 = 3;
    static constexpr std::int32_t NTWK_NONE = 4;
    static constexpr std::int32_t NTWK_WIFI = 5;

    SpecificEthParam() = default;
    // The defaults of that network.
    explicit SpecificEthParam(std::int32_t networkId);
    SpecificEthParam(const SpecificEthParam& other);
    SpecificEthParam& operator=(const SpecificEthParam& other);
    ~SpecificEthParam() override = default;

    std::string getClassName() const override { return "SpecificEthParam"; }
    // As built without a network.
    void resetAttributes() override;
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    virtual SpecificEthParam* clone() const;
    virtual bool isActiveNetwork() const { return bActive; }
    virtual void resetForNetwork(std::int32_t networkId);

    // Sets bActive; the wired interfaces take the names "Ethernet1" and "Ethernet2".
    void activate();

    bool operator==(const SpecificEthParam& other) const;
    bool operator!=(const SpecificEthParam& other) const { return !(*this == other); }

    // Four decimal numbers of 0..255 separated by "." written again without
    // leading zeros; any other text is kept as it is.
    static std::string normaliseAddress(const std::string& text);

    OVIK_VALUE_ACCESSORS(bool, bActive, BActive)
    OVIK_VALUE_ACCESSORS(bool, bIsDhcpClientEnabled, BIsDhcpClientEnabled)
    OVIK_VALUE_ACCESSORS(bool, bIsDhcpServerEnabled, BIsDhcpServerEnabled)
    OVIK_TEXT_ACCESSORS(sDhcpServerEndAddress, SDhcpServerEndAddress)
    OVIK_TEXT_ACCESSORS(sDhcpServerStartAddress, SDhcpServerStartAddress)
    OVIK_TEXT_ACCESSORS(sIp, SIp)
    OVIK_TEXT_ACCESSORS(sIpMask, SIpMask)
    OVIK_TEXT_ACCESSORS(sMacAddress, SMacAddress)
    OVIK_TEXT_ACCESSORS(sName, SName)
    OVIK_VALUE_ACCESSORS(std::int32_t, tNetworkId, TNetworkId)

private:
    void copyValue(const SpecificEthParam& other);

    bool bActive = false;
    bool bIsDhcpClientEnabled = false;
    bool bIsDhcpServerEnabled = false;
    std::string sDhcpServerEndAddress;
    std::string sDhcpServerStartAddress;
    std::string sIp;
    std::string sIpMask;
    std::string sMacAddress;
    std::string sName = "NetworkUserName";
    std::int32_t tNetworkId = NTWK_NONE;
};
