/*
 * Carries out the AT commands of the ODIN-W2 on the parameter store. command() splits a line into
 * name, operator and arguments, answers the simple ones itself and passes the larger groups to
 * station(), stationAction(), wifiConfig(), certificates() and server(). Writes mostly go through
 * setting(), which reports whether the store changed so that the module around it can save. Values
 * are stored in the form a read prints, quotes included. A certificate import takes two calls:
 * certificates() notes the name and asks for raw bytes, then data() stores them.
 */
#include "OdinCommands.h"

#include "AtText.h"
#include "TextParse.h"

namespace
{
constexpr size_t kMaxString = 64;
constexpr size_t kMaxSsid = 32; // bytes, as the radio counts them
const char* const kCertificateTypes[] = {"CA", "CC", "PK"};

// Station parameters: which kind of value each takes.
enum class Kind
{
    Flag,
    Security,
    IpMode,
    Address,
    Gateway,
    Text,
    Ssid,
    Secret,
    HexSecret,
};

// Returns false for a parameter outside the table and leaves kind untouched; station() then
// answers ERROR, so a new parameter has to be entered here first.
bool stationKind(long parameter, Kind& kind)
{
    switch (parameter)
    {
    case 0:
    case 15:
        kind = Kind::Flag;
        return true;
    case 2:
        kind = Kind::Ssid;
        return true;
    case 5:
        kind = Kind::Security;
        return true;
    case 6:
        kind = Kind::HexSecret;
        return true;
    case 8:
    case 9:
    case 13:
        kind = Kind::Secret;
        return true;
    case 10:
    case 11:
    case 12:
        kind = Kind::Text;
        return true;
    case 100:
        kind = Kind::IpMode;
        return true;
    case 101:
    case 102:
        kind = Kind::Address;
        return true;
    case 103:
        kind = Kind::Gateway;
        return true;
    default:
        return false;
    }
}

// The same key text is spelled out in defaults() and in the reset of stationAction(), so the three
// have to stay in step.
std::string stationKey(long parameter)
{
    return "UWSC." + std::to_string(parameter);
}
} // namespace

OdinCommands::OdinCommands(RadioStore& store, const std::string& firmware)
    : RadioCommands(store), m_firmware(firmware), m_version(packedVersion(firmware))
{
}

// The keys are the command name without its plus sign, followed by a dot and the parameter number
// where there is one. Text values carry their quotes because reads copy them out unchanged. The
// network keys (6, 8, 9 and 13) have no entry, so a fresh store does not hold them.
std::map<std::string, std::string> OdinCommands::defaults()
{
    std::map<std::string, std::string> d{
        {"CGMI", "u-blox"},      {"CGMM", "ODIN-W2"},     {"UWAPMACADDR", "D4CA6E000001"},
        {"UWSC.0", "1"},         {"UWSC.2", "\"\""},      {"UWSC.5", "1"},
        {"UWSC.10", "\"\""},     {"UWSC.11", "\"\""},     {"UWSC.12", "\"\""},
        {"UWSC.15", "0"},        {"UWSC.100", "2"},       {"UWSC.101", "0.0.0.0"},
        {"UWSC.102", "0.0.0.0"}, {"UWSC.103", "0.0.0.0"}, {"UWCFG.6", "-70"},
        {"UWCFG.11", "1"},       {"UWCFG.23", "1"},       {"UWCFG.27", "1"},
        {"UWCL", "1,6,11"},      {"UNHN", "\"\""},        {"UDDRP", "\"\",2"},
        {"UDSC", "0"},           {"UWSSTAT.8", "0"},      {"ACTIVE", "0"},
    };
    return d;
}

// For 7.2.0-19 the dotted part gives 7, 2 and 0 and the number after the dash gives 19, packed as
// 0x07020013. Packed values compare in version order as long as each part fits in 8 bits.
unsigned long OdinCommands::packedVersion(const std::string& text)
{
    const size_t dash = text.find('-');
    // Without a dash, find() gives npos and substr() takes the whole text.
    const std::string dotted = text.substr(0, dash);
    unsigned long parts[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 4 && start <= dotted.size(); ++i)
    {
        const size_t dot = dotted.find('.', start);
        unsigned long value = 0;
        // A piece that does not parse leaves its part at 0 and the loop goes on with the next.
        if (TextParse::decimal(
                dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start), 999999,
                value))
        {
            parts[i] = value;
        }
        if (dot == std::string::npos)
        {
            break;
        }
        start = dot + 1;
    }
    // A fourth dotted number other than 0 wins over the one after the dash. The number ends at a
    // second dash, so a suffix behind that has no effect.
    if (parts[3] == 0 && dash != std::string::npos)
    {
        const size_t next = text.find('-', dash + 1);
        unsigned long value = 0;
        if (TextParse::decimal(
                text.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1),
                999999, value))
        {
            parts[3] = value;
        }
    }
    // The masks keep a large part from spilling into its neighbour; the price is that 256 becomes
    // 0.
    return ((parts[0] & 0xFF) << 24) | ((parts[1] & 0xFF) << 16) | ((parts[2] & 0xFF) << 8) |
           (parts[3] & 0xFF);
}

// Decides by firmware version which parameters exist; callers answer ERROR on false. The
// thresholds are packed versions: above 0x07020012 means that 7.2.0-18 lacks the performance group
// and 7.2.0-19 has it. Likewise 0x0700020E is 7.0.2 build 14, so parameter 23 starts with a later
// build.
bool OdinCommands::knows(const std::string& command, long parameter) const
{
    const unsigned long major = m_version >> 24;
    const bool performance = m_version > 0x07020012;
    if (command == "UWCFG")
    {
        switch (parameter)
        {
        case 6:
            return true;
        case 11:
            return major > 4;
        case 23:
            return m_version > 0x0700020E;
        case 27:
        case 17:
        case 18:
        case 2007:
            return performance;
        default:
            return false;
        }
    }
    if (command == "UDCFG")
    {
        return parameter == 0 || parameter == 2 || (parameter == 4 && major > 6) ||
               (parameter == 104 && performance);
    }
    if (command == "UBT")
    {
        return performance;
    }
    return false;
}

std::string OdinCommands::forLog(const std::string& body) const
{
    // The numbers are those that stationKind() calls Secret or HexSecret; a new one of that kind
    // must be added here too, or its value appears in the log. The closing comma limits the match
    // to writes.
    for (const char* secret : {"+UWSC=0,6,", "+UWSC=0,8,", "+UWSC=0,9,", "+UWSC=0,13,"})
    {
        if (body.compare(0, std::string(secret).size(), secret) == 0)
        {
            return std::string(secret) + "(key not shown)";
        }
    }
    return body;
}

RadioCommands::Result OdinCommands::setting(const std::string& key, const std::string& value)
{
    Result r;
    // The has() test makes the first store of a key count as a change even if get() returns the
    // same text for a key that is absent. Writing an equal value again reports no change, which
    // spares the save.
    if (m_store.get(key) != value || !m_store.has(key))
    {
        m_store.set(key, value);
        r.changed = true;
    }
    return r;
}

RadioCommands::Result OdinCommands::command(const std::string& body)
{
    // The first '=' or '?' splits the line: "+UWSC=0,2" gives the name "+UWSC", the operator '='
    // and the arguments "0,2". A later '?' or '=' belongs to the arguments. Without either, op is
    // 0 and the whole body is the name.
    const size_t mark = body.find_first_of("=?");
    const std::string name = body.substr(0, mark);
    const char op = mark == std::string::npos ? 0 : body[mark];
    const std::string rest = mark == std::string::npos ? std::string() : body.substr(mark + 1);
    std::vector<std::string> a;
    // A query takes nothing after its '?', and arguments that cannot be split are refused here, so
    // the handlers below get a usable list.
    if ((op == '?' && !rest.empty()) || (op == '=' && !AtText::split(rest, a)))
    {
        return Result::error();
    }
    // A bare "AT" arrives as an empty body and is simply acknowledged.
    if (body.empty())
    {
        return Result::ok();
    }
    if (op == 0)
    {
        if (name == "+CGMI" || name == "+CGMM")
        {
            // The identity commands answer with the bare value, unlike +UWAPMACADDR below, which
            // puts its name in front. Dropping the plus sign gives the store key.
            return Result::ok({m_store.get(name.substr(1))});
        }
        if (name == "+UWAPMACADDR")
        {
            return Result::ok({name + ":" + m_store.get(name.substr(1))});
        }
        if (name == "+CGMR")
        {
            return Result::ok({m_firmware});
        }
        if (name == "&W0")
        {
            return Result::ok();
        }
        if (name == "+CPWROFF")
        {
            // Nothing is stored; the flag makes RadioModule leave command mode once the answer has
            // been queued.
            Result r;
            r.restart = true;
            return r;
        }
        return Result::error();
    }
    if (op == '?')
    {
        if (name == "+UWCL" || name == "+UNHN")
        {
            return Result::ok({name + ":" + m_store.get(name.substr(1))});
        }
        return Result::error();
    }
    long n = 0;
    if (name == "+UWSC")
        return station(a);
    if (name == "+UWSCA")
        return stationAction(a);
    if (name == "+UWCFG")
        return wifiConfig(a);
    if (name == "+USECMNG")
        return certificates(a);
    if (name == "+UDSC")
        return server(a);
    if (name == "+UWSSTAT")
    {
        if (a.size() == 1 && a[0] == "8")
        {
            return Result::ok({"+UWSSTAT:8," + m_store.get("UWSSTAT.8")});
        }
        return Result::error();
    }
    if (name == "+UWCL")
    {
        std::string list;
        for (const std::string& channel : a)
        {
            // One empty field clears the list. An empty field among several goes on to the number
            // check instead.
            if (a.size() == 1 && channel.empty())
            {
                break;
            }
            if (!AtText::number(channel, 1, 196, n))
            {
                return Result::error();
            }
            // The list is rebuilt from the parsed numbers, so the store holds them in one plain
            // form whatever way they were typed.
            list += (list.empty() ? "" : ",") + std::to_string(n);
        }
        return setting("UWCL", list);
    }
    if (name == "+UNHN")
    {
        std::string host;
        if (a.size() != 1 || !AtText::unquote(a[0], kMaxString, host))
        {
            return Result::error();
        }
        // Unquoting checks the length and form; quoting again restores the form that the '?' read
        // copies out.
        return setting("UNHN", AtText::quote(host));
    }
    if (name == "+UDDRP")
    {
        if (a.empty() || a[0] != "0")
        {
            return Result::error();
        }
        // The peer number alone reads the setting; a write needs exactly the URL and the option as
        // well.
        if (a.size() == 1)
        {
            return Result::ok({"+UDDRP:0," + m_store.get("UDDRP")});
        }
        std::string url;
        if (a.size() != 3 || !AtText::unquote(a[1], 256, url) || !AtText::number(a[2], 0, 9, n))
        {
            return Result::error();
        }
        return setting("UDDRP", AtText::quote(url) + "," + std::to_string(n));
    }
    if (name == "+UDCFG" || name == "+UDWS")
    {
        long value = 0;
        const std::string key = name.substr(1);
        // Only +UDCFG parameters depend on the firmware version; for +UDWS the range is the whole
        // check.
        if (a.empty() || !AtText::number(a[0], 0, 65535, n) || (key == "UDCFG" && !knows("UDCFG", n)))
        {
            return Result::error();
        }
        if (a.size() == 1)
        {
            // Neither command has entries in defaults(), so a parameter nobody has stored answers
            // ERROR rather than an empty value.
            return m_store.has(key + "." + a[0])
                       ? Result::ok({name + ":" + a[0] + "," + m_store.get(key + "." + a[0])})
                       : Result::error();
        }
        if (a.size() != 2 || !AtText::number(a[1], 0, 999999, value))
        {
            return Result::error();
        }
        return setting(key + "." + std::to_string(n), std::to_string(value));
    }
    if (name == "+UBTCM" || name == "+UBTDM")
    {
        if (a.size() != 1 || !knows("UBT", 0) || !AtText::number(a[0], 0, 3, n))
        {
            return Result::error();
        }
        return setting(name.substr(1), std::to_string(n));
    }
    return Result::error();
}

RadioCommands::Result OdinCommands::station(const std::vector<std::string>& a)
{
    long parameter = 0;
    Kind kind{};
    // Only configuration 0 exists. The order matters: parameter is parsed before stationKind()
    // looks it up, and a.size() is tested before the elements are touched.
    if (a.size() < 2 || a[0] != "0" || !AtText::number(a[1], 0, 999, parameter) ||
        !stationKind(parameter, kind))
    {
        return Result::error();
    }
    const std::string key = stationKey(parameter);
    // Two arguments read a parameter, three write it.
    if (a.size() == 2)
    {
        // The keys are written, never read back.
        if (kind == Kind::Secret || kind == Kind::HexSecret)
        {
            return Result::error();
        }
        return Result::ok({"+UWSC:0," + a[1] + "," + m_store.get(key)});
    }
    if (a.size() != 3)
    {
        return Result::error();
    }
    const std::string& v = a[2];
    long n = 0;
    std::string text;
    switch (kind)
    {
    case Kind::Flag:
        return AtText::number(v, 0, 1, n) ? setting(key, std::to_string(n)) : Result::error();
    case Kind::Security:
        return AtText::number(v, 1, 5, n) ? setting(key, std::to_string(n)) : Result::error();
    case Kind::IpMode:
        return AtText::number(v, 1, 2, n) ? setting(key, std::to_string(n)) : Result::error();
    case Kind::Address:
        // Addresses are stored as typed once they pass the check. The gateway below may also be
        // empty.
        return AtText::ipv4(v) ? setting(key, v) : Result::error();
    case Kind::Gateway:
        return v.empty() || AtText::ipv4(v) ? setting(key, v) : Result::error();
    case Kind::Ssid:
        // An empty network name cannot be written; the empty one in defaults() comes back only
        // through the reset of stationAction().
        return AtText::unquote(v, kMaxSsid, text) && !text.empty() ? setting(key, AtText::quote(text))
                                                                   : Result::error();
    case Kind::Text:
    case Kind::Secret:
        return AtText::unquote(v, kMaxString, text) ? setting(key, AtText::quote(text)) : Result::error();
    case Kind::HexSecret:
        // At most 2 * (64 + 2) = 132 characters. The decoded text serves only as a check, and the
        // hex digits themselves are stored.
        if (v.empty() || v.size() > 2 * (kMaxString + 2) || !AtText::fromHex(v, text))
        {
            return Result::error();
        }
        return setting(key, v);
    }
    return Result::error();
}

RadioCommands::Result OdinCommands::stationAction(const std::vector<std::string>& a)
{
    long action = 0;
    if (a.size() != 2 || a[0] != "0" || !AtText::number(a[1], 0, 4, action))
    {
        return Result::error();
    }
    Result r;
    switch (action)
    {
    case 0:
        // Configuration 0 back to its defaults; the keys go too.
        for (const auto& entry : defaults())
        {
            if (entry.first.compare(0, 5, "UWSC.") == 0)
            {
                m_store.set(entry.first, entry.second);
            }
        }
        // The keys have no default that could overwrite them and must be erased one by one. This
        // list has to follow the secret kinds of stationKind().
        for (const char* secret : {"UWSC.6", "UWSC.8", "UWSC.9", "UWSC.13"})
        {
            m_store.erase(secret);
        }
        // Set without comparing, so a reset leads to a save even if nothing differed.
        r.changed = true;
        return r;
    case 3:
    case 4:
        return setting("ACTIVE", action == 3 ? "1" : "0");
    default:
        return r; // 1 stores and 2 loads configuration 0: the store keeps it already
    }
}

RadioCommands::Result OdinCommands::wifiConfig(const std::vector<std::string>& a)
{
    long parameter = 0, value = 0;
    // The version check comes before reads as well as writes, so a parameter the firmware lacks
    // cannot be read even if the store holds it.
    if (a.empty() || !AtText::number(a[0], 0, 9999, parameter) || !knows("UWCFG", parameter))
    {
        return Result::error();
    }
    const std::string key = "UWCFG." + std::to_string(parameter);
    if (a.size() == 1)
    {
        return m_store.has(key) ? Result::ok({"+UWCFG:" + a[0] + "," + m_store.get(key)}) : Result::error();
    }
    if (a.size() != 2)
    {
        return Result::error();
    }
    if (parameter == 17 || parameter == 18)
    {
        unsigned long mask = 0;
        // The two masks need the "0x" in front and are stored as typed, so a read gives back the
        // same spelling.
        if (a[1].compare(0, 2, "0x") != 0 || !TextParse::hex(a[1], 0xFFFFFFFF, mask))
        {
            return Result::error();
        }
        return setting(key, a[1]);
    }
    // Parameter 6 takes -128 to 0, 2007 takes 0 to 999999, and the remaining ones reaching this
    // line are switches of 0 or 1.
    const long low = parameter == 6 ? -128 : 0, high = parameter == 6 ? 0 : parameter == 2007 ? 999999 : 1;
    return AtText::number(a[1], low, high, value) ? setting(key, std::to_string(value)) : Result::error();
}

RadioCommands::Result OdinCommands::server(const std::vector<std::string>& a)
{
    long type = 0, port = 0, option = 0;
    if (a.empty() || a[0] != "0")
    {
        return Result::error();
    }
    if (a.size() == 1)
    {
        return Result::ok({"+UDSC:0," + m_store.get("UDSC")});
    }
    if (!AtText::number(a[1], 0, 9, type))
    {
        return Result::error();
    }
    // Type 0 still checks the arguments behind it but does not keep them: "0,0,5003" stores just
    // "0".
    if (type == 0)
    {
        for (size_t i = 2; i < a.size(); ++i)
        {
            if (!AtText::number(a[i], 0, 65535, port))
            {
                return Result::error();
            }
        }
        return setting("UDSC", "0");
    }
    if (a.size() != 4 || !AtText::number(a[2], 1, 65535, port) || !AtText::number(a[3], 0, 9, option))
    {
        return Result::error();
    }
    // Type, port and option become one value: "0,1,5003,2" is stored as "1,5003,2", which the read
    // prints after "+UDSC:0,".
    return setting("UDSC", std::to_string(type) + "," + std::to_string(port) + "," + std::to_string(option));
}

RadioCommands::Result OdinCommands::certificates(const std::vector<std::string>& a)
{
    long operation = 0, type = 0, size = 0;
    std::string name;
    if (a.empty() || !AtText::number(a[0], 0, 9, operation))
    {
        return Result::error();
    }
    // Captures by reference, so it must be called only after type and name have been parsed. It
    // gives keys such as USECMNG.1.client.pem.
    const auto key = [&]() { return "USECMNG." + std::to_string(type) + "." + name; };
    if (operation == 3 && a.size() == 1)
    {
        std::vector<std::string> lines;
        for (const auto& entry : m_store.values())
        {
            // The prefix fills places 0 to 7, the type digit is at 8, a dot at 9 and the name
            // starts at 10; the size test keeps these reads inside the key. USECMNG.1.client.pem
            // is listed as CC,"client.pem".
            const int t = entry.first.size() > 10 ? entry.first[8] - '0' : -1;
            if (entry.first.compare(0, 8, "USECMNG.") == 0 && t >= 0 && t <= 2 && entry.first[9] == '.')
            {
                lines.push_back(std::string(kCertificateTypes[t]) + "," +
                                AtText::quote(entry.first.substr(10)));
            }
        }
        return Result::ok(lines);
    }
    // An import (0) has four arguments, the last being the size; a removal (2) has three.
    // fileName() limits the characters, since the name becomes part of a store key.
    if ((operation != 0 && operation != 2) || a.size() != (operation == 0 ? 4u : 3u) ||
        !AtText::number(a[1], 0, 2, type) || !AtText::unquote(a[2], 64, name) || !fileName(name))
    {
        return Result::error();
    }
    if (operation == 2)
    {
        // Removing a certificate that is not there is an ERROR, not a silent success.
        if (!m_store.has(key()))
        {
            return Result::error();
        }
        m_store.erase(key());
        Result r;
        r.changed = true;
        return r;
    }
    if (!AtText::number(a[3], 1, static_cast<long>(kMaxFile), size))
    {
        return Result::error();
    }
    // Nothing is stored yet: the name waits here while the module sends the prompt and collects
    // exactly rawBytes bytes for data().
    m_pendingCertificate = key();
    Result r;
    r.end = Result::End::Text;
    r.text = "\r\n>";
    r.rawBytes = static_cast<size_t>(size);
    return r;
}

RadioCommands::Result OdinCommands::data(const std::string& bytes)
{
    // Raw bytes without an import under way have no name to go under.
    if (m_pendingCertificate.empty())
    {
        return Result::error();
    }
    m_store.set(m_pendingCertificate, AtText::toHex(bytes));
    // Clearing the name ties one block of bytes to one import; a further call answers ERROR.
    m_pendingCertificate.clear();
    Result r;
    r.changed = true;
    return r;
}
