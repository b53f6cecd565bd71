#pragma once

#include "Wifi_config_data.h"

// What a tool's ODIN module might hold.
inline Wifi_config_data moduleRecord()
{
    Wifi_config_data d;
    d.sManufacturer = "u-blox";
    d.sModel = "ODIN-W2";
    d.sSoftwareVersion = "7.0.0";
    d.iIpAssignment = 0;
    d.sIpAddress = "192.0.2.10";
    d.sSubnetMask = "255.255.255.0";
    d.sGateway = "192.0.2.1";
    d.sMacAddress = "001A2B3C4D5E";
    d.sPort = "4545";
    d.sServerType = "1";
    d.sServerOption = "1";
    // A Read gives the peer, none here, beside the server.
    d.sRemotePeer = "\"\"";
    d.sSsid = "workshop";
    d.iSecurityType = 4;
    d.iEncryptionMode = 4;
    d.iRegulatoryDomain = 3;
    d.sUserName = "alice";
    d.sDomainName = "corp";
    d.lstChannels = QString("1,6,11,0,0,0,0,0,0,0,0,0,0,0").split(',');
    d.sHostname = "T-1234";
    d.iQualityOfService = 1;
    d.iBlockAck = 0;
    d.iRoamingThreshold = -60;
    return d;
}
