/*
 * Compares two radio records field by field, so that they count as equal only when no member
 * differs.
 */
#include "Wifi_config_data.h"

bool Wifi_config_data::operator==(const Wifi_config_data& o) const
{
    // A member added to the struct must be added here too, or two records differing in it alone
    // compare equal; operator!= follows, since it negates this result. Texts are compared as
    // spelled and the channel list in order: "1","6" differs from "6","1".
    return sManufacturer == o.sManufacturer && sModel == o.sModel && sSoftwareVersion == o.sSoftwareVersion &&
           iIpAssignment == o.iIpAssignment && sIpAddress == o.sIpAddress && sSubnetMask == o.sSubnetMask &&
           sGateway == o.sGateway && sMacAddress == o.sMacAddress && sRemotePeer == o.sRemotePeer &&
           sRemotePeerHeld == o.sRemotePeerHeld && sPort == o.sPort && sServerOption == o.sServerOption &&
           sServerType == o.sServerType && bServerPortFlag == o.bServerPortFlag && sSsid == o.sSsid &&
           iSecurityType == o.iSecurityType && iEncryptionMode == o.iEncryptionMode &&
           sPassPhrase == o.sPassPhrase && iRegulatoryDomain == o.iRegulatoryDomain &&
           sUserName == o.sUserName && sDomainName == o.sDomainName && iDataRate == o.iDataRate &&
           bLinkAdaptation == o.bLinkAdaptation && sCertificatePath == o.sCertificatePath &&
           bEraseCertificate == o.bEraseCertificate && sCertificateName == o.sCertificateName &&
           bCertificateNameRead == o.bCertificateNameRead && lstChannels == o.lstChannels &&
           bChannelsAsHeld == o.bChannelsAsHeld && bServerMode == o.bServerMode && sHostname == o.sHostname &&
           iQualityOfService == o.iQualityOfService && iBlockAck == o.iBlockAck &&
           bRoamingThresholdEnabled == o.bRoamingThresholdEnabled && iRoamingThreshold == o.iRoamingThreshold;
}
