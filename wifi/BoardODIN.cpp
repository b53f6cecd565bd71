/*
 * Turns a Wi-Fi record into AT command lines for the ODIN module, judges the module's answers, and
 * carries settings to and from configuration files. The constructor fills the tables of command
 * texts, answer forms and value codes; most of the other methods let BoardWifi do the common work
 * and add this module's own cases. The firmware version ties the parts together: setVersion
 * derives support flags and read table rows from it, and the build, parse and export methods
 * consult them, so the version has to be known before the commands that depend on it. Certificate
 * removal depends in the same way on the list stored from an earlier answer.
 */
#include "BoardODIN.h"

#include "ShortFuncInfo.h"

#include <QtDebug>

namespace
{
// A packed version holds one number per byte, major first, so plain integer comparison orders
// versions: 7.2.0-18 is 07, 02, 00, 12 in hex. Both constants name the last firmware without the
// feature, which is why support is tested with a strict greater-than.
const uint32_t s_uiBlockAckAfter = 0x0700020E; // 7.0.2-14
const uint32_t s_uiQosAfter = 0x07020012;      // 7.2.0-18
} // namespace

BoardODIN::BoardODIN()
{
    qDebug() << "BoardODIN::BoardODIN()";
    m_baCommandEnd.append("\r\n");

    // Texts are stored without the leading AT. BLOCK_ACK_READ and QUALITY_OF_SERVICE_READ have no
    // row here because setVersion adds or removes theirs once the firmware is known.
    // getReadAnswerPrefix derives the expected answer prefix from these texts, so a change here
    // changes how answers are recognised too.
    m_mapCommandRead = {{DESACTIVATE_WIFI_STATION_R, "+UWSCA=0,4"},
                        {ACTIVATE_WIFI_STATION_R, "+UWSCA=0,3"},
                        {MANUFACTURER_ID, "+CGMI"},
                        {MODEL_ID, "+CGMM"},
                        {SW_VERSION, "+CGMR"},
                        {IPV4_MODE_READ, "+UWSC=0,100"},
                        {IPV4_ADRESS_READ, "+UWSC=0,101"},
                        {SUBNET_MASK_READ, "+UWSC=0,102"},
                        {GATEWAY_READ, "+UWSC=0,103"},
                        {TOOL_MAC_ADDR_READ, "+UWAPMACADDR"},
                        {COMMUNICATION_PORT_READ, "+UDSC=0"},
                        {DEFAULT_REMOTE_PEER_READ, "+UDDRP=0"},
                        {SSID_READ, "+UWSC=0,2"},
                        {SECURITY_TYPE_READ, "+UWSC=0,5"},
                        {REGULATORY_DOMAIN_READ, "+UWSSTAT=8"},
                        {USERNAME_READ, "+UWSC=0,10"},
                        {RADIO_BAND_READ, "+UWCL?"},
                        {DOMAINNAME_READ, "+UWSC=0,11"},
                        {CERTIFICATE_READ, "+UWSC=0,12"},
                        {HOSTNAME_READ, "+UNHN?"},
                        {RESTART_R, "+CPWROFF"},
                        {RSSI_THRESHOLD_READ, "+UWCFG=6"}};

    // The first text of a row is the command without AT. The second, where there is one, is a
    // pattern for a complete line with its AT, anchored at both ends so that AT+UWSCA=0,3 is not
    // taken for AT+UWSCA=0,4. PERFORMANCE_PARAMETERS_WRITE has an empty row since
    // buildCommandWrite spells out its lines.
    m_mapCommandWrite = {{RESET_WIFI_CONFIGURATION, {"+UWSCA=0,0", "^AT\\+UWSCA=0,0$"}},
                         {DESACTIVATE_WIFI_STATION, {"+UWSCA=0,4", "^AT\\+UWSCA=0,4$"}},
                         {SW_VERSION_W, {"+CGMR"}},
                         {ACTIVATE_WIFI_STATION, {"+UWSCA=0,3", "^AT\\+UWSCA=0,3$"}},
                         {ACTIVE_WIFI_STATION_AT_STARTUP, {"+UWSC=0,0,1", "^AT\\+UWSC=0,0,1$"}},
                         {IPV4_MODE_WRITE, {"+UWSC=0,100,", "^AT\\+UWSC=0,100,\\d$"}},
                         {IPV4_ADRESS_WRITE, {"+UWSC=0,101,", "^AT\\+UWSC=0,101,\\d+\\.\\d+\\.\\d+\\.\\d+$"}},
                         {SUBNET_MASK_WRITE, {"+UWSC=0,102,", "^AT\\+UWSC=0,102,\\d+\\.\\d+\\.\\d+\\.\\d+$"}},
                         {GATEWAY_WRITE, {"+UWSC=0,103,", "^AT\\+UWSC=0,103,\\d+\\.\\d+\\.\\d+\\.\\d+$"}},
                         {COMMUNICATION_PORT_WRITE, {"+UDSC=0,1,", "^AT\\+UDSC=0,1,\\d+,\\d$"}},
                         {DEFAULT_REMOTE_PEER_DISCONNECT_WRITE, {"+UDCFG=0,0"}},
                         {DEFAULT_REMOTE_PEER_DISABLE_WRITE, {"+UDDRP=0,", "^AT\\+UDDRP=0,\"\",\\d$"}},
                         {DEFAULT_REMOTE_PEER_WRITE, {"+UDDRP=0,", "^AT\\+UDDRP=0,\".*\",\\d$"}},
                         {COMMUNICATION_PORT_DISABLE_WRITE, {"+UDSC=0,0,1,0,0"}},
                         {SSID_WRITE, {"+UWSC=0,2,", "^AT\\+UWSC=0,2,.+$"}},
                         {SECURITY_TYPE_WRITE, {"+UWSC=0,5,", "^AT\\+UWSC=0,5,\\d$"}},
                         {SECURITY_KEY_WRITE, {"+UWSC=0,", "^AT\\+UWSC=0,{.!\\.}+$"}},
                         {USERNAME_WRITE, {"+UWSC=0,10,", "^AT\\+UWSC=0,10,.+$"}},
                         {DOMAINNAME_WRITE, {"+UWSC=0,11,", "^AT\\+UWSC=0,11,.+$"}},
                         {RADIO_BAND_WRITE, {"+UWCL=", "^AT\\+UWCL=(\\d+,)*\\d+$"}},
                         {GET_CURRENT_LIST_CERTIFICATE_WRITE, {"+USECMNG=3"}},
                         {REMOVE_CURRENT_CERTIFICATE_WRITE, {"+USECMNG=2,"}},
                         {IMPORT_NEW_CERTIFICATE_WRITE, {"+USECMNG=0,"}},
                         {SELECT_CERTIFICATE_WRITE, {"+UWSC=0,"}},
                         {CHECK_MD5_CERTIFICATE_WRITE, {"+USECMNG=4,"}},
                         {SPECIFIC_PARAMS_WRITE, {"+UDCFG=4,1000"}},
                         {FORCE_WORLD_MODE, {"+UWCFG=11,0", "^AT\\+UWCFG=11,0$"}},
                         {RESTART, {"+CPWROFF", "^AT\\+CPWROFF$"}},
                         {SAVE_WIFI_CONFIGURATION, {"+UWSCA=0,1"}},
                         {LOAD_WIFI_CONFIGURATION, {"+UWSCA=0,2"}},
                         {STORE_CONFIGURATION_PROFILE, {"&W0"}},
                         {WIFI_PARAM_15_ENABLE_WRITE, {"+UWSC=0,15,1", "^AT\\+UWSC=0,15,1$"}},
                         {WIFI_PARAM_15_DISABLE_WRITE, {"+UWSC=0,15,0", "^AT\\+UWSC=0,15,0$"}},
                         {TCP_LINK_WRITE, {"+UDCFG=2,1"}},
                         {SOCKET_TIMEOUT_WRITE, {"+UDWS=1,15000"}},
                         {HOSTNAME_WRITE, {"+UNHN=", "^AT\\+UNHN=.+$"}},
                         {PERFORMANCE_PARAMETERS_WRITE, {}},
                         {BLOCK_ACK_WRITE, {"+UWCFG=23,", "^AT\\+UWCFG=23,\\d$"}},
                         {QUALITY_OF_SERVICE_WRITE, {"+UWCFG=27,", "^AT\\+UWCFG=27,\\d$"}},
                         {RSSI_THRESHOLD_WRITE, {"+UWCFG=6,", "^AT\\+UWCFG=6,-?\\d+$"}}};

    const QString sIpv4 = QLatin1String(s_szIpv4Form);
    // Anchors a form at both ends, so a line with extra text before or after the value does not
    // match.
    const auto line = [](const QString& form) { return QRegularExpression('^' + form + '$'); };
    // Of the three rows that use the IPv4 form, only the gateway's makes it optional, so
    // "+UWSC:0,103," with nothing after the comma is a valid answer. The RSSI threshold row allows
    // a minus sign.
    m_mapReadAnswerForm = {{MANUFACTURER_ID, line(".+")},
                           {MODEL_ID, line(".+")},
                           {SW_VERSION, line(QLatin1String(s_szVersionForm))},
                           {IPV4_MODE_READ, line("\\+UWSC:0,100,\\d+")},
                           {IPV4_ADRESS_READ, line("\\+UWSC:0,101," + sIpv4)},
                           {SUBNET_MASK_READ, line("\\+UWSC:0,102," + sIpv4)},
                           {GATEWAY_READ, line("\\+UWSC:0,103,(" + sIpv4 + ")?")},
                           {TOOL_MAC_ADDR_READ, line("\\+UWAPMACADDR:[0-9A-Fa-f]{12}")},
                           {COMMUNICATION_PORT_READ, line("\\+UDSC:0,\\d+(,\\d+)*")},
                           {DEFAULT_REMOTE_PEER_READ, line("\\+UDDRP:0,\".*\",\\d+")},
                           {SSID_READ, line("\\+UWSC:0,2,.*")},
                           {SECURITY_TYPE_READ, line("\\+UWSC:0,5,\\d+")},
                           {REGULATORY_DOMAIN_READ, line("\\+UWSSTAT:8,\\d+")},
                           {USERNAME_READ, line("\\+UWSC:0,10,.*")},
                           {RADIO_BAND_READ, line("\\+UWCL:[\\d,]*")},
                           {DOMAINNAME_READ, line("\\+UWSC:0,11,.*")},
                           {CERTIFICATE_READ, line("\\+UWSC:0,12,.*")},
                           {HOSTNAME_READ, line("\\+UNHN:.*")},
                           {BLOCK_ACK_READ, line("\\+UWCFG:23,\\d+")},
                           {QUALITY_OF_SERVICE_READ, line("\\+UWCFG:27,\\d+")},
                           {RSSI_THRESHOLD_READ, line("\\+UWCFG:6,-?\\d+")}};
    // The data line that answers this write goes to setVersion, which decides how later commands
    // are built.
    m_mapWriteAnswerForm = {{SW_VERSION_W, line(QLatin1String(s_szVersionForm))}};

    // Keys are the record's values and mapped values are the module's: security type 6 in the
    // record is 5 on the module, and IP assignment 0 is mode 1. A record value without a row, such
    // as security type 1, has no counterpart on the module.
    m_mapIpMode = {{0, 1}, {1, 2}};
    m_mapSecurityType = {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 5}};
    m_mapRegulatoryDomain = {{1, 0}, {2, 1}, {3, 2}};
}

// Apart from the four exceptions, support is decided by position in the enum. A new read command
// has to be declared between the two bounds to be accepted here.
bool BoardODIN::isReadCommandSupported(WifiCommandRead command) const
{
    switch (command)
    {
    case NETWORK_READ:
    case ENCRYPTION_TYPE_READ:
    case DATA_RATE_READ:
    case PERFORMANCE_PARAMETERS_READ:
        return false;
    default:
        return command >= DESACTIVATE_WIFI_STATION_R && command <= RSSI_THRESHOLD_READ;
    }
}

void BoardODIN::getListOfCommandToRead(QList<WifiCommandRead>& list)
{
    // The station is switched off by the first command and on again by ACTIVATE_WIFI_STATION_R.
    // SW_VERSION belongs in any list holding the block ack and quality of service reads, because
    // setVersion supplies their command texts.
    list << DESACTIVATE_WIFI_STATION_R;
    BoardWifi::getListOfCommandToRead(list);
    // The client certificate's name as well: a reset erases it, and a page that cannot
    // read it would have to take every module for one that holds it.
    list << MODEL_ID << SW_VERSION << IPV4_ADRESS_READ << SUBNET_MASK_READ << GATEWAY_READ << CERTIFICATE_READ
         << BLOCK_ACK_READ << QUALITY_OF_SERVICE_READ << ACTIVATE_WIFI_STATION_R;
}

void BoardODIN::getListOfCommandToWrite(QList<WifiCommandWrite>& list, const Wifi_config_data& data)
{
    // The base fills the list first; the contains() tests below look at what it put there.
    BoardWifi::getListOfCommandToWrite(list, data);
    list << DESACTIVATE_WIFI_STATION << SW_VERSION_W << ACTIVE_WIFI_STATION_AT_STARTUP << FORCE_WORLD_MODE;
    // Assignment 0 is the mode in which the record supplies the address, so only then are address,
    // mask and gateway written.
    if (data.iIpAssignment == 0)
    {
        list << IPV4_ADRESS_WRITE << SUBNET_MASK_WRITE << GATEWAY_WRITE;
    }
    if (list.contains(DEFAULT_REMOTE_PEER_WRITE))
    {
        list << DEFAULT_REMOTE_PEER_DISABLE_WRITE;
    }
    const int iKind = wifiToolKind();
    // For these kinds a port write also clears the default remote peer, even when the record asks
    // for no peer write.
    if ((iKind == 1 || iKind == 2) && list.contains(COMMUNICATION_PORT_WRITE))
    {
        list << DEFAULT_REMOTE_PEER_DISABLE_WRITE;
        // A peer the module holds beside the tool's server goes back as it was.
        if (!list.contains(DEFAULT_REMOTE_PEER_WRITE) && !QString(data.sRemotePeer).remove('"').isEmpty())
        {
            list << DEFAULT_REMOTE_PEER_WRITE;
        }
    }
    if (iKind == 1)
    {
        list << DEFAULT_REMOTE_PEER_DISCONNECT_WRITE << TCP_LINK_WRITE << SOCKET_TIMEOUT_WRITE;
    }
    list << PERFORMANCE_PARAMETERS_WRITE << BLOCK_ACK_WRITE << QUALITY_OF_SERVICE_WRITE << SAVE_NEW_CONFIG
         << ACTIVATE_WIFI_STATION;
}

// Appends a command that takes no parameter. The command need not be the one being built: a port
// write uses this to put the server's switch-off line ahead of its own.
void BoardODIN::appendPlain(WifiCommandWrite command, QList<QByteArray>& lines)
{
    lines << buildWriteCommandBytes(command, {});
}

void BoardODIN::appendHeldServer(const Wifi_config_data& data, QList<QByteArray>& lines)
{
    // A tool that is no server keeps the server the module holds beside its peer: the
    // server is switched off for the peer's write and on again as it was.
    bool bNumber = false;
    const int iPort = data.sPort.toInt(&bNumber);
    // Nothing is appended when the tool is itself a server, when the port is not a number or is
    // below 1 (setWifiConfigFromData stores "-1" for a module whose server is off), or when the
    // server type is empty or "0".
    if (m_bServerPort || !bNumber || iPort < 1 || data.sServerType.isEmpty() || data.sServerType == "0")
    {
        return;
    }
    // A missing option is sent as 0: type "1" with port "9876" gives AT+UDSC=0,1,9876,0 followed
    // by the command end.
    const QString sOption = data.sServerOption.isEmpty() ? QStringLiteral("0") : data.sServerOption;
    lines << QByteArray("AT+UDSC=0,") + data.sServerType.toUtf8() + ',' + data.sPort.toUtf8() + ',' +
                 sOption.toUtf8() + m_baCommandEnd;
}

bool BoardODIN::buildCommandWrite(WifiCommandWrite command, const Wifi_config_data& data,
                                  QList<QByteArray>& lines, bool& skip)
{
    // Set back on every call, so that a long delay chosen for one command does not carry over to
    // the next one built.
    m_iCommandDelay = 200;
    if (!beginBuild(command, data))
    {
        return false;
    }
    // The base gets the first chance; the cases below are reached only for commands it did not
    // build.
    if (BoardWifi::buildCommandWrite(command, data, lines, skip))
    {
        return true;
    }
    const int iKind = wifiToolKind();
    switch (command)
    {
    case DESACTIVATE_WIFI_STATION:
    case SW_VERSION_W:
        appendPlain(command, lines);
        // Set after the default of 200, so these two commands get the longer wait. getCommandDelay
        // gives the matching read of DESACTIVATE_WIFI_STATION the same 1500.
        m_iCommandDelay = 1500;
        break;
    case RESET_WIFI_CONFIGURATION:
    case ACTIVATE_WIFI_STATION:
    case ACTIVE_WIFI_STATION_AT_STARTUP:
    case GET_CURRENT_LIST_CERTIFICATE_WRITE:
    case FORCE_WORLD_MODE:
    case RESTART:
    case DEFAULT_REMOTE_PEER_DISCONNECT_WRITE:
    case SPECIFIC_PARAMS_WRITE:
    case TCP_LINK_WRITE:
    case SOCKET_TIMEOUT_WRITE:
        appendPlain(command, lines);
        break;
    case IPV4_ADRESS_WRITE:
        lines << buildWriteCommandBytes(command, {data.sIpAddress});
        break;
    case SUBNET_MASK_WRITE:
        lines << buildWriteCommandBytes(command, {data.sSubnetMask});
        break;
    case GATEWAY_WRITE:
        lines << buildWriteCommandBytes(command, {data.sGateway});
        break;
    case COMMUNICATION_PORT_WRITE:
        if (iKind == 1)
        {
            m_iCommandDelay = 2000;
        }
        // The server goes off before any new setting, so every branch below starts from a module
        // without one. A branch that appends nothing leaves it off.
        appendPlain(COMMUNICATION_PORT_DISABLE_WRITE, lines);
        if (m_bServerPort && data.sServerType == QLatin1String("0"))
        {
            // The module holds no server and the record asks none: it stays off.
        }
        else if (m_bServerPort && !data.sServerType.isEmpty())
        {
            // The server the module holds goes back with its own type and option.
            lines << QByteArray("AT+UDSC=0,") + data.sServerType.toUtf8() + ',' + data.sPort.toUtf8() + ',' +
                         data.sServerOption.toUtf8() + m_baCommandEnd;
        }
        else if (m_bServerPort)
        {
            // Without a server type in the record the table's own type 1 applies, with option 1:
            // port "9876" gives the parameters 9876 and 1.
            lines << buildWriteCommandBytes(command, {data.sPort, "1"});
        }
        else
        {
            appendHeldServer(data, lines);
        }
        break;
    case DEFAULT_REMOTE_PEER_DISABLE_WRITE:
        // No peer held: it stays none with its own scheme.
        lines << (data.sRemotePeerHeld.startsWith(QLatin1String("\"\","))
                      ? buildWriteCommandBytes(command, {data.sRemotePeerHeld})
                      : buildWriteCommandBytes(command, {"\"\"", "2"}));
        break;
    case DEFAULT_REMOTE_PEER_WRITE:
    {
        if (iKind == 1 || iKind == 2)
        {
            appendPlain(COMMUNICATION_PORT_DISABLE_WRITE, lines);
        }
        static const QString s_sOldOptions = QStringLiteral("/?flush_tx=1&keepAlive=5000+1000+5");
        static const QString s_sNewOptions = QStringLiteral("/?flags=3&keepAlive=5000+1000+5");
        // The held text is already complete, quotes included, so nothing is added to it. The
        // options below are appended only when the peer has to be composed from sRemotePeer.
        if (!data.sRemotePeerHeld.isEmpty())
        {
            // The peer the module holds goes back with its own spelling, options and scheme.
            lines << buildWriteCommandBytes(command, {data.sRemotePeerHeld});
        }
        else
        {
            QString sPeer = data.sRemotePeer;
            // sRemotePeer is stored with quotes by the read and import paths. They are removed
            // here because the options must end up inside one pair of quotes.
            sPeer.remove('"');
            const QString sUrl =
                '"' + sPeer + (m_moduleVersion.packed <= s_uiQosAfter ? s_sOldOptions : s_sNewOptions) + '"';
            lines << buildWriteCommandBytes(command, {sUrl, "2"});
        }
        if (iKind == 1 || iKind == 2)
        {
            appendHeldServer(data, lines);
        }
        break;
    }
    case SECURITY_KEY_WRITE:
    {
        QString sKey = '"' + escapeText(data.sPassPhrase) + '"';
        QString sNumber;
        // The security type selects the parameter number that receives the key: 8 for type 2, 9
        // for types 3 and 4, 13 for type 6. These case labels have to stay in step with the keys
        // of m_mapSecurityType.
        switch (data.iSecurityType)
        {
        case 0:
            sNumber = "6";
            sKey = QString::fromLatin1(sKey.toUtf8().toHex());
            break;
        case 2:
            sNumber = "8";
            break;
        case 3:
        case 4:
            sNumber = "9";
            break;
        case 6:
            sNumber = "13";
            break;
        default:
            break;
        }
        // A type without a parameter number has no key to write, so neither the key line nor the
        // line that turns parameter 15 off is sent.
        if (!sNumber.isEmpty())
        {
            appendPlain(WIFI_PARAM_15_DISABLE_WRITE, lines);
            lines << buildWriteCommandBytes(command, {sNumber, sKey});
        }
        break;
    }
    // One command of the list becomes three lines, and their order counts: save configuration 0,
    // load it back, then store the profile.
    case SAVE_NEW_CONFIG:
        appendPlain(SAVE_WIFI_CONFIGURATION, lines);
        appendPlain(LOAD_WIFI_CONFIGURATION, lines);
        appendPlain(STORE_CONFIGURATION_PROFILE, lines);
        break;
    case REMOVE_CURRENT_CERTIFICATE_WRITE:
        // Works from the certificates noted when GET_CURRENT_LIST_CERTIFICATE_WRITE was answered,
        // so that command has to be answered before this one is built. With an empty map no line
        // is produced.
        for (const int iType : m_mapCertificates.uniqueKeys())
        {
            // values() gives the entries of one key newest first.
            for (const QString& sName : m_mapCertificates.values(iType))
            {
                lines << buildWriteCommandBytes(command, {QString::number(iType), '"' + sName + '"'});
            }
        }
        break;
    case IMPORT_NEW_CERTIFICATE_WRITE:
    {
        QByteArray certificate;
        QByteArray key;
        if (!readCertificateFiles(data, certificate, key))
        {
            break;
        }
        const auto appendFile = [&lines, iKind](const QByteArray& bytes)
        {
            // Kind 1 gets a file in blocks of at most 528 bytes. A file of 1300 bytes goes out as
            // 528, 528 and 244, since mid() stops at the end of the data; one of exactly 528 stays
            // whole.
            if (iKind == 1 && bytes.size() > 528)
            {
                for (int i = 0; i < bytes.size(); i += 528)
                {
                    lines << bytes.mid(i, 528);
                }
            }
            else
            {
                lines << bytes;
            }
        };
        // Each file is announced with its type, name and byte count before its content follows.
        // The count has to equal the bytes sent, because the module relies on it to know where the
        // file ends. The content itself goes out without the command end.
        lines << buildWriteCommandBytes(
            command, {"1", "\"ClientCertificate.pem\"", QString::number(certificate.size())});
        appendFile(certificate);
        lines << buildWriteCommandBytes(command,
                                        {"2", "\"ClientPrivateKey.pem\"", QString::number(key.size())});
        appendFile(key);
        // For kinds other than 1 the wait grows with the larger file: 1800 and 1700 bytes give a
        // delay of 1800.
        m_iCommandDelay = iKind == 1 ? 2000 : qMax(certificate.size(), key.size());
        break;
    }
    case SELECT_CERTIFICATE_WRITE:
        if (data.sCertificatePath.isEmpty() && !data.sCertificateName.isEmpty())
        {
            // No certificate chosen: the name the module holds goes back as it is.
            lines << buildWriteCommandBytes(command, {"12", '"' + escapeText(data.sCertificateName) + '"'});
            break;
        }
        // Both names must stay identical to those given by IMPORT_NEW_CERTIFICATE_WRITE, or the
        // configuration would point to files that the import did not create.
        lines << buildWriteCommandBytes(command, {"12", "\"ClientCertificate.pem\""});
        lines << buildWriteCommandBytes(command, {"13", "\"ClientPrivateKey.pem\""});
        lines << buildWriteCommandBytes(command, {"15", "0"});
        break;
    case PERFORMANCE_PARAMETERS_WRITE:
        // The same limit as "greater than s_uiQosAfter" elsewhere: 7.2.0-18 is skipped and
        // 7.2.0-19 gets the lines. Setting skip tells the caller that the command was left out on
        // purpose.
        if (m_moduleVersion.packed < s_uiQosAfter + 1)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                                 << "performance commands are not supported by this firmware: skip";
            skip = true;
        }
        else
        {
            // These are literal lines with their own AT, as the table holds no text for them; only
            // the command end is added.
            for (const char* line : {"AT+UDCFG=104,1", "AT+UWCFG=17,0x00404040", "AT+UWCFG=18,0x00404040",
                                     "AT+UWCFG=2007,10000", "AT+UBTCM=1", "AT+UBTDM=1"})
            {
                lines << QByteArray(line) + m_baCommandEnd;
            }
        }
        break;
    case BLOCK_ACK_WRITE:
        if (m_bBlockAckSupported)
        {
            lines << buildWriteCommandBytes(command, {QString::number(data.iBlockAck)});
            // The member record takes the value while the line is being built, before the module
            // has answered. On firmware without the setting it takes -1, the same mark that
            // BLOCK_ACK_READ leaves.
            m_wifiConfigData.iBlockAck = data.iBlockAck;
        }
        else
        {
            m_wifiConfigData.iBlockAck = -1;
        }
        break;
    case QUALITY_OF_SERVICE_WRITE:
        if (isQosSupported())
        {
            lines << buildWriteCommandBytes(command, {QString::number(data.iQualityOfService)});
            m_wifiConfigData.iQualityOfService = data.iQualityOfService;
        }
        else
        {
            m_wifiConfigData.iQualityOfService = -1;
        }
        break;
    case RSSI_THRESHOLD_WRITE:
        // The threshold is written only when the record enables it; otherwise the module keeps the
        // value it has.
        if (data.bRoamingThresholdEnabled)
        {
            lines << buildWriteCommandBytes(command, {QString::number(data.iRoamingThreshold)});
        }
        else
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "field not visible - don't write command";
            skip = true;
        }
        break;
    default:
        // A command with no case here is logged and adds no line, yet the method still returns
        // true.
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Write command not compatible with this tool";
        break;
    }
    return true;
}

QByteArray BoardODIN::getCommandModeSequence() const
{
    return QByteArrayLiteral("+++");
}

// The first read switches the station off and needs a fixed longer wait. Other reads use
// m_iCommandDelay, which buildCommandWrite sets as well.
int BoardODIN::getCommandDelay(WifiCommandRead command) const
{
    return command == DESACTIVATE_WIFI_STATION_R ? 1500 : m_iCommandDelay;
}

Enum_Type_Board_Wifi BoardODIN::getWifiCardType() const
{
    return ODIN;
}

// Derives the start of an answer from the command text. By default '=' becomes ':' and a comma is
// added: "+UWSC=0,101" gives "+UWSC:0,101,", which leaves just the address as the value. The named
// cases are commands whose answer does not follow that pattern, such as "+UWCL?", which gives
// "+UWCL:".
QString BoardODIN::getReadAnswerPrefix(WifiCommandRead command) const
{
    const QString sText = m_mapCommandRead.value(command);
    switch (command)
    {
    case DESACTIVATE_WIFI_STATION_R:
    case ACTIVATE_WIFI_STATION_R:
    case MANUFACTURER_ID:
    case MODEL_ID:
    case SW_VERSION:
    case RESTART_R:
    case HOSTNAME_READ:
        return QString(sText).replace('=', ':');
    case TOOL_MAC_ADDR_READ:
        return sText + ':';
    case RADIO_BAND_READ:
        return QString(sText).replace('?', ':');
    // Spelled out because the read table has no row for these two until setVersion enters one; the
    // default branch would then yield a lone comma.
    case BLOCK_ACK_READ:
        return QStringLiteral("+UWCFG:23,");
    case QUALITY_OF_SERVICE_READ:
        return QStringLiteral("+UWCFG:27,");
    default:
        return QString(sText).replace('=', ':') + ',';
    }
}

Enum_Parse BoardODIN::parseReadAnswer(WifiCommandRead command, const QString& text, QStringList& dataLines)
{
    const Enum_Parse verdict = BoardWifi::parseReadAnswer(command, text, dataLines);
    // A restart is complete only when the first data line contains +STARTUP. Until then the answer
    // counts as incomplete, whatever the base decided.
    if (command == RESTART_R)
    {
        return !dataLines.isEmpty() && dataLines.first().contains(QLatin1String("+STARTUP"))
                   ? verdict
                   : PARSE_INCOMPLETE;
    }
    // With security type 6 an error on reactivating the station is accepted, so the read sequence
    // does not fail on it. This relies on the security type having been stored by an earlier read.
    if (command == ACTIVATE_WIFI_STATION_R && verdict == PARSE_ERROR)
    {
        return m_wifiConfigData.iSecurityType == 6 ? PARSE_OK : PARSE_ERROR;
    }
    return verdict;
}

Enum_Parse BoardODIN::parseWriteAnswer(WifiCommandWrite command, const QString& text, QStringList& dataLines)
{
    const Enum_Parse verdict = BoardWifi::parseWriteAnswer(command, text, dataLines);
    // Covers incomplete answers as well as errors, which matters for replies that never end in a
    // normal OK.
    const bool bFailed = verdict != PARSE_OK;
    switch (command)
    {
    case ENTER_COMMAND_MODE:
        // Kind 3 counts as being in command mode even with no answer at all. The others must have
        // sent something that is not an error; an incomplete answer is enough.
        if (wifiToolKind() == 3)
        {
            return PARSE_OK;
        }
        return !text.isEmpty() && verdict != PARSE_ERROR ? PARSE_OK : PARSE_ERROR;
    case REMOVE_CURRENT_CERTIFICATE_WRITE:
        // With no known certificate there was nothing to remove, so a failure here is not one.
        return bFailed && m_mapCertificates.isEmpty() ? PARSE_OK : verdict;
    case IMPORT_NEW_CERTIFICATE_WRITE:
    {
        // After a file is announced the module replies with a '>' prompt and no OK. The base does
        // not see that as success, but it means the module is ready for the bytes.
        Enum_Parse result = bFailed && text.startsWith(QLatin1String("\r\n>")) ? PARSE_OK : verdict;
        // Kind 1 sends a large file as several blocks, each with its own turn here. An answer
        // therefore passes unless it contains ERROR, and an empty one passes too.
        if (wifiToolKind() == 1)
        {
            result = text.contains(QLatin1String("ERROR")) ? PARSE_ERROR : PARSE_OK;
        }
        return result;
    }
    case SPECIFIC_PARAMS_WRITE:
        // A failure is forgiven only when the version is known and that firmware lacks the
        // parameter. With an unknown version the verdict stands, so a real failure is not hidden.
        return bFailed && isVersionKnown() && !firmwareTakes(m_moduleVersion, QStringLiteral("UDCFG"), 4)
                   ? PARSE_OK
                   : verdict;
    case FORCE_WORLD_MODE:
        return bFailed && isVersionKnown() && !firmwareTakes(m_moduleVersion, QStringLiteral("UWCFG"), 11)
                   ? PARSE_OK
                   : verdict;
    case RESTART:
        // Unlike RESTART_R, an error is returned as it is. Only a good verdict has to wait for
        // +STARTUP in the first data line.
        if (verdict == PARSE_OK)
        {
            return !dataLines.isEmpty() && dataLines.first().contains(QLatin1String("+STARTUP"))
                       ? PARSE_OK
                       : PARSE_INCOMPLETE;
        }
        return verdict;
    case PERFORMANCE_PARAMETERS_WRITE:
    case QUALITY_OF_SERVICE_WRITE:
        // The limits match those used when building: up to 7.2.0-18 for these two commands and up
        // to 7.0.2-14 for block ack, a failed answer is expected and accepted.
        return bFailed && isVersionKnown() && m_moduleVersion.packed <= s_uiQosAfter ? PARSE_OK : verdict;
    case BLOCK_ACK_WRITE:
        return bFailed && isVersionKnown() && m_moduleVersion.packed <= s_uiBlockAckAfter ? PARSE_OK
                                                                                          : verdict;
    default:
        return verdict;
    }
}

// Called from both the version read and the version write, so either path refreshes the flags and
// the read table before later commands use them.
void BoardODIN::setVersion(const QString& text)
{
    m_moduleVersion.parse(text);
    m_bBlockAckSupported = firmwareTakes(m_moduleVersion, QStringLiteral("UWCFG"), 23);
    m_bQosSupported = firmwareTakes(m_moduleVersion, QStringLiteral("UWCFG"), 27);
    // The read table is this module's: a module is never asked what its firmware lacks
    // because an earlier one had it.
    const auto enter = [this](WifiCommandRead command, bool bTaken, const char* text)
    {
        if (bTaken)
        {
            m_mapCommandRead[command] = QString::fromLatin1(text);
        }
        else
        {
            m_mapCommandRead.remove(command);
        }
    };
    enter(BLOCK_ACK_READ, m_bBlockAckSupported, "+UWCFG=23");
    enter(QUALITY_OF_SERVICE_READ, m_bQosSupported, "+UWCFG=27");
}

// The one place that says which firmware accepts which parameter; a command or parameter not named
// here is taken as accepted. On 7.1.0-5, for instance, UWCFG 23 is accepted because the version is
// past 7.0.2-14, while UWCFG 27 is not because it is before 7.2.0-19.
bool BoardODIN::firmwareTakes(const ModuleVersion& version, const QString& command, long parameter)
{
    const bool bPerformance = version.packed > s_uiQosAfter;
    if (command == QLatin1String("UWCFG"))
    {
        switch (parameter)
        {
        case 11:
            // World mode starts with major version 5.
            return version.major > 4;
        case 23:
            return version.packed > s_uiBlockAckAfter;
        case 17:
        case 18:
        case 27:
        case 2007:
            return bPerformance;
        default:
            return true;
        }
    }
    if (command == QLatin1String("UDCFG"))
    {
        // Parameter 4 needs major version 7 or later and 104 needs the performance firmware; any
        // other UDCFG parameter is accepted. On 7.0.2-14, 4 passes and 104 does not.
        return parameter == 4 ? version.major > 6 : parameter != 104 || bPerformance;
    }
    if (command == QLatin1String("UBTCM") || command == QLatin1String("UBTDM"))
    {
        return bPerformance;
    }
    return true;
}

void BoardODIN::extractReadValue(WifiCommandRead command, QString& value)
{
    if (command != DEFAULT_REMOTE_PEER_READ)
    {
        BoardWifi::extractReadValue(command, value);
        return;
    }
    const QString sPrefix = getReadAnswerPrefix(command);
    if (!sPrefix.isEmpty() && value.startsWith(sPrefix))
    {
        value.remove(0, sPrefix.size());
    }
}

bool BoardODIN::setWifiConfigFromData(WifiCommandRead command, const QString& value)
{
    // Handled ahead of the base. The flag records that the name was read, so an empty name on the
    // module can be told from a name never asked for.
    if (command == CERTIFICATE_READ)
    {
        m_wifiConfigData.sCertificateName = value;
        m_wifiConfigData.bCertificateNameRead = true;
        return true;
    }
    if (BoardWifi::setWifiConfigFromData(command, value))
    {
        return true;
    }
    Wifi_config_data& d = m_wifiConfigData;
    switch (command)
    {
    case DESACTIVATE_WIFI_STATION_R:
    case ACTIVATE_WIFI_STATION_R:
    case RESTART_R:
        return true;
    case MANUFACTURER_ID:
        d.sManufacturer = value;
        return true;
    case MODEL_ID:
        d.sModel = value;
        return true;
    case IPV4_ADRESS_READ:
        d.sIpAddress = value;
        return true;
    case SUBNET_MASK_READ:
        d.sSubnetMask = value;
        return true;
    case GATEWAY_READ:
        d.sGateway = value;
        return true;
    case SW_VERSION:
        d.sSoftwareVersion = value;
        // More than storage: this sets up the block ack and quality of service reads, whose values
        // are stored as -1 when the firmware lacks them.
        setVersion(value);
        return true;
    case COMMUNICATION_PORT_READ:
    {
        const QStringList parts = value.split(',', Qt::SkipEmptyParts);
        // The parts are type, port and option: "1,9876,0" fills all three, and "1,9876" gets
        // option 0. A lone "0" means that the server is off and stores port -1, which
        // appendHeldServer refuses to send.
        if (parts.size() == 3 || parts.size() == 2)
        {
            d.sServerType = parts.at(0);
            d.sPort = parts.at(1);
            d.sServerOption = parts.size() == 3 ? parts.at(2) : QStringLiteral("0");
        }
        else if (parts.size() == 1 && parts.first() == QLatin1String("0"))
        {
            d.sPort = QStringLiteral("-1");
            d.sServerOption = QStringLiteral("0");
        }
        return true;
    }
    case DEFAULT_REMOTE_PEER_READ:
    {
        // The value comes with its quotes: the peer as the module spells it is kept whole.
        d.sRemotePeerHeld = value;
        const QStringList parts = QString(value).remove('"').split(',', Qt::SkipEmptyParts);
        if (parts.size() == 2)
        {
            QString sUrl = parts.first();
            const int iOptions = sUrl.indexOf(QLatin1String("/?"));
            if (iOptions > 0)
            {
                sUrl.truncate(iOptions);
            }
            d.sRemotePeer = '"' + sUrl + '"';
        }
        return true;
    }
    case REGULATORY_DOMAIN_READ:
    {
        // Stays 0 when the module reports a number with no row in the map. The read still
        // succeeds, so an unfamiliar domain does not stop the sequence.
        d.iRegulatoryDomain = 0;
        const int iDomain = recordValueOf(m_mapRegulatoryDomain, toNumber(value));
        if (iDomain == -1)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "invalid data";
        }
        else
        {
            d.iRegulatoryDomain = iDomain;
        }
        return true;
    }
    case BLOCK_ACK_READ:
        // Any non-zero answer is reduced to 1, and -1 means that the firmware has no such setting.
        d.iBlockAck = m_bBlockAckSupported ? (toNumber(value) != 0 ? 1 : 0) : -1;
        return true;
    case QUALITY_OF_SERVICE_READ:
        d.iQualityOfService = isQosSupported() ? (toNumber(value) != 0 ? 1 : 0) : -1;
        return true;
    case RSSI_THRESHOLD_READ:
        d.iRoamingThreshold = toNumber(value);
        return true;
    default:
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Read command not compatible with this tool";
        return false;
    }
}

// Stores what a write command brings back. Just two commands carry data worth keeping; for the
// rest the method simply returns true.
bool BoardODIN::setWifiConfigFromData(WifiCommandWrite command, const QStringList& dataLines)
{
    if (command == SW_VERSION_W && !dataLines.isEmpty())
    {
        setVersion(dataLines.first());
        m_wifiConfigData.sSoftwareVersion = dataLines.first();
    }
    else if (command == GET_CURRENT_LIST_CERTIFICATE_WRITE)
    {
        // Emptied first, so that certificates from an earlier listing are not removed a second
        // time.
        m_mapCertificates.clear();
        for (const QString& line : dataLines)
        {
            const QStringList parts = line.split(',', Qt::KeepEmptyParts);
            // Expects type and name: "CC,ClientCertificate.pem" is stored as type 1. Lines with
            // another number of parts are passed over.
            if (parts.size() != 2)
            {
                continue;
            }
            // These numbers are the type parameters of USECMNG; 1 and 2 are also what the import
            // uses for the certificate and the key.
            const int iType = parts.first() == QLatin1String("CA")   ? 0
                              : parts.first() == QLatin1String("CC") ? 1
                              : parts.first() == QLatin1String("PK") ? 2
                                                                     : -1;
            m_mapCertificates.insert(iType, parts.at(1));
        }
    }
    return true;
}

void BoardODIN::getListOfCommandToExport(const Wifi_config_data& data, QList<WifiCommandWrite>& list)
{
    // The file clears the default peer as well, so loading it does not leave behind a peer that
    // the module held before.
    list << DEFAULT_REMOTE_PEER_DISABLE_WRITE;
    BoardWifi::getListOfCommandToExport(data, list);
    // A firmware without world mode would stop a load at its line.
    if (!isVersionKnown() || firmwareTakes(m_moduleVersion, QStringLiteral("UWCFG"), 11))
    {
        list << FORCE_WORLD_MODE;
    }
    // The module refuses an empty address or mask (a DHCP tool reads back none): the
    // file leaves them out so that it writes back. An empty gateway is the module's own.
    if (!data.sIpAddress.isEmpty())
    {
        list << IPV4_ADRESS_WRITE;
    }
    if (!data.sSubnetMask.isEmpty())
    {
        list << SUBNET_MASK_WRITE;
    }
    list << GATEWAY_WRITE << COMMUNICATION_PORT_WRITE << PERFORMANCE_PARAMETERS_WRITE;
    // The reset at the file's top erases the client certificate's name: the name the
    // module holds goes in the file too.
    if (!data.sCertificateName.isEmpty())
    {
        list << SELECT_CERTIFICATE_WRITE;
    }
    // Written only if the firmware has the setting, so the file does not carry a line that this
    // module would refuse.
    if (m_bBlockAckSupported)
    {
        list << BLOCK_ACK_WRITE;
    }
    if (isQosSupported())
    {
        list << QUALITY_OF_SERVICE_WRITE;
    }
}

// Receives the value part of a file line and stores it in the record. The base handles the common
// commands first; false is returned for a command that neither knows.
bool BoardODIN::parseCommandToImport(QString& line, WifiCommandWrite command, Wifi_config_data& data)
{
    if (BoardWifi::parseCommandToImport(line, command, data))
    {
        return true;
    }
    switch (command)
    {
    case IPV4_ADRESS_WRITE:
        data.sIpAddress = line;
        return true;
    case SUBNET_MASK_WRITE:
        data.sSubnetMask = line;
        return true;
    case GATEWAY_WRITE:
        data.sGateway = line;
        return true;
    case COMMUNICATION_PORT_WRITE:
    {
        // The type is part of the command text (+UDSC=0,1,), so only port and option remain:
        // "9876,1" gives port 9876 and option 1.
        const QStringList parts = line.split(',', Qt::SkipEmptyParts);
        if (parts.size() == 2)
        {
            data.sPort = parts.at(0);
            data.sServerOption = parts.at(1);
        }
        return true;
    }
    case DEFAULT_REMOTE_PEER_WRITE:
    {
        const QStringList parts = line.split(',', Qt::SkipEmptyParts);
        if (parts.size() == 2)
        {
            QString sUrl = parts.first();
            // Options are cut off because buildCommandWrite appends the set that suits the
            // firmware when it composes a peer; keeping them here would send two sets.
            const int iOptions = sUrl.indexOf(QLatin1String("/?"));
            if (iOptions > 0)
            {
                sUrl.truncate(iOptions);
            }
            data.sRemotePeer = '"' + sUrl + '"';
        }
        return true;
    }
    case BLOCK_ACK_WRITE:
        // Taken as written in the file; whether the firmware has the setting is checked later,
        // when the command is built.
        data.iBlockAck = toNumber(line);
        return true;
    case QUALITY_OF_SERVICE_WRITE:
        data.iQualityOfService = toNumber(line);
        return true;
    case RSSI_THRESHOLD_WRITE:
        data.iRoamingThreshold = toNumber(line);
        return true;
    default:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Command : " << int(command) << " not managed!";
        return false;
    }
}

// Fixed lines that open every exported file after the base's header. The reset comes first so that
// the settings that follow apply to an empty configuration, and the station is off while they are
// written.
QString BoardODIN::getExportHeader()
{
    return BoardWifi::getExportHeader() + "# Reset configuration 0\nAT+UWSCA=0,0\n\n"
                                          "# Desactivate Wifi station\nAT+UWSCA=0,4\n\n"
                                          "# Active station at start up\nAT+UWSC=0,0,1\n"
                                          "######## DO NOT REMOVE WHAT IS ABOVE\n\n";
}

// The order matters: configuration 0 is saved, loaded back and activated, then the profile is
// stored. The restart comes last, because a setting not stored by then would be lost with it.
QString BoardODIN::getExportFooter()
{
    return QStringLiteral("######## DO NOT REMOVE WHAT IS BELOW\n"
                          "# Save configuration 0\nAT+UWSCA=0,1\n\n"
                          "# Load configuration 0\nAT+UWSCA=0,2\n\n"
                          "# Activate configuration 0\nAT+UWSCA=0,3\n\n"
                          "# Store configuration (profile 0)\nAT&W0\n\n"
                          "# Module switch OFF\nAT+CPWROFF\n");
}
