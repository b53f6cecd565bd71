#pragma once

#include <string>
#include <vector>

namespace SystemCLISpecificationPkg
{

// A text console: a command line of words in, one answer text out.
class ISystemCLICallback
{
public:
    virtual ~ISystemCLICallback() = default;
    virtual std::string commandLine(const std::vector<std::string>& arguments) = 0;
    virtual std::string help() = 0;
};

// The registry of the consoles, by name.
class ISystemCLI
{
public:
    virtual ~ISystemCLI() = default;
    virtual void registerCLI(const std::string& name, ISystemCLICallback* console) = 0;
    virtual void unregisterCLI(const std::string& name) = 0;
};

} // namespace SystemCLISpecificationPkg
