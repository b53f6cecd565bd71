/*
 * Predicts on a model what a list of command lines would do to the radio module's settings,
 * without sending them. `stateOfRecord` turns a read record into a starting `State`, `writeLines`
 * gives the lines a write would use, and `apply` plays lines on the state one after another.
 * `judge` then compares before and after, and reports the changes that neither `askedSettings` nor
 * the fixed steps account for. A tracked setting is either unknown, held with a value, or in
 * neither set, which means known to be gone; much of the logic rests on that third case. Values
 * must be spelled alike whether they come from a record or from a line, since they are compared as
 * text.
 */
#include "WifiModulePlan.h"

#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "BoardWifi.h"
#include "ToolWriteWifi.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <memory>

namespace
{
// ODIN's station settings that a configuration reset puts back, with the reset's values.
const QMap<QString, QString>& odinStationDefaults()
{
    // An empty text here is a held value, not a missing one. "UWSC.5" going back to "1" also makes
    // UWSC.6 the key in use after a reset, see `keyInUse`.
    static const QMap<QString, QString> s_defaults{
        {"UWSC.0", "1"},         {"UWSC.2", ""},          {"UWSC.5", "1"},        {"UWSC.10", ""},
        {"UWSC.11", ""},         {"UWSC.12", ""},         {"UWSC.15", "0"},       {"UWSC.100", "2"},
        {"UWSC.101", "0.0.0.0"}, {"UWSC.102", "0.0.0.0"}, {"UWSC.103", "0.0.0.0"}};
    return s_defaults;
}

const QStringList& odinSecrets()
{
    // `stateOfRecord` puts none of these, so they stay unknown until a line sets them or a reset
    // erases them.
    static const QStringList s_secrets{"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"};
    return s_secrets;
}

// Every ODIN setting a line of its command set can change, but for the keys: those a Read
// gives first, then those no Read gives (each "may be held" until a line sets it).
const QStringList& odinSettings()
{
    // The names must match those `applyOdin` builds, a name and its number joined by a dot.
    // `changed` walks this list, so its order is also the order of the reported names.
    static const QStringList s_settings{
        "UWSC.100", "UWSC.101", "UWSC.102",  "UWSC.103", "UWSC.2",   "UWSC.5",   "UWSC.10",    "UWSC.11",
        "UWSC.12",  "UDDRP",    "UDSC",      "UNHN",     "UWCL",     "UWCFG.6",  "UWCFG.23",   "UWCFG.27",
        "UWSC.0",   "UWSC.15",  "UWSCA",     "UWCFG.11", "UWCFG.17", "UWCFG.18", "UWCFG.2007", "UDCFG.0",
        "UDCFG.2",  "UDCFG.4",  "UDCFG.104", "UDWS.1",   "UBTCM",    "UBTDM"};
    return s_settings;
}

// The bytes of a text in the module's spelling: a backslash and the two hexadecimal digits
// after it stand for one byte. False where the module refuses the text: a raw quote or
// control character, a backslash without its two digits.
bool moduleBytes(const QByteArray& spelled, QByteArray& bytes)
{
    // Cleared first; on a refusal it may still hold the bytes read so far, so callers use it only
    // after true.
    bytes.clear();
    for (int i = 0; i < spelled.size(); ++i)
    {
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could count as negative and be
        // refused as control characters.
        const unsigned char c = static_cast<unsigned char>(spelled.at(i));
        if (c < 0x20 || c == 0x7F || c == '"')
        {
            return false;
        }
        if (c != '\\')
        {
            bytes += char(c);
            continue;
        }
        // Near the end of the text `mid` gives fewer than two characters, which the size check
        // turns into a refusal. Example: a\2Cb is five characters and gives the three bytes 0x61,
        // 0x2C, 0x62.
        const QByteArray digits = spelled.mid(i + 1, 2);
        if (digits.size() != 2 || !isxdigit(static_cast<unsigned char>(digits.at(0))) ||
            !isxdigit(static_cast<unsigned char>(digits.at(1))))
        {
            return false;
        }
        bytes += char(digits.toInt(nullptr, 16));
        // Steps over the two digits; the loop's own increment steps over the backslash.
        i += 2;
    }
    return true;
}

// A quoted text of the module in plain spelling; anything else as it stands.
QString plainText(const QString& value)
{
    // The length check keeps a lone quote, which both starts and ends with one, from being taken
    // as a quoted text. A quoted text that `moduleBytes` refuses comes back unchanged, quotes
    // included.
    QByteArray bytes;
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"') &&
        moduleBytes(value.mid(1, value.size() - 2).toUtf8(), bytes))
    {
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    return value;
}

// A channel list as the module keeps it: each channel in the order given.
QString channelList(const QStringList& channels)
{
    QStringList kept;
    for (const QString& c : channels)
    {
        // Blank entries and "0" are dropped and the rest rewritten as plain numbers: " 36", "0",
        // "040" becomes "36,40", the form `applyOdin` stores for UWCL.
        const QString s = c.trimmed();
        if (!s.isEmpty() && s != QLatin1String("0"))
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

// A number as the module reads it: a minus sign or none, then one to nine digits.
// `bPlain` turns false where it is not written as the module writes it ("-0", "06").
bool moduleNumber(const QString& text, long iLow, long iHigh, long& value, bool& bPlain)
{
    // Nine digits at most fit even a 32-bit long, so the conversion below can't overflow.
    static const QRegularExpression s_form("^-?[0-9]{1,9}$");
    if (!s_form.match(text).hasMatch())
    {
        return false;
    }
    value = text.toLong();
    // The flag only ever goes from true to false here, so one flag can be passed through all the
    // numbers of a line. "06" is read as 6 but differs from "6", which clears it.
    bPlain = bPlain && text == QString::number(value);
    return value >= iLow && value <= iHigh;
}

// A line's parameters, parted at the commas outside quotes; false where a quote is left open.
bool moduleParameters(const QString& text, QStringList& parameters)
{
    // The quotes stay in the parameters, because `moduleText` asks for them. An empty text gives
    // one empty parameter, not an empty list, and the UWCL branch of `applyOdin` relies on that.
    parameters.clear();
    QString current;
    bool bQuoted = false;
    for (const QChar c : text)
    {
        if (c == '"')
        {
            // Simple toggling is enough because a quote inside a text has to be spelled as a
            // backslash and digits. Thus 0,2,"a,b" gives three parameters, the last with its
            // comma.
            bQuoted = !bQuoted;
        }
        if (c == ',' && !bQuoted)
        {
            parameters << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parameters << current;
    return !bQuoted;
}

// A quoted text the module takes, at most `iMaxBytes` bytes once read; `text` in plain spelling.
bool moduleText(const QString& parameter, int iMaxBytes, QString& text)
{
    // The limit counts decoded bytes: \C3\A9 is six characters but uses two bytes of it. `text` is
    // left untouched on failure.
    QByteArray bytes;
    if (parameter.size() < 2 || !parameter.startsWith('"') || !parameter.endsWith('"') ||
        !moduleBytes(parameter.mid(1, parameter.size() - 2).toUtf8(), bytes) || bytes.size() > iMaxBytes)
    {
        return false;
    }
    text = QString::fromUtf8(bytes.constData(), bytes.size());
    return true;
}

// A dotted address the module takes.
bool moduleAddress(const QString& text, bool& bPlain)
{
    const QStringList parts = text.split('.');
    long value = 0;
    return parts.size() == 4 && std::all_of(parts.cbegin(), parts.cend(),
                                            [&](const QString& part) {
                                                // The minus sign is tested apart, since "-0" would
                                                // pass the range 0 to 255. A part such as "010" is
                                                // taken but clears `bPlain`; an empty part fails in
                                                // `moduleNumber`.
                                                return part.size() <= 3 && !part.startsWith('-') &&
                                                       moduleNumber(part, 0, 255, value, bPlain);
                                            });
}

// One of the jobs' own lines, which the module takes whatever it holds (its queries too).
bool isFixedLine(const QString& line)
{
    const QList<QPair<QString, QString>>& fixed = WifiModulePlan::fixedLines();
    // The whole line must match exactly. This spares queries such as AT+CGMR, which has no "=" and
    // which `applyOdin` therefore doesn't take, from being reported as refused.
    return std::any_of(fixed.cbegin(), fixed.cend(),
                       [&line](const QPair<QString, QString>& f) { return f.first == line; });
}

constexpr int kMaxText = WifiModulePlan::kTextBytes;
constexpr int kMaxSsid = WifiModulePlan::kSsidBytes;
constexpr int kMaxUrl = WifiModulePlan::kUrlBytes;

std::unique_ptr<BoardWifi> makeBoard(Enum_Type_Board_Wifi kind)
{
    // Any kind other than CONNECTBLUE is handled as ODIN, here and in the rest of this code.
    if (kind == CONNECTBLUE)
    {
        return std::make_unique<BoardCONNECTBLUE>();
    }
    return std::make_unique<BoardODIN>();
}

// The setting names of the connectBlue lines that set one setting each.
const QStringList& connectBlueSettings()
{
    // Spelled as `applyConnectBlue` derives them from a line: ATS3023=... gives "S.3023". The key
    // setting AGFP is left out, as `trackedSettings` adds it from `secretSettings`.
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
    return odinSettings() + odinSecrets();
}

QStringList WifiModulePlan::fixedStepSettings(Enum_Type_Board_Wifi kind)
{
    QStringList settings;
    if (kind == CONNECTBLUE)
    {
        // The fixed lines belong to ODIN's command set, so connectBlue has no settings to excuse.
        return settings;
    }
    for (const auto& line : fixedLines())
    {
        // Lines with an empty second part change no tracked setting. UWSCA stands in the table
        // twice, for its actions 4 and 3, hence the check for duplicates.
        if (!line.second.isEmpty() && !settings.contains(line.second))
        {
            settings << line.second;
        }
    }
    return settings;
}

QStringList WifiModulePlan::secretSettings(Enum_Type_Board_Wifi kind)
{
    return kind == CONNECTBLUE ? QStringList{QStringLiteral("AGFP")} : odinSecrets();
}

WifiModulePlan::State WifiModulePlan::unknownState(Enum_Type_Board_Wifi kind)
{
    // Starts with every tracked setting unknown and no values; `put` then moves settings out of
    // `unknown` one at a time.
    State s;
    for (const QString& setting : trackedSettings(kind))
    {
        s.unknown.insert(setting);
    }
    return s;
}

void WifiModulePlan::put(State& state, const QString& setting, const QString& value)
{
    // Both steps belong together: a setting must never be unknown and held at once, as `changed`
    // and `keyKnownGone` read the two sets as exclusive.
    state.unknown.remove(setting);
    state.values.insert(setting, value);
}

WifiModulePlan::State WifiModulePlan::stateOfRecord(Enum_Type_Board_Wifi kind, const Wifi_config_data& d)
{
    // Whatever the record does not prove is left unknown, so that a later change to it is reported
    // as possible rather than missed.
    State s = unknownState(kind);
    if (kind == CONNECTBLUE)
    {
        // Its answers are not spelled as its lines: every setting stays unknown, and the
        // judgement rests on what the lines set and erase.
        return s;
    }
    s.sFirmware = d.sSoftwareVersion;
    // The record numbers these choices differently from the module: security type 6 is the
    // module's "5", IP assignment 0 its "1". A number without an entry, such as -1, leaves the
    // setting unknown.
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
    // With -1 nothing in this group is taken over. Otherwise even an empty SSID or user name
    // counts as known, so a line that sets the same empty value is no change.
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
    if (d.bCertificateNameRead)
    {
        // The flag, not the text, tells whether the name was read, so an empty name is recorded as
        // known to be empty.
        put(s, "UWSC.12", d.sCertificateName);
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
        // "0" is also what `applyOdin` stores for a server that is switched off, so both sides
        // compare equal.
        put(s, "UDSC", "0");
    }
    else if (!d.sPort.isEmpty() && !d.sServerType.isEmpty())
    {
        // Joined as type, port, option, for example "1,4001,0", the same form `applyOdin` builds
        // from a line.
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

bool WifiModulePlan::applyOdin(State& state, const QString& line, QSet<QString>& setBy, bool& bPlain,
                               bool& bSwitchedOff, const ModuleVersion* pFirmware, bool& bLacked)
{
    // Returns true where the module would take the line. On false the state is unchanged, because
    // each branch finishes its checks before it stores; `bLacked` then tells a setting the
    // firmware does not have from a refusal. `bPlain` may have been cleared even so, and means
    // something only together with true.
    if (line == QLatin1String("AT&W0"))
    {
        return true;
    }
    if (line == QLatin1String("AT+CPWROFF"))
    {
        // The module restarts: a line after it would find no module.
        bSwitchedOff = true;
        return true;
    }
    static const QRegularExpression s_form("^AT\\+([A-Z]+)=(.*)$");
    const QRegularExpressionMatch m = s_form.match(line);
    QStringList a;
    // Only the form AT+NAME=parameters goes further; a quote left open refuses the whole line.
    if (!m.hasMatch() || !moduleParameters(m.captured(2), a))
    {
        return false;
    }
    const QString sName = m.captured(1);
    const auto number = [&bPlain](const QString& text, long iLow, long iHigh, long& value)
    { return moduleNumber(text, iLow, iHigh, value, bPlain); };
    // Returns true so that it can end a chain of && checks; it must stay last there, or a refused
    // line would change the state.
    const auto set = [&](const QString& setting, const QString& value)
    {
        put(state, setting, value);
        setBy.insert(setting);
        return true;
    };
    // A setting the module's firmware does not have: the module refuses the line.
    const auto lacks = [&](long parameter)
    {
        // Without a known firmware version nothing counts as lacking. Since `firmwareTakes` gets
        // the number of the parameter, callers must have parsed that number first.
        bLacked = pFirmware != nullptr && !BoardODIN::firmwareTakes(*pFirmware, sName, parameter);
        return bLacked;
    };
    long n = 0;
    long value = 0;
    QString sText;
    if (sName == QLatin1String("UWSCA"))
    {
        // Only configuration 0 with an action from 0 to 4 is taken.
        if (a.size() != 2 || a.at(0) != QLatin1String("0") || !number(a.at(1), 0, 4, n))
        {
            return false;
        }
        // A reset also takes its settings out of `setBy`: a value that an earlier line set is
        // gone, so the lines no longer ask for it. Lines after the reset add their settings again,
        // which makes the order of the lines matter.
        if (n == 0)
        {
            // Configuration 0 back to its defaults; its keys go too.
            for (auto it = odinStationDefaults().cbegin(); it != odinStationDefaults().cend(); ++it)
            {
                put(state, it.key(), it.value());
                setBy.remove(it.key());
            }
            for (const QString& secret : odinSecrets())
            {
                // Removed from both sets, which is the "known to be gone" case `keyKnownGone`
                // looks for. An empty value would instead mean a key that is held but empty.
                state.unknown.remove(secret);
                state.values.remove(secret);
                setBy.remove(secret);
            }
        }
        else if (n == 3 || n == 4)
        {
            set("UWSCA", n == 3 ? "1" : "0");
        }
        // 1 stores and 2 loads configuration 0: what it holds stays.
        return true;
    }
    if (sName == QLatin1String("UWSC"))
    {
        // Example: AT+UWSC=0,100,2 gives the parameters 0, 100 and 2, and so sets "UWSC.100" to
        // "2".
        if (a.size() != 3 || a.at(0) != QLatin1String("0") || !number(a.at(1), 0, 999, n))
        {
            return false;
        }
        const QString sSetting = "UWSC." + QString::number(n);
        const QString& v = a.at(2);
        switch (n)
        {
        case 0:
        case 15:
            // The number is stored rather than the text, so "01" and "1" compare equal; `bPlain`
            // still records the odd spelling.
            return number(v, 0, 1, value) && set(sSetting, QString::number(value));
        case 5:
            return number(v, 1, 5, value) && set(sSetting, QString::number(value));
        case 100:
            return number(v, 1, 2, value) && set(sSetting, QString::number(value));
        case 101:
        case 102:
            return moduleAddress(v, bPlain) && set(sSetting, v);
        case 103:
            // Unlike the address and the subnet mask, the gateway may be empty.
            return (v.isEmpty() || moduleAddress(v, bPlain)) && set(sSetting, v);
        case 2:
            // An empty SSID is refused, while the texts of the next group may be empty.
            return moduleText(v, kMaxSsid, sText) && !sText.isEmpty() && set(sSetting, sText);
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            return moduleText(v, kMaxText, sText) && set(sSetting, sText);
        case 6:
        {
            // The WEP key in hexadecimal.
            static const QRegularExpression s_hex("^([0-9A-Fa-f]{2})+$");
            // Whole pairs of digits only, so an odd count is refused. The key is stored as
            // written, without quotes.
            return v.size() <= 2 * (kMaxText + 2) && s_hex.match(v).hasMatch() && set(sSetting, v);
        }
        default:
            return false;
        }
    }
    if (sName == QLatin1String("UWCFG"))
    {
        // `lacks` comes last, once the number is known. A parameter the firmware does not have
        // then ends as lacking, not as refused by the switch below.
        if (a.size() != 2 || !number(a.at(0), 0, 9999, n) || lacks(n))
        {
            return false;
        }
        const QString sSetting = "UWCFG." + QString::number(n);
        switch (n)
        {
        case 6:
            return number(a.at(1), -128, 0, value) && set(sSetting, QString::number(value));
        case 11:
        case 23:
        case 27:
            return number(a.at(1), 0, 1, value) && set(sSetting, QString::number(value));
        case 2007:
            return number(a.at(1), 0, 999999, value) && set(sSetting, QString::number(value));
        case 17:
        case 18:
        {
            // A mask in hexadecimal, which the module takes with blanks after it.
            static const QRegularExpression s_mask("^0x[0-9A-Fa-f]{1,8}([ \\t]*)$");
            // Blanks after the mask only clear `bPlain`. When nothing matches, the captured text
            // is empty too, so the flag stays and the line is refused by the return below.
            const QRegularExpressionMatch mask = s_mask.match(a.at(1));
            bPlain = bPlain && mask.captured(1).isEmpty();
            return mask.hasMatch() && set(sSetting, a.at(1));
        }
        default:
            return false;
        }
    }
    if (sName == QLatin1String("UWCL"))
    {
        // "AT+UWCL=" parses to a single empty parameter and stands for an empty channel list,
        // stored as a held empty value.
        if (a.size() == 1 && a.first().isEmpty())
        {
            return set("UWCL", QString());
        }
        QStringList channels;
        for (const QString& channel : a)
        {
            // One channel outside 1 to 196 refuses the whole line, with nothing stored.
            if (!number(channel, 1, 196, value))
            {
                return false;
            }
            channels << QString::number(value);
        }
        return set("UWCL", channels.join(','));
    }
    if (sName == QLatin1String("UNHN"))
    {
        return a.size() == 1 && moduleText(a.first(), kMaxText, sText) && set("UNHN", sText);
    }
    if (sName == QLatin1String("UDDRP"))
    {
        return a.size() == 3 && a.at(0) == QLatin1String("0") && moduleText(a.at(1), kMaxUrl, sText) &&
               number(a.at(2), 0, 9, value) && set("UDDRP", sText + ',' + QString::number(value));
    }
    if (sName == QLatin1String("UDSC"))
    {
        long iType = 0;
        // The first number is always 0, the second the server type. AT+UDSC=0,1,4001,0 is stored
        // as "1,4001,0", whereas AT+UDSC=0,0,4001,0 is stored as plain "0".
        if (a.size() < 2 || a.at(0) != QLatin1String("0") || !number(a.at(1), 0, 9, iType))
        {
            return false;
        }
        if (iType == 0)
        {
            // Off: the numbers after it are taken and dropped.
            for (int i = 2; i < a.size(); ++i)
            {
                if (!number(a.at(i), 0, 65535, value))
                {
                    return false;
                }
            }
            return set("UDSC", "0");
        }
        long iPort = 0;
        long iOption = 0;
        // A type other than 0 needs exactly four parameters and a port of at least 1; leaving out
        // the option refuses the line.
        return a.size() == 4 && number(a.at(2), 1, 65535, iPort) && number(a.at(3), 0, 9, iOption) &&
               set("UDSC",
                   QStringList{QString::number(iType), QString::number(iPort), QString::number(iOption)}.join(
                       ','));
    }
    if (sName == QLatin1String("UDCFG") || sName == QLatin1String("UDWS"))
    {
        // `known` is tested before `lacks`, so a number outside these lists is a refusal, not a
        // lack of the firmware. Each number here needs its name in `odinSettings`, or `changed`
        // would not see it.
        const QList<long> known = sName == QLatin1String("UDWS") ? QList<long>{1} : QList<long>{0, 2, 4, 104};
        return a.size() == 2 && number(a.at(0), 0, 65535, n) && known.contains(n) && !lacks(n) &&
               number(a.at(1), 0, 999999, value) &&
               set(sName + "." + QString::number(n), QString::number(value));
    }
    if (sName == QLatin1String("UBTCM") || sName == QLatin1String("UBTDM"))
    {
        // These settings have no parameter number, so the firmware is asked with 0.
        return !lacks(0) && a.size() == 1 && number(a.first(), 0, 3, value) &&
               set(sName, QString::number(value));
    }
    return false;
}

void WifiModulePlan::applyConnectBlue(State& state, const QString& line, QSet<QString>& setBy)
{
    // No syntax is judged for this module: values are stored exactly as written, quotes included,
    // and lines that set no tracked setting are passed over.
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
        // Example: ATS4012=-70 sets "S.4012" to "-70".
        sSetting = "S." + m.captured(1);
        sValue = m.captured(2);
    }
    // A line that matches neither form leaves the name empty, which is not in the list either.
    if (!trackedSettings(CONNECTBLUE).contains(sSetting))
    {
        return;
    }
    put(state, sSetting, sValue);
    setBy.insert(sSetting);
}

void WifiModulePlan::apply(Enum_Type_Board_Wifi kind, State& state, const QStringList& lines,
                           QSet<QString>* setBy, QString* pOrderFault, QString* pRefusedLine,
                           QString* pNotPlainLine, QStringList* pFirmwareLacks)
{
    // Everything is gathered in locals and handed over at the end, so each result is optional and
    // replaces what the caller's variable held, even when it is empty.
    QSet<QString> set;
    QString sOrderFault;
    QString sRefused;
    QString sNotPlain;
    QStringList lacked;
    bool bSwitchedOff = false;
    ModuleVersion firmware;
    firmware.parse(state.sFirmware);
    // An empty version gives a null pointer, which `applyOdin` takes as "firmware not known" and
    // so reports no setting as lacking.
    const ModuleVersion* pFirmware = state.sFirmware.isEmpty() ? nullptr : &firmware;
    for (QString line : lines)
    {
        // Works on a copy of the line, so the caller's list keeps its line ends.
        line.remove('\r').remove('\n');
        if (kind == CONNECTBLUE)
        {
            // Only the state and the set of settings are filled for connectBlue; the fault results
            // stay empty.
            applyConnectBlue(state, line.trimmed(), set);
            continue;
        }
        // The line goes as it stands: white space around it is the module's to refuse.
        if (bSwitchedOff && sOrderFault.isEmpty())
        {
            sOrderFault = line;
        }
        bool bPlain = true;
        bool bLacked = false;
        const bool bTaken = applyOdin(state, line, set, bPlain, bSwitchedOff, pFirmware, bLacked);
        // Must be tested before the refusal, as `applyOdin` returns false in both cases. All
        // lacking lines are listed, but only the first refused one is kept.
        if (bLacked)
        {
            lacked << line;
        }
        else if (!bTaken && sRefused.isEmpty() && !isFixedLine(line))
        {
            sRefused = line;
        }
        if (bTaken && !bPlain && sNotPlain.isEmpty())
        {
            sNotPlain = line;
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
    if (pRefusedLine != nullptr)
    {
        *pRefusedLine = sRefused;
    }
    if (pNotPlainLine != nullptr)
    {
        *pNotPlainLine = sNotPlain;
    }
    if (pFirmwareLacks != nullptr)
    {
        *pFirmwareLacks = lacked;
    }
}

QString WifiModulePlan::keyInUse(Enum_Type_Board_Wifi kind, const State& state)
{
    if (kind == CONNECTBLUE)
    {
        return QStringLiteral("AGFP");
    }
    // Keyed by the module's own type numbers, not the page's. Types 3 and 4 share UWSC.9; an
    // unknown type gives an empty name.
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
        // A setting still unknown afterwards was touched by no line, because storing or erasing it
        // would have ended that. Keys of types other than the final one are skipped here; `judge`
        // looks at them itself.
        if (after.unknown.contains(setting) || (secrets.contains(setting) && bTypeKnown && setting != sKey))
        {
            continue;
        }
        const bool bWasUnknown = before.unknown.contains(setting);
        const bool bHeld = before.values.contains(setting);
        const bool bHeldAfter = after.values.contains(setting);
        // An unknown setting that is now known counts as changed, since nothing proves it held the
        // same value. Comparing `bHeld` as well is needed because `value` returns an empty text
        // both for an erased key and for one held empty.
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
    // The lines run on a copy, so `before` stays as the reference for the comparison.
    o.after = before;
    QSet<QString> set;
    apply(kind, o.after, lines, &set, &o.sOrderFault, &o.sRefusedLine, &o.sNotPlainLine, &o.firmwareLacks);
    o.setBy = set;
    const QStringList fixed = fixedStepSettings(kind);
    const auto isAsked = [&](const QString& setting)
    { return (bLinesAsk && set.contains(setting)) || asked.contains(setting); };
    for (const QString& setting : changed(kind, before, o.after))
    {
        // Settings of the fixed steps are never reported. `mayChange` is the part of `unasked`
        // whose earlier value was not known, so the change is possible but not certain.
        if (!isAsked(setting) && !fixed.contains(setting))
        {
            o.unasked << setting;
            if (before.unknown.contains(setting))
            {
                o.mayChange << setting;
            }
        }
    }
    // The keys `changed` leaves out: another type's, which the lines erase.
    const QString sKey = keyInUse(kind, o.after);
    // With an unknown security type there is nothing left to do here, as `changed` has then
    // already looked at every key.
    for (const QString& secret : sKey.isEmpty() ? QStringList() : secretSettings(kind))
    {
        // What remains is a key that is gone now but was not known to be gone before. Example:
        // after a reset and type 2, UWSC.8 is the key in use, while UWSC.6, UWSC.9 and UWSC.13
        // come this far.
        if (secret == sKey || isAsked(secret) || !keyKnownGone(o.after, secret) ||
            keyKnownGone(before, secret))
        {
            continue;
        }
        // A key no one could read is only possibly lost and gets its own list; one known to be
        // held is a definite unasked change.
        if (before.unknown.contains(secret))
        {
            o.otherKeysLost << secret;
        }
        else
        {
            o.unasked << secret;
        }
    }
    return o;
}

QString WifiModulePlan::keyOfPageType(Enum_Type_Board_Wifi kind, int iSecurityType)
{
    if (kind == CONNECTBLUE)
    {
        // Here the security type matters, unlike in `keyInUse`: type 0 and a negative type have no
        // key.
        return iSecurityType > 0 ? QStringLiteral("AGFP") : QString();
    }
    // Keyed by the page's numbers, so 6 leads to UWSC.13, where `keyInUse` has "5" for it. A
    // number without an entry gives an empty name.
    static const QMap<int, QString> s_keys{
        {0, "UWSC.6"}, {2, "UWSC.8"}, {3, "UWSC.9"}, {4, "UWSC.9"}, {6, "UWSC.13"}};
    return s_keys.value(iSecurityType);
}

bool WifiModulePlan::keyKnownGone(const State& state, const QString& key)
{
    // False for an empty name, so the result of `keyOfPageType` can be passed on without a check.
    return !key.isEmpty() && !state.unknown.contains(key) && !state.values.contains(key);
}

QSet<QString> WifiModulePlan::askedSettings(Enum_Type_Board_Wifi kind, const Wifi_config_data& shown,
                                            const Wifi_config_data& now, bool bServer)
{
    const bool bBlue = kind == CONNECTBLUE;
    QSet<QString> asked;
    // Collects into a set, so settings named by several rules, such as AMRD or UWSC.12, do no
    // harm.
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
    // A new IP mode or server role asks for the port or the peer even if its text is the same as
    // shown.
    const bool bRole = now.iIpAssignment != shown.iIpAssignment || now.bServerMode != shown.bServerMode;
    ask(now.iIpAssignment != shown.iIpAssignment, {bBlue ? "ANDHCP" : "UWSC.100"});
    if (bBlue)
    {
        // connectBlue keeps address, mask and gateway in one setting, so a change to any of them
        // asks for all three; ODIN has a setting for each.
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
        // Only the setting of the current role is asked for. A changed peer address does not count
        // while the tool is a server, nor a changed port while it is a client.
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
        // A change of channels asks for the regulatory domain as well as for AGCL above.
        ask(now.iRegulatoryDomain != shown.iRegulatoryDomain || now.lstChannels != shown.lstChannels, {"AMRD"});
        // The key is not compared with the one shown: any text in it is a request to write it.
        ask(!now.sPassPhrase.isEmpty(), {"AGFP"});
        return asked;
    }
    ask(now.iBlockAck != shown.iBlockAck, {"UWCFG.23"});
    // A certificate chosen is the client certificate and its key; an EAP-TLS Write with a
    // certificate sends its names.
    ask(now.sCertificatePath != shown.sCertificatePath || now.bEraseCertificate != shown.bEraseCertificate ||
            (now.iSecurityType == 6 && !now.sCertificatePath.isEmpty()),
        {"UWSC.12", "UWSC.13"});
    static const QMap<int, QString> s_keys{{0, "UWSC.6"}, {2, "UWSC.8"}, {3, "UWSC.9"}, {4, "UWSC.9"}, {6, "UWSC.13"}};
    // The key setting follows the security type chosen now, not the one shown. With a type outside
    // the table, a pass phrase asks for nothing.
    if (!now.sPassPhrase.isEmpty() && s_keys.contains(now.iSecurityType))
    {
        asked.insert(s_keys.value(now.iSecurityType));
    }
    return asked;
}

const QList<QPair<QString, QString>>& WifiModulePlan::fixedLines()
{
    // The second part names the setting a line changes, empty where it changes none that is
    // tracked. `isFixedLine` compares the whole text, so a line has to be spelled here exactly as
    // it is sent.
    static const QList<QPair<QString, QString>> s_lines{
        {"AT+UWSCA=0,4", "UWSCA"},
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
        {"AT+UWSCA=0,3", "UWSCA"},
        {"AT+CPWROFF", ""}};
    return s_lines;
}

QStringList WifiModulePlan::writeLines(Enum_Type_Board_Wifi kind, const Wifi_config_data& data, bool bServerPort,
                                       bool bAsRefused)
{
    // Declared before the job, which gets only the raw pointer, so that the board is destroyed
    // after it.
    std::unique_ptr<BoardWifi> board = makeBoard(kind);
    // The Write job's own list of commands, in its order.
    ToolWriteWifi job(nullptr, QString(), kind, nullptr, bServerPort, true, board.get());
    job.setWifiConfigData(data);
    QStringList lines;
    QList<WifiCommandWrite> commands;
    // If the job refuses the record, the result is an empty list unless `bAsRefused` is set.
    if (job.generateListOfCommands())
    {
        commands = job.commands();
    }
    else if (bAsRefused)
    {
        // The command set's own list, which the job refused for the record as a whole.
        board->setServerPort(bServerPort);
        board->getListOfCommandToWrite(commands, data);
        // The list is sorted with the board's own comparison, because `apply` depends on the order
        // of the lines.
        std::sort(commands.begin(), commands.end(), &BoardWifi::isCommandWriteBefore);
    }
    for (const WifiCommandWrite command : commands)
    {
        // The certificate import is passed over before any bytes are built, so the result has no
        // line for it.
        if (command == IMPORT_NEW_CERTIFICATE_WRITE)
        {
            continue;
        }
        QList<QByteArray> bytes;
        bool bSkip = false;
        board->buildCommandWrite(command, data, bytes, bSkip);
        for (const QByteArray& b : bytes)
        {
            // One block of bytes may hold several commands parted by carriage returns. The empty
            // piece after a final one is dropped below.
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
    // Both modules share the table, as their setting names do not overlap. Several settings may
    // lead to one command: the four ODIN keys all give SECURITY_KEY_WRITE. Settings without an
    // entry, such as UWSC.12 or those of the fixed steps, give UNKNOWN_COMMAND_WRITE.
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

QString WifiModulePlan::settingOfLine(const QString& line)
{
    // Both numbers are optional and nothing after them is checked, so a line `applyOdin` would
    // refuse can still be named. Lines without AT+ and "=", such as AT&W0, give an empty name.
    static const QRegularExpression s_form("^AT\\+([A-Z]+)=([0-9]+)?(,([0-9]+))?");
    const QRegularExpressionMatch m = s_form.match(line.trimmed());
    if (!m.hasMatch())
    {
        return QString();
    }
    const QString sName = m.captured(1);
    // For UWSC the second number picks the setting, as the first is the configuration:
    // AT+UWSC=0,100,2 gives "UWSC.100".
    if (sName == QLatin1String("UWSC") && !m.captured(4).isEmpty())
    {
        return sName + '.' + m.captured(4);
    }
    // For these the first number picks it: AT+UWCFG=6,-70 gives "UWCFG.6". Other names stand
    // alone, so the channels of a UWCL line are not taken for a parameter number.
    if ((sName == QLatin1String("UWCFG") || sName == QLatin1String("UDCFG") ||
         sName == QLatin1String("UDWS")) &&
        !m.captured(2).isEmpty())
    {
        return sName + '.' + m.captured(2);
    }
    return sName;
}

QString WifiModulePlan::heldServer(const State& state)
{
    const QString s = state.values.value("UDSC");
    // Empty both for a server that is off and for one not known; otherwise type, port and option,
    // as in "1,4001,0".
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
