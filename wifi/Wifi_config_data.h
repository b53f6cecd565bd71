#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// Every parameter of one tool's Wi-Fi radio module. A plain value: copied and compared
// member by member. The page builds one for a write or an export; a read or an import
// fills one and hands its address back.
struct Wifi_config_data
{
    QString sManufacturer;    // read from the module only
    QString sModel;           // read from the module only
    QString sSoftwareVersion; // read from the module only
    int iIpAssignment = -1;   // 0 static, 1 DHCP, -1 not set
    QString sIpAddress;
    QString sSubnetMask;
    QString sGateway;
    QString sMacAddress;          // twelve hexadecimal digits as read; "PasUtile" in a record the page builds
    QString sRemotePeer;          // "tcp://<address>:<port>" in double quotes, tool as TCP client
    QString sRemotePeerHeld;      // ODIN: the peer's parameters as the module spells them ("url",scheme);
                                  // when set, a write sends them back as they are
    QString sPort = QString("");  // TCP server port, decimal text; empty, not null
    QString sServerOption;        // value after the port in the module's data-server setting
    QString sServerType;          // ODIN: the server's type before its port as read; empty: not read
    bool bServerPortFlag = false; // connectBlue: the flag after the port in its server setting
    QString sSsid;
    int iSecurityType = -1;    // 0 open, 1 shared secret, 2 WPA/WPA2 PSK, 3 LEAP, 4 PEAP, 6 EAP/TLS
    int iEncryptionMode = 0;   // 0 none, 1 WEP64, 2 WEP128, 3 TKIP, 4 AES/CCMP
    QString sPassPhrase;       // written to the module, never read back, never logged
    int iRegulatoryDomain = 0; // Enum_WifiRegulatoryDomain
    QString sUserName;
    QString sDomainName;
    int iDataRate = 0; // 1..20, 0 not set
    bool bLinkAdaptation = false;
    QString sCertificatePath; // the PKCS#12 file; its PEM files lie beside it
    bool bEraseCertificate = false;
    // ODIN: the client certificate's name the module holds (its station parameter 12), and
    // whether a Read gave it; an export of a record that names one gives it back.
    QString sCertificateName;
    bool bCertificateNameRead = false;
    QStringList lstChannels; // decimal channel numbers, both bands
    // The list is the module's own (or a file's) order: it goes as it stands, a repeated
    // channel included.
    bool bChannelsAsHeld = false;
    bool bServerMode = false;
    QString sHostname;
    int iQualityOfService = -1; // 1 on, 0 off, -1 not supported
    int iBlockAck = -1;         // 1 on, 0 off, -1 not supported
    bool bRoamingThresholdEnabled = false;
    int iRoamingThreshold = -70; // dBm, -90..-15

    bool operator==(const Wifi_config_data& other) const;
    bool operator!=(const Wifi_config_data& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(Wifi_config_data)
Q_DECLARE_METATYPE(Wifi_config_data*)
