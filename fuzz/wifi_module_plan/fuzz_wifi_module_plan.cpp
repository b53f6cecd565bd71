// The Wi-Fi load's judgement of what a parameter file does to an ODIN module: the first
// bytes draw the module's state over every setting it stores and its firmware (each byte
// one choice), the rest is the file. The simulated module takes the file's kept lines, as
// the load sends them, up to the first it or the judgement refuses, or its switch-off.
// - A file the judgement lets go is taken by the module line for line.
// - From the module's whole store as the state before, the state after holds every
//   setting's value as the module's store does, and every setting of the store that the
//   state does not hold is one the lines left as it was.
// - From the state a Read gives, every setting known after holds the store's value, one
//   unknown after was left as it was, every setting that changed is one the judgement
//   says a line sets or names as erased, and one named as erased (known before) did change.
#include "AtText.h"
#include "OdinCommands.h"
#include "QtHarness.h"
#include "RadioStore.h"
#include "WifiHarness.h"
#include "WifiModulePlan.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// The drawn state: each byte picks one value of a setting.
class Draws
{
public:
    Draws(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int pick(int count)
    {
        const int value = m_used < m_size ? m_data[m_used] % count : 0;
        ++m_used;
        return value;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_used = 0;
};

constexpr size_t kDraws = 33;

std::map<std::string, std::string> drawState(Draws& d)
{
    static const char* const addresses[] = {"0.0.0.0", "192.0.2.10", "10.1.2.3", ""};
    static const char* const texts[] = {"\"\"", "\"Hall4\"", "\"a\\22b\"", "\"user1\"", "\"t\\09ab\\5C\""};
    static const char* const servers[] = {"0",        "1,1,0",     "1,80,1",  "1,502,1",
                                          "1,1023,0", "1,65535,1", "2,4545,0"};
    static const char* const peers[] = {"\"\",2", "\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2",
                                        "\"tcp://10.0.0.1:1\",0"};
    static const char* const channels[] = {"1,6,11", "36,40", "", "11", "1,1,13"};
    static const char* const certificates[] = {"\"\"", "\"ClientCertificate.pem\""};
    static const char* const masks[] = {"0x00404040", "0x0", "0xFFFFFFFF"};
    std::map<std::string, std::string> e;
    e["UWSC.100"] = d.pick(2) == 0 ? "1" : "2";
    e["UWSC.101"] = addresses[d.pick(3)];
    e["UWSC.102"] = addresses[d.pick(3)];
    e["UWSC.103"] = addresses[d.pick(4)];
    e["UWSC.2"] = texts[1 + d.pick(4)];
    e["UWSC.5"] = std::to_string(1 + d.pick(5));
    e["UWSC.10"] = texts[d.pick(5)];
    e["UWSC.11"] = texts[d.pick(5)];
    e["UNHN"] = texts[d.pick(5)];
    e["UWCL"] = channels[d.pick(5)];
    e["UDDRP"] = peers[d.pick(3)];
    e["UDSC"] = servers[d.pick(7)];
    const int keys = d.pick(16);
    const char* const numbers[] = {"6", "8", "9", "13"};
    for (int i = 0; i < 4; ++i)
    {
        if (keys & (1 << i))
        {
            e[std::string("UWSC.") + numbers[i]] = i == 0 ? "22616222" : "\"a key\"";
        }
    }
    e["UWCFG.6"] = d.pick(2) == 0 ? "-70" : "-60";
    e["UWCFG.23"] = std::to_string(d.pick(2));
    e["UWCFG.27"] = std::to_string(d.pick(2));
    // The settings no Read gives.
    e["UWSC.0"] = std::to_string(d.pick(2));
    e["UWSC.12"] = certificates[d.pick(2)];
    e["UWSC.15"] = std::to_string(d.pick(2));
    e["ACTIVE"] = std::to_string(d.pick(2));
    e["UWCFG.11"] = std::to_string(d.pick(2));
    e["UWCFG.17"] = masks[d.pick(3)];
    e["UWCFG.18"] = masks[d.pick(3)];
    e["UWCFG.2007"] = d.pick(2) == 0 ? "10000" : "0";
    for (const char* key : {"UDCFG.0", "UDCFG.2", "UDCFG.4", "UDCFG.104", "UDWS.1"})
    {
        const int value = d.pick(3);
        if (value > 0)
        {
            e[key] = std::to_string(value == 1 ? 1 : 1000);
        }
    }
    for (const char* key : {"UBTCM", "UBTDM"})
    {
        e[key] = std::to_string(d.pick(4));
    }
    if (d.pick(2) == 1)
    {
        e["USECMNG.1.ClientCertificate.pem"] = "41";
    }
    return e;
}

// The module's firmware, one of each kind of command set the module has (the first the
// newest: a seed's byte 0 draws it).
std::string drawFirmware(Draws& d)
{
    static const char* const firmwares[] = {"7.2.0-19", "7.2.0-18", "7.0.2-15", "7.0.2-14",
                                            "7.0.0-11", "6.0.1-2",  "4.1.0-3"};
    return firmwares[d.pick(7)];
}

// The module's name of a setting the judgement names otherwise.
std::string storeName(const QString& setting)
{
    return setting == "UWSCA" ? std::string("ACTIVE") : setting.toStdString();
}

// A stored setting's value in the judgement's spelling, read with the module's own rules:
// texts unquoted, the peer as its URL in plain spelling and its connect scheme.
QString judged(const std::string& name, const std::string& stored)
{
    std::string text;
    if (name == "UDDRP")
    {
        const size_t comma = stored.rfind(',');
        if (!AtText::unquote(stored.substr(0, comma), 4096, text))
            abort();
        return QString::fromUtf8(text.c_str(), int(text.size())) +
               QString::fromStdString(stored.substr(comma));
    }
    if (stored.size() >= 2 && stored.front() == '"' && AtText::unquote(stored, 4096, text))
    {
        return QString::fromUtf8(text.c_str(), int(text.size()));
    }
    return QString::fromStdString(stored);
}

// The state as a Read gives it: the settings it reads; the keys and the rest unknown.
WifiModulePlan::State readState(const std::map<std::string, std::string>& store, const std::string& firmware)
{
    static const QStringList s_read{"UWSC.100", "UWSC.101", "UWSC.102", "UWSC.103", "UWSC.2", "UWSC.5",
                                    "UWSC.10",  "UWSC.11",  "UWSC.12",  "UDDRP",    "UDSC",   "UNHN",
                                    "UWCL",     "UWCFG.6",  "UWCFG.23", "UWCFG.27"};
    WifiModulePlan::State s;
    s.sFirmware = QString::fromStdString(firmware);
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const auto it = store.find(storeName(setting));
        if (s_read.contains(setting) && it != store.end())
        {
            s.values.insert(setting, judged(it->first, it->second));
        }
        else
        {
            s.unknown.insert(setting);
        }
    }
    return s;
}

// The state of the whole store: every setting known, a key absent known not held.
WifiModulePlan::State wholeState(const std::map<std::string, std::string>& store, const std::string& firmware)
{
    WifiModulePlan::State s;
    s.sFirmware = QString::fromStdString(firmware);
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const auto it = store.find(storeName(setting));
        if (it != store.end())
        {
            s.values.insert(setting, judged(it->first, it->second));
        }
        else if (!WifiModulePlan::secretSettings(ODIN).contains(setting))
        {
            s.unknown.insert(setting);
        }
    }
    return s;
}

bool sameStored(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b,
                const std::string& name)
{
    const auto x = a.find(name);
    const auto y = b.find(name);
    return (x == a.end()) == (y == b.end()) && (x == a.end() || x->second == y->second);
}

// The state after holds the store's value of each setting it knows (a key it knows not held
// is not in the store), and the store left each setting the state does not know as it was.
void compareWithStore(const WifiModulePlan::State& after, const std::map<std::string, std::string>& before,
                      const std::map<std::string, std::string>& store)
{
    std::set<std::string> tracked;
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const std::string name = storeName(setting);
        tracked.insert(name);
        const auto it = store.find(name);
        if (after.unknown.contains(setting))
        {
            if (!sameStored(before, store, name))
                abort();
        }
        else if (after.values.contains(setting))
        {
            if (it == store.end() || after.values.value(setting) != judged(name, it->second))
                abort();
        }
        else if (it != store.end())
        {
            abort();
        }
    }
    // Nothing the state does not hold changed: the state knows every setting a line changes.
    for (const auto& entry : store)
    {
        if (tracked.count(entry.first) == 0 && !sameStored(before, store, entry.first))
            abort();
    }
    for (const auto& entry : before)
    {
        if (tracked.count(entry.first) == 0 && !sameStored(before, store, entry.first))
            abort();
    }
}
// The settings the lines set, read with the module's own rules: a line sets the setting its
// command and parameter name; a reset takes back what earlier lines set of the station.
std::set<std::string> settingsSet(const QStringList& lines)
{
    std::set<std::string> set;
    for (const QString& line : lines)
    {
        const std::string text = QString(line).remove('\r').remove('\n').toStdString();
        const size_t equals = text.find('=');
        std::vector<std::string> a;
        if (equals == std::string::npos || !AtText::split(text.substr(equals + 1), a))
            continue;
        const std::string name = text.substr(3, equals - 3);
        long n = 0;
        if (name == "UWSCA" && a.size() == 2 && AtText::number(a[1], 0, 4, n))
        {
            if (n == 0)
            {
                for (auto it = set.begin(); it != set.end();)
                    it = it->compare(0, 5, "UWSC.") == 0 ? set.erase(it) : std::next(it);
            }
            else if (n == 3 || n == 4)
            {
                set.insert("ACTIVE");
            }
        }
        else if (name == "UWSC" && a.size() == 3 && AtText::number(a[1], 0, 999, n))
        {
            set.insert("UWSC." + std::to_string(n));
        }
        else if ((name == "UWCFG" || name == "UDCFG" || name == "UDWS") && a.size() == 2 &&
                 AtText::number(a[0], 0, 65535, n))
        {
            set.insert(name + "." + std::to_string(n));
        }
        else if (name == "UWCL" || name == "UNHN" || name == "UDDRP" || name == "UDSC" || name == "UBTCM" ||
                 name == "UBTDM")
        {
            set.insert(name);
        }
    }
    return set;
}

// A line that sets one of the judgement's settings in its own form: one the judgement may
// refuse only where the module does (the judgement refuses queries, certificates and other
// commands the module takes besides).
bool ownSettingLine(const QString& line)
{
    const std::string text = QString(line).remove('\r').remove('\n').toStdString();
    const size_t equals = text.find('=');
    std::vector<std::string> a;
    if (text.compare(0, 3, "AT+") != 0 || equals == std::string::npos ||
        !AtText::split(text.substr(equals + 1), a))
        return false;
    static const std::map<std::string, size_t> counts{{"UWSC", 3},  {"UWSCA", 2}, {"UWCFG", 2}, {"UNHN", 1},
                                                      {"UDDRP", 3}, {"UDCFG", 2}, {"UBTCM", 1}, {"UBTDM", 1}};
    const std::string name = text.substr(3, equals - 3);
    const auto it = counts.find(name);
    return name == "UWCL" || (name == "UDSC" && a.size() >= 2) ||
           (it != counts.end() && it->second == a.size());
}

// Whether the module, as it stands, takes `line`; it is left as it was.
bool takes(const RadioStore& store, const QString& line, const std::string& firmware)
{
    RadioStore scratch;
    std::string error;
    if (!scratch.open("odin", OdinCommands::defaults(), std::string(), error))
        abort();
    for (const auto& entry : store.values())
    {
        scratch.set(entry.first, entry.second);
    }
    OdinCommands module(scratch, firmware);
    const std::string text = QString(line).remove('\r').remove('\n').toStdString();
    return text.size() < 1024 && module.command(text.substr(2)).end != RadioCommands::Result::End::Error;
}

// The key each security type joins its network with, by the module's parameter numbers.
std::string keyOfType(const std::string& type)
{
    static const std::map<std::string, std::string> keys{
        {"1", "UWSC.6"}, {"2", "UWSC.8"}, {"3", "UWSC.9"}, {"4", "UWSC.9"}, {"5", "UWSC.13"}};
    const auto it = keys.find(type);
    return it == keys.end() ? std::string() : it->second;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzwifi::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kDraws)
        return 0;
    Draws draws(data, kDraws);
    const std::map<std::string, std::string> drawn = drawState(draws);
    const std::string firmware = drawFirmware(draws);
    const QByteArray content(reinterpret_cast<const char*>(data) + kDraws, int(size - kDraws));

    BoardODIN board;
    QStringList kept;
    QStringList rejections;
    if (!board.selectFileLines(content, kept, rejections))
        return 0;

    // The module with the drawn settings over its defaults.
    RadioStore store;
    std::string error;
    if (!store.open("odin", OdinCommands::defaults(), std::string(), error))
        abort();
    for (const auto& entry : drawn)
    {
        store.set(entry.first, entry.second);
    }
    const std::map<std::string, std::string> before = store.values();
    OdinCommands module(store, firmware);
    // Each line as the load sends it, its line ends dropped, up to one the judgement refuses
    // (the load would send none of the file) or the module refuses.
    QStringList taken;
    bool refused = false;
    for (const QString& line : kept)
    {
        WifiModulePlan::State scratch;
        scratch.sFirmware = QString::fromStdString(firmware);
        QString judgedRefused;
        QStringList lacked;
        WifiModulePlan::apply(ODIN, scratch, {line}, nullptr, nullptr, &judgedRefused, nullptr, &lacked);
        if (!judgedRefused.isEmpty() || !lacked.isEmpty())
        {
            if (ownSettingLine(line) && takes(store, line, firmware))
                abort();
            break;
        }
        const std::string text = QString(line).remove('\r').remove('\n').toStdString();
        if (text.size() < 2 || text.compare(0, 2, "AT") != 0 || text.size() >= 1024)
        {
            refused = true;
            break;
        }
        const RadioCommands::Result result = module.command(text.substr(2));
        if (result.end == RadioCommands::Result::End::Error)
        {
            refused = true;
            break;
        }
        taken << line;
        if (result.restart)
            break;
    }
    const std::map<std::string, std::string> after = store.values();

    // A file the load sends goes through: no line of it is refused.
    const WifiModulePlan::Outcome whole =
        WifiModulePlan::judge(ODIN, readState(before, firmware), kept, {}, true);
    if (refused && whole.sRefusedLine.isEmpty() && whole.firmwareLacks.isEmpty() &&
        whole.sOrderFault.isEmpty())
        abort();

    // The lines the module took, judged on its whole store, end as its store, and the
    // settings named as erased are those that changed which no line sets (the jobs' fixed
    // steps aside, and the keys the ending type does not join with but where they go).
    const WifiModulePlan::Outcome known =
        WifiModulePlan::judge(ODIN, wholeState(before, firmware), taken, {}, true);
    compareWithStore(known.after, before, after);
    const std::set<std::string> set = settingsSet(taken);
    const auto type = after.find("UWSC.5");
    const std::string keyAfter = type == after.end() ? std::string() : keyOfType(type->second);
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const std::string name = storeName(setting);
        const bool secret = WifiModulePlan::secretSettings(ODIN).contains(setting);
        const bool erased = !sameStored(before, after, name) && set.count(name) == 0 &&
                            !WifiModulePlan::fixedStepSettings(ODIN).contains(setting) &&
                            (!secret || name == keyAfter || after.count(name) == 0);
        if (erased != known.unasked.contains(setting))
            abort();
    }

    // The same on the state a Read gives, and what the judgement names.
    const WifiModulePlan::Outcome outcome =
        WifiModulePlan::judge(ODIN, readState(before, firmware), taken, {}, true);
    compareWithStore(outcome.after, before, after);
    const QString key = WifiModulePlan::keyInUse(ODIN, outcome.after);
    const QStringList fixed = WifiModulePlan::fixedStepSettings(ODIN);
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const bool changed = !sameStored(before, after, storeName(setting));
        // A key the ending type does not join with is not judged.
        const bool judgedKey = !WifiModulePlan::secretSettings(ODIN).contains(setting) || setting == key;
        if (changed && judgedKey && !fixed.contains(setting) && !outcome.setBy.contains(setting) &&
            !outcome.unasked.contains(setting))
            abort();
        // Named as erased and known before: the module did change it.
        if (outcome.unasked.contains(setting) && !outcome.mayChange.contains(setting) && !changed)
            abort();
        if (outcome.mayChange.contains(setting) && !outcome.unasked.contains(setting))
            abort();
    }
    // Another type's key named beside what is asked: one the module may hold, which it
    // holds no more.
    for (const QString& setting : outcome.otherKeysLost)
    {
        if (setting == key || !WifiModulePlan::secretSettings(ODIN).contains(setting) ||
            after.count(storeName(setting)) != 0)
            abort();
    }
    return 0;
}
