/*
 * Keeps the network parameters that are not tied to one interface, as a plain value that can be
 * copied, compared and reset. Addresses are ordinary strings here and nothing in the class parses
 * them.
 */
#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The controller's general network parameters: gateway, DNS, domain, host
// name and power over Ethernet.
class GeneralEthParam : public SerializableCompatiblePersistentItem
{
public:
    GeneralEthParam() = default;
    GeneralEthParam(const GeneralEthParam& other) = default;
    GeneralEthParam& operator=(const GeneralEthParam& other) = default;
    ~GeneralEthParam() override = default;

    std::string getClassName() const override { return "GeneralEthParam"; }
    // Assigning a fresh object brings every field back to its initializer below, so a field added
    // later is reset without a change here.
    void resetAttributes() override { *this = GeneralEthParam(); }
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const GeneralEthParam& other) const;
    bool operator!=(const GeneralEthParam& other) const { return !(*this == other); }

    OVIK_TEXT_ACCESSORS(sDefaultGateway, SDefaultGateway)
    OVIK_TEXT_ACCESSORS(sDNSAuxiliaryAddress, SDNSAuxiliaryAddress)
    OVIK_TEXT_ACCESSORS(sDNSPreferedAddress, SDNSPreferedAddress)
    OVIK_TEXT_ACCESSORS(sDomain, SDomain)
    OVIK_TEXT_ACCESSORS(sHostname, SHostname)
    OVIK_VALUE_ACCESSORS(std::int32_t, tDNSMode, TDNSMode)
    OVIK_VALUE_ACCESSORS(bool, bIsPowerOverEthernetEnabled, BIsPowerOverEthernetEnabled)

private:
    // The loopback address stands in until a gateway is set; the other texts start empty.
    std::string sDefaultGateway = "127.0.0.1";
    std::string sDNSAuxiliaryAddress;
    std::string sDNSPreferedAddress;
    std::string sDomain;
    std::string sHostname;
    std::int32_t tDNSMode = 0;
    bool bIsPowerOverEthernetEnabled = false;
};
