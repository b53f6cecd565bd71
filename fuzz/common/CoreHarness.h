#pragma once

// What the fuzz targets of the core library side share: an event log that keeps
// nothing, and the path of a scratch file of the process.
#include "IEventLog.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzzcore
{
// Formats every line, keeps none.
class DiscardingLog : public IEventLog
{
public:
    DiscardingLog() : IEventLog(EventLogCategory::DEFAULT, 0xFFFFFFFFu) {}
    const char* getName() const override { return "fuzz"; }

protected:
    void writeLine(const char*, uint32_t, const char*) override {}
};

// <temp>/fuzz_<name>_<pid><extension>.
inline std::string scratchFile(const std::string& name, const std::string& extension)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr ? tmp : "/tmp") + "/fuzz_" + name + "_" + std::to_string(getpid()) + extension;
}
} // namespace fuzzcore
