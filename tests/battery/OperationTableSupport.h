#pragma once

#include "BatteryToolTPM.h"
#include "Loggable.h"

#include "../yarv/SimulatedDock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <functional>
#include <string>
#include <vector>

namespace facadetest
{

// The facade as the composition root completes it.
class TestFacade : public BatteryToolTPM_Implementation::BatteryToolTPM
{
public:
    bool INIT_Subscription() override { return true; }
    bool init(int deviceId, int tuId, int) override
    {
        uiDeviceId = static_cast<uint32_t>(deviceId);
        uiTUId = static_cast<uint32_t>(tuId);
        return true;
    }
    void reportTMAStatus(const Enum_TMAStatus&, uint32_t, const Enum_TMALoadError&) override {}
    using BatteryToolTPM::reportTMAStatus;
};

// The ERROR records whose source contains `source` written while `call` runs, at the
// given log threshold.
inline std::vector<std::string> errorRecords(const std::function<void()>& call, const std::string& source,
                                             int threshold)
{
    const int saved = Loggable::getLogLevel();
    Loggable::setLogLevel(threshold);
    testing::internal::CaptureStdout();
    call();
    const std::string out = testing::internal::GetCapturedStdout();
    Loggable::setLogLevel(saved);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    {
        const std::string line = out.substr(start, end - start);
        if (line.compare(0, 8, "ERROR | ") == 0 && line.find(source + "|") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

// The facade's records, with or without its unit prefix.
inline std::vector<std::string> facadeRecords(const std::function<void()>& call, int threshold = 3)
{
    return errorRecords(call, "BatteryToolTPM", threshold);
}

} // namespace facadetest

namespace facadetest
{
// The writes of a simulator's frame log (its --log file) after the byte `from`; a write
// repeated at once (the session's retry of a busy answer, as many as the timing gives) once.
inline std::vector<std::string> simulatorWrites(const std::string& logFile, size_t from)
{
    std::ifstream file(logFile);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (const std::string& request : yarvtest::simulatorLines(from < log.size() ? log.substr(from) : std::string()))
    {
        if (request.compare(0, 5, "write") == 0 && (lines.empty() || lines.back() != request))
        {
            lines.push_back(request);
        }
    }
    return lines;
}
} // namespace facadetest
