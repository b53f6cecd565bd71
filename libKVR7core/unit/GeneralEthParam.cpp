/*
 * Compares the network parameters and moves them through a serializer as five texts, a number and
 * a flag. The items are numbered 0 to 6, and the write and read methods must keep the same index,
 * key and type for each.
 */
#include "GeneralEthParam.h"

#include "Serializer.h"

bool GeneralEthParam::operator==(const GeneralEthParam& o) const
{
    // Addresses are compared as text, so two spellings of the same address differ.
    return sDefaultGateway == o.sDefaultGateway && sDNSAuxiliaryAddress == o.sDNSAuxiliaryAddress &&
           sDNSPreferedAddress == o.sDNSPreferedAddress && sDomain == o.sDomain && sHostname == o.sHostname &&
           tDNSMode == o.tDNSMode && bIsPowerOverEthernetEnabled == o.bIsPowerOverEthernetEnabled;
}

void GeneralEthParam::serializeAttributes(Serializer& s)
{
    s.writeText(0, "sDefaultGateway", sDefaultGateway);
    s.writeText(1, "sDNSAuxiliaryAddress", sDNSAuxiliaryAddress);
    s.writeText(2, "sDNSPreferedAddress", sDNSPreferedAddress);
    s.writeText(3, "sDomain", sDomain);
    s.writeText(4, "sHostname", sHostname);
    s.writeInt32(5, "tDNSMode", tDNSMode);
    s.writeBool(6, "bIsPowerOverEthernetEnabled", bIsPowerOverEthernetEnabled);
}

void GeneralEthParam::unserializeAttributes(Serializer& s)
{
    s.readText(0, "sDefaultGateway", sDefaultGateway);
    s.readText(1, "sDNSAuxiliaryAddress", sDNSAuxiliaryAddress);
    s.readText(2, "sDNSPreferedAddress", sDNSPreferedAddress);
    s.readText(3, "sDomain", sDomain);
    s.readText(4, "sHostname", sHostname);
    // The mode is taken over as read, with no range check.
    s.readInt32(5, "tDNSMode", tDNSMode);
    s.readBool(6, "bIsPowerOverEthernetEnabled", bIsPowerOverEthernetEnabled);
}
