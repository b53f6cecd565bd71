#include "BatteryToolTPM.h"
#include "BTFrameEnumerationValues.h"
#include "IBTMachineForBatteryToolTPM.h"
#include "IBatteryToolManager.h"
#include "MockToolManager.h"
#include "OperationTableSupport.h"
#include "RhpBinary.h"
#include "SelectionRecordsBT.h"
#include "ToolLocksBT.h"
#include "UsrInfoBT.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

using BatteryToolTPM_Implementation::BatteryToolTPM;
using testing::_;
using testing::DoubleEq;
using testing::Return;
using testing::StrictMock;

namespace
{

using Facade = facadetest::TestFacade;

using Manager = MockToolManager;

class Sink : public IBTMachineForBatteryToolTPM
{
public:
    MOCK_METHOD(void, reportYarvDeviceStatus, (uint32_t, const Enum_DeviceStatusType&, const std::string&),
                (override));
    MOCK_METHOD(void, reportIdentifier, (uint32_t, uint32_t, uint8_t), (override));
    MOCK_METHOD(void, reportSpindleStatus, (uint32_t, const RhpBinary&), (override));
    MOCK_METHOD(void, reportTighteningStatus, (uint32_t, const int&, bool), (override));
    MOCK_METHOD(void, reportUsrInfo, (int&, int, int, int, const std::string&, int), (override));
    MOCK_METHOD(void, reportAPSelect, (uint32_t, const APSelectBT&), (override));
    MOCK_METHOD(void, reportPSetSelect, (uint32_t, const PSetSelectBT&), (override));
    MOCK_METHOD(void, reportStartAcknowledge, (uint32_t, uint16_t, uint32_t), (override));
    MOCK_METHOD(void, reportStartCondition, (uint32_t, uint16_t, uint32_t), (override));
    MOCK_METHOD(void, reportSupervisorStatus, (uint32_t, const RhpBinary*), (override));
    MOCK_METHOD(void, reportToolConnectionRestart, (uint32_t), (override));
    MOCK_METHOD(void, reportToolContext, (uint32_t, uint32_t), (override));
    MOCK_METHOD(void, reportToolEvent,
                (uint32_t, const std::list<Enum_BTToolEvent>&, const std::list<Enum_BTToolEvent>&, int, int,
                 int, uint8_t),
                (override));
    MOCK_METHOD(void, reportToolEventCounters, (uint32_t, uint32_t, uint32_t, uint32_t, bool), (override));
    MOCK_METHOD(void, reportToolLock, (uint32_t, const ToolLocksBT&), (override));
    MOCK_METHOD(void, reportToolMutex, (uint32_t, uint32_t), (override));
    MOCK_METHOD(void, reportUsrInfo, (uint32_t, const UsrInfoBT&), (override));
};

// The facade's log lines written while `call` runs, at a given threshold.
std::vector<std::string> facadeLines(const std::function<void()>& call, int threshold = 3)
{
    return facadetest::facadeRecords(call, threshold);
}

struct NoManagerCase
{
    const char* function;
    const char* message;
    int expected;
    std::function<int(Facade&)> call;
};

const char* const noManager = "getItsIBatteryToolManager() is NULL";
const char* const returnedNull = "getItsIBatteryToolManager() returned NULL";

} // namespace

TEST(BatteryToolTPM, WithoutAManagerEveryOperationAnswersItsFailureWithOneRecord)
{
    uint8_t bytes[8] = {};
    std::string text;
    bool flag = false;
    const std::vector<NoManagerCase> cases = {
        {"forceDisconnectTool", returnedNull, 0,
         [](Facade& f)
         {
             f.forceDisconnectTool();
             return 0;
         }},
        {"forceToolDisconnectConnect", returnedNull, 0,
         [](Facade& f)
         {
             f.forceToolDisconnectConnect();
             return 0;
         }},
        {"reconnectTool", returnedNull, 0,
         [](Facade& f)
         {
             f.reconnectTool();
             return 0;
         }},
        {"readAllDeviceParameters", noManager, 1,
         [&](Facade& f) { return f.readAllDeviceParameters(1, text, false); }},
        {"readDeviceParameter", noManager, 1, [&](Facade& f) { return f.readDeviceParameter(1, 2u, text); }},
        {"writeAllDeviceParameters", noManager, 1,
         [](Facade& f) { return f.writeAllDeviceParameters(1, "x"); }},
        {"writeDeviceParameter", noManager, 1, [](Facade& f) { return f.writeDeviceParameter(1, 29, "3"); }},
        {"sendInitSynchronisation", noManager, 1, [](Facade& f) { return f.sendInitSynchronisation(2); }},
        {"flashTool", noManager, 0,
         [](Facade& f)
         {
             f.flashTool(1, 2.0, 3, 4, 5);
             return 0;
         }},
        {"setLed", noManager, 0,
         [](Facade& f)
         {
             f.setLed(1, 2, 3, 4, 5, 6.0, 1);
             return 0;
         }},
        {"setMultipleLeds", noManager, 0,
         [](Facade& f)
         {
             f.setMultipleLeds(1, 2);
             return 0;
         }},
        {"readToolStatus", noManager, 1, [](Facade& f) { return f.readToolStatus(); }},
        {"sendUpdateTime", noManager, 1, [](Facade& f) { return f.sendUpdateTime(); }},
        {"isTighteningRunning", noManager, 1, [&](Facade& f) { return f.isTighteningRunning(flag); }},
        {"isToolRunning", noManager, 1, [&](Facade& f) { return f.isToolRunning(flag); }},
        {"sendTorqueCheck", noManager, 1, [](Facade& f) { return f.sendTorqueCheck(); }},
        {"updateAllChecksum", noManager, 1, [](Facade& f) { return f.updateAllChecksum(); }},
        {"readBank", noManager, 1, [&](Facade& f) { return f.readBank(2, 1, 0x10000000, 8, bytes); }},
        {"readCommInfo", noManager, 1, [&](Facade& f) { return f.readCommInfo(2, 0, bytes); }},
        {"sendCheckTask", noManager, 1, [](Facade& f) { return f.sendCheckTask(2, 0); }},
        {"sendGetBankInfo", noManager, 1, [](Facade& f) { return f.sendGetBankInfo(1, 2); }},
        {"sendGetModelVariant", noManager, 1, [](Facade& f) { return f.sendGetModelVariant(1, 2, 3, 4); }},
        {"sendGetSync", noManager, 1, [](Facade& f) { return f.sendGetSync(2); }},
        {"sendGoToAppMode", noManager, 1, [](Facade& f) { return f.sendGoToAppMode(2); }},
        {"sendGoToBootMode", noManager, 1, [](Facade& f) { return f.sendGoToBootMode(2); }},
        {"sendLoadTMAFile", noManager, 1, [](Facade& f) { return f.sendLoadTMAFile("a.tma", 2); }},
        {"sendSetBootOptions", noManager, 1, [](Facade& f) { return f.sendSetBootOptions(1, 2); }},
        {"sendStartTask", noManager, 1, [](Facade& f) { return f.sendStartTask(2, 0); }},
        {"writeBank", noManager, 1, [&](Facade& f) { return f.writeBank(0, 0x10000000, 8, bytes); }},
    };
    for (const NoManagerCase& c : cases)
    {
        Facade facade;
        int result = -1;
        const std::vector<std::string> lines = facadeLines([&] { result = c.call(facade); });
        EXPECT_EQ(c.expected, result) << c.function;
        ASSERT_EQ(1u, lines.size()) << c.function;
        EXPECT_NE(std::string::npos, lines[0].find(std::string("|") + c.function + "|" + c.message))
            << lines[0];
        EXPECT_TRUE(facadeLines([&] { c.call(facade); }, 1).empty()) << c.function;
    }
}

TEST(BatteryToolTPM, DeparturesFromPlainForwarding)
{
    Facade facade;
    StrictMock<Manager> manager;
    facade.setItsIBatteryToolManager(&manager);

    // The torque check gets fixed arguments and any refusal becomes 1.
    EXPECT_CALL(manager, setTorqueCheck(1u, 0u, 1u, 7u)).WillOnce(Return(0)).WillOnce(Return(5));
    EXPECT_EQ(0, facade.sendTorqueCheck());
    EXPECT_EQ(1, facade.sendTorqueCheck());

    // Only the second to fifth LED values reach the tool, with a frequency of 0.0.
    EXPECT_CALL(manager, setLed(2u, 3u, 4u, 5u, DoubleEq(0.0)));
    facade.setLed(1, 2, 3, 4, 5, 9.5, 1);
    EXPECT_CALL(manager, setMultipleLeds(0x55u));
    facade.setMultipleLeds(7, 0x55);

    // Both synchronisations reach the same operation; codes pass unchanged.
    EXPECT_CALL(manager, getSync(2)).WillOnce(Return(0)).WillOnce(Return(126));
    EXPECT_EQ(0, facade.sendInitSynchronisation(2));
    EXPECT_EQ(126, facade.sendGetSync(2));

    uint8_t bytes[128] = {};
    EXPECT_CALL(manager, readBank(2u, 1u, 0x10000080u, 128, bytes)).WillOnce(Return(127));
    EXPECT_EQ(127, facade.readBank(2, 1, 0x10000080, 128, bytes));
    EXPECT_CALL(manager, writeBank(9u, 0x10000100u, 64, bytes)).WillOnce(Return(0));
    EXPECT_EQ(0, facade.writeBank(9, 0x10000100, 64, bytes));
    EXPECT_CALL(manager, loadTMAFile(std::string("fw.tma"), 10)).WillOnce(Return(0));
    EXPECT_EQ(0, facade.sendLoadTMAFile("fw.tma", 10));
    EXPECT_CALL(manager, startTask(2, 3)).WillOnce(Return(4));
    EXPECT_EQ(4, facade.sendStartTask(2, 3));
}

TEST(BatteryToolTPM, ReportsReachTheSinkWithTheDeviceIdInFront)
{
    Facade facade;
    facade.init(7, 3, 0);
    RhpBinary status("ok");
    int code = 61;

    // Without a sink each report writes one record and goes nowhere.
    for (const auto& report :
         std::vector<std::pair<const char*, std::function<void()>>>{
             {"reportYarvDeviceStatus",
              [&] { facade.reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_CONNECT, ""); }},
             {"reportSpindleStatus", [&] { facade.reportSpindleStatus(status); }},
             {"reportTighteningStatus", [&] { facade.reportTighteningStatus(2, true); }},
             {"reportUsrInfo", [&] { facade.reportUsrInfo(code, 1, 2, 3, "t", 4); }},
             {"reportIdentifier", [&] { facade.reportIdentifier(5, 1); }}})
    {
        const std::vector<std::string> lines = facadeLines(report.second);
        ASSERT_EQ(1u, lines.size()) << report.first;
        EXPECT_NE(std::string::npos, lines[0].find(std::string("|") + report.first +
                                                   "|getItsIBTMachineForBatteryToolTPM() returned NULL"));
    }

    StrictMock<Sink> sink;
    facade.setItsIBTMachineForBatteryToolTPM(&sink);
    EXPECT_CALL(sink, reportYarvDeviceStatus(7u, Enum_DEVICE_STATE_TOOL_DISCONNECT, std::string("gone")));
    facade.reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, "gone");
    EXPECT_CALL(sink, reportSpindleStatus(7u, testing::Ref(status)));
    facade.reportSpindleStatus(status);
    EXPECT_CALL(sink, reportTighteningStatus(7u, 2, true));
    facade.reportTighteningStatus(2, true);
    // The six-value user information carries no device id; the identifier the TU number.
    EXPECT_CALL(sink, reportUsrInfo(testing::Ref(code), 1, 2, 3, std::string("t"), 4));
    facade.reportUsrInfo(code, 1, 2, 3, "t", 4);
    EXPECT_CALL(sink, reportIdentifier(3u, 5u, 1));
    facade.reportIdentifier(5, 1);

    // Unused reports only log, even with a sink.
    const std::vector<std::string> unused = facadeLines(
        [&]
        {
            facade.adviseToolParameterChanged(1, 2);
            facade.reportShuntCalibration(1, 2, 3, 4, 5);
            facade.reportToolError(nullptr);
            facade.reportToolTriggerStatus(1);
            facade.reportTMAStatus(1u, 2u, 3u);
            facade.sendIdentifier(1);
        });
    ASSERT_EQ(6u, unused.size());
    EXPECT_NE(std::string::npos, unused[1].find("|reportShuntCalibration|Not used"));
    EXPECT_NE(std::string::npos, unused[3].find("|reportToolTriggerStatus|Not Used"));

    EXPECT_EQ(7, facade.getToolId());
    EXPECT_EQ(3, facade.getToolNumber());
    facade.setDeviceId(9);
    EXPECT_EQ(9, facade.getToolId());
}

// The tool session's reports: each reaches the sink once, with the device id in
// front and its arguments unchanged, or without a sink writes one record.
TEST(BatteryToolTPM, ToolSessionReportsReachTheSinkOrWriteOneRecord)
{
    Facade facade;
    facade.init(7, 3, 0);
    APSelectBT ap;
    PSetSelectBT pset;
    ToolLocksBT locks;
    UsrInfoBT info;
    RhpBinary supervisor("supervisor12");
    const std::list<Enum_BTToolEvent> first(2, static_cast<Enum_BTToolEvent>(1));
    const std::list<Enum_BTToolEvent> second(1, static_cast<Enum_BTToolEvent>(3));
    const char* const sinkNull = "itsIBTMachineForBatteryToolTPM is NULL";
    const char* const returnedNull = "getItsIBTMachineForBatteryToolTPM() returned NULL";
    struct Report
    {
        const char* name;
        const char* message;
        std::function<void()> call;
    };
    const std::vector<Report> reports = {
        {"reportAPSelect", returnedNull, [&] { facade.reportAPSelect(ap); }},
        {"reportPSetSelect", returnedNull, [&] { facade.reportPSetSelect(pset); }},
        {"reportStartAcknowledge", returnedNull, [&] { facade.reportStartAcknowledge(0x1234, 0); }},
        {"reportStartCondition", returnedNull, [&] { facade.reportStartCondition(2, 0x81); }},
        {"reportSupervisorStatus", returnedNull, [&] { facade.reportSupervisorStatus(&supervisor); }},
        {"reportToolConnectionRestart", returnedNull, [&] { facade.reportToolConnectionRestart(); }},
        {"reportToolContext", returnedNull, [&] { facade.reportToolContext(4); }},
        {"reportToolEvent", sinkNull, [&] { facade.reportToolEvent(first, second, 5, 6, 7, 1); }},
        {"reportToolEventCounters", sinkNull, [&] { facade.reportToolEventCounters(8, 9, 10, true); }},
        {"reportToolLock", returnedNull, [&] { facade.reportToolLock(locks); }},
        {"reportToolMutex", returnedNull, [&] { facade.reportToolMutex(6); }},
        {"reportUsrInfo", returnedNull, [&] { facade.reportUsrInfo(info); }},
    };
    for (const Report& report : reports)
    {
        const std::vector<std::string> lines = facadeLines(report.call);
        ASSERT_EQ(1u, lines.size()) << report.name;
        EXPECT_NE(std::string::npos, lines[0].find(std::string("|") + report.name + "|" + report.message))
            << lines[0];
        EXPECT_TRUE(facadeLines(report.call, 1).empty()) << report.name;
    }

    StrictMock<Sink> sink;
    facade.setItsIBTMachineForBatteryToolTPM(&sink);
    {
        testing::InSequence inOrder;
        EXPECT_CALL(sink, reportAPSelect(7u, testing::Ref(ap)));
        EXPECT_CALL(sink, reportPSetSelect(7u, testing::Ref(pset)));
        EXPECT_CALL(sink, reportStartAcknowledge(7u, 0x1234, 0u));
        EXPECT_CALL(sink, reportStartCondition(7u, 2, 0x81u));
        EXPECT_CALL(sink, reportSupervisorStatus(7u, &supervisor));
        EXPECT_CALL(sink, reportToolConnectionRestart(7u));
        EXPECT_CALL(sink, reportToolContext(7u, 4u));
        EXPECT_CALL(sink, reportToolEvent(7u, testing::Ref(first), testing::Ref(second), 5, 6, 7, 1));
        EXPECT_CALL(sink, reportToolEventCounters(7u, 8u, 9u, 10u, true));
        EXPECT_CALL(sink, reportToolLock(7u, testing::Ref(locks)));
        EXPECT_CALL(sink, reportToolMutex(7u, 6u));
        EXPECT_CALL(sink, reportUsrInfo(7u, testing::Ref(info)));
    }
    for (const Report& report : reports)
        EXPECT_TRUE(facadeLines(report.call).empty()) << report.name;

    // The session reaches them through its report interface.
    BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack& callback = facade;
    EXPECT_CALL(sink, reportSupervisorStatus(7u, nullptr));
    callback.reportSupervisorStatus(nullptr);
    EXPECT_CALL(sink, reportToolEventCounters(7u, 1u, 0u, 0u, false));
    callback.reportToolEventCounters(1, 0, 0, false);

    // The two queries and the reserved operation never reach the sink.
    StrictMock<Manager> manager;
    facade.setItsIBatteryToolManager(&manager);
    EXPECT_CALL(manager, reconnectTool());
    callback.reconnectTool();
    callback.reservedOperationA();
}
