#pragma once

#include "BatteryToolTPM.h"
#include "Loggable.h"

#include <gtest/gtest.h>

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

// The ERROR records of the facade (with or without its unit prefix) written while `call`
// runs, at the given log threshold.
inline std::vector<std::string> facadeRecords(const std::function<void()>& call, int threshold = 3)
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
        if (line.compare(0, 8, "ERROR | ") == 0 && line.find("BatteryToolTPM|") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace facadetest
