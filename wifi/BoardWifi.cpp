/*
 * Translates between a settings record and the AT command lines of a Wi-Fi module, in both
 * directions, and between that record and a parameter file. A read goes from buildCommandRead to
 * the module, and its answer goes through parse, which checks it, extracts the value and stores it
 * in m_wifiConfigData. A write starts with getListOfCommandToWrite, turns each command into lines
 * with buildCommandWrite and judges the answer with the other parse. Import filters the file with
 * selectFileLines, recognises the lines through the same command table that builds them, and fills
 * a record. Board classes steer all this through virtual methods and through the maps of command
 * texts and answer forms.
 */
#include "BoardWifi.h"

#include "AnswerCollector.h"
#include "ErrorMessageUtils.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <iterator>

// Shared by all boards and filled by the constructor, so ranks exist only once a board object has
// been created.
QMap<WifiCommandWrite, int> BoardWifi::s_mapCommandWriteOrder;
const char* const BoardWifi::s_szHiddenCommand = "Command cannot be showed for security";
const char* const BoardWifi::s_szIpv4Form = "(\\d{1,3}\\.){3}\\d{1,3}";
// At least one dot is required: "7.0.2" and "7.0.2-rc.1" fit, a lone "7" does not.
const char* const BoardWifi::s_szVersionForm = "\\d+(\\.\\d+)+(-[0-9A-Za-z.]+)?";

namespace
{
const char* const s_szUnknownLabel = "Unknwown command";

// Indexed by the numeric value of the command, so a new command needs its label at the same
// position here and its text at the same position in s_readWords.
const char* const s_readLabels[] = {"DESACTIVATE_WIFI_STATION_R",
                                    "ACTIVATE_WIFI_STATION_R",
                                    "MANUFACTURER_ID",
                                    "MODEL_ID",
                                    "SW_VERSION",
                                    "NETWORK_READ",
                                    "IPV4_MODE_READ",
                                    "IPV4_ADRESS_READ",
                                    "SUBNET_MASK_READ",
                                    "GATEWAY_READ",
                                    "TOOL_MAC_ADDR_READ",
                                    "COMMUNICATION_PORT_READ",
                                    "DEFAULT_REMOTE_PEER_READ",
                                    "SSID_READ",
                                    "SECURITY_TYPE_READ",
                                    "ENCRYPTION_TYPE_READ",
                                    "CERTIFICATE_READ",
                                    "REGULATORY_DOMAIN_READ",
                                    "USERNAME_READ",
                                    "RADIO_BAND_READ",
                                    "DATA_RATE_READ",
                                    "DOMAINNAME_READ",
                                    "HOSTNAME_READ",
                                    "PERFORMANCE_PARAMETERS_READ",
                                    "RESTART_R",
                                    "BLOCK_ACK_READ",
                                    "QUALITY_OF_SERVICE_READ",
                                    "RSSI_THRESHOLD_READ"};

// Null where the command has no label.
const char* const s_writeLabels[] = {nullptr,
                                     "RESET_WIFI_CONFIGURATION",
                                     "DESACTIVATE_WIFI_STATION",
                                     "SW_VERSION_W",
                                     "ACTIVATE_WIFI_STATION",
                                     "ACTIVE_WIFI_STATION_AT_STARTUP",
                                     "NETWORK_WRITE",
                                     "IPV4_MODE_WRITE",
                                     "IPV4_ADRESS_WRITE",
                                     "SUBNET_MASK_WRITE",
                                     "GATEWAY_WRITE",
                                     "COMMUNICATION_PORT_WRITE",
                                     "DEFAULT_REMOTE_PEER_DISCONNECT_WRITE",
                                     "DEFAULT_REMOTE_PEER_DISABLE_WRITE",
                                     "DEFAULT_REMOTE_PEER_WRITE",
                                     nullptr,
                                     "SSID_WRITE",
                                     "SECURITY_TYPE_WRITE",
                                     "ENCRYPTION_TYPE_WRITE",
                                     "SECURITY_KEY_WRITE",
                                     "REGULATORY_DOMAIN_WRITE",
                                     "USERNAME_WRITE",
                                     "DOMAINNAME_WRITE",
                                     "RADIO_BAND_WRITE",
                                     "DATA_RATE_WRITE",
                                     "GLOBAL_SECURITY_WRITE",
                                     "SAVE_NEW_CONFIG",
                                     "GET_CURRENT_LIST_CERTIFICATE_WRITE",
                                     "REMOVE_CURRENT_CERTIFICATE_WRITE",
                                     "IMPORT_NEW_CERTIFICATE_WRITE",
                                     "SELECT_CERTIFICATE_WRITE",
                                     "CHECK_MD5_CERTIFICATE_WRITE",
                                     "SPECIFIC_PARAMS_WRITE",
                                     "FORCE_WORLD_MODE",
                                     "RESTART",
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     "TCP_LINK_WRITE",
                                     "SOCKET_TIMEOUT_WRITE",
                                     "HOSTNAME_WRITE",
                                     "PERFORMANCE_PARAMETERS_WRITE",
                                     "BLOCK_ACK_WRITE",
                                     "QUALITY_OF_SERVICE_WRITE",
                                     "RSSI_THRESHOLD_WRITE",
                                     nullptr};

// What each command does, for the progress texts: translation ids; in the labels' order.
const char* const s_readWords[] = {"DCT_MOT_WIFI_STEP_SWITCHING_THE_WI_FI_STATION_OFF",
                                   "DCT_MOT_WIFI_STEP_SWITCHING_THE_WI_FI_STATION_ON",
                                   "DCT_MOT_WIFI_STEP_MANUFACTURER",
                                   "DCT_MOT_WIFI_STEP_MODEL",
                                   "DCT_MOT_WIFI_STEP_SOFTWARE_VERSION",
                                   "DCT_MOT_WIFI_STEP_NETWORK",
                                   "DCT_MOT_WIFI_STEP_IP_ADDRESS_ASSIGNMENT",
                                   "DCT_MOT_WIFI_STEP_IP_ADDRESS",
                                   "DCT_MOT_WIFI_STEP_SUBNET_MASK",
                                   "DCT_MOT_WIFI_STEP_GATEWAY",
                                   "DCT_MOT_WIFI_STEP_MAC_ADDRESS",
                                   "DCT_MOT_WIFI_STEP_COMMUNICATION_PORT",
                                   "DCT_MOT_WIFI_STEP_SERVER_ADDRESS",
                                   "DCT_MOT_WIFI_STEP_NETWORK_NAME_SSID",
                                   "DCT_MOT_WIFI_STEP_SECURITY_TYPE",
                                   "DCT_MOT_WIFI_STEP_ENCRYPTION_TYPE",
                                   "DCT_MOT_WIFI_STEP_CERTIFICATE",
                                   "DCT_MOT_WIFI_STEP_REGULATORY_DOMAIN",
                                   "DCT_MOT_WIFI_STEP_USER_NAME",
                                   "DCT_MOT_WIFI_STEP_RADIO_BAND",
                                   "DCT_MOT_WIFI_STEP_DATA_RATE",
                                   "DCT_MOT_WIFI_STEP_DOMAIN_NAME",
                                   "DCT_MOT_WIFI_STEP_HOST_NAME",
                                   "DCT_MOT_WIFI_STEP_PERFORMANCE_SETTINGS",
                                   "DCT_MOT_WIFI_STEP_RESTARTING_THE_MODULE",
                                   "DCT_MOT_WIFI_STEP_BLOCK_ACKNOWLEDGEMENT",
                                   "DCT_MOT_WIFI_STEP_QUALITY_OF_SERVICE",
                                   "DCT_MOT_WIFI_STEP_ROAMING_THRESHOLD"};

// Unlike the labels, no entry here is null: commands without a label still have words, including
// UNKNOWN_COMMAND_WRITE at the end.
const char* const s_writeWords[] = {"DCT_MOT_WIFI_STEP_COMMAND_MODE",
                                    "DCT_MOT_WIFI_STEP_RESETTING_THE_WI_FI_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_SWITCHING_THE_WI_FI_STATION_OFF",
                                    "DCT_MOT_WIFI_STEP_SOFTWARE_VERSION",
                                    "DCT_MOT_WIFI_STEP_SWITCHING_THE_WI_FI_STATION_ON",
                                    "DCT_MOT_WIFI_STEP_WI_FI_STATION_ON_AT_START_UP",
                                    "DCT_MOT_WIFI_STEP_NETWORK",
                                    "DCT_MOT_WIFI_STEP_IP_ADDRESS_ASSIGNMENT",
                                    "DCT_MOT_WIFI_STEP_IP_ADDRESS",
                                    "DCT_MOT_WIFI_STEP_SUBNET_MASK",
                                    "DCT_MOT_WIFI_STEP_GATEWAY",
                                    "DCT_MOT_WIFI_STEP_COMMUNICATION_PORT",
                                    "DCT_MOT_WIFI_STEP_CLOSING_THE_SERVER_CONNECTION",
                                    "DCT_MOT_WIFI_STEP_SWITCHING_THE_SERVER_CONNECTION_OFF",
                                    "DCT_MOT_WIFI_STEP_SERVER_ADDRESS",
                                    "DCT_MOT_WIFI_STEP_SWITCHING_THE_COMMUNICATION_PORT_OFF",
                                    "DCT_MOT_WIFI_STEP_NETWORK_NAME_SSID",
                                    "DCT_MOT_WIFI_STEP_SECURITY_TYPE",
                                    "DCT_MOT_WIFI_STEP_ENCRYPTION_TYPE",
                                    "DCT_MOT_WIFI_STEP_SECURITY_KEY",
                                    "DCT_MOT_WIFI_STEP_REGULATORY_DOMAIN",
                                    "DCT_MOT_WIFI_STEP_USER_NAME",
                                    "DCT_MOT_WIFI_STEP_DOMAIN_NAME",
                                    "DCT_MOT_WIFI_STEP_RADIO_BAND",
                                    "DCT_MOT_WIFI_STEP_DATA_RATE",
                                    "DCT_MOT_WIFI_STEP_SECURITY_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_SAVING_THE_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_LIST_OF_CERTIFICATES",
                                    "DCT_MOT_WIFI_STEP_REMOVING_THE_CERTIFICATE",
                                    "DCT_MOT_WIFI_STEP_IMPORTING_THE_CERTIFICATE",
                                    "DCT_MOT_WIFI_STEP_SELECTING_THE_CERTIFICATE",
                                    "DCT_MOT_WIFI_STEP_CHECKING_THE_CERTIFICATE",
                                    "DCT_MOT_WIFI_STEP_MODULE_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_WORLDWIDE_MODE",
                                    "DCT_MOT_WIFI_STEP_RESTARTING_THE_MODULE",
                                    "DCT_MOT_WIFI_STEP_SAVING_THE_WI_FI_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_LOADING_THE_WI_FI_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_STORING_THE_SETTINGS_PROFILE",
                                    "DCT_MOT_WIFI_STEP_SWITCHING_PARAMETER_15_ON",
                                    "DCT_MOT_WIFI_STEP_SWITCHING_PARAMETER_15_OFF",
                                    "DCT_MOT_WIFI_STEP_TCP_LINK",
                                    "DCT_MOT_WIFI_STEP_SOCKET_TIME_OUT",
                                    "DCT_MOT_WIFI_STEP_HOST_NAME",
                                    "DCT_MOT_WIFI_STEP_PERFORMANCE_SETTINGS",
                                    "DCT_MOT_WIFI_STEP_BLOCK_ACKNOWLEDGEMENT",
                                    "DCT_MOT_WIFI_STEP_QUALITY_OF_SERVICE",
                                    "DCT_MOT_WIFI_STEP_ROAMING_THRESHOLD",
                                    "DCT_MOT_WIFI_STEP_COMMAND"};

// Ties the table length to the last read command. An entry forgotten when the enum grows stops the
// build instead of letting getCommandWords read past the end; two entries in swapped order are not
// noticed.
static_assert(sizeof(s_readWords) / sizeof(*s_readWords) == RSSI_THRESHOLD_READ + 1, "a word a read command");
static_assert(sizeof(s_writeWords) / sizeof(*s_writeWords) == UNKNOWN_COMMAND_WRITE + 1,
              "a word a write command");

// The position here is the rank used by isCommandWriteBefore. The station is switched off before
// any setting changes; certificates are listed, removed, imported and then selected; saving comes
// after the settings, and the restart is last because it would cut off whatever followed it. A
// command left out of this list has no rank of its own and counts as rank 0, level with
// DESACTIVATE_WIFI_STATION.
const WifiCommandWrite s_writeOrder[] = {DESACTIVATE_WIFI_STATION,
                                         SW_VERSION_W,
                                         ACTIVE_WIFI_STATION_AT_STARTUP,
                                         FORCE_WORLD_MODE,
                                         IPV4_MODE_WRITE,
                                         IPV4_ADRESS_WRITE,
                                         SUBNET_MASK_WRITE,
                                         GATEWAY_WRITE,
                                         NETWORK_WRITE,
                                         DEFAULT_REMOTE_PEER_DISCONNECT_WRITE,
                                         DEFAULT_REMOTE_PEER_DISABLE_WRITE,
                                         DEFAULT_REMOTE_PEER_WRITE,
                                         COMMUNICATION_PORT_WRITE,
                                         SSID_WRITE,
                                         SECURITY_TYPE_WRITE,
                                         GLOBAL_SECURITY_WRITE,
                                         USERNAME_WRITE,
                                         DOMAINNAME_WRITE,
                                         HOSTNAME_WRITE,
                                         BLOCK_ACK_WRITE,
                                         QUALITY_OF_SERVICE_WRITE,
                                         RSSI_THRESHOLD_WRITE,
                                         GET_CURRENT_LIST_CERTIFICATE_WRITE,
                                         REMOVE_CURRENT_CERTIFICATE_WRITE,
                                         IMPORT_NEW_CERTIFICATE_WRITE,
                                         SELECT_CERTIFICATE_WRITE,
                                         ENCRYPTION_TYPE_WRITE,
                                         REGULATORY_DOMAIN_WRITE,
                                         RADIO_BAND_WRITE,
                                         DATA_RATE_WRITE,
                                         TCP_LINK_WRITE,
                                         SOCKET_TIMEOUT_WRITE,
                                         SPECIFIC_PARAMS_WRITE,
                                         PERFORMANCE_PARAMETERS_WRITE,
                                         SAVE_NEW_CONFIG,
                                         ACTIVATE_WIFI_STATION,
                                         RESTART};

// Selects the reads whose value is a quoted, escaped text. extractReadValue takes these from
// between their quotes and unescapes them; for other reads it merely drops the quotes.
bool isStringRead(WifiCommandRead command)
{
    return command == SSID_READ || command == USERNAME_READ || command == DOMAINNAME_READ ||
           command == HOSTNAME_READ || command == CERTIFICATE_READ;
}
} // namespace

// Control characters here are the codes below 0x20 and 0x7F. A tab (0x09) or a carriage return
// (0x0D) is found, while a space (0x20) or an accented letter such as 0xE9 is not.
bool BoardWifi::hasControlCharacter(const QString& text)
{
    for (const QChar c : text)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        {
            return true;
        }
    }
    return false;
}

namespace
{
// "tcp://", a dotted address and an optional port, the whole text, in double quotes or not.
const QRegularExpression& remotePeerPattern()
{
    static const QRegularExpression s_pattern(
        "^\"?tcp://(([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.){3}([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])"
        "(:[0-9]{1,5})?/?\"?$");
    return s_pattern;
}

// The compiled form of a command's line pattern: compiling one costs far more than a match,
// and a file is judged line by line against every command of the module.
QRegularExpression lineForm(const QString& sPattern)
{
    // Both the cache and its lock are shared by all boards, so lookups from several threads take
    // turns. An entry stays for the life of the program, which suits patterns that come from a
    // fixed command table.
    static QMutex s_mutex;
    static QHash<QString, QRegularExpression> s_forms;
    QMutexLocker lock(&s_mutex);
    auto it = s_forms.find(sPattern);
    if (it == s_forms.end())
    {
        it = s_forms.insert(sPattern, QRegularExpression(sPattern));
    }
    // Returned by value, because a reference into the hash could be invalidated by a later
    // insertion from another call once the lock is released. The copy is cheap, as the compiled
    // pattern is implicitly shared.
    return it.value();
}
} // namespace

BoardWifi::BoardWifi() : m_baCommandPrefix("AT"), m_sAnswerError("ERROR"), m_sAnswerOk("OK")
{
    // Each new board writes the same ranks again, so the shared map ends up the same however many
    // boards are created.
    int iRank = 0;
    for (const WifiCommandWrite command : s_writeOrder)
    {
        s_mapCommandWriteOrder[command] = iRank++;
    }
    // The plain helper fills the record here, since a virtual call in a constructor would not
    // reach a derived class.
    resetBaseConfigData();
}

BoardWifi::~BoardWifi() = default;

bool BoardWifi::isQosSupported() const
{
    return m_bQosSupported;
}

// Appends to the list and does not clear it first, so a derived class can put its own commands
// before or after these.
void BoardWifi::getListOfCommandToRead(QList<WifiCommandRead>& list)
{
    list << MANUFACTURER_ID << IPV4_MODE_READ << TOOL_MAC_ADDR_READ;
    const int iKind = wifiToolKind();
    // For these two kinds both the port and the peer are read; for any other kind m_bServerPort
    // decides which one of them is.
    if (iKind == 1 || iKind == 2)
    {
        list << COMMUNICATION_PORT_READ << DEFAULT_REMOTE_PEER_READ;
    }
    else
    {
        list << (m_bServerPort ? COMMUNICATION_PORT_READ : DEFAULT_REMOTE_PEER_READ);
    }
    list << SSID_READ << SECURITY_TYPE_READ << USERNAME_READ << DOMAINNAME_READ << REGULATORY_DOMAIN_READ
         << RADIO_BAND_READ << HOSTNAME_READ << RSSI_THRESHOLD_READ;
}

QList<QByteArray> BoardWifi::buildCommandRead(WifiCommandRead command)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << getCommandLabel(command);
    if (!isReadCommandSupported(command))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                             << "Read command not compatible with this tool:" << int(command);
        // One empty line is returned, not an empty list, so a caller that takes the first element
        // still finds one.
        return {QByteArray()};
    }
    return {getReadCommandBytes(command)};
}

QString BoardWifi::decodeAnswer(const QByteArray& answer)
{
    // Whatever follows the first zero byte is dropped, so the unused rest of a zero-filled buffer
    // does not become part of the text. Without a zero byte the whole answer is decoded as UTF-8.
    const int iZero = answer.indexOf('\0');
    return QString::fromUtf8(iZero < 0 ? answer : answer.left(iZero));
}

// Works in fixed stages: split the text into data lines with a verdict, check their form, take the
// first line, strip it to the bare value, and store it in the record. Nothing is stored unless
// both the verdict and the form are good, so a failed try leaves the previous value in place.
Enum_Parse BoardWifi::parse(WifiCommandRead command, const QByteArray& answer)
{
    const QString sText = decodeAnswer(answer);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "command:" << int(command)
                       << "; buffer (simplified):" << sText.simplified();
    QStringList dataLines;
    Enum_Parse verdict = parseReadAnswer(command, sText, dataLines);
    if (verdict != PARSE_OK)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "failed: " << int(verdict);
        // PARSE_INCOMPLETE leaves here too, which lets the caller tell an answer without its final
        // OK from one the module refused.
        return verdict;
    }
    QStringList valueLines = dataLines;
    // On this kind of tool, lines the module sends by itself can stand among the answer lines.
    // They have to go before the form check, which accepts a single value line only and would
    // otherwise reject a good answer.
    if (wifiToolKind() == 1 && getWifiCardType() == ODIN)
    {
        const auto isEvent = [](const QString& line)
        { return AnswerCollector::isUnsolicited(line.toUtf8()); };
        QStringList answerLines;
        std::copy_if(dataLines.cbegin(), dataLines.cend(), std::back_inserter(answerLines),
                     [&](const QString& line) { return !isEvent(line); });
        // If every line looks like an event, the lines are kept as they are: the value itself may
        // resemble one, and the form check below then decides.
        if (!answerLines.isEmpty())
        {
            valueLines = answerLines;
        }
    }
    // Line noise before the answer is no value: the try has failed.
    if (!hasAnswerForm(command, valueLines))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "answer not in its form:"
                             << valueLines.join(QStringLiteral(" | ")).simplified();
        return PARSE_ERROR;
    }
    // A read that answers with OK alone has no data line; its value is then the empty text and
    // still goes through the same extraction and storing.
    QString sValue = valueLines.isEmpty() ? QString() : valueLines.first();
    extractReadValue(command, sValue);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "response data:" << sValue;
    if (!setWifiConfigFromData(command, sValue))
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "failed to set data";
        verdict = PARSE_ERROR;
    }
    return verdict;
}

// Chooses commands from the record and skips a setting whose value is missing or out of range,
// mostly with a log line to tell why. The commands are appended in the order of the checks, which
// is not the order of s_writeOrder; isCommandWriteBefore gives the rank for sorting.
void BoardWifi::getListOfCommandToWrite(QList<WifiCommandWrite>& list, const Wifi_config_data& data)
{
    const char* func = shortFuncInfo(Q_FUNC_INFO);
    const QString sFunc = QString::fromLatin1(func);
    list << IPV4_MODE_WRITE;
    if (m_bServerPort)
    {
        list << COMMUNICATION_PORT_WRITE;
    }
    else if (remotePeerPattern().match(data.sRemotePeer).hasMatch() || !data.sRemotePeerHeld.isEmpty())
    {
        list << DEFAULT_REMOTE_PEER_WRITE;
    }
    else
    {
        qDebug().noquote() << sFunc << "remote peer url error";
    }

    // The module counts the network name in bytes.
    const int iSsidBytes = data.sSsid.toUtf8().size();
    if (iSsidBytes == 0)
    {
        qDebug().noquote() << sFunc << "ssid not setted - skip ssid";
    }
    else if (iSsidBytes <= 32)
    {
        list << SSID_WRITE;
    }

    if (data.sHostname.size() > 64)
    {
        qDebug().noquote() << sFunc << "hostname skip : too much character";
    }
    else
    {
        // An empty host name is written too, which makes it possible to clear the name held by the
        // module.
        list << HOSTNAME_WRITE;
    }

    bool bUserRule = false;
    bool bPassword = false;
    // Decides which security commands are needed, and through bUserRule whether user and domain
    // name matter at all. A type without a case here adds no security command and no names.
    switch (data.iSecurityType)
    {
    case 0:
        list << SECURITY_TYPE_WRITE;
        break;
    case 2:
    case 3:
    case 4:
        // Without a pass phrase neither type nor key is written, so the module keeps the pair it
        // has instead of getting a new type with an old key.
        if (!data.sPassPhrase.isEmpty())
        {
            list << GLOBAL_SECURITY_WRITE;
            bPassword = true;
        }
        // Types 3 and 4 go with a user and a domain name, type 2 does not. This holds even when
        // the pass phrase is empty, so the names can be changed alone.
        bUserRule = data.iSecurityType != 2;
        break;
    case 6:
        // Erasing wins over a certificate path: the list is fetched and the current certificate
        // removed, and nothing is imported or selected afterwards.
        if (data.bEraseCertificate)
        {
            list << GET_CURRENT_LIST_CERTIFICATE_WRITE << REMOVE_CURRENT_CERTIFICATE_WRITE;
        }
        else if (data.sCertificatePath.isEmpty())
        {
            qDebug().noquote() << sFunc << "certificate not set - skip configuration";
        }
        else
        {
            qDebug().noquote() << sFunc << "certificate" << data.sCertificatePath;
            // The list is fetched before the removal, and the new certificate is imported before
            // it can be selected.
            list << SECURITY_TYPE_WRITE << GET_CURRENT_LIST_CERTIFICATE_WRITE
                 << REMOVE_CURRENT_CERTIFICATE_WRITE << IMPORT_NEW_CERTIFICATE_WRITE
                 << SELECT_CERTIFICATE_WRITE;
        }
        bUserRule = true;
        break;
    default:
        break;
    }
    if (!bPassword)
    {
        qDebug().noquote() << sFunc << "password not set";
    }
    // The literal text "undefined" stands for a name that was not given. An empty name is
    // different: it is written and clears the one in the module.
    if (bUserRule && data.sUserName != QLatin1String("undefined"))
    {
        list << USERNAME_WRITE;
    }
    else
    {
        qDebug().noquote() << sFunc << "username not set";
    }
    if (bUserRule && data.sDomainName != QLatin1String("undefined"))
    {
        list << DOMAINNAME_WRITE;
    }
    else
    {
        qDebug().noquote() << sFunc << "domainname not set";
    }

    // Both limits belong to the range: -90 and -15 are written, -91 and -14 are not, and neither
    // is 0.
    if (data.iRoamingThreshold >= -90 && data.iRoamingThreshold <= -15)
    {
        list << RSSI_THRESHOLD_WRITE;
    }
    else
    {
        qDebug().noquote() << sFunc << "rssi_threshold value not corret";
    }
    if (data.lstChannels.isEmpty())
    {
        qDebug().noquote() << sFunc << "Channel list not setted - skip channel list configuration";
    }
    else
    {
        list << RADIO_BAND_WRITE;
    }
    // These two are added whatever the record holds, so the list is never empty.
    list << SPECIFIC_PARAMS_WRITE << RESTART;
}

QString BoardWifi::escapeText(const QString& text)
{
    // The module's own spelling: a backslash, a double quote and every control byte as
    // \XX, in upper-case hexadecimal.
    static const char s_szDigits[] = "0123456789ABCDEF";
    QString sOut;
    sOut.reserve(text.size());
    for (const QChar c : text)
    {
        // The characters that reach the escape are all below 0x80, so u >> 4 is at most 7 and two
        // digits are enough. A double quote (0x22) becomes \22, a backslash (0x5C) becomes \5C. A
        // letter such as "é" passes unchanged and turns into UTF-8 bytes only when the command
        // line is built.
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || c == '"' || c == '\\')
        {
            sOut += '\\';
            sOut += QLatin1Char(s_szDigits[u >> 4]);
            sOut += QLatin1Char(s_szDigits[u & 0x0F]);
        }
        else
        {
            sOut += c;
        }
    }
    return sOut;
}

// Reverses escapeText and also accepts lower-case digits and escaped bytes above 0x7F. A backslash
// without two hexadecimal digits after it stays as ordinary text.
QString BoardWifi::unescapeText(const QString& text)
{
    // Every \XX stands for the byte XX; the bytes are the text's UTF-8.
    const auto digit = [](QChar c)
    {
        const ushort u = c.unicode();
        return u >= '0' && u <= '9'   ? int(u - '0')
               : u >= 'A' && u <= 'F' ? int(u - 'A' + 10)
               : u >= 'a' && u <= 'f' ? int(u - 'a' + 10)
                                      : -1;
    };
    QByteArray bytes;
    bytes.reserve(text.size());
    // Start of the plain text not copied yet. For a\22b the escape is found at index 1: "a" is
    // copied, the byte 0x22 appended, and iPlain moves to 4, so the final step adds "b" and the
    // result is a"b.
    int iPlain = 0;
    for (int i = 0; i + 2 < text.size(); ++i)
    {
        if (text.at(i) == '\\' && digit(text.at(i + 1)) >= 0 && digit(text.at(i + 2)) >= 0)
        {
            bytes += text.mid(iPlain, i - iPlain).toUtf8();
            bytes += char(digit(text.at(i + 1)) * 16 + digit(text.at(i + 2)));
            i += 2;
            iPlain = i + 1;
        }
    }
    bytes += text.mid(iPlain).toUtf8();
    // Decoded only once all bytes are together, because one character can be spread over several
    // escapes: \C3\A9 gives the two bytes of a single "é", and neither byte is valid UTF-8 alone.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// Tells whether a text command holds a quote that is not written as \22. Such a quote makes it
// unclear where the value ends.
bool BoardWifi::hasRawQuoteInText(const QString& line)
{
    static const char* const s_aszTextCommands[] = {
        "AT*AGSSID=", "AT*AGUN=", "AT*AGDN=", "AT*ANHN=", "AT*AGFP=", "AT*AGFPWI=", "AT+UWSC=", "AT+UNHN="};
    for (const char* pcCommand : s_aszTextCommands)
    {
        if (line.startsWith(QLatin1String(pcCommand)))
        {
            // Two quotes enclose the value, so a third one must lie inside it: "a\22b" in quotes
            // counts two and passes, "a"b" counts three.
            return line.count(QLatin1Char('"')) > 2;
        }
    }
    return false;
}

// Returns the name of the first field that holds a control character, or an empty text when there
// is none. Some values, the channels among them, go into a command line without escaping, so a
// carriage return in one could end the line early and turn its rest into another command.
QString BoardWifi::findControlCharacterField(const Wifi_config_data& data)
{
    // Holds pointers into the record, so no value is copied; the list must not outlive the call.
    // Both peer fields report the same name.
    const QList<QPair<const char*, const QString*>> fields = {
        {"ssid", &data.sSsid},
        {"username", &data.sUserName},
        {"domainName", &data.sDomainName},
        {"hostname", &data.sHostname},
        {"passPhrase", &data.sPassPhrase},
        {"remotePeer", &data.sRemotePeer},
        {"remotePeer", &data.sRemotePeerHeld},
        {"ipv4Address", &data.sIpAddress},
        {"subnetMask", &data.sSubnetMask},
        {"gateway", &data.sGateway},
        {"communicationPort", &data.sPort},
        {"communicationPortOption", &data.sServerOption}};
    for (const auto& field : fields)
    {
        if (hasControlCharacter(*field.second))
        {
            return QString::fromLatin1(field.first);
        }
    }
    for (const QString& channel : data.lstChannels)
    {
        if (hasControlCharacter(channel))
        {
            return QStringLiteral("channelList");
        }
    }
    return QString();
}

// First step of a build: clears the refusal mark of the previous build, then checks the whole
// record and not merely the value this command uses. Hence a bad host name also stops the SSID
// from being written. After a false return no line may be sent.
bool BoardWifi::beginBuild(WifiCommandWrite command, const Wifi_config_data& data)
{
    m_bLastBuildRefused = false;
    const QString sField = findControlCharacterField(data);
    if (sField.isEmpty())
    {
        return true;
    }
    // The value itself may be a secret: only the field is named.
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << getCommandLabel(command)
                         << "refused: control character in" << sField;
    // Lets a caller tell a build refused for its data from one that returned false because the
    // command has no case.
    m_bLastBuildRefused = true;
    return false;
}

// Appends the finished lines for one command and returns false if it was refused or has no case
// here. The record's own numbers are turned into the module's through m_mapIpMode and
// m_mapSecurityType, the reverse of what recordValueOf does on reading.
bool BoardWifi::buildCommandWrite(WifiCommandWrite command, const Wifi_config_data& data,
                                  QList<QByteArray>& lines, bool& skip)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << getCommandLabel(command);
    if (!beginBuild(command, data))
    {
        return false;
    }
    switch (command)
    {
    case IPV4_MODE_WRITE:
    {
        int iMode = data.iIpAssignment;
        // A mode that could not be recognised on reading is stored as -1; written back, it ends up
        // here and is sent as mode 0.
        if (iMode != 0 && iMode != 1)
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                               << "Unknow wifi mode asked : static ip by default";
            iMode = 0;
        }
        lines << buildWriteCommandBytes(command, {QString::number(m_mapIpMode.value(iMode, 0))});
        return true;
    }
    case SSID_WRITE:
    case USERNAME_WRITE:
    case DOMAINNAME_WRITE:
    case HOSTNAME_WRITE:
    {
        const QString& sValue = command == SSID_WRITE         ? data.sSsid
                                : command == USERNAME_WRITE   ? data.sUserName
                                : command == DOMAINNAME_WRITE ? data.sDomainName
                                                              : data.sHostname;
        // The quotes are added after escaping. Done the other way round, the enclosing quotes
        // would become \22 themselves.
        lines << buildWriteCommandBytes(command, {'"' + escapeText(sValue) + '"'});
        return true;
    }
    case SECURITY_TYPE_WRITE:
    {
        int iType = data.iSecurityType;
        if (!m_mapSecurityType.contains(iType))
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Unknown wifi security mode : Open by default"
                               << iType;
            iType = 0;
        }
        lines << buildWriteCommandBytes(command, {QString::number(m_mapSecurityType.value(iType, 0))});
        return true;
    }
    case RADIO_BAND_WRITE:
    {
        QStringList channels = data.lstChannels;
        // With bChannelsAsHeld the list goes out with its repetitions. For the channels 1, 6, 1, 0
        // the line carries 1,6,1 when the flag is set and 1,6 when it is not; the entry "0" is
        // dropped in both cases.
        if (!data.bChannelsAsHeld)
        {
            channels.removeDuplicates();
        }
        channels.removeAll(QStringLiteral("0"));
        lines << buildWriteCommandBytes(command, channels);
        return true;
    }
    case GLOBAL_SECURITY_WRITE:
        // Type first, then key, as two lines of one command. Both calls are virtual, and the key
        // line has to come from a board class, since there is no case for SECURITY_KEY_WRITE here.
        buildCommandWrite(SECURITY_TYPE_WRITE, data, lines, skip);
        buildCommandWrite(SECURITY_KEY_WRITE, data, lines, skip);
        return true;
    default:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "default implentation not provided for"
                           << int(command);
        return false;
    }
}

// Judges a write in the same stages as a read, except that all data lines count and not just the
// first. Answers are logged only through answerForLog, so a new log line in this method has to use
// it too.
Enum_Parse BoardWifi::parse(WifiCommandWrite command, const QByteArray& answer)
{
    const QString sText = decodeAnswer(answer);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "command:" << int(command)
                       << "; buffer (simplified):" << answerForLog(command, sText.simplified());
    QStringList dataLines;
    const Enum_Parse verdict = parseWriteAnswer(command, sText, dataLines);
    if (verdict != PARSE_OK)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "failed: " << int(verdict);
        return verdict;
    }
    const auto form = m_mapWriteAnswerForm.constFind(command);
    // A command without a registered form accepts any data lines. With a form, each line has to
    // match, while an answer of OK alone passes because there is nothing to compare.
    if (form != m_mapWriteAnswerForm.cend())
    {
        for (const QString& line : dataLines)
        {
            if (!form->match(line).hasMatch())
            {
                qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO)
                                     << "answer not in its form:" << answerForLog(command, line.simplified());
                return PARSE_ERROR;
            }
        }
    }
    // Runs after the form check, as the registered forms are matched against the lines while they
    // still have their prefix and quotes.
    cleanWriteAnswer(command, dataLines);
    if (!dataLines.isEmpty())
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                           << "response data:" << answerForLog(command, dataLines.join(' '));
    }
    // The module has already confirmed the write at this point, so the return value does not alter
    // the verdict.
    setWifiConfigFromData(command, dataLines);
    return PARSE_OK;
}

// Hides the whole text by command as well as by content: the content check also catches a key line
// that turns up in the answer to some other command.
QString BoardWifi::answerForLog(WifiCommandWrite command, const QString& text) const
{
    // A module that echoes its command would put the key into the log.
    if (command == SECURITY_KEY_WRITE || command == GLOBAL_SECURITY_WRITE || isPassPhraseLine(text))
    {
        return QString::fromLatin1(s_szHiddenCommand);
    }
    return text;
}

// Lists each command that the given lines set, once, in the order of its last line. Lines for
// commands A, B, A give B, A, which fits an import where a later line overwrites an earlier one.
QList<WifiCommandWrite> BoardWifi::settingsSetBy(const QStringList& kept)
{
    QList<WifiCommandWrite> set;
    for (const QString& line : kept)
    {
        const WifiCommandWrite command = getImportCommand(line);
        if (command != UNKNOWN_COMMAND_WRITE)
        {
            set.removeOne(command);
            set << command;
        }
    }
    return set;
}

bool BoardWifi::isPassPhraseLine(const QString& line) const
{
    static const QRegularExpression s_odinKey("AT\\+UWSC=0,(6|8|9|13),");
    if (getWifiCardType() == CONNECTBLUE)
    {
        // The exact forms are tried before the broad one of mayHoldKey. A wrong yes costs only a
        // hidden log text, a wrong no would show a key.
        return line.contains(QLatin1String("AT*AGFP=")) || mayHoldKey(line);
    }
    return s_odinKey.match(line).hasMatch() || mayHoldKey(line);
}

// Deliberately broad, for lines that are out of form but may still carry a key. Upper and lower
// case are equal, and "at+uwsc=0, +08 ," is recognised: the sign and the zero are skipped and 8 is
// in the list. The text AGFP is enough anywhere in the line.
bool BoardWifi::mayHoldKey(const QString& line)
{
    // A key's parameter the module reads whatever its sign and leading zeros.
    static const QRegularExpression s_key("UWSC=[^,]*,\\s*[-+]?0*(6|8|9|13)\\s*,|AGFP",
                                          QRegularExpression::CaseInsensitiveOption);
    return s_key.match(line).hasMatch();
}

int BoardWifi::getDelayCommandWrite() const
{
    return m_iCommandDelay;
}

int BoardWifi::getCommandDelay(WifiCommandRead) const
{
    return m_iCommandDelay;
}

Wifi_config_data* BoardWifi::getWifiConfigData()
{
    // Points to the board's own record, which stays owned by the board. A reset assigns new
    // content to the same object, so the pointer remains valid but the values behind it change.
    return &m_wifiConfigData;
}

void BoardWifi::resetWifiConfigData()
{
    resetBaseConfigData();
}

void BoardWifi::resetBaseConfigData()
{
    m_wifiConfigData = Wifi_config_data();
    // Two quote characters, not an empty text: isEmpty() is false for this value, so
    // getListOfCommandToExport still lists the peer of a reset record.
    m_wifiConfigData.sRemotePeer = QStringLiteral("\"\"");
    m_wifiConfigData.iRegulatoryDomain = 1;
    m_wifiConfigData.sPort = QString("");
    m_wifiConfigData.bServerPortFlag = false;
}

QString BoardWifi::getCommandLabel(WifiCommandRead command) const
{
    // The range check comes before the table access, because a value outside the enum would index
    // past the array. Such a value gives the unknown label and a warning.
    if (command >= DESACTIVATE_WIFI_STATION_R && command <= RSSI_THRESHOLD_READ)
    {
        return QString::fromLatin1(s_readLabels[command]);
    }
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Read command not traced:" << int(command);
    return QString::fromLatin1(s_szUnknownLabel);
}

QString BoardWifi::getCommandLabel(WifiCommandWrite command) const
{
    // UNKNOWN_COMMAND_WRITE lies within the range, and it is the null check that sends it to the
    // unknown label.
    if (command >= ENTER_COMMAND_MODE && command <= UNKNOWN_COMMAND_WRITE &&
        s_writeLabels[command] != nullptr)
    {
        return QString::fromLatin1(s_writeLabels[command]);
    }
    qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Write command not traced:" << int(command);
    return QString::fromLatin1(s_szUnknownLabel);
}

QString BoardWifi::getCommandWords(WifiCommandRead command)
{
    // The table holds ids, and the translation is looked up at each call, so the words follow a
    // translator that is installed later.
    return command >= DESACTIVATE_WIFI_STATION_R && command <= RSSI_THRESHOLD_READ
               ? QCoreApplication::translate("BoardWifi", s_readWords[command])
               : QString();
}

QString BoardWifi::getCommandWords(WifiCommandWrite command)
{
    return command >= ENTER_COMMAND_MODE && command <= UNKNOWN_COMMAND_WRITE
               ? QCoreApplication::translate("BoardWifi", s_writeWords[command])
               : QString();
}

bool BoardWifi::isRestartCommand(WifiCommandRead command) const
{
    return command == RESTART_R;
}

bool BoardWifi::isRestartCommand(WifiCommandWrite command) const
{
    return command == RESTART;
}

QString BoardWifi::getWifiCardName(Enum_Type_Board_Wifi type)
{
    switch (type)
    {
    case CONNECTBLUE:
        return QStringLiteral("CONNECT BLUE");
    case ODIN:
        return QStringLiteral("ODIN");
    default:
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "unknown card:" << int(type);
        return QString();
    }
}

// Finds the command whose full line pattern fits, the second entry in the table. The line is taken
// by value, so removing its line ends does not touch the caller's text. If several patterns fit,
// the first in the order of the map wins.
WifiCommandWrite BoardWifi::getCommandFromLine(QString line)
{
    line.remove('\n').remove('\r');
    for (auto it = m_mapCommandWrite.cbegin(); it != m_mapCommandWrite.cend(); ++it)
    {
        // An entry without a pattern can be built and sent but not recognised from a file.
        if (it.value().size() < 2)
        {
            continue;
        }
        if (lineForm(it.value().at(1)).match(line).hasMatch())
        {
            return it.key();
        }
    }
    return UNKNOWN_COMMAND_WRITE;
}

// Second chance for a line whose value broke the full pattern: only the beginning is compared. It
// works for the settings in s_settings alone; if the longest matching prefix belongs to any other
// command, the result is UNKNOWN_COMMAND_WRITE.
WifiCommandWrite BoardWifi::getSettingCommandFromPrefix(const QString& line) const
{
    static const QList<WifiCommandWrite> s_settings{
        IPV4_ADRESS_WRITE,         SUBNET_MASK_WRITE, GATEWAY_WRITE, COMMUNICATION_PORT_WRITE,
        DEFAULT_REMOTE_PEER_WRITE, HOSTNAME_WRITE,    SSID_WRITE};
    WifiCommandWrite found = UNKNOWN_COMMAND_WRITE;
    int iLongest = 0;
    // The longest prefix names the command: a shorter one may be another command's.
    for (auto it = m_mapCommandWrite.cbegin(); it != m_mapCommandWrite.cend(); ++it)
    {
        // An empty command text would leave the bare "AT" as prefix, which nearly every line
        // starts with.
        if (it.value().isEmpty() || it.value().first().isEmpty())
        {
            continue;
        }
        const QString sPrefix = QString::fromLatin1(m_baCommandPrefix) + it.value().first();
        // Of two commands with the same prefix, the setting is the one the line is judged as.
        const bool bLonger =
            sPrefix.size() > iLongest ||
            (sPrefix.size() == iLongest && s_settings.contains(it.key()) && !s_settings.contains(found));
        if (bLonger && line.startsWith(sPrefix))
        {
            iLongest = sPrefix.size();
            found = it.key();
        }
    }
    return s_settings.contains(found) ? found : UNKNOWN_COMMAND_WRITE;
}

// A strict comparison: two commands of equal rank are not before each other in either direction,
// as a sort requires of its predicate.
bool BoardWifi::isCommandWriteBefore(WifiCommandWrite first, WifiCommandWrite second)
{
    return s_mapCommandWriteOrder.value(first, 0) < s_mapCommandWriteOrder.value(second, 0);
}

QByteArray BoardWifi::getReadCommandBytes(WifiCommandRead command)
{
    return m_baCommandPrefix + m_mapCommandRead.value(command).toUtf8() + m_baCommandEnd;
}

// Splits an answer at its line ends and sorts the lines into status and data. It is PARSE_OK as
// soon as one line is exactly OK, and PARSE_INCOMPLETE when neither OK nor ERROR has come. An OK
// inside a longer line is data.
Enum_Parse BoardWifi::parseReadAnswer(WifiCommandRead, const QString& text, QStringList& dataLines)
{
    QStringList lines = text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    // A line that arrives twice counts once, so a repeated value still passes the check for a
    // single value line.
    lines.removeDuplicates();
    Enum_Parse verdict = PARSE_INCOMPLETE;
    for (const QString& line : lines)
    {
        if (line == m_sAnswerOk)
        {
            verdict = PARSE_OK;
        }
        else if (line == m_sAnswerError)
        {
            // ERROR ends the search at once and outweighs an OK found before it. Data lines
            // collected up to here stay in the list, so the caller has to look at the verdict
            // first.
            return PARSE_ERROR;
        }
        else if (!line.isEmpty())
        {
            dataLines << line;
        }
    }
    return verdict;
}

Enum_Parse BoardWifi::parseWriteAnswer(WifiCommandWrite, const QString& text, QStringList& dataLines)
{
    // Answers to writes have the same layout, so the read splitter does the work. The command
    // passed is only a filler, as the base version ignores it; an override of parseReadAnswer
    // would see this value for each write.
    return parseReadAnswer(DESACTIVATE_WIFI_STATION_R, text, dataLines);
}

void BoardWifi::extractReadValue(WifiCommandRead command, QString& value)
{
    const QString sPrefix = getReadAnswerPrefix(command);
    if (!sPrefix.isEmpty() && value.startsWith(sPrefix))
    {
        value.remove(sPrefix);
    }
    if (isStringRead(command))
    {
        // Takes what lies between the last two quotes: 0,"my net" gives my net. A quote inside the
        // text arrives as \22 and cannot be mistaken for an enclosing one. The dot also matches
        // line breaks, so such a character does not end the text.
        static const QRegularExpression s_quoted("^.*\"(.*)\".*$",
                                                 QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = s_quoted.match(value);
        // Unescaping comes after the quotes are found; before it, a \22 would turn into a quote
        // and shift the match. A text without a pair of quotes yields an empty value.
        value = unescapeText(match.hasMatch() ? match.captured(1) : QString());
    }
    else
    {
        value.remove('"');
    }
}

// A command without a registered form accepts anything. One with a form must deliver exactly one
// line that matches it, so two different lines count as a failed try even if the first is good.
bool BoardWifi::hasAnswerForm(WifiCommandRead command, const QStringList& valueLines) const
{
    const auto form = m_mapReadAnswerForm.constFind(command);
    if (form == m_mapReadAnswerForm.cend())
    {
        return true;
    }
    // A read command without a text of its own asks for nothing, so here any data line at all is
    // wrong.
    if (m_mapCommandRead.value(command).isEmpty())
    {
        return valueLines.isEmpty();
    }
    return valueLines.size() == 1 && form->match(valueLines.first()).hasMatch();
}

int BoardWifi::toNumber(const QString& text)
{
    // A text that is no number gives 0, the same as a real 0. Where that matters, the form has to
    // be checked beforehand.
    return text.trimmed().toInt();
}

// Searches the map backwards, from the module's number to the record's. If two record values share
// a module number, the smaller one is returned, since QMap runs in key order; -1 means the
// module's number is not in the map.
int BoardWifi::recordValueOf(const QMap<int, int>& map, int moduleValue)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
    {
        if (it.value() == moduleValue)
        {
            return it.key();
        }
    }
    return -1;
}

// Stores an extracted value in the field for its command. Returning false means the command has no
// case here, and parse then reports PARSE_ERROR, so a board class has to handle its further
// commands itself before or after calling this.
bool BoardWifi::setWifiConfigFromData(WifiCommandRead command, const QString& value)
{
    Wifi_config_data& d = m_wifiConfigData;
    switch (command)
    {
    case IPV4_MODE_READ:
    case SECURITY_TYPE_READ:
    {
        const bool bMode = command == IPV4_MODE_READ;
        int& field = bMode ? d.iIpAssignment : d.iSecurityType;
        field = recordValueOf(bMode ? m_mapIpMode : m_mapSecurityType, toNumber(value));
        // An unknown number is kept as -1 with a warning and the read still succeeds, so one
        // strange setting does not make the read fail.
        if (field == -1)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "invalid data";
        }
        return true;
    }
    case TOOL_MAC_ADDR_READ:
        d.sMacAddress = value;
        return true;
    case SSID_READ:
        d.sSsid = value;
        return true;
    case USERNAME_READ:
        d.sUserName = value;
        return true;
    case DOMAINNAME_READ:
        d.sDomainName = value;
        return true;
    case HOSTNAME_READ:
        d.sHostname = value;
        return true;
    case RADIO_BAND_READ:
        // Empty entries are kept, so the list shows what the module answered: "1,,6" gives three
        // entries, and an empty answer gives one empty entry, not an empty list.
        d.lstChannels = value.split(',', Qt::KeepEmptyParts);
        return true;
    case CERTIFICATE_READ:
        return true;
    default:
        return false;
    }
}

QString BoardWifi::getWriteAnswerPrefix(WifiCommandWrite) const
{
    return QString();
}

QByteArray BoardWifi::buildWriteCommandBytes(WifiCommandWrite command, const QStringList& parameters)
{
    // A command without a table entry adds no text of its own, leaving just the prefix, the
    // parameters and the line end. Parameters are joined by commas as they stand, so quoting and
    // escaping must be done before the call.
    const QStringList entry = m_mapCommandWrite.value(command);
    const QString sText = entry.isEmpty() ? QString() : entry.first();
    return m_baCommandPrefix + sText.toUtf8() + parameters.join(',').toUtf8() + m_baCommandEnd;
}

void BoardWifi::cleanWriteAnswer(WifiCommandWrite command, QStringList& dataLines)
{
    const QString sPrefix = getWriteAnswerPrefix(command);
    for (QString& line : dataLines)
    {
        if (!sPrefix.isEmpty() && line.startsWith(sPrefix))
        {
            line.remove(sPrefix);
        }
        line.remove('"');
    }
}

// Parameter file

QString BoardWifi::getDataToExport(const Wifi_config_data& data)
{
    QList<WifiCommandWrite> commands;
    getListOfCommandToExport(data, commands);
    QString sBody;
    for (const WifiCommandWrite command : commands)
    {
        sBody += "# " + getCommandLabel(command) + '\n';
        QList<QByteArray> lines;
        bool bSkip = false;
        // A command that is refused or yields no line leaves only its heading, which the import
        // skips as a comment.
        buildCommandWrite(command, data, lines, bSkip);
        for (const QByteArray& line : lines)
        {
            sBody += decodeAnswer(line);
        }
        sBody += '\n';
    }
    return getExportHeader() + sBody + getExportFooter();
}

void BoardWifi::getListOfCommandToExport(const Wifi_config_data& data, QList<WifiCommandWrite>& list)
{
    list << IPV4_MODE_WRITE;
    if (!data.sRemotePeer.isEmpty())
    {
        list << DEFAULT_REMOTE_PEER_WRITE;
    }
    list << SSID_WRITE << SECURITY_TYPE_WRITE;
    if (!data.sUserName.isEmpty())
    {
        list << USERNAME_WRITE;
    }
    if (!data.sDomainName.isEmpty())
    {
        list << DOMAINNAME_WRITE;
    }
    if (!data.sPassPhrase.isEmpty())
    {
        // The key is exported by its own command and not through GLOBAL_SECURITY_WRITE, because
        // the security type already has its line above and would appear twice.
        list << SECURITY_KEY_WRITE;
    }
    list << RADIO_BAND_WRITE << HOSTNAME_WRITE;
    if (data.bRoamingThresholdEnabled && data.iRoamingThreshold >= -90 && data.iRoamingThreshold <= -15)
    {
        list << RSSI_THRESHOLD_WRITE;
    }
}

QString BoardWifi::getExportHeader()
{
    return "# " + getWifiCardName(getWifiCardType()) + " Wifi-Station Config (file generated " +
           QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy - hh:mm:ss")) + " - " +
           "OVikConfig" + " " + "1.3.2.0" + " )" + "\n\n";
}

QString BoardWifi::getExportFooter()
{
    return QStringLiteral("# End\n");
}

// Filters a parameter file before import: comments and blank lines vanish, usable lines go to
// kept, and messages for the rest go to rejections. A false result can come with lines in kept, so
// the caller has to check the result before using them.
bool BoardWifi::selectFileLines(const QByteArray& content, QStringList& kept, QStringList& rejections) const
{
    const QString sModule = getWifiCardType() == ODIN ? QStringLiteral("ODIN-W2") : QStringLiteral("OWS-451");
    bool bOk = true;
    for (const QByteArray& fileLine : content.split('\n'))
    {
        // A line may end in \n, \r\n or a lone \r. Cutting at \r as well leaves an empty piece for
        // \r\n, which is skipped below.
        const QStringList pieces = decodeAnswer(fileLine).split('\r', Qt::KeepEmptyParts);
        for (const QString& piece : pieces)
        {
            if (piece.startsWith('#') || piece.simplified().isEmpty())
            {
                continue;
            }
            // Without an equals sign indexOf gives -1, and left(-1) returns the whole piece, so
            // the name is then the full line.
            const QString sName = piece.left(piece.indexOf('='));
            // Each of these commands belongs to one module family, so finding it with the other
            // card shows that the file was made for the wrong module.
            if ((sName == QLatin1String("AT*ANIP") && getWifiCardType() == ODIN) ||
                (sName == QLatin1String("AT+UWSC") && getWifiCardType() == CONNECTBLUE))
            {
                rejections << QCoreApplication::translate("BoardWifi",
                                                          "DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_%1")
                                  .arg(sModule);
                bOk = false;
                // Leaves only the pieces of the current line; the following lines are still
                // checked, so their problems are reported in the same pass.
                break;
            }
            if (hasRawQuoteInText(piece))
            {
                rejections
                    << QCoreApplication::translate("BoardWifi", "DCT_MOT_WIFI_UNESCAPED_QUOTE_%1").arg(sName);
                bOk = false;
                continue;
            }
            kept << piece;
        }
    }
    return bOk;
}

// The strict pattern goes first, the prefix is only the fallback. settingsSetBy and
// getDataToImport both use this method and so agree on what a line sets.
WifiCommandWrite BoardWifi::getImportCommand(const QString& line)
{
    const WifiCommandWrite command = getCommandFromLine(line);
    // A setting's line whose value is out of its form is read as it stands, so that the
    // value is judged (and shown) as the file holds it.
    return command != UNKNOWN_COMMAND_WRITE ? command : getSettingCommandFromPrefix(line);
}

// Fills the record line by line. Settings that have no line keep the value the record had on
// entry, and of two lines for the same setting the later one wins. An unknown line is logged and
// skipped without ending the import.
void BoardWifi::getDataToImport(const QList<QString>& lines, Wifi_config_data& data)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    for (const QString& line : lines)
    {
        const WifiCommandWrite command = getImportCommand(line);
        if (command == UNKNOWN_COMMAND_WRITE)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "command not supported: "
                                 << (isPassPhraseLine(line) ? QString::fromLatin1(s_szHiddenCommand)
                                                            : line.simplified());
            continue;
        }
        // parseCommandToImport cuts its argument down to the value, so it gets a copy and the
        // caller's list stays unchanged.
        QString sLine = line;
        parseCommandToImport(sLine, command, data);
    }
}

// Reduces a file line to its value in place. First the "AT" goes, as the table holds command texts
// without it, then the command text, and at last the quotes.
void BoardWifi::extractImportValue(WifiCommandWrite command, QString& line)
{
    if (line.startsWith(QLatin1String("AT*")) || line.startsWith(QLatin1String("AT+")))
    {
        line.remove(0, 2);
    }
    const QStringList entry = m_mapCommandWrite.value(command);
    if (!entry.isEmpty() && !entry.first().isEmpty())
    {
        line.remove(entry.first());
    }
    const bool bText = command == SSID_WRITE || command == USERNAME_WRITE || command == DOMAINNAME_WRITE ||
                       command == HOSTNAME_WRITE;
    const int iOpen = line.indexOf('"');
    const int iClose = line.lastIndexOf('"');
    // The last quote counts as the closing one. A text without a proper pair of quotes falls
    // through to the general treatment, which also shrinks runs of spaces; a quoted text keeps its
    // spaces, as they may belong to a network name.
    if (bText && iOpen >= 0 && iClose > iOpen)
    {
        // A text stays as the file writes it between its quotes; what follows the closing
        // quote (a module's store flag) goes after it.
        line = line.mid(iOpen + 1, iClose - iOpen - 1) + line.mid(iClose + 1).trimmed();
        return;
    }
    line.remove('"');
    line = line.simplified();
}

// Import counterpart of setWifiConfigFromData: it uses the same maps from module number to record
// number but writes to the record that is passed in, not to the board's own. It returns false for
// a command without a case here.
bool BoardWifi::parseCommandToImport(QString& line, WifiCommandWrite command, Wifi_config_data& data)
{
    extractImportValue(command, line);
    switch (command)
    {
    case IPV4_MODE_WRITE:
    case SECURITY_TYPE_WRITE:
    {
        const bool bMode = command == IPV4_MODE_WRITE;
        int& field = bMode ? data.iIpAssignment : data.iSecurityType;
        field = recordValueOf(bMode ? m_mapIpMode : m_mapSecurityType, toNumber(line));
        // The field already holds -1 at this point, so an invalid number replaces the earlier
        // value and does not leave it standing.
        if (field == -1)
        {
            qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "invalid data (command:" << int(command)
                                 << "): " << line;
        }
        return true;
    }
    case SSID_WRITE:
    case USERNAME_WRITE:
    case DOMAINNAME_WRITE:
    case HOSTNAME_WRITE:
    {
        // Unescaped only after extractImportValue has found the quotes, for the same reason as in
        // extractReadValue.
        const QString sValue = unescapeText(line);
        QString& field = command == SSID_WRITE         ? data.sSsid
                         : command == USERNAME_WRITE   ? data.sUserName
                         : command == DOMAINNAME_WRITE ? data.sDomainName
                                                       : data.sHostname;
        field = sValue;
        return true;
    }
    case RADIO_BAND_WRITE:
        // Unlike the read, empty entries are dropped: "1,,6" gives 1 and 6, and a line without
        // channels gives an empty list, which getListOfCommandToWrite takes as nothing to write.
        data.lstChannels = line.split(',', Qt::SkipEmptyParts);
        return true;
    default:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "default implementation not provided for "
                           << int(command);
        return false;
    }
}

// Loads the certificate and its key from two fixed file names in the folder of sCertificatePath;
// the file named by the path itself only supplies the folder. On failure the user gets a message,
// the build is marked as refused, and the two arrays may already be filled, so they must not be
// used after a false return.
bool BoardWifi::readCertificateFiles(const Wifi_config_data& data, QByteArray& certificate, QByteArray& key)
{
    const QString sFolder = QFileInfo(data.sCertificatePath).absolutePath();
    const auto readWhole = [](const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, so a missing file is caught by the
        // same check as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    certificate = readWhole(sFolder + "/certificate_tmp.cert.pem");
    key = readWhole(sFolder + "/certificate_tmp.key.pem");
    const int iMax = 8192;
    // The bytes are references to the output arrays, so this table has to be set up after both
    // files are read if it is to be filled from finished data, and it copies neither of them.
    const struct
    {
        const QByteArray& bytes;
        const char* empty;
        const char* big;
        const char* size;
    } files[] = {{certificate, "data certificate empty", "data certificate too big", "certificate size :"},
                 {key, "data private key empty", "data private key too big", "private key size :"}};
    for (const auto& file : files)
    {
        // Exactly 8192 bytes still pass, 8193 do not. The certificate is checked first, so when
        // both files are bad only one message appears.
        if (file.bytes.isEmpty() || file.bytes.size() > iMax)
        {
            qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "IMPORT_NEW_CERTIFICATE_WRITE"
                               << (file.bytes.isEmpty() ? file.empty : file.big) << file.size
                               << file.bytes.size();
            ErrorMessageUtils::DisplayErrorMessageBox(
                QCoreApplication::translate("BoardWifi",
                                            "DCT_MOT_CERTIFICATE_SIZE_MUST_BE_LESS_THAN_%1_BYTES")
                    .arg(QString::number(iMax)));
            m_bLastBuildRefused = true;
            return false;
        }
    }
    return true;
}
