#include "CKNestConnection.h"
#include "DockLogCapture.h"
#include "DockRequestSim.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <vector>

namespace requeststest
{

// One request, its result over the simulated tool with the frame-log line it makes
// ("write 30 " a write of that reference; empty when it only reads), and its result
// without a tool side.
struct RequestCase
{
    const char* pcName;
    std::function<int(CKNestConnection&)> call;
    int iOverTool;
    const char* pcFrameLog;
    int iWithoutToolSide;
};

template <typename Result> int asInt(Result result)
{
    return static_cast<int>(result);
}

const std::vector<RequestCase>& requestCases()
{
    static const std::vector<RequestCase> cases = {
        {"getResultCount",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0, d = 0, e = 0;
             bool byType = false;
             return asInt(c.getResultCount(a, b, d, byType, e));
         },
         0, "", 1},
        {"isFormatNANDneeded", [](CKNestConnection& c) { return asInt(c.isFormatNANDneeded()); }, 0, "", 0},
        {"SetToolProtection", [](CKNestConnection& c) { return c.SetToolProtection(); }, 0, "write ", -1},
        {"CheckToolProtection", [](CKNestConnection& c) { return asInt(c.CheckToolProtection()); }, 1,
         "write ", 0},
        {"SetTorqueCalibration", [](CKNestConnection& c) { return c.SetTorqueCalibration(); }, 0, "write ",
         -1},
        {"flushAllResults", [](CKNestConnection& c) { return asInt(c.flushAllResults()); }, 0, "write ", 1},
        {"GetMotorAlignResult", [](CKNestConnection& c) { return c.GetMotorAlignResult(); }, 0, "", -1},
        {"UpdateAllCheckSum", [](CKNestConnection& c) { return c.UpdateAllCheckSum(); }, 0, "", 1},
        {"ClearTighteningCounter", [](CKNestConnection& c) { return c.ClearTighteningCounter(); }, 0,
         "write ", -1},
        {"EraseEEPROM", [](CKNestConnection& c) { return c.EraseEEPROM(); }, 0, "write ", -1},
        {"FormatNAND", [](CKNestConnection& c) { return asInt(c.FormatNAND()); }, 0, "write ", -1},
        {"sendResetToFactory", [](CKNestConnection& c) { return asInt(c.sendResetToFactory()); }, 0, "write ",
         1},
        {"ReadADCDriver3",
         [](CKNestConnection& c)
         {
             int a = 0, b = 0;
             return c.ReadADCDriver3(a, b);
         },
         0, "", -1},
        {"getResetToFactoryStatus",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.getResetToFactoryStatus(a, b));
         },
         0, "", 1},
        {"RunMotorTuning", [](CKNestConnection& c) { return c.RunMotorTuning(true); }, 0, "write ", -1},
        {"StopMotorTuning", [](CKNestConnection& c) { return c.StopMotorTuning(); }, 0, "write ", -1},
        {"getTuningStatus",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.getTuningStatus(a, b));
         },
         0, "", 1},
        {"getGyroCalibrationStatus",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.getGyroCalibrationStatus(a, b));
         },
         0, "", 1},
        {"sendGetBatteryInfos",
         [](CKNestConnection& c)
         {
             Enum_BTBatteryType type{};
             Enum_BTBatteryVersion version{};
             return asInt(c.sendGetBatteryInfos(type, version));
         },
         0, "", 1},
        {"DisplayMessage", [](CKNestConnection& c) { return c.DisplayMessage(); }, 0, "write ", -1},
        {"PlaySound", [](CKNestConnection& c) { return c.PlaySound(1); }, 0, "write ", -1},
        {"SetToolOutputs", [](CKNestConnection& c) { return c.SetToolOutputs(1); }, 0, "write ", 0},
        {"ReadStaticOrDynamicToolParameters",
         [](CKNestConnection& c) { return c.ReadStaticOrDynamicToolParameters(); }, 0, "", -1},
        {"getBatteryLevel",
         [](CKNestConnection& c)
         {
             uint32_t level = 0;
             return asInt(c.getBatteryLevel(level));
         },
         0, "", 1},
        {"getBatteryVoltage",
         [](CKNestConnection& c)
         {
             uint32_t voltage = 0;
             return asInt(c.getBatteryVoltage(voltage));
         },
         0, "", 1},
        {"isAPIHandled", [](CKNestConnection& c) { return asInt(c.isAPIHandled(57)); }, 1, "", 0},
        {"enterMaintenanceMode",
         [](CKNestConnection& c)
         {
             std::list<Enum_BTMaintenanceService> services;
             return asInt(c.enterMaintenanceMode(services));
         },
         0, "write 31 ", 1},
        {"sendRemoteControlSelectMode",
         [](CKNestConnection& c) { return asInt(c.sendRemoteControlSelectMode(0)); }, 0, "write 31 ", 1},
        {"sendRemoteControlPressTrigger",
         [](CKNestConnection& c) { return asInt(c.sendRemoteControlPressTrigger(0)); }, 0, "write 31 ", 1},
        {"sendRemoteControlUnpressTrigger",
         [](CKNestConnection& c) { return asInt(c.sendRemoteControlUnpressTrigger(1)); }, 0, "write 31 ", 1},
        {"exitMaintenanceMode", [](CKNestConnection& c) { return asInt(c.exitMaintenanceMode(0)); }, 0,
         "write 31 ", 1},
        {"SelectPSet", [](CKNestConnection& c) { return asInt(c.SelectPSet(1)); }, 0, "write 162 ", -1},
        {"deletePset", [](CKNestConnection& c) { return asInt(c.deletePset(1)); }, 0, "write ", 1},
        {"deleteLocalProgram", [](CKNestConnection& c) { return asInt(c.deleteLocalProgram(2)); }, 0,
         "write ", 1},
        {"sendStartGyroCalibration", [](CKNestConnection& c) { return asInt(c.sendStartGyroCalibration()); },
         0, "write ", 1},
        {"selectScreenTestImage", [](CKNestConnection& c) { return asInt(c.selectScreenTestImage(1)); }, 0,
         "write ", 1},
        {"readDisplayButtonsStatus",
         [](CKNestConnection& c)
         {
             bool b[7] = {};
             return asInt(c.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]));
         },
         0, "write ", 1},
        {"readTransducerTorque",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.readTransducerTorque(a, b));
         },
         1, "", 0},
        {"getStatusAfterMotorTuning",
         [](CKNestConnection& c)
         {
             QString status;
             return asInt(c.getStatusAfterMotorTuning(status));
         },
         1, "write ", 0},
        {"sendReadADCDriver3",
         [](CKNestConnection& c)
         {
             int a = 0, b = 0;
             return asInt(c.sendReadADCDriver3(a, b));
         },
         0, "", 1},
        // Last: the tool restarts.
        {"RebootTool", [](CKNestConnection& c) { return c.RebootTool(); }, 0, "write ", -1},
    };
    return cases;
}

} // namespace requeststest

TEST(CKNestConnectionRequestsWithoutToolSide, EachRequestAnswersItsFailureValue)
{
    DockLogCapture log;
    CKNestConnection connection(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    EXPECT_EQ(connection.ReadAPIVersion(), -1);
    EXPECT_EQ(connection.sendSetCommunicationSpeed(9600), 0);
    EXPECT_EQ(connection.StartRemoteControl(0), DEVICE_RW_ERROR);
    for (const requeststest::RequestCase& request : requeststest::requestCases())
        EXPECT_EQ(request.call(connection), request.iWithoutToolSide) << request.pcName;
    // The status reads log their begin line only.
    EXPECT_TRUE(log.contains("CKNestConnection::getTuningStatus() - begin"));
    EXPECT_FALSE(log.contains("CKNestConnection::getTuningStatus() : uiStatus :"));
    EXPECT_TRUE(log.contains("CKNestConnection::isFormatNANDneeded() false"));
    EXPECT_EQ(connection.getToolParameters(), nullptr);
}
