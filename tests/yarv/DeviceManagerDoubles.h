#pragma once

#include "ToolManagerYarvSession.h"
#include "YarvDeviceManager.h"
#include "YarvTestSupport.h"

#include <string>
#include <vector>

namespace yarvtest
{

// The reports that reach the tool API.
class RecordingCallBack : public YarvDeviceManagerSpecificationPkg::IYarvDeviceManagerCallBack
{
public:
    void adviseToolParameterChanged(uint32_t, uint32_t) override {}
    int isTighteningRunning(bool&) override { return 1; }
    int isToolRunning(bool&) override { return 1; }
    void reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string) override
    {
        monitor.update([&] { statuses.push_back(status); });
    }
    void reservedReport(uint32_t) override {}
    void reportScannedBarcode(std::string, uint8_t) override {}
    void reportShuntCalibration(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void reportTMAStatus(const Enum_TMAStatus& status, uint32_t progress,
                         const Enum_TMALoadError& error) override
    {
        monitor.update([&] { tma.push_back({status, progress, error}); });
    }
    void reportToolError(ToolError*) override {}
    void reportToolTriggerStatus(uint16_t) override {}

    struct Tma
    {
        int status;
        uint32_t progress;
        int error;
    };
    Monitor monitor;
    std::vector<int> statuses;
    std::vector<Tma> tma;
};

// The generic manager with the operations that only a tool manager gives.
class TestDeviceManager : public YarvDeviceManagerImplementationPkg::YarvDeviceManager
{
public:
    void forceDisconnectTool() override {}
    void forceToolDisconnectConnect() override {}
    void reconnectTool() override {}
    int flashTool(int, double, int, int, int) override { return 0; }
    int isTighteningRunning(bool&) override { return 1; }
    int isToolRunning(bool&) override { return 1; }
    int getManagerStatus() override { return miManagerStatus; }
    void readToolTighteningCounter(uint32_t&, uint32_t&) override {}
    void setLed(uint32_t, uint32_t, uint32_t, uint32_t, double) override {}
    void setMultipleLeds(uint32_t) override {}
    uint8_t setTorqueCheck(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void commErrorCallback(int) override {}
    void setBDisconnectingCallback(uint8_t) override {}
    void statusCallback(YarvStackSpecificationPkg::IYarvSession*, uint16_t) override {}
    void backFromBootCallback(YarvStackSpecificationPkg::IYarvSession*) override {}
    void loadTMAFileBusy() override {}
    void loadTMAFileFailure() override {}
    void loadTMAFileProgress(int) override {}
    void loadTMAFileSuccess() override {}
    std::string commandLine(const std::vector<std::string>&) override { return ""; }
    std::string help() override { return ""; }
    void deviceManagerHook() override {}
    void processScannedBarcode(const std::string& barcode, bool) override { barcodes.push_back(barcode); }

    std::vector<std::string> barcodes;
};

// The battery session's share of a tool session: parameter writes are recorded.
class TestToolSession : public YarvDeviceManagerImplementationPkg::ToolManagerYarvSession
{
public:
    TestToolSession(IEventLog* log, YarvStackSpecificationPkg::IYarvSession* session)
        : YarvDeviceManagerImplementationPkg::ToolManagerYarvSession(log, session, 5)
    {
    }
    int toolSessionHookA() override { return 0; }
    int toolSessionHookB() override { return 0; }
    int toolSessionHookC(uint32_t) override { return 0; }
    int toolSessionHookD() override { return 0; }
    int readAllParameters() override
    {
        ++fullReads;
        return 0;
    }
    int readDeviceParameter(unsigned, std::string&) override { return 0; }
    int writeAllDeviceParameters(const std::string&) override { return 0; }
    int writeDeviceParameter(int id, const std::string& value) override
    {
        parameterWrites.emplace_back(id, value);
        return parameterAnswer;
    }
    void setLed(uint32_t, uint32_t, uint32_t, uint32_t) override {}

    int fullReads = 0;
    int parameterAnswer = 0;
    std::vector<std::pair<int, std::string>> parameterWrites;
};

} // namespace yarvtest
