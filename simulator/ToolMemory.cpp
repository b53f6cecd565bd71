/*
 * Holds the simulated tool's state (banks of byte regions, numbered references, stored items,
 * journal) and converts it to and from a text file. The setters find their block through find(),
 * change its bytes and, for the configuration, renew the checksum over them. The firmware version
 * lives both in bank 0 and in the words of kApiReference, so setFirmwareVersion and
 * refreshApplicationVersion keep the two in step. toText and fromText must agree on section names,
 * number bases and line layout: a change to one needs the same change in the other.
 */
#include "ToolMemory.h"
#include "FileWriter.h"

#include "ReferenceTable.h"
#include "ToolParameterReferences.h"

#include "TextParse.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace
{
// Adds the bytes from..to, both ends included, modulo 65536 and stores the inverted sum high byte
// first. Bytes 01 02 give 0003, inverted FFFC, stored as FF FC. The two bytes at `at` must lie
// outside the range, or the stored sum would change what it covers.
void storeChecksum(Bytes& memory, size_t from, size_t to, size_t at)
{
    uint16_t sum = 0;
    for (size_t i = from; i <= to; ++i)
    {
        sum = static_cast<uint16_t>(sum + memory[i]);
    }
    sum = static_cast<uint16_t>(~sum);
    memory[at] = static_cast<uint8_t>(sum >> 8);
    memory[at + 1] = static_cast<uint8_t>(sum & 0xFF);
}

// The trailing %c catches leftovers: "1.2.3" converts three values and passes, "1.2.3x" converts
// four and "1.2" two, and both are refused. `out` is left untouched on failure.
bool parseVersion3(const std::string& text, uint8_t out[3])
{
    unsigned a = 0, b = 0, c = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u%c", &a, &b, &c, &tail) != 3 || a > 255 || b > 255 || c > 255)
    {
        return false;
    }
    out[0] = static_cast<uint8_t>(a);
    out[1] = static_cast<uint8_t>(b);
    out[2] = static_cast<uint8_t>(c);
    return true;
}

// Blank-separated hexadecimal words; false with the first bad one.
bool hexWords(const std::string& text, std::vector<uint16_t>& out, std::string& bad)
{
    std::istringstream words(text);
    std::string word;
    while (words >> word)
    {
        unsigned long v = 0;
        if (!TextParse::hex(word, 0xFFFF, v))
        {
            bad = word;
            return false;
        }
        out.push_back(uint16_t(v));
    }
    return true;
}

// `digits` is a minimum width filled with zeros, not a limit: 0x5 with 4 digits gives 0005, while
// 0x12345 keeps its five.
std::string hex(unsigned long value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*lX", digits, value);
    return buffer;
}
} // namespace

ToolMemory ToolMemory::defaults()
{
    ToolMemory memory;
    memory.banks[0].push_back(Region{kFirmwareBase, Bytes(kFirmwareSize, 0)});
    memory.banks[1].push_back(Region{kConfigBase, Bytes(kConfigSize, 0)});
    memory.references[20] = Reference{0, {0x0000}};
    memory.references[65] = Reference{0, {0x0003}};
    memory.references[199] = Reference{0, {0x0010}};
    memory.references[kApiReference] = Reference{0, std::vector<uint16_t>(8, 0)};
    // emplace leaves a number that is already present alone, so the references set above keep
    // their values even if the table names them too.
    for (const NamedReference& named : namedReferences())
    {
        memory.references.emplace(named.number,
                                  Reference{named.group, std::vector<uint16_t>(named.words, 0)});
    }
    ToolParameterReferences::seed(memory);
    const uint8_t firmware[4] = {4, 0, 7, 0};
    memory.setFirmwareVersion(firmware);
    memory.setApiVersion(0x57, 0);
    // Sealing comes last because the checksums cover the bytes as they stand; the zero-filled
    // block has no valid sums yet, so all of its blocks are sealed.
    memory.sealConfiguration(true);
    return memory;
}

// The range must lie wholly inside one region; one that runs across two regions gives null, as
// does an unknown bank. The pointer leads into the bank's region list and is good only until that
// list changes.
ToolMemory::Region* ToolMemory::find(uint8_t bank, uint32_t address, size_t length)
{
    auto it = banks.find(bank);
    if (it == banks.end())
    {
        return nullptr;
    }
    for (Region& region : it->second)
    {
        // The sum is made in 64 bits: address FFFFFFFF with length 2 would wrap to 1 in 32 bits
        // and seem to fit.
        if (address >= region.base && static_cast<uint64_t>(address) + length <= region.end())
        {
            return &region;
        }
    }
    return nullptr;
}

// Callers index the result by offsets from the start of the block, so a region that covers the
// block but starts below kConfigBase is refused: its byte 0x69 would be another one. Null when a
// loaded file has no such region.
Bytes* ToolMemory::configuration()
{
    Region* region = find(1, kConfigBase, kConfigSize);
    return (region && region->base == kConfigBase) ? &region->bytes : nullptr;
}

Bytes* ToolMemory::firmwareBlock()
{
    Region* region = find(0, kFirmwareBase, kFirmwareSize);
    return (region && region->base == kFirmwareBase) ? &region->bytes : nullptr;
}

// Without a firmware block just the reference is updated. One version byte goes into each of words
// 0 to 3; the API word at index 4 is kept.
void ToolMemory::setFirmwareVersion(const uint8_t version[4])
{
    if (Bytes* block = firmwareBlock())
    {
        std::memcpy(block->data(), version, 4);
    }
    Reference& api = references[kApiReference];
    api.words.resize(8, 0);
    for (int i = 0; i < 4; ++i)
    {
        api.words[i] = version[i];
    }
}

void ToolMemory::setApiVersion(uint8_t code, uint8_t option)
{
    Reference& api = references[kApiReference];
    api.words.resize(8, 0);
    // Code in the high byte, option in the low one: 0x57 and 0 give 0x5700. Words 0 to 3 belong to
    // the firmware version and stay as they are.
    api.words[4] = static_cast<uint16_t>((code << 8) | option);
}

// Resizes the named references that exist to their length at this API: a shorter one loses its
// last words, a longer one gains zeros. A length of 0 leaves the reference as it is, and missing
// references are not created.
void ToolMemory::fitReferencesToApi(unsigned api)
{
    for (const NamedReference& named : namedReferences())
    {
        const uint16_t words = wordsAtApi(named, api);
        auto it = references.find(named.number);
        if (words != 0 && it != references.end())
        {
            it->second.words.resize(words, 0);
        }
    }
}

void ToolMemory::setToolType(uint8_t code)
{
    if (Bytes* config = configuration())
    {
        (*config)[0x69] = code;
        // Offset 0x69 lies in 0x00 to 0x7D, which the first checksum covers, so the other blocks
        // need no new sum.
        sealConfiguration(false);
    }
}

void ToolMemory::setSerialNumber(const uint8_t serial[4])
{
    if (Bytes* config = configuration())
    {
        // The four bytes fill 0x76 to 0x79, still inside the range of the first checksum.
        std::memcpy(config->data() + 0x76, serial, 4);
        sealConfiguration(false);
    }
}

// Must run after a change to the configuration bytes, or their stored sums no longer match. With
// allBlocks false just the sum of 0x00 to 0x7D is renewed, and the sums of the later blocks stay
// as they were.
void ToolMemory::sealConfiguration(bool allBlocks)
{
    Bytes* config = configuration();
    if (!config)
    {
        return;
    }
    Bytes& m = *config;
    storeChecksum(m, 0x00, 0x7D, 0x7E);
    if (!allBlocks)
    {
        return;
    }
    const size_t ext = 0x198;
    // These two bytes are part of the range summed next, so they are filled in before the
    // checksum. A value already set is kept.
    if (m[ext + 2] == 0 && m[ext + 3] == 0)
    {
        m[ext + 3] = 14;
    }
    // Here the sum stands in front of its data: 0x198 holds the sum of 0x19A to 0x1A5.
    storeChecksum(m, ext + 2, ext + 13, ext);
    // Five records of six bytes, four of data and two of checksum: the first is 0x1A6 to 0x1A9
    // with its sum at 0x1AA, the last 0x1BE to 0x1C1 with its sum at 0x1C2.
    for (size_t counter = 0; counter < 5; ++counter)
    {
        const size_t at = 0x1A6 + 6 * counter;
        storeChecksum(m, at, at + 3, at + 4);
    }
    storeChecksum(m, 0x1C4, 0x1C7, 0x1C8);
    storeChecksum(m, 0x754, 0x754 + 73, 0x754 + 74);
}

bool ToolMemory::hasApplication()
{
    // The block's first four bytes are the application's version; the last four the boot
    // loader's model record, which an erase leaves.
    const Bytes* block = firmwareBlock();
    if (!block)
    {
        return false;
    }
    return std::any_of(block->begin(), block->begin() + 4, [](uint8_t b) { return b != 0xFF; });
}

bool ToolMemory::holdsImage(uint8_t bank)
{
    // Bank 0 is judged by the version bytes alone: the model record outlives an erase and would
    // make an erased bank look filled.
    if (bank == 0)
    {
        return hasApplication();
    }
    auto it = banks.find(bank);
    if (it == banks.end())
    {
        return false;
    }
    for (const Region& region : it->second)
    {
        if (std::any_of(region.bytes.begin(), region.bytes.end(), [](uint8_t b) { return b != 0xFF; }))
        {
            return true;
        }
    }
    return false;
}

// Fills the regions with FF but keeps their addresses and sizes. The version words in
// kApiReference are not touched, so they still show the last application after the erase.
void ToolMemory::eraseBank(uint8_t bank)
{
    auto it = banks.find(bank);
    if (it == banks.end())
    {
        return;
    }
    // The bytes behind the version are copied out before the fill and put back after it. For other
    // banks the copy stays empty, which skips the restore.
    Bytes model;
    if (const Bytes* block = bank == 0 ? firmwareBlock() : nullptr)
    {
        model.assign(block->begin() + 4, block->end());
    }
    for (Region& region : it->second)
    {
        std::fill(region.bytes.begin(), region.bytes.end(), 0xFF);
    }
    if (Bytes* block = model.empty() ? nullptr : firmwareBlock())
    {
        std::copy(model.begin(), model.end(), block->begin() + 4);
    }
}

// The opposite way to setFirmwareVersion: takes the version from the bank's bytes into the
// reference, for when those bytes were changed directly. With no application the words are left
// alone, so FF bytes never become a version.
void ToolMemory::refreshApplicationVersion()
{
    const Bytes* block = firmwareBlock();
    if (!block || !hasApplication())
    {
        return;
    }
    Reference& api = references[kApiReference];
    api.words.resize(8, 0);
    for (int i = 0; i < 4; ++i)
    {
        api.words[i] = (*block)[i];
    }
}

uint16_t ToolMemory::groupChecksum(uint8_t group) const
{
    uint16_t sum = 0;
    for (const auto& entry : references)
    {
        if (entry.second.group != group)
        {
            continue;
        }
        for (uint16_t w : entry.second.words)
        {
            // Both bytes of a word are added separately: words 0102 and 00FF give 1 + 2 + 255 =
            // 0102, inverted FEFD. A group without references gives FFFF.
            sum = static_cast<uint16_t>(sum + (w & 0xFF) + (w >> 8));
        }
    }
    return static_cast<uint16_t>(~sum);
}

std::string ToolMemory::toText() const
{
    std::ostringstream out;
    out << "# ovik-dock-sim tool memory. Numbers are hexadecimal, except the reference\n"
           "# numbers, checksum groups, max-gic-length (bytes) and stored-item indexes,\n"
           "# which are decimal. Stored items: <kind> <index>: <bytes>.\n";
    out << "[tool]\n";
    out << "device-type=" << hex(identity.deviceType, 4) << "\n";
    out << "device-id=" << hex(identity.deviceId, 4) << "\n";
    out << "address=" << hex(identity.address, 2) << "\n";
    out << "alp-version=" << hex(identity.alpVersion, 4) << "\n";
    out << "dlp-version=" << hex(identity.dlpVersion, 4) << "\n";
    out << "llp-version=" << hex(identity.llpVersion, 4) << "\n";
    out << "max-gic-length=" << identity.maxGicLength << "\n";
    // The casts make the bytes print as numbers; a uint8_t would go out as a character.
    out << "boot-loader=" << int(identity.bootLoader[0]) << "." << int(identity.bootLoader[1]) << "."
        << int(identity.bootLoader[2]) << "\n";
    out << "hardware-type=" << hex(identity.hardwareType, 2) << "\n";
    out << "sync-options=" << hex(identity.syncOptions, 4) << "\n";
    out << "[references]\n";
    for (const auto& entry : references)
    {
        out << int(entry.first) << " group=" << int(entry.second.group) << ":";
        for (uint16_t w : entry.second.words)
        {
            out << " " << hex(w, 4);
        }
        out << "\n";
    }
    out << "[checksums]\n";
    for (const auto& entry : checksums)
    {
        out << int(entry.first) << "=" << hex(entry.second, 4) << "\n";
    }
    out << "[stored]\n";
    for (const auto& item : stored)
    {
        out << hex(item.first.first, 2) << " " << item.first.second << ":";
        for (uint8_t b : item.second)
        {
            out << " " << hex(b, 2);
        }
        out << "\n";
    }
    out << "[journal]\n";
    for (const JournalEntry& entry : journal)
    {
        // kind and index are hexadecimal, ref and at decimal, as the scan pattern in fromText
        // expects.
        out << "kind=" << hex(entry.kind, 4) << " index=" << hex(entry.index, 4)
            << " ref=" << int(entry.reference) << " at=" << entry.offset << ":";
        for (uint16_t w : entry.words)
        {
            out << " " << hex(w, 4);
        }
        out << "\n";
    }
    for (const auto& bank : banks)
    {
        out << "[bank " << int(bank.first) << "]\n";
        for (const Region& region : bank.second)
        {
            // A region is cut into lines of 16 bytes, each with its own address, and fromText
            // joins them again. Two regions listed in turn with no gap between them come back as
            // one.
            for (size_t at = 0; at < region.bytes.size(); at += 16)
            {
                out << hex(region.base + at, 8) << ":";
                for (size_t i = at; i < region.bytes.size() && i < at + 16; ++i)
                {
                    out << " " << hex(region.bytes[i], 2);
                }
                out << "\n";
            }
        }
    }
    return out.str();
}

namespace
{
// Bytes of a line, two hexadecimal digits each; false with the first bad one.
bool hexBytes(const std::string& text, Bytes& bytes, std::string& bad)
{
    std::istringstream values(text);
    std::string byte;
    while (values >> byte)
    {
        unsigned long v = 0;
        if (!TextParse::hex(byte, 0xFF, v))
        {
            bad = byte;
            return false;
        }
        bytes.push_back(uint8_t(v));
    }
    return true;
}
} // namespace

// Reads into a separate object that replaces this one only after the last line, so a failure
// leaves the present memory unchanged. What the text omits gets the values of a new ToolMemory,
// not those of defaults().
bool ToolMemory::fromText(const std::string& text, std::string& error)
{
    ToolMemory parsed;
    std::istringstream in(text);
    std::string line;
    std::string section;
    int bank = -1;
    int number = 0;
    auto fail = [&](const std::string& why)
    {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line))
    {
        // Blank and comment lines are counted too, so the number in an error matches the file.
        ++number;
        line = TextParse::trim(line);
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        if (line.front() == '[')
        {
            if (line.back() != ']')
            {
                return fail("bad section line");
            }
            section = line.substr(1, line.size() - 2);
            // Ends the previous bank, so that lines of the new section cannot be added to it.
            bank = -1;
            if (section.compare(0, 5, "bank ") == 0)
            {
                unsigned long value = 0;
                if (!TextParse::decimal(section.substr(5), 15, value) || parsed.banks.count(uint8_t(value)))
                {
                    return fail("bad or repeated bank number");
                }
                bank = static_cast<int>(value);
                // Creates the bank even if no lines follow, which keeps an empty bank across a
                // save and lets a repeated heading be noticed.
                parsed.banks[uint8_t(bank)];
            }
            else if (section != "tool" && section != "references" && section != "checksums" &&
                     section != "stored" && section != "journal")
            {
                return fail("unknown section " + section);
            }
            continue;
        }
        if (section == "tool")
        {
            const size_t eq = line.find('=');
            if (eq == std::string::npos)
            {
                return fail("expected key=value");
            }
            const std::string key = TextParse::trim(line.substr(0, eq));
            const std::string value = TextParse::trim(line.substr(eq + 1));
            Identity& id = parsed.identity;
            // The maximum given for a field fits its type, so the cast loses nothing; the field is
            // left alone when the value is refused.
            auto hexInto = [&value](auto& field, unsigned long maximum)
            {
                unsigned long v = 0;
                if (!TextParse::hex(value, maximum, v))
                {
                    return false;
                }
                field = static_cast<std::remove_reference_t<decltype(field)>>(v);
                return true;
            };
            unsigned long length = 0;
            bool ok = true;
            if (key == "device-type")
                ok = hexInto(id.deviceType, 0xFFFF);
            else if (key == "device-id")
                ok = hexInto(id.deviceId, 0xFFFF);
            else if (key == "address")
                ok = hexInto(id.address, 0xFE) && id.address != 0;
            else if (key == "alp-version")
                ok = hexInto(id.alpVersion, 0xFFFF);
            else if (key == "dlp-version")
                ok = hexInto(id.dlpVersion, 0xFFFF);
            else if (key == "llp-version")
                ok = hexInto(id.llpVersion, 0xFFFF);
            else if (key == "hardware-type")
                ok = hexInto(id.hardwareType, 0xFF);
            else if (key == "sync-options")
                ok = hexInto(id.syncOptions, 0xFFFF);
            else if (key == "boot-loader")
                ok = parseVersion3(value, id.bootLoader);
            else if (key == "max-gic-length")
            {
                // Accepts even lengths from 8 to 254: 7, 9 and 256 are refused. The field is set
                // in any case, but a refusal discards the whole parsed object.
                ok = TextParse::decimal(value, 254, length) && length >= 8 && length % 2 == 0;
                id.maxGicLength = static_cast<uint16_t>(length);
            }
            else
                return fail("unknown key " + key);
            if (!ok)
            {
                return fail("bad value for " + key);
            }
        }
        else if (section == "references")
        {
            unsigned refNumber = 0, group = 0;
            int used = 0;
            // %n stores how many characters were read and does not count in the result. "20
            // group=0: 0000" returns 2 with used at 11, where the words begin; if the colon is
            // missing, used stays 0 and the line is refused.
            if (std::sscanf(line.c_str(), "%u group=%u:%n", &refNumber, &group, &used) != 2 || used == 0 ||
                refNumber > 255 || group > 255 || parsed.references.count(uint8_t(refNumber)))
            {
                return fail("expected '<number> group=<group>: <words>'");
            }
            Reference reference;
            reference.group = uint8_t(group);
            std::string bad;
            if (!hexWords(line.substr(size_t(used)), reference.words, bad))
            {
                return fail("bad word " + bad);
            }
            if (reference.words.empty() || reference.words.size() > 0xFFFF)
            {
                return fail("a reference needs at least one word");
            }
            parsed.references[uint8_t(refNumber)] = reference;
        }
        else if (section == "journal")
        {
            unsigned kind = 0, index = 0, reference = 0, offset = 0;
            int used = 0;
            if (std::sscanf(line.c_str(), "kind=%x index=%x ref=%u at=%u:%n", &kind, &index, &reference,
                            &offset, &used) != 4 ||
                used == 0 || kind > 0xFFFF || index > 0xFFFF || reference > 255 || offset > 0xFFFF)
            {
                return fail("expected 'kind=<hex> index=<hex> ref=<number> at=<word>: <words>'");
            }
            JournalEntry entry{uint16_t(kind), uint16_t(index), uint8_t(reference), uint16_t(offset), {}};
            std::string bad;
            if (!hexWords(line.substr(size_t(used)), entry.words, bad))
            {
                return fail("bad word " + bad);
            }
            // Entries keep the order of the file, and unlike a reference an entry may have no
            // words.
            parsed.journal.push_back(std::move(entry));
        }
        else if (section == "checksums")
        {
            const size_t eq = line.find('=');
            unsigned long group = 0, v = 0;
            if (eq == std::string::npos || !TextParse::decimal(line.substr(0, eq), 255, group) ||
                !TextParse::hex(line.substr(eq + 1), 0xFFFF, v))
            {
                return fail("expected '<group>=<checksum>'");
            }
            // A group given twice keeps its last value.
            parsed.checksums[uint8_t(group)] = uint16_t(v);
        }
        else if (section == "stored")
        {
            const size_t colon = line.find(':');
            const size_t blank = line.find(' ');
            unsigned long kind = 0, index = 0;
            // The first blank must stand before the colon: "52 3: 00 78" has them at 2 and 4,
            // which gives kind 0x52 and index 3.
            if (colon == std::string::npos || blank == std::string::npos || blank > colon ||
                !TextParse::hex(line.substr(0, blank), 0xFF, kind) ||
                !TextParse::decimal(TextParse::trim(line.substr(blank, colon - blank)), 0xFFFF, index))
            {
                return fail("expected '<kind> <index>: <bytes>'");
            }
            Bytes bytes;
            std::string bad;
            if (!hexBytes(line.substr(colon + 1), bytes, bad))
            {
                return fail("bad byte " + bad);
            }
            parsed.stored[{uint8_t(kind), uint16_t(index)}] = bytes;
        }
        else if (bank >= 0)
        {
            const size_t colon = line.find(':');
            unsigned long address = 0;
            if (colon == std::string::npos || !TextParse::hex(line.substr(0, colon), 0xFFFFFFFF, address))
            {
                return fail("expected '<address>: <bytes>'");
            }
            Bytes bytes;
            std::string bad;
            if (!hexBytes(line.substr(colon + 1), bytes, bad))
            {
                return fail("bad byte " + bad);
            }
            // The end is exclusive, so 16 bytes at FFFFFFF0 just fit.
            if (bytes.empty() || address + bytes.size() > 0x100000000ULL)
            {
                return fail("a bank line needs bytes within the 32-bit address space");
            }
            std::vector<Region>& regions = parsed.banks[uint8_t(bank)];
            // A line that starts where the last region ends extends it: 16 bytes at 00000000
            // followed by a line at 00000010 make one region.
            if (!regions.empty() && regions.back().end() == address)
            {
                regions.back().bytes.insert(regions.back().bytes.end(), bytes.begin(), bytes.end());
            }
            else
            {
                for (const Region& r : regions)
                {
                    // Ends are exclusive: with a region from 00 to 10, a line of 16 bytes at 08
                    // overlaps, since 08 is below 10 and its end 18 is above 00.
                    if (address < r.end() && address + bytes.size() > r.base)
                    {
                        return fail("bank lines overlap");
                    }
                }
                regions.push_back(Region{uint32_t(address), bytes});
            }
        }
        else
        {
            // Reached by a line that comes before the first section heading.
            return fail("line outside any section");
        }
    }
    *this = std::move(parsed);
    return true;
}

bool ToolMemory::load(const std::string& path, std::string& error)
{
    std::string text;
    if (!TextParse::readFile(path, text, error))
    {
        return false;
    }
    if (!fromText(text, error))
    {
        // The parser's reason has just the line number, so the path is put in front; a read error
        // from readFile names the path already.
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ToolMemory::save(const std::string& path, std::string& error) const
{
    // The whole text is built before the file is touched.
    return FileWriter::replaceFile(path, toText(), 0666, error);
}
