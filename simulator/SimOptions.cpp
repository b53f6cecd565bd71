/*
 * Turns the command line into the settings the simulator starts with. SimOptions::parse walks the
 * arguments once, left to right, and one long chain of comparisons picks the branch that converts
 * the text and stores the result in a field. Grouped settings are handed on: a tool state fault
 * goes to ToolStateOptions::add, which appends to a list that `has`, `slowMs` and `keptPSet` later
 * search. Rules that span two options are checked after the walk, when the order of the arguments
 * no longer matters. A refusal puts its reason in the caller's `error` and ends the parse with
 * false; fields set before it keep their new values.
 */
#include "SimOptions.h"

#include "ReferenceTable.h"
#include "TextParse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
// Reads exactly N decimal parts, with N taken from the caller's array: three for the boot-loader
// versions, four for the firmware. `out` is filled part by part, so after a false return it may
// hold the first parts of a refused text.
template <size_t N> bool dotted(const std::string& text, std::array<uint8_t, N>& out)
{
    size_t start = 0;
    for (size_t i = 0; i < N; ++i)
    {
        const size_t dot = text.find('.', start);
        if ((i + 1 < N) == (dot == std::string::npos))
        {
            return false;
        }
        // 255 is the limit because the part ends up in one byte; "1.256.0" is refused here instead
        // of being cut to 0 by the cast.
        unsigned long part = 0;
        if (!TextParse::decimal(
                text.substr(start, dot == std::string::npos ? std::string::npos : dot - start), 255, part))
        {
            return false;
        }
        out[i] = static_cast<uint8_t>(part);
        // After the last part `dot` is npos and this sum wraps to 0, which does no harm because
        // the loop ends before `start` is used again.
        start = dot + 1;
    }
    return true;
}
} // namespace

// One string literal joined from adjacent pieces, so each line needs its own "\n". The defaults in
// brackets are typed by hand: a changed initial value, such as 200 for `busyMs`, has to be changed
// here too.
const char* SimOptions::usage()
{
    return "usage: ovik-dock-sim [options]\n"
           "Plays a dock with one docked O-Vik tool on a pseudo-terminal; prints the device path.\n"
           "  --memory FILE          keep the tool's identity, references and banks in FILE\n"
           "                         (read at start when it exists, written after every change)\n"
           "  --from-tool-type FILE  build the configuration memory from a tool type source (*.acf.ini)\n"
           "  --link PATH            make PATH a symbolic link to the device\n"
           "  --log FILE             write every frame, both directions, with time stamps\n"
           "  --pace                 move bytes no faster than 57600 baud, 8N1\n"
           "  --boot                 start in the boot loader (a tool docked for production)\n"
           "  --device-type HEX --device-id HEX --tool-type HEX --serial HEX8\n"
           "  --firmware A.B.C.D --boot-loader A.B.C --api N (31-59) --api-option HEX\n"
           "  --display-boot-loader A.B.C  a display board at address 10 with that boot loader;\n"
           "                         its banks are kept in FILE.display beside --memory FILE\n"
           "  --boot-loader-record   the boot loaders answer the communication information with\n"
           "                         their own record (00 E1 00 00 CC 00)\n"
           "  --hardware-type HEX --sync-options HEX --max-gic-length BYTES\n"
           "  --repeated-counter answer-again|carry-out\n"
           "                         a boot request whose counter repeats the last one is answered\n"
           "                         again with the last answer (the default) or carried out again\n"
           "  --busy-ms MS           how long erase and package processing answer \"work in progress\" "
           "(200)\n"
           "  --restart-ms MS        how long a restart of the tool or of its radio module takes before\n"
           "                         its banner or \"+STARTUP\" (100)\n"
           "  --appli-start-late MS[@N]  the application's start line comes MS after it has started\n"
           "                         (0); with @N only at its N-th start, counted from 1\n"
           "  --no-appli-start       the application starts without its start line\n"
           "  --no-appli-start-at N  the application's N-th start (counted from 1) only is without its\n"
           "                         start line\n"
           "  --radio odin|connectblue  the tool carries that radio module, reached in the boot loader;\n"
           "                         its settings are kept in FILE.radio beside --memory FILE\n"
           "  --radio-firmware TEXT  the module's firmware version (odin 7.2.0-19, connectblue 4.1.0)\n"
           "  --radio-revision HEX   the module's hardware revision (odin 10, connectblue 05)\n"
           "  --guard-ms MS          the silence before and after the command-mode sequence (1000)\n"
           "  --radio-compact        information lines followed directly by the final line, as the\n"
           "                         ZQA tool's module answers (CR LF, line, CR LF OK CR LF)\n"
           "  --short-reference NAME:WORDS  reads of the named reference answer only its first WORDS\n"
           "                         words; --refuse-reference NAME: they are refused; repeatable\n"
           "  --fault KIND:N         crc:N drop:N (N-th sent frame), drop-every:N (every N-th answer to a\n"
           "                         request, link frames not counted), delay:MS, mute:N hangup:N restart:N\n"
           "                         (after / at the N-th received frame), mute-requests:N (no answer to\n"
           "                         a request after the N-th; link frames not counted, still answered),\n"
           "                         where a frame that sends the last request again (a boot request\n"
           "                         under its counter, a GIC request under the message id before) keeps\n"
           "                         that request's number, as a boot request does for busy and boot-mute,\n"
           "                         garbage:COUNT[@N], split:MS[@N]\n"
           "                         (every sent frame or the N-th in two halves MS ms apart), busy:N\n"
           "                         (from the N-th boot request on), boot-mute:N (no boot answer from the\n"
           "                         N-th boot request on), boot-drop:CC[@K] boot-crc:CC[@K]\n"
           "                         (the answer to the K-th boot request of command CC, hex, is lost or\n"
           "                         has a wrong CRC); the radio module's, its AT commands\n"
           "                         counted from 1: at-mute:N at-error:N at-delay:MS[@N] at-split:MS[@N]\n"
           "                         at-echo:N at-garbage:COUNT[@N] at-noise:COUNT[@N] (printable);\n"
           "                         the four with @ also take @CMD, an AT command line\n"
           "                         (at-noise:11@AT+CGMR): the first answer to that line, whatever its\n"
           "                         number, so a resend never moves it; the module answers one command\n"
           "                         after the other, so a late answer holds back the ones after it;\n"
           "                         repeatable\n"
           "  --display-buttons HEX  the word of the display buttons the tool answers (0)\n"
           "  --battery-serial TEXT  the battery's serial number, at most 16 characters\n"
           "  --tool-state-fault KIND  refuse-read:NAME refuse-write:NAME (a reference by its table\n"
           "                         name), wrong:SAPProtocol (an answer of another kind),\n"
           "                         long:SAPProtocol (a length byte past the serial-number field),\n"
           "                         slow:MS (answers and trigger states come MS late), stuck (the\n"
           "                         tightening never ends after a release), keep-pset:N (a PSet\n"
           "                         load leaves PSet N the loaded one); repeatable\n"
           "  --presses-per-result N remote trigger presses that make one tightening result (1; 0 never)\n"
           "  --sub-fault twice|out-of-order|late:MS|release-refused\n"
           "                         every subscription push goes out twice, in swapped pairs (its\n"
           "                         segments backwards), or MS later; or the remote trigger release\n"
           "                         written to Mode is refused; repeatable\n"
           "  --command-status HEX   the task status a torque check command is answered with (0)\n"
           "  --tuning-status HEX4 --gyro-status HEX4  bytes 2 and 3 of \"Command\" after a motor tuning\n"
           "                         or gyroscope calibration command\n"
           "  --diag-fault KIND:REF  short (half the words), wrong (words inverted), refused or\n"
           "                         slow (slow:REF:MS) answers to the named reference; repeatable\n"
           "  --delete-ms MS         how long a deletion of stored data keeps the store busy (300)\n"
           "  --delete-busy N        the N requests to the store after a deletion are refused as\n"
           "                         busy, however late they come (0)\n"
           "  --stored-fault KIND[@N]  select, read, write or delete: every (or the N-th) selection,\n"
           "                         read or write of the selected item, or deletion is refused;\n"
           "                         repeatable\n"
           "  --refuse-write REF[@K][=HEX]\n"
           "                         refuse the writes of reference REF (number or name) from its K-th\n"
           "                         write on (1), answering task status HEX (49); repeatable\n"
           "  --reboot-after-write REF  the tool takes and answers its first write of reference REF\n"
           "                         (number or name), then restarts; repeatable\n";
}

// Splits the text at its first colon into kind and value, then takes one of three ways: "stuck"
// without a value, a kind with a number, or a kind with a reference name. An entry is appended
// only once its text has been accepted, so a refused one leaves the list as it was.
bool ToolStateOptions::add(const std::string& text, std::string& error)
{
    const size_t colon = text.find(':');
    // Without a colon `colon` is npos and substr returns the whole text, so a bare word is its own
    // kind with an empty value.
    const std::string kind = text.substr(0, colon);
    const std::string value = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    // Starts out as the stuck fault with reference and number 0; the reference kinds below
    // overwrite `fault` and `reference` before it is stored.
    Entry entry{Fault::Stuck};
    // The missing colon is part of the test: "stuck:1" gets past this branch, matches no later
    // kind and is refused at the end.
    if (kind == "stuck" && colon == std::string::npos)
    {
        faults.push_back(entry);
        return true;
    }
    if (kind == "slow" || kind == "keep-pset")
    {
        // A delay in ms, or a PSet number.
        const bool slow = kind == "slow";
        unsigned long number = 0;
        // The limits are 60000 ms for the delay and 65535 for the PSet, the latter so that the
        // cast to 16 bits in `keptPSet` loses nothing.
        if (!TextParse::decimal(value, slow ? 60000 : 0xFFFF, number))
        {
            error = "bad tool state fault " + text;
            return false;
        }
        // These kinds name no reference and store 0 for it, the value `has` looks for when its
        // caller gives none.
        faults.push_back(Entry{slow ? Fault::Slow : Fault::KeepPSet, 0, static_cast<unsigned>(number)});
        return true;
    }
    // Looked up before the kind is known, so that a null pointer can stand for both refusals: a
    // name the table lacks, and, through the last `else`, a kind that is unknown or does not go
    // with this name. "wrong" and "long" go with SAPProtocol alone.
    const NamedReference* named = findNamedReference(value);
    if (kind == "refuse-read")
        entry.fault = Fault::RefuseRead;
    else if (kind == "refuse-write")
        entry.fault = Fault::RefuseWrite;
    else if (kind == "wrong" && value == "SAPProtocol")
        entry.fault = Fault::Wrong;
    else if (kind == "long" && value == "SAPProtocol")
        entry.fault = Fault::Long;
    else
        named = nullptr;
    if (named == nullptr)
    {
        error = "bad tool state fault " + text;
        return false;
    }
    // The name is resolved to its number here, once, so `has` compares numbers and never searches
    // the table.
    entry.reference = named->number;
    faults.push_back(entry);
    return true;
}

// Both fault and reference must match: with "refuse-read:NAME" stored, a query for RefuseRead
// without a reference asks about number 0, not about any refused read.
bool ToolStateOptions::has(Fault fault, uint8_t reference) const
{
    for (const Entry& entry : faults)
    {
        if (entry.fault == fault && entry.reference == reference)
        {
            return true;
        }
    }
    return false;
}

// The first entry wins when the option is repeated: "slow:100" followed by "slow:300" gives 100. A
// result of 0 stands for no such fault as well as for "slow:0".
unsigned ToolStateOptions::slowMs() const
{
    for (const Entry& entry : faults)
    {
        if (entry.fault == Fault::Slow)
        {
            return entry.number;
        }
    }
    return 0;
}

// The result is separate from the number because 0 is accepted as a PSet in "keep-pset:0". Without
// the fault `pset` is left untouched; with several, the first one counts.
bool ToolStateOptions::keptPSet(uint16_t& pset) const
{
    for (const Entry& entry : faults)
    {
        if (entry.fault == Fault::KeepPSet)
        {
            pset = static_cast<uint16_t>(entry.number);
            return true;
        }
    }
    return false;
}

// Expects a freshly built object: fields whose option is absent keep their initial values, and an
// empty optional tells "not given" from a given 0. A repeated option overwrites its single field,
// while the list options append.
bool SimOptions::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        // Captures `i` by reference and moves it on, so the loop does not see the value as an
        // option. The next argument is taken whatever it looks like: in "--log --pace", "--pace"
        // becomes the file name.
        auto value = [&](std::string& out)
        {
            if (i + 1 >= argc)
            {
                error = "missing value after " + option;
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Declared anew for each argument, and before `bad`, which captures `v` by reference and
        // so reports the text read later.
        std::string v;
        unsigned long n = 0;
        // Returns false so that a branch can set the message and leave `parse` in one statement.
        auto bad = [&]()
        {
            error = "bad value for " + option + ": " + v;
            return false;
        };
        if (option == "--help" || option == "-h")
        {
            // Sets the flag and goes on: a wrong argument after it still fails the parse, and the
            // caller has to look at `help` itself after a true return.
            help = true;
        }
        else if (option == "--radio-compact")
        {
            radioCompact = true;
        }
        else if (option == "--pace")
        {
            pace = true;
        }
        else if (option == "--boot")
        {
            startInBootLoader = true;
        }
        else if (option == "--boot-loader-record")
        {
            bootLoaderRecord = true;
        }
        else if (option == "--no-appli-start")
        {
            appliStartLine = false;
        }
        else if (!value(v))
        {
            // The turning point of the chain. Options without a value must be compared above it,
            // since the call in this condition already takes the next argument; a new flag placed
            // below would swallow the option after it. When the call succeeds the condition is
            // false, and the branches below find the value in `v`.
            return false;
        }
        else if (option == "--memory")
            memoryFile = v;
        else if (option == "--from-tool-type")
            toolTypeFile = v;
        else if (option == "--link")
            linkPath = v;
        else if (option == "--log")
            logFile = v;
        else if (option == "--device-type" || option == "--device-id" || option == "--sync-options")
        {
            if (!TextParse::hex(v, 0xFFFF, n))
                return bad();
            // Three options share one check; the reference picks the field to fill, and
            // `syncOptions` is what remains when the first two names do not match.
            std::optional<uint16_t>& field = option == "--device-type" ? deviceType
                                             : option == "--device-id" ? deviceId
                                                                       : syncOptions;
            // The assignment gives the optional a value even when n is 0, so "--device-id 0"
            // differs from leaving the option out.
            field = static_cast<uint16_t>(n);
        }
        else if (option == "--tool-type" || option == "--hardware-type" || option == "--api-option")
        {
            if (!TextParse::hex(v, 0xFF, n))
                return bad();
            std::optional<uint8_t>& field = option == "--tool-type"       ? toolType
                                            : option == "--hardware-type" ? hardwareType
                                                                          : apiOption;
            field = static_cast<uint8_t>(n);
        }
        else if (option == "--max-gic-length")
        {
            // Even numbers from 8 to 254 pass: 64 is taken, while 63 and 6 are refused.
            if (!TextParse::decimal(v, 254, n) || n < 8 || n % 2 != 0)
                return bad();
            maxGicLength = static_cast<uint16_t>(n);
        }
        else if (option == "--api")
        {
            if (!TextParse::decimal(v, 99, n) || n < 10)
                return bad();
            // Puts each decimal digit in its own half byte, which works for two digits at most.
            // For 42: 42 / 10 = 4, shifted to 0x40, then 42 % 10 = 2 gives 0x42, not 0x2A.
            apiCode = static_cast<uint8_t>(((n / 10) << 4) | (n % 10));
        }
        else if (option == "--serial")
        {
            // The length is checked apart from the value, so leading zeros have to be typed:
            // "12AB" is refused, "000012AB" is taken.
            if (v.size() != 8 || !TextParse::hex(v, 0xFFFFFFFF, n))
                return bad();
            // Most significant byte first, in the order the digits were typed: "000012AB" becomes
            // 00 00 12 AB. Each uint8_t conversion keeps the low eight bits of its shifted value.
            serialNumber =
                std::array<uint8_t, 4>{uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
        }
        else if (option == "--firmware")
        {
            // Parsed into a local array because `dotted` may fail halfway; `firmware` is assigned
            // only from a complete version.
            std::array<uint8_t, 4> parts{};
            if (!dotted(v, parts))
                return bad();
            firmware = parts;
        }
        else if (option == "--boot-loader")
        {
            std::array<uint8_t, 3> parts{};
            if (!dotted(v, parts))
                return bad();
            bootLoader = parts;
        }
        else if (option == "--display-boot-loader")
        {
            std::array<uint8_t, 3> parts{};
            if (!dotted(v, parts))
                return bad();
            displayBootLoader = parts;
        }
        else if (option == "--busy-ms" || option == "--restart-ms" || option == "--guard-ms")
        {
            if (!TextParse::decimal(v, 60000, n))
                return bad();
            (option == "--busy-ms"      ? busyMs
             : option == "--restart-ms" ? restartMs
                                        : guardMs) = static_cast<unsigned>(n);
        }
        else if (option == "--no-appli-start-at")
        {
            // 0 is refused because the field uses it for "no such start".
            if (!TextParse::decimal(v, 0xFFFF, n) || n == 0)
                return bad();
            appliStartLineMissingAt = static_cast<unsigned>(n);
        }
        else if (option == "--appli-start-late")
        {
            // Without "@", `at` is npos, substr yields the whole text and `only` stays 0, meaning
            // every start. "500@2" gives 500 ms at the second start alone; "500@0" is refused, as
            // it would otherwise turn into every start.
            const size_t at = v.find('@');
            unsigned long only = 0;
            if (!TextParse::decimal(v.substr(0, at), 60000, n) ||
                (at != std::string::npos && (!TextParse::decimal(v.substr(at + 1), 0xFFFF, only) || only == 0)))
                return bad();
            appliStartLateMs = static_cast<unsigned>(n);
            appliStartLateOnly = static_cast<unsigned>(only);
        }
        else if (option == "--short-reference")
        {
            // Split at the last colon, so a colon inside a name would stay with the name. "HMI
            // PSet password:2" gives that name and 2 words.
            const size_t colon = v.rfind(':');
            if (colon == std::string::npos || findNamedReference(v.substr(0, colon)) == nullptr ||
                !TextParse::decimal(v.substr(colon + 1), 0xFFFF, n))
                return bad();
            shortReferences.emplace_back(v.substr(0, colon), static_cast<unsigned>(n));
        }
        else if (option == "--refuse-reference")
        {
            // The name is checked now but kept as text, so a mistyped one stops the start instead
            // of being silently without effect.
            if (findNamedReference(v) == nullptr)
                return bad();
            refusedReferences.push_back(v);
        }
        else if (option == "--repeated-counter")
        {
            if (v != "carry-out" && v != "answer-again")
                return bad();
            // The check above has left two possible words, so one comparison decides both.
            answerRepeatedCounterAgain = v == "answer-again";
        }
        else if (option == "--radio")
        {
            if (v != "odin" && v != "connectblue")
                return bad();
            radio = v;
        }
        else if (option == "--radio-firmware")
        {
            // Stricter than the battery serial's check further down: blanks, quotes and commas are
            // refused too. Bytes from 0x80 up fail whether char is signed (negative, so not above
            // ' ') or unsigned (not below 0x7F).
            const bool printable = std::all_of(
                v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7F && c != '"' && c != ','; });
            if (v.empty() || v.size() > 32 || !printable)
                return bad();
            radioFirmware = v;
        }
        else if (option == "--radio-revision")
        {
            if (!TextParse::hex(v, 0xFF, n))
                return bad();
            radioRevision = static_cast<uint8_t>(n);
        }
        else if (SubscriptionOptions::takes(option))
        {
            // `error` is handed on, and a failure returns plain false: calling `bad` here would
            // overwrite whatever reason was put there. The other branches that delegate their
            // value do the same.
            if (!subscriptions.set(option, v, error))
                return false;
        }
        else if (option == "--command-status")
        {
            if (!TextParse::hex(v, 0xFF, n))
                return bad();
            diagnostics.commandStatus = static_cast<uint8_t>(n);
        }
        else if (option == "--tuning-status" || option == "--gyro-status")
        {
            if (!TextParse::hex(v, 0xFFFF, n))
                return bad();
            (option == "--tuning-status" ? diagnostics.tuningStatus : diagnostics.gyroStatus) =
                static_cast<uint16_t>(n);
        }
        else if (option == "--diag-fault")
        {
            if (!diagnostics.addFault(v, error))
                return false;
        }
        else if (option == "--delete-ms")
        {
            if (!TextParse::decimal(v, 60000, n))
                return bad();
            stored.deleteMs = static_cast<unsigned>(n);
        }
        else if (option == "--delete-busy")
        {
            if (!TextParse::decimal(v, 100, n))
                return bad();
            stored.deleteBusyRequests = static_cast<unsigned>(n);
        }
        else if (option == "--stored-fault")
        {
            if (!stored.add(v, error))
                return false;
        }
        else if (option == "--refuse-write")
        {
            // Taken apart from the back: "65@3=49" first loses "=49" (status 0x49), then "@3"
            // (from the third write), which leaves "65" as the reference. Cutting at "@" first
            // would leave "3=49" as the count, which is no decimal number.
            WriteJournal::Refusal refusal;
            std::string reference = v;
            const size_t equals = reference.find('=');
            if (equals != std::string::npos)
            {
                if (!TextParse::hex(reference.substr(equals + 1), 0xFF, n) || n == 0)
                    return bad();
                // Set only when "=" is present; otherwise the status the Refusal was built with
                // stays, and likewise `from` without "@".
                refusal.status = static_cast<uint8_t>(n);
                reference.resize(equals);
            }
            const size_t at = reference.find('@');
            if (at != std::string::npos)
            {
                if (!TextParse::decimal(reference.substr(at + 1), 1000000, n) || n == 0)
                    return bad();
                refusal.from = static_cast<unsigned>(n);
                reference.resize(at);
            }
            // The number is tried first and is not looked up in the table, so a reference the
            // table lacks can be given by number. Text that is no decimal up to 255, "300"
            // included, is then tried as a name.
            if (TextParse::decimal(reference, 255, n))
                refusal.reference = static_cast<uint8_t>(n);
            else if (const NamedReference* named = findNamedReference(reference))
                refusal.reference = named->number;
            else
                return bad();
            // Reached only when all parts were valid, so the list never holds a half-read refusal.
            // Repeated options add entries in the order given.
            refusedWrites.push_back(refusal);
        }
        else if (option == "--reboot-after-write")
        {
            // Same rule as for refused writes, number before name, but without "@" or "=" parts:
            // the whole value is the reference.
            if (TextParse::decimal(v, 255, n))
                rebootAfterWrites.push_back(static_cast<uint8_t>(n));
            else if (const NamedReference* named = findNamedReference(v))
                rebootAfterWrites.push_back(named->number);
            else
                return bad();
        }
        else if (option == "--fault")
        {
            if (!faults.add(v, error))
                return false;
        }
        else if (option == "--tool-state-fault")
        {
            if (!toolState.add(v, error))
                return false;
        }
        else if (option == "--display-buttons")
        {
            if (!TextParse::hex(v, 0xFFFF, n))
                return bad();
            toolState.displayButtons = static_cast<uint16_t>(n);
        }
        else if (option == "--battery-serial")
        {
            // Blanks are allowed here, control characters and bytes outside ASCII are not.
            const bool printable =
                std::all_of(v.begin(), v.end(), [](char c) { return c >= ' ' && c < 0x7F; });
            if (v.empty() || v.size() > 16 || !printable)
                return bad();
            toolState.batterySerial = v;
        }
        else
        {
            // Reached after a value has been taken, so an unknown option at the very end of the
            // line is reported as missing its value instead.
            error = "unknown option " + option;
            return false;
        }
    }
    // Checked after the loop so that "--radio-firmware" may stand before "--radio". A revision of
    // 0 counts as given, since the optional is tested and not its value.
    if (radio.empty() && (!radioFirmware.empty() || radioRevision))
    {
        error = "--radio-firmware and --radio-revision need --radio";
        return false;
    }
    // Filled in last so that the default follows the final choice of module: "--radio odin --radio
    // connectblue" ends with 4.1.0, and a version given by the user is kept wherever it stood. The
    // revision gets no default here and stays empty unless given.
    if (!radio.empty() && radioFirmware.empty())
    {
        radioFirmware = radio == "connectblue" ? "4.1.0" : "7.2.0-19";
    }
    return true;
}
