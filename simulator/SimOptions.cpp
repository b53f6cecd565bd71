#include "SimOptions.h"

#include "ReferenceTable.h"
#include "TextParse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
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
        unsigned long part = 0;
        if (!TextParse::decimal(
                text.substr(start, dot == std::string::npos ? std::string::npos : dot - start), 255, part))
        {
            return false;
        }
        out[i] = static_cast<uint8_t>(part);
        start = dot + 1;
    }
    return true;
}
} // namespace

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
           "  --hardware-type HEX --sync-options HEX --max-gic-length BYTES\n"
           "  --repeated-counter carry-out|answer-again\n"
           "                         a boot request whose counter repeats the last one is carried out\n"
           "                         again (the default) or answered again with the last answer\n"
           "  --busy-ms MS           how long erase and package processing answer \"work in progress\" "
           "(200)\n"
           "  --restart-ms MS        how long a restart of the tool or of its radio module takes before\n"
           "                         its banner or \"+STARTUP\" (100)\n"
           "  --radio odin|connectblue  the tool carries that radio module, reached in the boot loader;\n"
           "                         its settings are kept in FILE.radio beside --memory FILE\n"
           "  --radio-firmware TEXT  the module's firmware version (odin 7.2.0-19, connectblue 4.1.0)\n"
           "  --radio-revision HEX   the module's hardware revision (odin 10, connectblue 05)\n"
           "  --guard-ms MS          the silence before and after the command-mode sequence (1000)\n"
           "  --radio-compact        information lines followed directly by the final line, as the\n"
           "                         ZQA tool's module answers (CR LF, line, CR LF OK CR LF)\n"
           "  --fault KIND:N         crc:N drop:N (N-th sent frame), delay:MS, mute:N hangup:N restart:N\n"
           "                         (after / at the N-th received frame), garbage:COUNT[@N], busy:N\n"
           "                         (from the N-th boot request on), boot-drop:CC[@K] boot-crc:CC[@K]\n"
           "                         (the answer to the K-th boot request of command CC, hex, is lost or\n"
           "                         has a wrong CRC); the radio module's, its AT commands\n"
           "                         counted from 1: at-mute:N at-error:N at-delay:MS[@N] at-split:MS[@N]\n"
           "                         at-echo:N at-garbage:COUNT[@N] at-noise:COUNT[@N] (printable);\n"
           "                         repeatable\n"
           "  --refuse-write REF[@K][=HEX]\n"
           "                         refuse the writes of reference REF (number or name) from its K-th\n"
           "                         write on (1), answering task status HEX (49); repeatable\n";
}

bool SimOptions::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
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
        std::string v;
        unsigned long n = 0;
        auto bad = [&]()
        {
            error = "bad value for " + option + ": " + v;
            return false;
        };
        if (option == "--help" || option == "-h")
        {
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
        else if (!value(v))
        {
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
            std::optional<uint16_t>& field = option == "--device-type" ? deviceType
                                             : option == "--device-id" ? deviceId
                                                                       : syncOptions;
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
            if (!TextParse::decimal(v, 254, n) || n < 8 || n % 2 != 0)
                return bad();
            maxGicLength = static_cast<uint16_t>(n);
        }
        else if (option == "--api")
        {
            if (!TextParse::decimal(v, 99, n) || n < 10)
                return bad();
            apiCode = static_cast<uint8_t>(((n / 10) << 4) | (n % 10));
        }
        else if (option == "--serial")
        {
            if (v.size() != 8 || !TextParse::hex(v, 0xFFFFFFFF, n))
                return bad();
            serialNumber =
                std::array<uint8_t, 4>{uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
        }
        else if (option == "--firmware")
        {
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
        else if (option == "--busy-ms" || option == "--restart-ms" || option == "--guard-ms")
        {
            if (!TextParse::decimal(v, 60000, n))
                return bad();
            (option == "--busy-ms"      ? busyMs
             : option == "--restart-ms" ? restartMs
                                        : guardMs) = static_cast<unsigned>(n);
        }
        else if (option == "--repeated-counter")
        {
            if (v != "carry-out" && v != "answer-again")
                return bad();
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
        else if (option == "--refuse-write")
        {
            WriteJournal::Refusal refusal;
            std::string reference = v;
            const size_t equals = reference.find('=');
            if (equals != std::string::npos)
            {
                if (!TextParse::hex(reference.substr(equals + 1), 0xFF, n) || n == 0)
                    return bad();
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
            if (TextParse::decimal(reference, 255, n))
                refusal.reference = static_cast<uint8_t>(n);
            else if (const NamedReference* named = findNamedReference(reference))
                refusal.reference = named->number;
            else
                return bad();
            refusedWrites.push_back(refusal);
        }
        else if (option == "--fault")
        {
            if (!faults.add(v, error))
                return false;
        }
        else
        {
            error = "unknown option " + option;
            return false;
        }
    }
    if (radio.empty() && (!radioFirmware.empty() || radioRevision))
    {
        error = "--radio-firmware and --radio-revision need --radio";
        return false;
    }
    if (!radio.empty() && radioFirmware.empty())
    {
        radioFirmware = radio == "connectblue" ? "4.1.0" : "7.2.0-19";
    }
    return true;
}
