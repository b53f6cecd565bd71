// The Wi-Fi load's judgement of what a parameter file does to an ODIN module: the first
// bytes draw the module's state over every setting it stores (each byte one choice), the
// rest is the file. The simulated module takes the file's kept lines, as the load sends
// them, up to the first it refuses or its switch-off. Every setting it changed is one the
// judgement says a line sets or names as erased, and every setting named as erased did
// change: the judgement foresees what the module does, value for value.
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
#include <string>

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
    size_t used() const { return m_used; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_used = 0;
};

constexpr size_t kDraws = 16;

std::map<std::string, std::string> drawState(Draws& d)
{
    static const char* const addresses[] = {"0.0.0.0", "192.0.2.10", "10.1.2.3", ""};
    static const char* const texts[] = {"\"\"", "\"Hall4\"", "\"a\\22b\"", "\"user1\""};
    static const char* const servers[] = {"0", "1,1,0", "1,80,1", "1,502,1", "1,1023,0", "1,65535,1", "2,4545,0"};
    static const char* const peers[] = {"\"\",2", "\"tcp://192.0.2.7:4502/?flags=3&keepAlive=5000+1000+5\",2",
                                        "\"tcp://10.0.0.1:1\",0"};
    static const char* const channels[] = {"1,6,11", "36,40", "", "11"};
    std::map<std::string, std::string> e;
    e["UWSC.100"] = d.pick(2) == 0 ? "1" : "2";
    e["UWSC.101"] = addresses[d.pick(3)];
    e["UWSC.102"] = addresses[d.pick(3)];
    e["UWSC.103"] = addresses[d.pick(4)];
    e["UWSC.2"] = texts[1 + d.pick(3)];
    e["UWSC.5"] = std::to_string(1 + d.pick(5));
    e["UWSC.10"] = texts[d.pick(4)];
    e["UWSC.11"] = texts[d.pick(4)];
    e["UNHN"] = texts[d.pick(4)];
    e["UWCL"] = channels[d.pick(4)];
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
    return e;
}

// A quoted text of the store in the program's plain spelling.
QString plain(const std::string& stored)
{
    QString s = QString::fromStdString(stored);
    if (s.size() >= 2 && s.startsWith('"') && s.endsWith('"'))
    {
        s = BoardWifi::unescapeText(s.mid(1, s.size() - 2));
    }
    return s;
}

// The state as a Read gives it: every setting but the keys, which no Read gives back.
WifiModulePlan::State readState(const std::map<std::string, std::string>& store)
{
    WifiModulePlan::State s;
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const auto it = store.find(setting.toStdString());
        if (WifiModulePlan::secretSettings(ODIN).contains(setting))
        {
            s.unknown.insert(setting);
        }
        else if (setting == "UDDRP")
        {
            // The peer as the module keeps it: the url in plain spelling and its scheme.
            const std::string& v = it->second;
            const size_t scheme = v.rfind(',');
            s.values.insert(setting, plain(v.substr(0, scheme)) + QString::fromStdString(v.substr(scheme)));
        }
        else if (it != store.end())
        {
            s.values.insert(setting, plain(it->second));
        }
        else
        {
            s.unknown.insert(setting);
        }
    }
    return s;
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
    OdinCommands module(store, "7.2.0-19");
    QStringList taken;
    for (const QString& line : kept)
    {
        const std::string text = QString(line).remove('\r').remove('\n').trimmed().toStdString();
        if (text.size() < 2 || text.compare(0, 2, "AT") != 0)
            break;
        const RadioCommands::Result result = module.command(text.substr(2));
        if (result.end == RadioCommands::Result::End::Error)
            break;
        taken << line;
        if (result.restart)
            break;
    }
    const std::map<std::string, std::string> after = store.values();

    const WifiModulePlan::Outcome outcome =
        WifiModulePlan::judge(ODIN, readState(before), taken, {}, true);
    const QString key = WifiModulePlan::keyInUse(ODIN, outcome.after);
    for (const QString& setting : WifiModulePlan::trackedSettings(ODIN))
    {
        const std::string name = setting.toStdString();
        const auto b = before.find(name);
        const auto a = after.find(name);
        const bool changed =
            (b == before.end()) != (a == after.end()) || (b != before.end() && a != after.end() && b->second != a->second);
        // A key the ending type does not join with is not judged.
        const bool judged = !WifiModulePlan::secretSettings(ODIN).contains(setting) || setting == key;
        if (changed && judged && !outcome.setBy.contains(setting) && !outcome.unasked.contains(setting))
            abort();
        // Named as erased: the module did change it (a key is "may be held": held here or not).
        if (outcome.unasked.contains(setting) && !WifiModulePlan::secretSettings(ODIN).contains(setting) &&
            !changed)
            abort();
    }
    return 0;
}
