/*
 * Supplies the two ready-made results, a file name check shared by the command sets, and refusals
 * for uploads.
 */
#include "RadioCommands.h"

RadioCommands::Result RadioCommands::Result::ok(std::vector<std::string> lines)
{
    Result r;
    r.lines = std::move(lines);
    return r;
}

RadioCommands::Result RadioCommands::Result::error()
{
    Result r;
    r.end = End::Error;
    return r;
}

// This and file() are the answers of a command set that takes no such upload; one that sets
// rawBytes or xmodem has to override the matching method.
RadioCommands::Result RadioCommands::data(const std::string&)
{
    return Result::error();
}

RadioCommands::Result RadioCommands::file(const std::string&)
{
    return Result::error();
}

bool RadioCommands::fileName(const std::string& name)
{
    if (name.empty() || name.size() > 64)
    {
        return false;
    }
    for (char c : name)
    {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '_' || c == '-';
        if (!allowed)
        {
            return false;
        }
    }
    return true;
}
