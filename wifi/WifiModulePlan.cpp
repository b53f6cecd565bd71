#include "WifiModulePlan.h"

#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "BoardWifi.h"
#include "ToolWriteWifi.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace
{
// ODIN's station settings that a configuration reset puts back, with the reset's values.
const QMap<QString, QString>& odinStationDefaults()
{
    static const QMap<QString, QString> s_defaults{
        {"UWSC.2", ""},         {"UWSC.5", "1"},        {"UWSC.10", ""},        {"UWSC.11", ""},
        {"UWSC.100", "2"},      {"UWSC.101", "0.0.0.0"}, {"UWSC.102", "0.0.0.0"}, {"UWSC.103", "0.0.0.0"}};
    return s_defaults;
}

const QStringList& odinSecrets()
{
    static const QStringList s_secrets{"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"};
    return s_secrets;
}

// The station parameters whose value is a quoted text.
bool isOdinText(int iParameter)
{
    return iParameter == 2 || iParameter == 8 || iParameter == 9 || iParameter == 10 || iParameter == 11 ||
           iParameter == 13;
}

// A quoted text of the module in plain spelling; anything else as it stands.
QString plainText(const QString& value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
    {
        return BoardWifi::unescapeText(value.mid(1, value.size() - 2));
    }
    return value;
}

// A channel list as the module keeps it: numbers in the order given, no empty entries.
QString channelList(const QStringList& channels)
{
    QStringList kept;
    for (const QString& c : channels)
    {
        const QString s = c.trimmed();
        if (!s.isEmpty() && s != QLatin1String("0") && !kept.contains(s))
        {
            kept << QString::number(s.toInt());
        }
    }
    return kept.join(',');
}

// A peer URL without its options: what the page shows of it.
QString peerUrl(const QString& value)
{
    QString s = plainText(value);
    s.remove('"');
    const int iOptions = s.indexOf('?');
    if (iOptions >= 0)
    {
        s.truncate(iOptions);
    }
    while (s.endsWith('/') && !s.endsWith(QLatin1String("//")))
    {
        s.chop(1);
    }
    return s;
}

// The peer as the module keeps it, "url,scheme" with the url in plain spelling, from the
// line's parameters ("url",scheme); empty when they are not in that form.
QString peerSetting(const QString& parameters)
{
    static const QRegularExpression s_form("^(\".*\"),(\\d+)$");
    const QRegularExpressionMatch m = s_form.match(parameters.trimmed());
    return m.hasMatch() ? plainText(m.captured(1)) + ',' + m.captured(2) : QString();
}

std::unique_ptr<BoardWifi> makeBoard(Enum_Type_Board_Wifi kind)
{
    if (kind == CONNECTBLUE)
    {
        return std::make_unique<BoardCONNECTBLUE>();
    }
    return std::make_unique<BoardODIN>();
}

// The setting names of the connectBlue lines that set one setting each.
const QStringList& connectBlueSettings()
{
    static const QStringList s_settings{"ANDHCP", "ANIP", "AMTL", "ADWDRP", "AGSSID", "AGAM", "AGEM",
                                        "AGUN",   "AGDN", "AGCL", "AGRTE",  "AMRD",   "ANHN", "S.3023",
                                        "S.4012"};
    return s_settings;
}
} // namespace

QStringList WifiModulePlan::trackedSettings(Enum_Type_Board_Wifi kind)
{
    if (kind == CONNECTBLUE)
    {
        return connectBlueSettings() + secretSettings(kind);
    }
    QStringList all{"UWSC.100", "UWSC.101", "UWSC.102", "UWSC.103", "UWSC.2",   "UWSC.5",   "UWSC.10",
                    "UWSC.11",  "UDDRP",    "UDSC",     "UNHN",     "UWCL",     "UWCFG.6",  "UWCFG.23",
                    "UWCFG.27"};
    return all + odinSecrets();
}

QStringList WifiModulePlan::secretSettings(Enum_Type_Board_Wifi kind)
{
    return kind == CONNECTBLUE ? QStringList{QStringLiteral("AGFP")} : odinSecrets();
}

WifiModulePlan::State WifiModulePlan::unknownState(Enum_Type_Board_Wifi kind)
{
    State s;
    for (const QString& setting : trackedSettings(kind))
    {
        s.unknown.insert(setting);
    }
    return s;
}

void WifiModulePlan::put(State& state, const QString& setting, const QString& value)
{
    state.unknown.remove(setting);
    state.values.insert(setting, value);
}

WifiModulePlan::State WifiModulePlan::stateOfRecord(Enum_Type_Board_Wifi kind, const Wifi_config_data& d)
{
    State s = unknownState(kind);
    if (kind == CONNECTBLUE)
    {
        // Its answers are not spelled as its lines: every setting stays unknown, and the
        // judgement rests on what the lines set and erase.
        return s;
    }
    static const QMap<int, QString> s_ipMode{{0, "1"}, {1, "2"}};
    static const QMap<int, QString> s_security{{0, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {6, "5"}};
    if (s_ipMode.contains(d.iIpAssignment))
    {
        put(s, "UWSC.100", s_ipMode.value(d.iIpAssignment));
    }
    if (s_security.contains(d.iSecurityType))
    {
        put(s, "UWSC.5", s_security.value(d.iSecurityType));
    }
    // An address the Read did not give (the DHCP page of an old read) stays unknown.
    const QList<QPair<QString, const QString*>> addresses{
        {"UWSC.101", &d.sIpAddress}, {"UWSC.102", &d.sSubnetMask}};
    for (const auto& a : addresses)
    {
        if (!a.second->isEmpty())
        {
            put(s, a.first, *a.second);
        }
    }
    if (d.iIpAssignment != -1)
    {
        // The Read gives the gateway, empty or not, beside the mode.
        put(s, "UWSC.103", d.sGateway);
        put(s, "UWSC.2", d.sSsid);
        put(s, "UWSC.10", d.sUserName);
        put(s, "UWSC.11", d.sDomainName);
        put(s, "UNHN", d.sHostname);
        put(s, "UWCL", channelList(d.lstChannels));
        put(s, "UWCFG.6", QString::number(d.iRoamingThreshold));
    }
    if (d.iBlockAck != -1)
    {
        put(s, "UWCFG.23", QString::number(d.iBlockAck));
    }
    if (d.iQualityOfService != -1)
    {
        put(s, "UWCFG.27", QString::number(d.iQualityOfService));
    }
    // The port and the peer are read only where the tool may use them.
    if (d.sPort == QLatin1String("-1"))
    {
        put(s, "UDSC", "0");
    }
    else if (!d.sPort.isEmpty() && !d.sServerType.isEmpty())
    {
        put(s, "UDSC", QStringList{d.sServerType, d.sPort, d.sServerOption}.join(','));
    }
    // The peer as the module spells it; a record without that spelling (not the module's
    // read) holds the peer as a write of it leaves it, with the writer's scheme.
    const QString sPeer = peerSetting(d.sRemotePeerHeld.isEmpty() && !d.sRemotePeer.isEmpty()
                                          ? '"' + QString(d.sRemotePeer).remove('"') + "\",2"
                                          : d.sRemotePeerHeld);
    if (!sPeer.isEmpty())
    {
        put(s, "UDDRP", sPeer);
    }
    return s;
}

void WifiModulePlan::applyOdin(State& state, const QString& line, QSet<QString>& setBy, QString& sOrderFault,
                               bool& bSwitchedOff)
{
    static const QRegularExpression s_station("^AT\\+UWSC=0,(\\d+),(.*)$");
    static const QRegularExpression s_action("^AT\\+UWSCA=0,(\\d+)$");
    static const QRegularExpression s_server("^AT\\+UDSC=0,(\\d+)((?:,[^,]*)*)$");
    static const QRegularExpression s_peer("^AT\\+UDDRP=0,(\".*\",\\d+)$");
    static const QRegularExpression s_config("^AT\\+UWCFG=(6|23|27),(-?\\d+)$");
    // The module restarts at the switch-off: a line after it would find no module.
    if (bSwitchedOff && sOrderFault.isEmpty())
    {
        sOrderFault = line;
    }
    QRegularExpressionMatch m = s_action.match(line);
    if (m.hasMatch())
    {
        const int iAction = m.captured(1).toInt();
        if (iAction == 0)
        {
            // Configuration 0 back to its defaults; its keys go too.
            for (auto it = odinStationDefaults().cbegin(); it != odinStationDefaults().cend(); ++it)
            {
                put(state, it.key(), it.value());
                setBy.remove(it.key());
            }
            for (const QString& secret : odinSecrets())
            {
                state.unknown.remove(secret);
                state.values.remove(secret);
                setBy.remove(secret);
            }
        }
        return;
    }
    if (line == QLatin1String("AT+CPWROFF"))
    {
        bSwitchedOff = true;
        return;
    }
    m = s_station.match(line);
    if (m.hasMatch())
    {
        const int iParameter = m.captured(1).toInt();
        const QString sSetting = "UWSC." + QString::number(iParameter);
        if (!trackedSettings(ODIN).contains(sSetting))
        {
            return;
        }
        put(state, sSetting, isOdinText(iParameter) ? plainText(m.captured(2)) : m.captured(2));
        setBy.insert(sSetting);
        return;
    }
    m = s_server.match(line);
    if (m.hasMatch())
    {
        if (m.captured(1) == QLatin1String("0"))
        {
            put(state, "UDSC", "0");
            setBy.insert("UDSC");
            return;
        }
        put(state, "UDSC", m.captured(1) + m.captured(2));
        setBy.insert("UDSC");
        return;
    }
    m = s_peer.match(line);
    if (m.hasMatch())
    {
        put(state, "UDDRP", peerSetting(m.captured(1)));
        setBy.insert("UDDRP");
        return;
    }
    if (line.startsWith(QLatin1String("AT+UNHN=")))
    {
        put(state, "UNHN", plainText(line.mid(8)));
        setBy.insert("UNHN");
        return;
    }
    if (line.startsWith(QLatin1String("AT+UWCL=")))
    {
        put(state, "UWCL", channelList(line.mid(8).split(',')));
        setBy.insert("UWCL");
        return;
    }
    m = s_config.match(line);
    if (m.hasMatch())
    {
        const QString sSetting = "UWCFG." + m.captured(1);
        put(state, sSetting, m.captured(2));
        setBy.insert(sSetting);
    }
}

void WifiModulePlan::applyConnectBlue(State& state, const QString& line, QSet<QString>& setBy)
{
    static const QRegularExpression s_setting("^AT\\*([A-Z]+)=(.*)$");
    static const QRegularExpression s_register("^ATS(\\d+)=(.*)$");
    QRegularExpressionMatch m = s_setting.match(line);
    QString sSetting;
    QString sValue;
    if (m.hasMatch())
    {
        sSetting = m.captured(1);
        sValue = m.captured(2);
    }
    else if ((m = s_register.match(line)).hasMatch())
    {
        sSetting = "S." + m.captured(1);
        sValue = m.captured(2);
    }
    if (!trackedSettings(CONNECTBLUE).contains(sSetting))
    {
        return;
    }
    put(state, sSetting, sValue);
    setBy.insert(sSetting);
}

void WifiModulePlan::apply(Enum_Type_Board_Wifi kind, State& state, const QStringList& lines,
                           QSet<QString>* setBy, QString* pOrderFault)
{
    QSet<QString> set;
    QString sOrderFault;
    bool bSwitchedOff = false;
    for (QString line : lines)
    {
        line.remove('\r').remove('\n');
        line = line.trimmed();
        if (kind == CONNECTBLUE)
        {
            applyConnectBlue(state, line, set);
        }
        else
        {
            applyOdin(state, line, set, sOrderFault, bSwitchedOff);
        }
    }
    if (setBy != nullptr)
    {
        *setBy = set;
    }
    if (pOrderFault != nullptr)
    {
        *pOrderFault = sOrderFault;
    }
}

QString WifiModulePlan::keyInUse(Enum_Type_Board_Wifi kind, const State& state)
{
    if (kind == CONNECTBLUE)
    {
        return QStringLiteral("AGFP");
    }
    static const QMap<QString, QString> s_keys{
        {"1", "UWSC.6"}, {"2", "UWSC.8"}, {"3", "UWSC.9"}, {"4", "UWSC.9"}, {"5", "UWSC.13"}};
    return state.unknown.contains("UWSC.5") ? QString() : s_keys.value(state.values.value("UWSC.5"));
}

QStringList WifiModulePlan::changed(Enum_Type_Board_Wifi kind, const State& before, const State& after)
{
    QStringList names;
    const QStringList secrets = secretSettings(kind);
    // A key counts where the security type the module ends with joins with it: the open
    // type's is its WEP key. An unknown type may use any.
    const QString sKey = keyInUse(kind, after);
    const bool bTypeKnown = kind == CONNECTBLUE || !after.unknown.contains("UWSC.5");
    for (const QString& setting : trackedSettings(kind))
    {
        if (after.unknown.contains(setting) || (secrets.contains(setting) && bTypeKnown && setting != sKey))
        {
            continue;
        }
        const bool bWasUnknown = before.unknown.contains(setting);
        const bool bHeld = before.values.contains(setting);
        const bool bHeldAfter = after.values.contains(setting);
        if (bWasUnknown || bHeld != bHeldAfter || before.values.value(setting) != after.values.value(setting))
        {
            names << setting;
        }
    }
    return names;
}

WifiModulePlan::Outcome WifiModulePlan::judge(Enum_Type_Board_Wifi kind, const State& before,
                                              const QStringList& lines, const QSet<QString>& asked,
                                              bool bLinesAsk)
{
    Outcome o;
    o.after = before;
    QSet<QString> set;
    apply(kind, o.after, lines, &set, &o.sOrderFault);
    o.setBy = set;
    const QSet<QString> fixed = kind == CONNECTBLUE ? QSet<QString>() : fixedSettings();
    for (const QString& setting : changed(kind, before, o.after))
    {
        // What the fixed lines set, every Write sets: no user asks for it.
        if (!(bLinesAsk && set.contains(setting)) && !asked.contains(setting) &&
            !(set.contains(setting) && fixed.contains(setting)))
        {
            o.unasked << setting;
        }
    }
    return o;
}

QSet<QString> WifiModulePlan::askedSettings(Enum_Type_Board_Wifi kind, const Wifi_config_data& shown,
                                            const Wifi_config_data& now, bool bServer)
{
    const bool bBlue = kind == CONNECTBLUE;
    QSet<QString> asked;
    const auto ask = [&asked](bool bChanged, std::initializer_list<const char*> settings)
    {
        if (bChanged)
        {
            for (const char* setting : settings)
            {
                asked.insert(QString::fromLatin1(setting));
            }
        }
    };
    const bool bRole = now.iIpAssignment != shown.iIpAssignment || now.bServerMode != shown.bServerMode;
    ask(now.iIpAssignment != shown.iIpAssignment, {bBlue ? "ANDHCP" : "UWSC.100"});
    if (bBlue)
    {
        ask(now.sIpAddress != shown.sIpAddress || now.sSubnetMask != shown.sSubnetMask ||
                now.sGateway != shown.sGateway,
            {"ANIP"});
    }
    else
    {
        ask(now.sIpAddress != shown.sIpAddress, {"UWSC.101"});
        ask(now.sSubnetMask != shown.sSubnetMask, {"UWSC.102"});
        ask(now.sGateway != shown.sGateway, {"UWSC.103"});
    }
    // The tool's server is its port; a client's peer its address and port.
    if (bServer)
    {
        ask(bRole || now.sPort != shown.sPort, {bBlue ? "AMTL" : "UDSC"});
    }
    else
    {
        ask(bRole || now.sRemotePeer != shown.sRemotePeer, {bBlue ? "ADWDRP" : "UDDRP"});
    }
    ask(now.sHostname != shown.sHostname, {bBlue ? "ANHN" : "UNHN"});
    ask(now.sSsid != shown.sSsid, {bBlue ? "AGSSID" : "UWSC.2"});
    ask(now.iSecurityType != shown.iSecurityType, {bBlue ? "AGAM" : "UWSC.5"});
    ask(now.sUserName != shown.sUserName, {bBlue ? "AGUN" : "UWSC.10"});
    ask(now.sDomainName != shown.sDomainName, {bBlue ? "AGDN" : "UWSC.11"});
    ask(now.lstChannels != shown.lstChannels, {bBlue ? "AGCL" : "UWCL"});
    ask(now.iRoamingThreshold != shown.iRoamingThreshold ||
            now.bRoamingThresholdEnabled != shown.bRoamingThresholdEnabled,
        {bBlue ? "S.4012" : "UWCFG.6"});
    ask(now.iQualityOfService != shown.iQualityOfService, {bBlue ? "S.3023" : "UWCFG.27"});
    if (bBlue)
    {
        ask(now.iEncryptionMode != shown.iEncryptionMode, {"AGEM"});
        ask(now.iDataRate != shown.iDataRate || now.bLinkAdaptation != shown.bLinkAdaptation, {"AGRTE"});
        ask(now.iRegulatoryDomain != shown.iRegulatoryDomain || now.lstChannels != shown.lstChannels,
            {"AMRD"});
        ask(!now.sPassPhrase.isEmpty(), {"AGFP"});
        return asked;
    }
    ask(now.iBlockAck != shown.iBlockAck, {"UWCFG.23"});
    // A certificate chosen is the client certificate and its key.
    ask(now.sCertificatePath != shown.sCertificatePath || now.bEraseCertificate != shown.bEraseCertificate,
        {"UWSC.12", "UWSC.13"});
    static const QMap<int, QString> s_keys{
        {0, "UWSC.6"}, {2, "UWSC.8"}, {3, "UWSC.9"}, {4, "UWSC.9"}, {6, "UWSC.13"}};
    if (!now.sPassPhrase.isEmpty() && s_keys.contains(now.iSecurityType))
    {
        asked.insert(s_keys.value(now.iSecurityType));
    }
    return asked;
}

const QList<QPair<QString, QString>>& WifiModulePlan::fixedLines()
{
    static const QList<QPair<QString, QString>> s_lines{{"AT+UWSCA=0,4", "ACTIVE"},
                                                        {"AT+CGMR", ""},
                                                        {"AT+UWSC=0,0,1", "UWSC.0"},
                                                        {"AT+UWCFG=11,0", "UWCFG.11"},
                                                        {"AT+UDCFG=4,1000", "UDCFG.4"},
                                                        {"AT+UWSC=0,15,0", "UWSC.15"},
                                                        {"AT+USECMNG=3", ""},
                                                        {"AT+UDCFG=0,0", "UDCFG.0"},
                                                        {"AT+UDCFG=2,1", "UDCFG.2"},
                                                        {"AT+UDWS=1,15000", "UDWS.1"},
                                                        {"AT+UDCFG=104,1", "UDCFG.104"},
                                                        {"AT+UWCFG=17,0x00404040", "UWCFG.17"},
                                                        {"AT+UWCFG=18,0x00404040", "UWCFG.18"},
                                                        {"AT+UWCFG=2007,10000", "UWCFG.2007"},
                                                        {"AT+UBTCM=1", "UBTCM"},
                                                        {"AT+UBTDM=1", "UBTDM"},
                                                        {"AT+UWSCA=0,1", ""},
                                                        {"AT+UWSCA=0,2", ""},
                                                        {"AT&W0", ""},
                                                        {"AT+UWSCA=0,3", "ACTIVE"},
                                                        {"AT+CPWROFF", ""}};
    return s_lines;
}

QSet<QString> WifiModulePlan::fixedSettings()
{
    QSet<QString> settings;
    for (const auto& line : fixedLines())
    {
        if (!line.second.isEmpty())
        {
            settings.insert(line.second);
        }
    }
    return settings;
}

QStringList WifiModulePlan::writeLines(Enum_Type_Board_Wifi kind, const Wifi_config_data& data,
                                       bool bServerPort, bool bAsRefused)
{
    std::unique_ptr<BoardWifi> board = makeBoard(kind);
    // The Write job's own list of commands, in its order.
    ToolWriteWifi job(nullptr, QString(), kind, nullptr, bServerPort, true, board.get());
    job.setWifiConfigData(data);
    QStringList lines;
    QList<WifiCommandWrite> commands;
    if (job.generateListOfCommands())
    {
        commands = job.commands();
    }
    else if (bAsRefused)
    {
        // The command set's own list, which the job refused for the record as a whole.
        board->setServerPort(bServerPort);
        board->getListOfCommandToWrite(commands, data);
        std::sort(commands.begin(), commands.end(), &BoardWifi::isCommandWriteBefore);
    }
    for (const WifiCommandWrite command : commands)
    {
        if (command == IMPORT_NEW_CERTIFICATE_WRITE)
        {
            continue;
        }
        QList<QByteArray> bytes;
        bool bSkip = false;
        board->buildCommandWrite(command, data, bytes, bSkip);
        for (const QByteArray& b : bytes)
        {
            for (const QByteArray& piece : b.split('\r'))
            {
                const QString sLine = QString::fromUtf8(piece).trimmed();
                if (!sLine.isEmpty())
                {
                    lines << sLine;
                }
            }
        }
    }
    return lines;
}

WifiCommandWrite WifiModulePlan::commandOf(const QString& setting)
{
    static const QMap<QString, WifiCommandWrite> s_commands{
        {"UWSC.100", IPV4_MODE_WRITE},
        {"UWSC.101", IPV4_ADRESS_WRITE},
        {"UWSC.102", SUBNET_MASK_WRITE},
        {"UWSC.103", GATEWAY_WRITE},
        {"UWSC.2", SSID_WRITE},
        {"UWSC.5", SECURITY_TYPE_WRITE},
        {"UWSC.6", SECURITY_KEY_WRITE},
        {"UWSC.8", SECURITY_KEY_WRITE},
        {"UWSC.9", SECURITY_KEY_WRITE},
        {"UWSC.13", SECURITY_KEY_WRITE},
        {"UWSC.10", USERNAME_WRITE},
        {"UWSC.11", DOMAINNAME_WRITE},
        {"UDDRP", DEFAULT_REMOTE_PEER_WRITE},
        {"UDSC", COMMUNICATION_PORT_WRITE},
        {"UNHN", HOSTNAME_WRITE},
        {"UWCL", RADIO_BAND_WRITE},
        {"UWCFG.6", RSSI_THRESHOLD_WRITE},
        {"UWCFG.23", BLOCK_ACK_WRITE},
        {"UWCFG.27", QUALITY_OF_SERVICE_WRITE},
        {"ANDHCP", IPV4_MODE_WRITE},
        {"ANIP", NETWORK_WRITE},
        {"AMTL", COMMUNICATION_PORT_WRITE},
        {"ADWDRP", DEFAULT_REMOTE_PEER_WRITE},
        {"AGSSID", SSID_WRITE},
        {"AGAM", SECURITY_TYPE_WRITE},
        {"AGEM", ENCRYPTION_TYPE_WRITE},
        {"AGFP", SECURITY_KEY_WRITE},
        {"AGUN", USERNAME_WRITE},
        {"AGDN", DOMAINNAME_WRITE},
        {"AGCL", RADIO_BAND_WRITE},
        {"AGRTE", DATA_RATE_WRITE},
        {"AMRD", REGULATORY_DOMAIN_WRITE},
        {"ANHN", HOSTNAME_WRITE},
        {"S.3023", QUALITY_OF_SERVICE_WRITE},
        {"S.4012", RSSI_THRESHOLD_WRITE}};
    return s_commands.value(setting, UNKNOWN_COMMAND_WRITE);
}

QString WifiModulePlan::heldServer(const State& state)
{
    const QString s = state.values.value("UDSC");
    return state.unknown.contains("UDSC") || s == QLatin1String("0") ? QString() : s;
}

QString WifiModulePlan::heldPeer(const State& state)
{
    if (state.unknown.contains("UDDRP"))
    {
        return QString();
    }
    const QString sPeer = state.values.value("UDDRP");
    return peerUrl(sPeer.left(sPeer.lastIndexOf(',')));
}

QString WifiModulePlan::heldPeerParameters(const State& state)
{
    if (state.unknown.contains("UDDRP") || !state.values.contains("UDDRP"))
    {
        return QString();
    }
    const QString sPeer = state.values.value("UDDRP");
    const int iScheme = sPeer.lastIndexOf(',');
    return '"' + BoardWifi::escapeText(sPeer.left(iScheme)) + '"' + sPeer.mid(iScheme);
}
