#pragma once

#include <atomic>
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

// The registry of the consoles, by name. The registry constructed last is the
// process-wide one; once it is destroyed there is none (null), not an older one.
class ISystemCLI
{
public:
    ISystemCLI() { instance().store(this); }
    virtual ~ISystemCLI()
    {
        ISystemCLI* self = this;
        instance().compare_exchange_strong(self, nullptr);
    }
    ISystemCLI(const ISystemCLI&) = delete;
    ISystemCLI& operator=(const ISystemCLI&) = delete;

    // The process-wide registry, or null.
    static ISystemCLI* GetInstance() { return instance().load(); }

    virtual void registerCLI(const std::string& name, ISystemCLICallback* console) = 0;
    virtual void unregisterCLI(const std::string& name) = 0;

private:
    static std::atomic<ISystemCLI*>& instance()
    {
        static std::atomic<ISystemCLI*> registered{nullptr};
        return registered;
    }
};

} // namespace SystemCLISpecificationPkg
