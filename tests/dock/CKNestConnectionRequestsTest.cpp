#include "CKNestConnection.h"
#include "DockLogCapture.h"
#include "DockRequestSim.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <vector>

namespace requeststest
{

// One request and its result without a tool side (its results over the simulated tool are
// in the table of CKNestConnectionRequestsSimTest).
struct RequestCase
{
    const char* pcName;
    std::function<int(CKNestConnection&)> call;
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
         1},
        {"isFormatNANDneeded", [](CKNestConnection& c) { return asInt(c.isFormatNANDneeded()); }, 0},
        {"SetToolProtection", [](CKNestConnection& c) { return c.SetToolProtection(); }, -1},
        {"CheckToolProtection", [](CKNestConnection& c) { return asInt(c.CheckToolProtection()); }, 0},
        {"SetTorqueCalibration", [](CKNestConnection& c) { return c.SetTorqueCalibration(); }, -1},
        {"flushAllResults", [](CKNestConnection& c) { return asInt(c.flushAllResults()); }, 1},
        {"GetMotorAlignResult", [](CKNestConnection& c) { return c.GetMotorAlignResult(); }, -1},
        {"UpdateAllCheckSum", [](CKNestConnection& c) { return c.UpdateAllCheckSum(); }, 1},
        {"ClearTighteningCounter", [](CKNestConnection& c) { return c.ClearTighteningCounter(); }, -1},
        {"EraseEEPROM", [](CKNestConnection& c) { return c.EraseEEPROM(); }, -1},
        {"FormatNAND", [](CKNestConnection& c) { return asInt(c.FormatNAND()); }, -1},
        {"sendResetToFactory", [](CKNestConnection& c) { return asInt(c.sendResetToFactory()); }, 1},
        {"ReadADCDriver3",
         [](CKNestConnection& c)
         {
             int a = 0, b = 0;
             return c.ReadADCDriver3(a, b);
         },
         -1},
        {"getResetToFactoryStatus",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.getResetToFactoryStatus(a, b));
         },
         1},
        {"RunMotorTuning", [](CKNestConnection& c) { return c.RunMotorTuning(true); }, -1},
        {"StopMotorTuning", [](CKNestConnection& c) { return c.StopMotorTuning(); }, -1},
        {"getTuningStatus",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.getTuningStatus(a, b));
         },
         1},
        {"getGyroCalibrationStatus",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.getGyroCalibrationStatus(a, b));
         },
         1},
        {"sendGetBatteryInfos",
         [](CKNestConnection& c)
         {
             Enum_BTBatteryType type{};
             Enum_BTBatteryVersion version{};
             return asInt(c.sendGetBatteryInfos(type, version));
         },
         1},
        {"DisplayMessage", [](CKNestConnection& c) { return c.DisplayMessage(); }, -1},
        {"PlaySound", [](CKNestConnection& c) { return c.PlaySound(1); }, -1},
        {"SetToolOutputs", [](CKNestConnection& c) { return c.SetToolOutputs(1); }, 0},
        {"ReadStaticOrDynamicToolParameters",
         [](CKNestConnection& c) { return c.ReadStaticOrDynamicToolParameters(); }, -1},
        {"getBatteryLevel",
         [](CKNestConnection& c)
         {
             uint32_t level = 0;
             return asInt(c.getBatteryLevel(level));
         },
         1},
        {"getBatteryVoltage",
         [](CKNestConnection& c)
         {
             uint32_t voltage = 0;
             return asInt(c.getBatteryVoltage(voltage));
         },
         1},
        {"isAPIHandled", [](CKNestConnection& c) { return asInt(c.isAPIHandled(57)); }, 0},
        {"enterMaintenanceMode",
         [](CKNestConnection& c)
         {
             std::list<Enum_BTMaintenanceService> services;
             return asInt(c.enterMaintenanceMode(services));
         },
         1},
        {"sendRemoteControlSelectMode",
         [](CKNestConnection& c) { return asInt(c.sendRemoteControlSelectMode(0)); }, 1},
        {"sendRemoteControlPressTrigger",
         [](CKNestConnection& c) { return asInt(c.sendRemoteControlPressTrigger(0)); }, 1},
        {"sendRemoteControlUnpressTrigger",
         [](CKNestConnection& c) { return asInt(c.sendRemoteControlUnpressTrigger(1)); }, 1},
        {"exitMaintenanceMode", [](CKNestConnection& c) { return asInt(c.exitMaintenanceMode(0)); }, 1},
        {"SelectPSet", [](CKNestConnection& c) { return asInt(c.SelectPSet(1)); }, -1},
        {"deletePset", [](CKNestConnection& c) { return asInt(c.deletePset(1)); }, 1},
        {"deleteLocalProgram", [](CKNestConnection& c) { return asInt(c.deleteLocalProgram(2)); }, 1},
        {"sendStartGyroCalibration", [](CKNestConnection& c) { return asInt(c.sendStartGyroCalibration()); },
         1},
        {"selectScreenTestImage", [](CKNestConnection& c) { return asInt(c.selectScreenTestImage(1)); }, 1},
        {"readDisplayButtonsStatus",
         [](CKNestConnection& c)
         {
             bool b[7] = {};
             return asInt(c.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]));
         },
         1},
        {"readTransducerTorque",
         [](CKNestConnection& c)
         {
             uint32_t a = 0, b = 0;
             return asInt(c.readTransducerTorque(a, b));
         },
         0},
        {"getStatusAfterMotorTuning",
         [](CKNestConnection& c)
         {
             QString status;
             return asInt(c.getStatusAfterMotorTuning(status));
         },
         0},
        {"sendReadADCDriver3",
         [](CKNestConnection& c)
         {
             int a = 0, b = 0;
             return asInt(c.sendReadADCDriver3(a, b));
         },
         1},
        {"getIdentifier",
         [](CKNestConnection& c)
         {
             std::string sIdentifier;
             return asInt(c.getIdentifier(sIdentifier));
         },
         1},
        {"sendSetWirelessMode", [](CKNestConnection& c) { return asInt(c.sendSetWirelessMode(true)); }, 1},
        {"sendGetWirelessMode",
         [](CKNestConnection& c)
         {
             bool bStandalone = false;
             return asInt(c.sendGetWirelessMode(bStandalone));
         },
         1},
        // Last: the tool restarts.
        {"RebootTool", [](CKNestConnection& c) { return c.RebootTool(); }, -1},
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
    // The wireless mode requests' own begin and error lines.
    EXPECT_TRUE(log.all().contains("CKNestConnection::setWirelessMode()"));
    EXPECT_TRUE(log.all().contains("CKNestConnection::sendSetWirelessMode() : error:  1"));
    EXPECT_TRUE(log.all().contains("CKNestConnection::sendGetWirelessMode() : error:  1"));
    EXPECT_EQ(connection.getToolParameters(), nullptr);
}
