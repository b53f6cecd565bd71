#pragma once

#include "RadioStore.h"

#include <cstddef>
#include <string>
#include <vector>

// The AT command set of one radio module: what it answers to one command line,
// read from and written to its parameter store. The module around it (RadioModule)
// does the modes, the line assembly and the timing; this family only the meaning.
class RadioCommands
{
public:
    // Largest file (certificate, key) a module takes.
    static constexpr size_t kMaxFile = 8192;

    struct Result
    {
        enum class End
        {
            Ok,
            Error,
            Text, // `text` alone, without a final line (prompts)
        };
        std::vector<std::string> lines; // information lines, before the final line
        End end = End::Ok;
        std::string text;
        size_t rawBytes = 0;  // that many raw bytes follow, for data()
        bool xmodem = false;  // an XMODEM upload follows, for file()
        bool restart = false; // the module restarts after answering
        bool changed = false; // the store changed

        static Result ok(std::vector<std::string> lines = {});
        static Result error();
    };

    explicit RadioCommands(RadioStore& store) : m_store(store) {}
    virtual ~RadioCommands() = default;

    virtual const char* name() const = 0;
    virtual char escapeCharacter() const = 0;
    // A command line without its "AT" and terminator.
    virtual Result command(const std::string& body) = 0;
    // The raw bytes announced by a command (rawBytes).
    virtual Result data(const std::string& bytes);
    // The bytes of a finished XMODEM upload (xmodem), its padding included.
    virtual Result file(const std::string& bytes);
    // The line sent once the module has restarted; empty for none.
    virtual std::string startupLine() const { return std::string(); }
    // The command as the log may show it: a network key is masked.
    virtual std::string forLog(const std::string& body) const = 0;

protected:
    // A file name as the modules take it: 1 to 64 of letters, digits, '.', '_' and '-'.
    static bool fileName(const std::string& name);
    RadioStore& m_store;
};
