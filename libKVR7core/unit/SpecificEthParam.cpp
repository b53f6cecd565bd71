#include "SpecificEthParam.h"

#include "Serializer.h"

#include <cstdio>

SpecificEthParam::SpecificEthParam(std::int32_t networkId) : SpecificEthParam()
{
    tNetworkId = networkId;
    switch (networkId)
    {
    case NTWK_ETH0:
        sName = "KVR7";
        sIp = "192.168.5.212";
        sIpMask = "255.255.255.0";
        break;
    case NTWK_ETH1:
        sName = "KVR7";
        sIp = "192.168.6.212";
        sIpMask = "255.255.255.0";
        break;
    case NTWK_WIFI:
        sName = "WIFI";
        sIp = "192.168.7.212";
        sIpMask = "255.255.255.0";
        break;
    default:
        break;
    }
}

SpecificEthParam::SpecificEthParam(const SpecificEthParam& other)
    : Loggable(other), SerializableCompatiblePersistentItem(other)
{
    sMacAddress.clear();
    copyValue(other);
}

void SpecificEthParam::copyValue(const SpecificEthParam& o)
{
    bActive = o.bActive;
    bIsDhcpClientEnabled = o.bIsDhcpClientEnabled;
    bIsDhcpServerEnabled = o.bIsDhcpServerEnabled;
    sDhcpServerEndAddress = o.sDhcpServerEndAddress;
    sDhcpServerStartAddress = o.sDhcpServerStartAddress;
    sIp = o.sIp;
    sIpMask = o.sIpMask;
    sName = o.sName;
    tNetworkId = o.tNetworkId;
}

SpecificEthParam& SpecificEthParam::operator=(const SpecificEthParam& other)
{
    if (this != &other)
        copyValue(other); // the MAC address stays
    return *this;
}

void SpecificEthParam::resetAttributes()
{
    SpecificEthParam::operator=(SpecificEthParam());
}

void SpecificEthParam::resetForNetwork(std::int32_t networkId)
{
    SpecificEthParam::operator=(SpecificEthParam(networkId));
}

SpecificEthParam* SpecificEthParam::clone() const
{
    return new SpecificEthParam(*this);
}

void SpecificEthParam::activate()
{
    bActive = true;
    if (tNetworkId == NTWK_ETH0)
        sName = "Ethernet1";
    else if (tNetworkId == NTWK_ETH1)
        sName = "Ethernet2";
}

bool SpecificEthParam::operator==(const SpecificEthParam& o) const
{
    return bActive == o.bActive && bIsDhcpClientEnabled == o.bIsDhcpClientEnabled &&
           bIsDhcpServerEnabled == o.bIsDhcpServerEnabled &&
           sDhcpServerEndAddress == o.sDhcpServerEndAddress &&
           sDhcpServerStartAddress == o.sDhcpServerStartAddress && sIp == o.sIp && sIpMask == o.sIpMask &&
           sName == o.sName && tNetworkId == o.tNetworkId;
}

std::string SpecificEthParam::normaliseAddress(const std::string& text)
{
    // Four groups of decimal digits, each 0 to 255, separated by dots; any
    // other text (a sign, a blank, a number beyond a byte) is kept as it is,
    // never read as a wrapped or made-up address.
    int part[4] = {0, 0, 0, 0};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i)
    {
        if (i > 0)
        {
            if (at >= text.size() || text[at] != '.')
                return text;
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        {
            part[i] = part[i] * 10 + (text[at] - '0');
            if (part[i] > 255)
                return text;
            ++at;
        }
        if (at == start)
            return text;
    }
    if (at != text.size())
        return text;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d.%d.%d.%d", part[0], part[1], part[2], part[3]);
    return buffer;
}

void SpecificEthParam::serializeAttributes(Serializer& s)
{
    s.writeBool(0, "bActive", bActive);
    s.writeBool(1, "bIsDhcpClientEnabled", bIsDhcpClientEnabled);
    s.writeBool(2, "bIsDhcpServerEnabled", bIsDhcpServerEnabled);
    s.writeText(3, "sDhcpServerEndAddress", sDhcpServerEndAddress);
    s.writeText(4, "sDhcpServerStartAddress", sDhcpServerStartAddress);
    s.writeText(5, "sIp", normaliseAddress(sIp));
    s.writeText(6, "sIpMask", sIpMask);
    s.writeText(7, "sMacAddress", sMacAddress);
    s.writeText(8, "sName", sName);
    s.writeInt32(9, "tNetworkId", tNetworkId);
}

void SpecificEthParam::unserializeAttributes(Serializer& s)
{
    s.readBool(0, "bActive", bActive);
    s.readBool(1, "bIsDhcpClientEnabled", bIsDhcpClientEnabled);
    s.readBool(2, "bIsDhcpServerEnabled", bIsDhcpServerEnabled);
    s.readText(3, "sDhcpServerEndAddress", sDhcpServerEndAddress);
    s.readText(4, "sDhcpServerStartAddress", sDhcpServerStartAddress);
    if (s.readText(5, "sIp", sIp))
        sIp = normaliseAddress(sIp);
    s.readText(6, "sIpMask", sIpMask);
    s.readText(7, "sMacAddress", sMacAddress);
    s.readText(8, "sName", sName);
    s.readInt32(9, "tNetworkId", tNetworkId);
}
