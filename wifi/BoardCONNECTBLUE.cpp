#include "BoardCONNECTBLUE.h"

#include "ShortFuncInfo.h"
#include "XModem.h"

#include <QThread>
#include <QtDebug>

#include <limits>

namespace
{
enum CertificateStep
{
    STEP_UPLOAD_CERTIF_FILE_CMD_AT = 0,
    STEP_XMODEM_UPLOAD_CERTIF_PACKETS_FILE,
    STEP_XMODEM_UPLOAD_END_CERTIF,
    STEP_CHECK_UPLOAD_CERTIF,
    STEP_UPLOAD_KEY_FILE_CMD_AT,
    STEP_XMODEM_UPLOAD_KEY_PACKETS_FILE,
    STEP_XMODEM_UPLOAD_END_KEY,
    STEP_CHECK_UPLOAD_KEY,
    STEP_UPLOAD_DONE
};

const char s_cCrcRequest = 0x43;
const char s_cAck = 0x06;
const char s_cEndOfTransmission = 0x04;
const int s_iSleepPerPacket = 384;

bool isRegisterText(const QString& text)
{
    return text.startsWith(QLatin1String("ATS"));
}
} // namespace

BoardCONNECTBLUE::BoardCONNECTBLUE() : m_sStoreParameter("1")
{
    qDebug() << "BoardCONNECTBLUE::BoardCONNECTBLUE()";
    m_bQosSupported = true;
    m_baCommandEnd.append("\r");

    m_mapCommandRead = {{MANUFACTURER_ID, "*AILVI?"},
                        {NETWORK_READ, "*ANIP?"},
                        {IPV4_MODE_READ, "*ANDHCP?"},
                        {TOOL_MAC_ADDR_READ, "*AILBA?"},
                        {COMMUNICATION_PORT_READ, "*AMTL?"},
                        {DEFAULT_REMOTE_PEER_READ, "*ADRDRP=0"},
                        {SSID_READ, "*AGSSID?"},
                        {SECURITY_TYPE_READ, "*AGAM?"},
                        {ENCRYPTION_TYPE_READ, "*AGEM?"},
                        {REGULATORY_DOMAIN_READ, "*AMRD?"},
                        {USERNAME_READ, "*AGUN?"},
                        {RADIO_BAND_READ, "*AGCL?"},
                        {DATA_RATE_READ, "*AGRTE?"},
                        {DOMAINNAME_READ, "*AGDN?"},
                        {HOSTNAME_READ, "*ANHN?"},
                        {RESTART_R, "*AMWS=0,0,0,0,1,0"},
                        {QUALITY_OF_SERVICE_READ, "ATS3023?"},
                        {RSSI_THRESHOLD_READ, "ATS4012?"}};

    m_mapCommandWrite = {{NETWORK_WRITE,
                          {"*ANIP=", "^AT\\*ANIP=\\d+\\.\\d+\\.\\d+\\.\\d+,\\d+\\.\\d+\\.\\d+\\.\\d+,\\d+\\."
                                     "\\d+\\.\\d+\\.\\d+(,\\d)?$"}},
                         {IPV4_MODE_WRITE, {"*ANDHCP=", "^AT\\*ANDHCP=\\d+(,\\d)?$"}},
                         {COMMUNICATION_PORT_WRITE, {"*AMTL=", "^AT\\*AMTL=(\\d+,?)*(,\\d)?$"}},
                         {DEFAULT_REMOTE_PEER_WRITE, {"*ADWDRP=0,", "^AT\\*ADWDRP=0,.*,\\d+,\\d+,.*$"}},
                         {SSID_WRITE, {"*AGSSID=", "^AT\\*AGSSID=.*(,\\d)?$"}},
                         {SECURITY_TYPE_WRITE, {"*AGAM=", "^AT\\*AGAM=\\d(,\\d)?$"}},
                         {ENCRYPTION_TYPE_WRITE, {"*AGEM=", "^AT\\*AGEM=\\d(,\\d)?$"}},
                         {SECURITY_KEY_WRITE, {"*AGFP="}},
                         {REGULATORY_DOMAIN_WRITE, {"*AMRD=", "^AT\\*AMRD=\\d+(,\\d)?$"}},
                         {USERNAME_WRITE, {"*AGUN=", "^AT\\*AGUN=.+(,\\d)?$"}},
                         {DOMAINNAME_WRITE, {"*AGDN=", "^AT\\*AGDN=.+(,\\d)?$"}},
                         {RADIO_BAND_WRITE, {"*AGCL=", "^AT\\*AGCL=(\\d+,?)*(,\\d)?$"}},
                         {DATA_RATE_WRITE, {"*AGRTE=", "^AT\\*AGRTE=(\\d+,?)*(,\\d)?$"}},
                         {GET_CURRENT_LIST_CERTIFICATE_WRITE, {"*AFULS="}},
                         {REMOVE_CURRENT_CERTIFICATE_WRITE, {"*AFURM="}},
                         {IMPORT_NEW_CERTIFICATE_WRITE, {"*AFUUL="}},
                         {SELECT_CERTIFICATE_WRITE, {"*AGCERT="}},
                         {SPECIFIC_PARAMS_WRITE, {"ATS"}},
                         {RESTART, {"*AMWS=0,0,0,0,1,0", "^AT\\*AMWS=0,0,0,0,1,0"}},
                         {HOSTNAME_WRITE, {"*ANHN=", "^AT\\*ANHN=.+(,\\d)?$"}},
                         {QUALITY_OF_SERVICE_WRITE, {"ATS3023=", "^ATS3023=\\d+$"}},
                         {RSSI_THRESHOLD_WRITE, {"ATS4012=", "^ATS4012=\\d+$"}}};

    const QString sIpv4 = QLatin1String(s_szIpv4Form);
    const auto line = [](const QString& form) { return QRegularExpression('^' + form + '$'); };
    m_mapReadAnswerForm = {{MANUFACTURER_ID, line("\\*AILVI:[^,]*(,[^,]*){4,}")},
                           {NETWORK_READ, line("\\*ANIP:" + sIpv4 + ',' + sIpv4 + ",(" + sIpv4 + ")?(,.*)?")},
                           {IPV4_MODE_READ, line("\\*ANDHCP:\\d+")},
                           {TOOL_MAC_ADDR_READ, line("\\*AILBA:[0-9A-Fa-f]{12}")},
                           {COMMUNICATION_PORT_READ, line("\\*AMTL:\\d+,\\d+(,.*)?")},
                           {DEFAULT_REMOTE_PEER_READ, line("\\*ADRDRP:[^,]*,.*")},
                           {SSID_READ, line("\\*AGSSID:.*")},
                           {SECURITY_TYPE_READ, line("\\*AGAM:\\d+")},
                           {ENCRYPTION_TYPE_READ, line("\\*AGEM:\\d+")},
                           {REGULATORY_DOMAIN_READ, line("\\*AMRD:\\d+")},
                           {USERNAME_READ, line("\\*AGUN:.*")},
                           {RADIO_BAND_READ, line("\\*AGCL:[\\d,]*")},
                           {DATA_RATE_READ, line("\\*AGRTE:\\d+,\\d+")},
                           {DOMAINNAME_READ, line("\\*AGDN:.*")},
                           {HOSTNAME_READ, line("\\*ANHN:.*")},
                           // A register may answer its bare value.
                           {QUALITY_OF_SERVICE_READ, line("(ATS3023:)?-?\\d+")},
                           {RSSI_THRESHOLD_READ, line("(ATS4012:)?-?\\d+")}};

    m_mapIpMode = {{0, 0}, {1, 1}};
    m_mapSecurityType = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    m_mapRegulatoryDomain = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
}

bool BoardCONNECTBLUE::isReadCommandSupported(WifiCommandRead command) const
{
    switch (command)
    {
    case MANUFACTURER_ID:
    case NETWORK_READ:
    case IPV4_MODE_READ:
    case GATEWAY_READ:
    case TOOL_MAC_ADDR_READ:
    case COMMUNICATION_PORT_READ:
    case DEFAULT_REMOTE_PEER_READ:
    case SSID_READ:
    case SECURITY_TYPE_READ:
    case ENCRYPTION_TYPE_READ:
    case REGULATORY_DOMAIN_READ:
    case USERNAME_READ:
    case RADIO_BAND_READ:
    case DATA_RATE_READ:
    case DOMAINNAME_READ:
    case HOSTNAME_READ:
    case RESTART_R:
    case QUALITY_OF_SERVICE_READ:
    case RSSI_THRESHOLD_READ:
        return true;
    default:
        return false;
    }
}

void BoardCONNECTBLUE::getListOfCommandToRead(QList<WifiCommandRead>& list)
{
    BoardWifi::getListOfCommandToRead(list);
    list << NETWORK_READ << ENCRYPTION_TYPE_READ << DATA_RATE_READ << QUALITY_OF_SERVICE_READ;
}

void BoardCONNECTBLUE::getListOfCommandToWrite(QList<WifiCommandWrite>& list, const Wifi_config_data& data)
{
    BoardWifi::getListOfCommandToWrite(list, data);
    if (data.iIpAssignment == 0)
    {
        list << NETWORK_WRITE;
    }
    if (data.iSecurityType == 1)
    {
        if (!data.sPassPhrase.isEmpty())
        {
            list << GLOBAL_SECURITY_WRITE;
        }
        else
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                               << "password not set - skip security configuration";
        }
    }
    list << ENCRYPTION_TYPE_WRITE << REGULATORY_DOMAIN_WRITE << QUALITY_OF_SERVICE_WRITE << DATA_RATE_WRITE;
}

QByteArray BoardCONNECTBLUE::getReadCommandBytes(WifiCommandRead command)
{
    const QString sText = m_mapCommandRead.value(command);
    return (isRegisterText(sText) ? QByteArray() : m_baCommandPrefix) + sText.toUtf8() + m_baCommandEnd;
}

QByteArray BoardCONNECTBLUE::buildWriteCommandBytes(WifiCommandWrite command, const QStringList& parameters)
{
    QStringList all = parameters;
    if (command != GET_CURRENT_LIST_CERTIFICATE_WRITE && command != REMOVE_CURRENT_CERTIFICATE_WRITE &&
        command != IMPORT_NEW_CERTIFICATE_WRITE)
    {
        all << m_sStoreParameter;
    }
    return BoardWifi::buildWriteCommandBytes(command, all);
}

int BoardCONNECTBLUE::getRegulatoryDomainCode(const Wifi_config_data& data)
{
    static const QList<QPair<QList<int>, int>> s_groups = {{{36, 40, 44, 48}, 10},
                                                           {{52, 56, 60, 64}, 20},
                                                           {{100, 104, 108, 112, 116, 132, 136, 140}, 40},
                                                           {{149, 153, 157, 161, 165}, 80}};
    int iCode = data.iRegulatoryDomain;
    for (const auto& group : s_groups)
    {
        for (const QString& channel : data.lstChannels)
        {
            if (group.first.contains(channel.toInt()))
            {
                iCode += group.second;
                break;
            }
        }
    }
    return iCode;
}

int BoardCONNECTBLUE::removeChannelGroupAmounts(int code)
{
    for (const int iAmount : {80, 40, 20, 10})
    {
        if (code >= iAmount)
        {
            code -= iAmount;
        }
    }
    return code;
}

bool BoardCONNECTBLUE::buildCommandWrite(WifiCommandWrite command, const Wifi_config_data& data,
                                         QList<QByteArray>& lines, bool& skip)
{
    m_iCommandDelay = 200;
    if (!beginBuild(command, data))
    {
        return false;
    }
    if (BoardWifi::buildCommandWrite(command, data, lines, skip))
    {
        return true;
    }
    const bool bKind1 = wifiToolKind() == 1;
    QString sPeer = data.sRemotePeer;
    sPeer.remove('"');
    switch (command)
    {
    case NETWORK_WRITE:
        lines << buildWriteCommandBytes(command, {data.sIpAddress, data.sSubnetMask, data.sGateway});
        break;
    case COMMUNICATION_PORT_WRITE:
        if (bKind1)
        {
            lines << buildWriteCommandBytes(DEFAULT_REMOTE_PEER_WRITE, {sPeer, "0", "0", ""});
        }
        lines << buildWriteCommandBytes(command, {data.sPort, data.bServerPortFlag ? "1" : "0"});
        break;
    case DEFAULT_REMOTE_PEER_WRITE:
        if (bKind1)
        {
            lines << buildWriteCommandBytes(COMMUNICATION_PORT_WRITE, {data.sPort, "0"});
        }
        lines << buildWriteCommandBytes(command, {sPeer, "2", "0", "\"KVR7\""});
        break;
    case ENCRYPTION_TYPE_WRITE:
    {
        int iType = data.iEncryptionMode;
        if (iType < 0 || iType > 4)
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                               << "Unknow wifi encyrption mode : None by default" << iType;
            iType = 0;
        }
        lines << buildWriteCommandBytes(command, {QString::number(iType)});
        break;
    }
    case SECURITY_KEY_WRITE:
        lines << buildWriteCommandBytes(command, {'"' + escapeText(data.sPassPhrase) + '"'});
        break;
    case REGULATORY_DOMAIN_WRITE:
        lines << buildWriteCommandBytes(command, {QString::number(getRegulatoryDomainCode(data))});
        break;
    case DATA_RATE_WRITE:
        lines << buildWriteCommandBytes(command,
                                        {QString::number(data.iDataRate), data.bLinkAdaptation ? "1" : "0"});
        break;
    case GET_CURRENT_LIST_CERTIFICATE_WRITE:
        lines << buildWriteCommandBytes(command, {"\"/\""});
        m_iCommandDelay = 1500;
        break;
    case REMOVE_CURRENT_CERTIFICATE_WRITE:
        for (const QString& sName : m_listCertificateFiles)
        {
            lines << buildWriteCommandBytes(command, {'"' + sName + '"'});
        }
        break;
    case IMPORT_NEW_CERTIFICATE_WRITE:
        buildCertificateUpload(data, lines);
        break;
    case SELECT_CERTIFICATE_WRITE:
        lines << buildWriteCommandBytes(command,
                                        {"2", "\"ClientCertificate.pem\"", "\"ClientPrivateKey.pem\""});
        m_iCommandDelay = 1000;
        break;
    case SPECIFIC_PARAMS_WRITE:
    {
        for (const char* sRegister :
             {"ATS3003=50", "ATS3031=120", "ATS5000=1", "ATS5001=4000", "ATS5002=500", "ATS5003=15"})
        {
            lines << QByteArray(sRegister) + m_baCommandEnd;
        }
        const QString sNetwork = m_bServerPort && !bKind1 ? "*ADNRP=0" : "*ADNRP=1";
        for (const QString& sText : {sNetwork, QStringLiteral("*AMPM=1"), QStringLiteral("*AMWS=0,0,0,0,0")})
        {
            lines << m_baCommandPrefix + sText.toUtf8() + ',' + m_sStoreParameter.toUtf8() + m_baCommandEnd;
        }
        break;
    }
    case QUALITY_OF_SERVICE_WRITE:
        lines << "ATS3023=" + QByteArray::number(data.iQualityOfService) + m_baCommandEnd;
        m_wifiConfigData.iQualityOfService = data.iQualityOfService;
        break;
    case RSSI_THRESHOLD_WRITE:
        if (data.bRoamingThresholdEnabled)
        {
            lines << "ATS4012=" + QByteArray::number(data.iRoamingThreshold + 128) + m_baCommandEnd;
        }
        else
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "field not visible - don't write command";
            skip = true;
        }
        break;
    default:
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Write command not compatible with this tool";
        return false;
    }
    return true;
}

void BoardCONNECTBLUE::buildCertificateUpload(const Wifi_config_data& data, QList<QByteArray>& lines)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "IMPORT_NEW_CERTIFICATE_WRITE certificate P12 file : " << data.sCertificatePath;
    QByteArray certificate;
    QByteArray key;
    if (!readCertificateFiles(data, certificate, key))
    {
        return;
    }
    const auto appendFile = [this, &lines](const char* name, const QByteArray& bytes)
    {
        lines << buildWriteCommandBytes(IMPORT_NEW_CERTIFICATE_WRITE,
                                        {QString("\"%1\"").arg(name), QString::number(bytes.size()), "0"});
        const QList<QByteArray> packets = splitInXModemBlocks(bytes);
        lines << packets;
        lines << QByteArray(1, s_cEndOfTransmission);
        lines << buildWriteCommandBytes(GET_CURRENT_LIST_CERTIFICATE_WRITE, {"\"/\""});
        return int(packets.size());
    };
    m_iNbCertificatePackets = appendFile("ClientCertificate.pem", certificate);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "IMPORT_NEW_CERTIFICATE_WRITE Nb XModem packet certificate  : "
                       << m_iNbCertificatePackets;
    m_iNbKeyPackets = appendFile("ClientPrivateKey.pem", key);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "IMPORT_NEW_CERTIFICATE_WRITE Nb XModem packet key  : " << m_iNbKeyPackets;
    m_iCertificateStep = STEP_UPLOAD_CERTIF_FILE_CMD_AT;
    m_iCommandDelay = 600;
}

Enum_Parse BoardCONNECTBLUE::parse(WifiCommandWrite command, const QByteArray& answer)
{
    if (command == IMPORT_NEW_CERTIFICATE_WRITE)
    {
        return parseCertificateStep(answer);
    }
    return BoardWifi::parse(command, answer);
}

Enum_Parse BoardCONNECTBLUE::parseCertificateStep(const QByteArray& answer)
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    const QString sText = decodeAnswer(answer);
    qDebug().noquote() << sFunc << "command:" << int(IMPORT_NEW_CERTIFICATE_WRITE)
                       << "; buffer (simplified):" << sText.simplified();
    const auto report = [&sFunc](const char* step, bool bGood, const QString& extra = QString())
    {
        qDebug().noquote() << sFunc << "certificate step :" << step << "-" << extra << (bGood ? "OK" : "KO");
        return bGood ? PARSE_OK : PARSE_ERROR;
    };
    const bool bCrc = answer.contains(s_cCrcRequest);
    const bool bAck = answer.contains(s_cAck);
    const auto waitAfterEnd = [this](int iPackets)
    {
        const int iMs = iPackets * s_iSleepPerPacket;
        QThread::msleep(static_cast<unsigned long>(iMs * m_dTimeScale));
        m_iCommandDelay = 1500;
        return iMs;
    };
    switch (m_iCertificateStep)
    {
    case STEP_UPLOAD_CERTIF_FILE_CMD_AT:
        if (bCrc)
        {
            m_iCertificateStep = STEP_XMODEM_UPLOAD_CERTIF_PACKETS_FILE;
            m_iCertificatePacketsSent = 0;
        }
        return report("STEP_UPLOAD_CERTIF_FILE_CMD_AT", bCrc);
    case STEP_XMODEM_UPLOAD_CERTIF_PACKETS_FILE:
        if (bAck && ++m_iCertificatePacketsSent >= m_iNbCertificatePackets)
        {
            m_iCertificateStep = STEP_XMODEM_UPLOAD_END_CERTIF;
        }
        return report("STEP_XMODEM_UPLOAD_CERTIF_PACKETS_FILE", bAck,
                      QString("packet %1/%2").arg(m_iCertificatePacketsSent).arg(m_iNbCertificatePackets));
    case STEP_XMODEM_UPLOAD_END_CERTIF:
    {
        int iMs = 0;
        if (bAck)
        {
            m_iCertificateStep = STEP_CHECK_UPLOAD_CERTIF;
            iMs = waitAfterEnd(m_iNbCertificatePackets);
        }
        return report("STEP_XMODEM_UPLOAD_END_CERTIF", bAck, QString("waiting process : %1").arg(iMs));
    }
    case STEP_CHECK_UPLOAD_CERTIF:
    {
        const bool bGood =
            sText.contains(m_sAnswerOk) && sText.contains(QLatin1String("ClientCertificate.pem"));
        if (bGood)
        {
            m_iCertificateStep = STEP_UPLOAD_KEY_FILE_CMD_AT;
        }
        return report("STEP_CHECK_UPLOAD_CERTIF", bGood);
    }
    case STEP_UPLOAD_KEY_FILE_CMD_AT:
        m_iCommandDelay = 600;
        if (bCrc)
        {
            m_iCertificateStep = STEP_XMODEM_UPLOAD_KEY_PACKETS_FILE;
            m_iKeyPacketsSent = 0;
        }
        return report("STEP_UPLOAD_KEY_FILE_CMD_AT", bCrc);
    case STEP_XMODEM_UPLOAD_KEY_PACKETS_FILE:
        if (bAck && ++m_iKeyPacketsSent >= m_iNbKeyPackets)
        {
            m_iCertificateStep = STEP_XMODEM_UPLOAD_END_KEY;
        }
        return report("STEP_XMODEM_UPLOAD_KEY_PACKETS_FILE", bAck,
                      QString("packet %1/%2").arg(m_iKeyPacketsSent).arg(m_iNbKeyPackets));
    case STEP_XMODEM_UPLOAD_END_KEY:
    {
        int iMs = 0;
        if (bAck)
        {
            m_iCertificateStep = STEP_CHECK_UPLOAD_KEY;
            iMs = waitAfterEnd(m_iNbKeyPackets);
        }
        return report("STEP_XMODEM_UPLOAD_END_KEY", bAck, QString("waiting process : %1").arg(iMs));
    }
    case STEP_CHECK_UPLOAD_KEY:
    {
        const bool bGood =
            sText.contains(m_sAnswerOk) && sText.contains(QLatin1String("ClientPrivateKey.pem"));
        if (bGood)
        {
            m_iCertificateStep = STEP_UPLOAD_DONE;
        }
        return report("STEP_CHECK_UPLOAD_KEY", bGood);
    }
    default:
        return PARSE_ERROR;
    }
}

QByteArray BoardCONNECTBLUE::getCommandModeSequence() const
{
    return QByteArrayLiteral("///");
}

Enum_Type_Board_Wifi BoardCONNECTBLUE::getWifiCardType() const
{
    return CONNECTBLUE;
}

QString BoardCONNECTBLUE::getReadAnswerPrefix(WifiCommandRead command) const
{
    QString sPrefix = m_mapCommandRead.value(command);
    if (command == DEFAULT_REMOTE_PEER_READ)
    {
        return sPrefix.replace(QLatin1String("=0"), QLatin1String(":"));
    }
    return sPrefix.replace('?', ':');
}

bool BoardCONNECTBLUE::setWifiConfigFromData(WifiCommandRead command, const QString& value)
{
    if (BoardWifi::setWifiConfigFromData(command, value))
    {
        return true;
    }
    Wifi_config_data& d = m_wifiConfigData;
    const QStringList parts = value.split(',', Qt::KeepEmptyParts);
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    const auto invalid = [&sFunc] { qWarning().noquote() << sFunc << "invalid data"; };
    switch (command)
    {
    case MANUFACTURER_ID:
        if (parts.size() >= 5)
        {
            d.sManufacturer = parts.at(0);
            d.sSoftwareVersion = parts.at(4);
        }
        else
        {
            invalid();
        }
        return true;
    case NETWORK_READ:
        if (parts.size() >= 3)
        {
            d.sIpAddress = parts.at(0);
            d.sSubnetMask = parts.at(1);
            d.sGateway = parts.at(2);
        }
        else
        {
            invalid();
        }
        return true;
    case COMMUNICATION_PORT_READ:
        if (parts.size() >= 2)
        {
            d.sPort = parts.at(0);
            d.bServerPortFlag = toNumber(parts.at(1)) != 0;
        }
        else
        {
            invalid();
        }
        return true;
    case DEFAULT_REMOTE_PEER_READ:
        if (parts.size() >= 2)
        {
            d.sRemotePeer = parts.at(0);
        }
        else
        {
            invalid();
        }
        return true;
    case ENCRYPTION_TYPE_READ:
    {
        d.iEncryptionMode = -1;
        bool bNumber = false;
        const int iType = value.trimmed().toInt(&bNumber);
        if (bNumber && iType >= 0 && iType <= 4)
        {
            d.iEncryptionMode = iType;
        }
        else
        {
            invalid();
        }
        return true;
    }
    case REGULATORY_DOMAIN_READ:
    {
        d.iRegulatoryDomain = 0;
        const int iDomain = recordValueOf(m_mapRegulatoryDomain, removeChannelGroupAmounts(toNumber(value)));
        if (iDomain == -1)
        {
            invalid();
        }
        else
        {
            d.iRegulatoryDomain = iDomain;
        }
        return true;
    }
    case DATA_RATE_READ:
        if (parts.size() == 2)
        {
            const int iRate = toNumber(parts.at(0));
            if (iRate >= 1 && iRate <= 20)
            {
                d.iDataRate = iRate;
            }
            else
            {
                invalid();
            }
            if (parts.at(1) == QLatin1String("0") || parts.at(1) == QLatin1String("1"))
            {
                d.bLinkAdaptation = parts.at(1) == QLatin1String("1");
            }
            else
            {
                invalid();
            }
        }
        else
        {
            invalid();
        }
        return true;
    case QUALITY_OF_SERVICE_READ:
        d.iQualityOfService = toNumber(value) != 0 ? 1 : 0;
        return true;
    case RSSI_THRESHOLD_READ:
    {
        // A number too low to take the offset reads as none, like a text that is no number.
        const int iValue = toNumber(value);
        d.iRoamingThreshold = (iValue < std::numeric_limits<int>::min() + 128 ? 0 : iValue) - 128;
        return true;
    }
    case RESTART_R:
        return true;
    default:
        qWarning().noquote() << sFunc << "Read command not compatible with this tool";
        return false;
    }
}

QString BoardCONNECTBLUE::getWriteAnswerPrefix(WifiCommandWrite command) const
{
    return command == GET_CURRENT_LIST_CERTIFICATE_WRITE ? QStringLiteral("*AFULS:") : QString();
}

Enum_Parse BoardCONNECTBLUE::parseWriteAnswer(WifiCommandWrite command, const QString& text,
                                              QStringList& dataLines)
{
    const Enum_Parse verdict = BoardWifi::parseWriteAnswer(command, text, dataLines);
    switch (command)
    {
    case ENTER_COMMAND_MODE:
        return verdict != PARSE_OK && !text.isEmpty() ? PARSE_ERROR : PARSE_OK;
    case REMOVE_CURRENT_CERTIFICATE_WRITE:
        return verdict != PARSE_OK && m_listCertificateFiles.isEmpty() ? PARSE_OK : verdict;
    case RESTART:
    case QUALITY_OF_SERVICE_WRITE:
        return PARSE_OK;
    default:
        return verdict;
    }
}

bool BoardCONNECTBLUE::setWifiConfigFromData(WifiCommandWrite command, const QStringList& dataLines)
{
    if (command == GET_CURRENT_LIST_CERTIFICATE_WRITE)
    {
        m_listCertificateFiles.clear();
        for (const QString& line : dataLines)
        {
            const QStringList parts = line.split(',', Qt::KeepEmptyParts);
            if (parts.size() == 2)
            {
                m_listCertificateFiles << parts.first();
            }
        }
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "GET_CURRENT_LIST_CERTIFICATE_WRITE "
                           << m_listCertificateFiles;
    }
    return true;
}

void BoardCONNECTBLUE::getListOfCommandToExport(const Wifi_config_data& data, QList<WifiCommandWrite>& list)
{
    BoardWifi::getListOfCommandToExport(data, list);
    list << NETWORK_WRITE << ENCRYPTION_TYPE_WRITE << REGULATORY_DOMAIN_WRITE << DATA_RATE_WRITE
         << SPECIFIC_PARAMS_WRITE;
    if (m_bServerPort)
    {
        list << COMMUNICATION_PORT_WRITE;
    }
    if (isQosSupported())
    {
        list << QUALITY_OF_SERVICE_WRITE;
    }
}

void BoardCONNECTBLUE::extractImportValue(WifiCommandWrite command, QString& line)
{
    BoardWifi::extractImportValue(command, line);
    const int iStore = line.lastIndexOf(',' + m_sStoreParameter);
    if (iStore >= 0)
    {
        line.truncate(iStore);
    }
}

bool BoardCONNECTBLUE::parseCommandToImport(QString& line, WifiCommandWrite command, Wifi_config_data& data)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "command:"
                       << (isPassPhraseLine(line) ? QString::fromLatin1(s_szHiddenCommand)
                                                  : line.simplified());
    if (BoardWifi::parseCommandToImport(line, command, data))
    {
        return true;
    }
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    const QStringList parts = line.split(',', Qt::KeepEmptyParts);
    switch (command)
    {
    case NETWORK_WRITE:
        if (parts.size() == 3)
        {
            data.sIpAddress = parts.at(0);
            data.sSubnetMask = parts.at(1);
            data.sGateway = parts.at(2);
        }
        else
        {
            qWarning().noquote() << sFunc << "wrong data; nb parameters:" << parts.size();
        }
        return true;
    case COMMUNICATION_PORT_WRITE:
        if (parts.size() == 2)
        {
            data.sPort = parts.at(0);
            data.bServerPortFlag = toNumber(parts.at(1)) != 0;
        }
        else
        {
            qWarning().noquote() << sFunc << "wrong data; nb parameters:" << parts.size();
        }
        return true;
    case DEFAULT_REMOTE_PEER_WRITE:
        data.sRemotePeer = '"' + line.section(',', 0, 0) + '"';
        return true;
    case ENCRYPTION_TYPE_WRITE:
    {
        const int iType = toNumber(line);
        data.iEncryptionMode = iType >= 0 && iType <= 4 ? iType : -1;
        return true;
    }
    case REGULATORY_DOMAIN_WRITE:
    {
        data.iRegulatoryDomain = 0;
        const int iDomain = recordValueOf(m_mapRegulatoryDomain, removeChannelGroupAmounts(toNumber(line)));
        if (iDomain == -1)
        {
            qWarning().noquote() << sFunc << "invalid data";
        }
        else
        {
            data.iRegulatoryDomain = iDomain;
        }
        return true;
    }
    case DATA_RATE_WRITE:
        if (parts.size() == 2)
        {
            const int iRate = toNumber(parts.at(0));
            if (iRate >= 1 && iRate <= 20)
            {
                data.iDataRate = iRate;
            }
            else
            {
                qWarning().noquote() << sFunc << "invalid data";
            }
            const int iFlag = toNumber(parts.at(1));
            if (iFlag == 0 || iFlag == 1)
            {
                data.bLinkAdaptation = iFlag == 1;
            }
            else
            {
                qWarning().noquote() << sFunc << "invalid data";
            }
        }
        else
        {
            qWarning().noquote() << sFunc << "invalid data";
        }
        return true;
    case QUALITY_OF_SERVICE_WRITE:
        data.iQualityOfService = toNumber(line);
        return true;
    case RSSI_THRESHOLD_WRITE:
        data.iRoamingThreshold = toNumber(line) - 128;
        return true;
    default:
        qDebug().noquote() << sFunc << "Command : " << int(command) << " not managed!";
        return false;
    }
}
