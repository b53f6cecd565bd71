/*
 * Parses one command body at a time and keeps the module's state as text in the store. command()
 * sorts the body by its first character and by its first "=" or "?", then hands it to the
 * register, read, write or file branch. Settings are kept under the command name without its star,
 * registers under "S." and the number, files as hex under "FILE." and the name. A write checks its
 * parameters before setting() touches the store. An upload takes two steps: "*AFUUL" notes name
 * and size, and file() stores the bytes.
 */
#include "ConnectBlueCommands.h"

#include "AtText.h"

#include <cstdio>

namespace
{
constexpr size_t kMaxString = 64;
constexpr size_t kMaxSsid = 32; // bytes, as the radio counts them

// The settings that a "?" reads, by command name.
const char* const kReadable[] = {"*ANIP",  "*ANDHCP", "*AILBA", "*AMTL",  "*AGSSID", "*AGAM", "*AGEM",
                                 "*AMRD",  "*AGUN",   "*AGCL",  "*AGRTE", "*AGDN",   "*ANHN", "*AGCERT",
                                 "*ADNRP", "*AMPM",   "*ACCB",  "*AILTI", "*AMWS"};

// Registers whose "?" answers the bare value; the others answer "ATSn:value".
bool bareRegister(long number)
{
    // With the default settings "S4012?" is answered "ATS4012:58", while "S3003?" gets the value
    // alone.
    return number == 3003 || number == 3031 || (number >= 5000 && number <= 5003);
}

// A file name given plain or between double quotes.
bool fileParam(const std::string& param, std::string& name)
{
    if (!param.empty() && param[0] == '"')
    {
        return AtText::unquote(param, 64, name);
    }
    name = param;
    return true;
}
} // namespace

ConnectBlueCommands::ConnectBlueCommands(RadioStore& store, const std::string& firmware,
                                         unsigned hardwareRevision)
    : RadioCommands(store), m_firmware(firmware), m_revision(hardwareRevision)
{
}

std::map<std::string, std::string> ConnectBlueCommands::defaults()
{
    // read() returns the stored text as it stands, so these values are already in answer form,
    // quotes and commas included. "ADWDRP" is read back through "*ADRDRP" and not by a "?".
    std::map<std::string, std::string> d{
        {"ANIP", "0.0.0.0,0.0.0.0,0.0.0.0"},
        {"ANDHCP", "1"},
        {"AILBA", "0012F3000001"},
        {"AMTL", "0,0"},
        {"ADWDRP", ",0,0,\"\""},
        {"AGSSID", "\"\""},
        {"AGAM", "0"},
        {"AGEM", "0"},
        {"AMRD", "1"},
        {"AGUN", "\"\""},
        {"AGCL", "1,6,11"},
        {"AGRTE", "1,1"},
        {"AGDN", "\"\""},
        {"ANHN", "\"\""},
        {"S.3023", "1"},
        {"S.4012", "58"},
        {"ACCB", "0"},
        {"AILTI", "1,2,3,4,5"},
        {"AMWS", "0,0,0,0,0"},
    };
    return d;
}

std::string ConnectBlueCommands::forLog(const std::string& body) const
{
    // The equals sign belongs to the prefix, so this test does not match "*AGFPWI=", which needs
    // its own below.
    if (body.compare(0, 6, "*AGFP=") == 0)
    {
        return "*AGFP=(key not shown)";
    }
    return body.compare(0, 8, "*AGFPWI=") == 0 ? "*AGFPWI=(key not shown)" : body;
}

RadioCommands::Result ConnectBlueCommands::setting(const std::string& key, const std::string& value)
{
    Result r;
    // A key not yet stored counts as changed whatever its value. Writing the same value again
    // leaves the store untouched and does not set the changed mark.
    if (!m_store.has(key) || m_store.get(key) != value)
    {
        m_store.set(key, value);
        r.changed = true;
    }
    return r;
}

RadioCommands::Result ConnectBlueCommands::command(const std::string& body)
{
    if (body.empty())
    {
        return Result::ok();
    }
    if (body[0] == 'S')
    {
        return registers(body);
    }
    if (body == "&F")
    {
        return factoryReset();
    }
    // The first of the two marks decides, so a question mark inside a value does not turn a write
    // into a read: in *AGSSID="a?",1 the mark found is the equals sign.
    const size_t mark = body.find_first_of("=?");
    const std::string name = body.substr(0, mark);
    if (mark == std::string::npos)
    {
        return Result::error();
    }
    const std::string rest = body.substr(mark + 1);
    if (body[mark] == '?')
    {
        return rest.empty() ? read(name) : Result::error();
    }
    std::vector<std::string> a;
    if (!AtText::split(rest, a))
    {
        return Result::error();
    }
    // This command and the file commands carry no store flag, so they must branch off before
    // write(), which would take the 0 of "*ADRDRP=0" for the flag and drop it.
    if (name == "*ADRDRP")
    {
        return a.size() == 1 && a[0] == "0" ? Result::ok({"*ADRDRP:" + m_store.get("ADWDRP")})
                                            : Result::error();
    }
    if (name == "*AFULS" || name == "*AFURM" || name == "*AFUUL")
    {
        return files(name, a);
    }
    return write(name, a);
}

RadioCommands::Result ConnectBlueCommands::read(const std::string& name)
{
    if (name == "*AILVI")
    {
        char revision[8];
        std::snprintf(revision, sizeof revision, "%02X", m_revision & 0xFF);
        return Result::ok({"*AILVI:\"connectBlue\",\"OWS451\",\"" + std::string(revision) + "\",\"0001\",\"" +
                           m_firmware + "\""});
    }
    if (name == "*AFULS")
    {
        // The plain listing: one "*AFULS:name,size" line per file.
        std::vector<std::string> lines;
        for (const auto& entry : m_store.values())
        {
            // Files share the store with the settings and are told apart by this five-character
            // prefix. Their content is hex, two characters a byte, so a stored text of 20
            // characters is listed as size 10.
            if (entry.first.compare(0, 5, "FILE.") == 0)
            {
                lines.push_back("*AFULS:" + entry.first.substr(5) + "," +
                                std::to_string(entry.second.size() / 2));
            }
        }
        return Result::ok(lines);
    }
    for (const char* readable : kReadable)
    {
        if (name == readable)
        {
            // The answer keeps the star and the key loses it: "*AGAM?" looks up "AGAM" and, with
            // the defaults, answers "*AGAM:0".
            return Result::ok({name + ":" + m_store.get(name.substr(1))});
        }
    }
    return Result::error();
}

RadioCommands::Result ConnectBlueCommands::write(const std::string& name, std::vector<std::string> a)
{
    // The store flag closes every one of these commands.
    long flag = 0;
    if (a.empty() || !AtText::number(a.back(), 0, 1, flag))
    {
        return Result::error();
    }
    // From here on the counts leave the flag out: "*AMTL=5,1,1" reaches its branch with two
    // parameters, 5 and 1.
    a.pop_back();
    const std::string key = name.substr(1);
    long n = 0, m = 0;
    std::string text, other;
    const auto count = [&](size_t wanted) { return a.size() == wanted; };
    if (name == "*ANIP")
    {
        // Only the third address may be empty. The stored text then ends in a comma, so it still
        // has three fields.
        if (!count(3) || !AtText::ipv4(a[0]) || !AtText::ipv4(a[1]) || (!a[2].empty() && !AtText::ipv4(a[2])))
        {
            return Result::error();
        }
        return setting(key, a[0] + "," + a[1] + "," + a[2]);
    }
    if (name == "*ANDHCP" || name == "*AGAM" || name == "*AGEM" || name == "*AMRD" || name == "*ADNRP" ||
        name == "*AMPM" || name == "*ACCB")
    {
        // The last case, 255, is meant for "*AMRD". A name added to the condition above without a
        // bound here would get 255 as well.
        const long high = name == "*ANDHCP" || name == "*ADNRP" || name == "*AMPM" || name == "*ACCB" ? 1
                          : name == "*AGAM"                                                           ? 6
                          : name == "*AGEM"                                                           ? 4
                                                                                                      : 255;
        return count(1) && AtText::number(a[0], 0, high, n) ? setting(key, std::to_string(n))
                                                            : Result::error();
    }
    if (name == "*AMTL")
    {
        return count(2) && AtText::number(a[0], 0, 65535, n) && AtText::number(a[1], 0, 1, m)
                   ? setting(key, std::to_string(n) + "," + std::to_string(m))
                   : Result::error();
    }
    if (name == "*AGRTE")
    {
        return count(2) && AtText::number(a[0], 0, 20, n) && AtText::number(a[1], 0, 1, m)
                   ? setting(key, std::to_string(n) + "," + std::to_string(m))
                   : Result::error();
    }
    if (name == "*AGCL")
    {
        std::string list;
        // A 2.4 GHz-only list comes padded with 0 entries to fourteen.
        for (const std::string& channel : a)
        {
            if (!AtText::number(channel, 0, 196, n))
            {
                return Result::error();
            }
            // The range starts at 0, so padding entries pass and are stored with the rest.
            // "*AGCL=1,6,11,1" gives the list "1,6,11", the last 1 being the store flag.
            list += (list.empty() ? "" : ",") + std::to_string(n);
        }
        return setting(key, list);
    }
    if (name == "*AGSSID" || name == "*AGUN" || name == "*AGDN" || name == "*ANHN" || name == "*AGFP" ||
        name == "*AGFPWI")
    {
        // The station form puts the entry index before the text: 0, or 1 for the key it
        // writes from its parameter page and file.
        if (a.size() == 2 && (a[0] == "0" || (name == "*AGFPWI" && a[0] == "1")) && name != "*AGDN" &&
            name != "*ANHN")
        {
            a.erase(a.begin());
        }
        const size_t limit = name == "*AGSSID" ? kMaxSsid : kMaxString;
        if (name == "*AGFPWI")
        {
            // Both key commands write the one entry "AGFP", so the later of the two wins.
            return count(1) && AtText::unquote(a[0], kMaxString, text) ? setting("AGFP", AtText::quote(text))
                                                                       : Result::error();
        }
        // An empty SSID is refused here, so the empty default comes back through the factory reset
        // and not through this command.
        if (!count(1) || !AtText::unquote(a[0], limit, text) || (name == "*AGSSID" && text.empty()))
        {
            return Result::error();
        }
        return setting(key, AtText::quote(text));
    }
    if (name == "*ADWDRP")
    {
        // Peer 0: its URL, plain or as one quoted text (kept as given), two numbers and a
        // quoted name, which may be left empty.
        std::string url;
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one.
        const bool urlQuoted = a.size() > 1 && a[1].size() >= 2 && a[1].front() == '"' && a[1].back() == '"';
        const bool urlOk =
            a.size() > 1 && (urlQuoted ? AtText::unquote(a[1], 256, url)
                                       : a[1].find('"') == std::string::npos && a[1].size() <= 256);
        // The count comes first because the later tests index up to a[4]. The unquoted URL serves
        // only as a check; the store gets a[1] with its quotes. The peer number is not stored:
        // "*ADWDRP=0,x,1,2,,1" leaves x, 1, 2 and an empty quoted name.
        if (!count(5) || a[0] != "0" || !urlOk || !AtText::number(a[2], 0, 9, n) ||
            !AtText::number(a[3], 0, 9, m) || (!a[4].empty() && !AtText::unquote(a[4], kMaxString, text)))
        {
            return Result::error();
        }
        return setting(key,
                       a[1] + "," + std::to_string(n) + "," + std::to_string(m) + "," + AtText::quote(text));
    }
    if (name == "*AGCERT")
    {
        if (!count(3) || !AtText::number(a[0], 0, 9, n) || !AtText::unquote(a[1], 64, text) ||
            !AtText::unquote(a[2], 64, other))
        {
            return Result::error();
        }
        return setting(key, std::to_string(n) + "," + AtText::quote(text) + "," + AtText::quote(other));
    }
    if (name == "*AMWS")
    {
        long values[5] = {};
        if (!count(5))
        {
            return Result::error();
        }
        for (size_t i = 0; i < 5; ++i)
        {
            if (!AtText::number(a[i], 0, 9, values[i]))
            {
                return Result::error();
            }
        }
        // All five values have been checked by now, so a malformed command cannot restart the
        // module. A restart stores none of them: "*AMWS=0,0,0,0,1,1" restarts, its last 1 being
        // the store flag.
        if (values[4] == 1)
        {
            Result r;
            r.restart = true;
            return r;
        }
        // The watchdog settings, read back as they were written.
        std::string settings;
        for (long v : values)
        {
            settings += (settings.empty() ? "" : ",") + std::to_string(v);
        }
        return setting(key, settings);
    }
    return Result::error();
}

RadioCommands::Result ConnectBlueCommands::registers(const std::string& body)
{
    const size_t mark = body.find_first_of("=?");
    long number = 0, value = 0;
    // In "S3023=1" the mark is at index 5, so the four characters after the S give the number
    // 3023.
    if (mark == std::string::npos || !AtText::number(body.substr(1, mark - 1), 0, 9999, number))
    {
        return Result::error();
    }
    const std::string key = "S." + std::to_string(number);
    if (body[mark] == '?')
    {
        // A register that was never set reads as 0.
        const std::string value = m_store.has(key) ? m_store.get(key) : std::string("0");
        if (mark + 1 != body.size())
        {
            return Result::error();
        }
        return Result::ok({bareRegister(number) ? value : "ATS" + std::to_string(number) + ":" + value});
    }
    // Register writes have no store flag; everything after the equals sign must be one number from
    // 0 to 65535.
    return AtText::number(body.substr(mark + 1), 0, 65535, value) ? setting(key, std::to_string(value))
                                                                  : Result::error();
}

RadioCommands::Result ConnectBlueCommands::files(const std::string& name, const std::vector<std::string>& a)
{
    std::string path;
    if (a.empty() || !fileParam(a[0], path))
    {
        return Result::error();
    }
    if (name == "*AFULS")
    {
        // The listing is settled before the fileName() check below, so the root path need not pass
        // as a file name. Unlike the "?" form, it quotes the names.
        if (a.size() != 1 || path != "/")
        {
            return Result::error();
        }
        std::vector<std::string> lines;
        for (const auto& entry : m_store.values())
        {
            if (entry.first.compare(0, 5, "FILE.") == 0)
            {
                lines.push_back("*AFULS:" + AtText::quote(entry.first.substr(5)) + "," +
                                std::to_string(entry.second.size() / 2));
            }
        }
        return Result::ok(lines);
    }
    if (!fileName(path))
    {
        return Result::error();
    }
    if (name == "*AFURM")
    {
        if (a.size() != 1 || !m_store.has("FILE." + path))
        {
            return Result::error();
        }
        m_store.erase("FILE." + path);
        Result r;
        r.changed = true;
        return r;
    }
    long size = 0, mode = 0;
    if (a.size() != 3 || !AtText::number(a[1], 1, static_cast<long>(kMaxFile), size) ||
        !AtText::number(a[2], 0, 9, mode))
    {
        return Result::error();
    }
    // Nothing is stored yet. Both fields are set only after every parameter has passed, so a
    // refused "*AFUUL" leaves an earlier pending upload as it was.
    m_pendingFile = path;
    m_pendingSize = static_cast<size_t>(size);
    // The receiver asks for CRC mode at once.
    Result r;
    r.end = Result::End::Text;
    r.text = "C";
    r.xmodem = true;
    return r;
}

RadioCommands::Result ConnectBlueCommands::factoryReset()
{
    // Every setting back to its default; the stored files stay.
    std::vector<std::string> names;
    // The names are gathered first so that the store is not changed while its entries are being
    // walked. Erasing before the defaults go in also removes settings without a default, so a
    // register such as S5000 reads 0 again.
    for (const auto& entry : m_store.values())
    {
        if (entry.first.compare(0, 5, "FILE.") != 0)
        {
            names.push_back(entry.first);
        }
    }
    for (const std::string& name : names)
    {
        m_store.erase(name);
    }
    for (const auto& entry : defaults())
    {
        m_store.set(entry.first, entry.second);
    }
    Result r;
    r.changed = true;
    return r;
}

RadioCommands::Result ConnectBlueCommands::file(const std::string& bytes)
{
    // XMODEM sends whole blocks and pads the last, so more bytes than announced are normal: a file
    // of 200 bytes arrives as 256 in blocks of 128, and the last 56 are cut off below. Fewer bytes
    // than announced are refused. The pending name is cleared either way, so each upload needs its
    // own "*AFUUL".
    if (m_pendingFile.empty() || bytes.size() < m_pendingSize)
    {
        m_pendingFile.clear();
        return Result::error();
    }
    m_store.set("FILE." + m_pendingFile, AtText::toHex(bytes.substr(0, m_pendingSize)));
    m_pendingFile.clear();
    Result r;
    r.changed = true;
    return r;
}
