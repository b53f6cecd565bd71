// The manager's parameter transfers and the connection check of a second battery tool,
// over the stack and one or two simulated tools on pseudo-terminals.
#include "BatteryManagerTestSupport.h"
#include "ManagerOverSimulator.h"
#include "MarkUpSerializerFactory.h"

#include "../yarv/SimulatedDock.h"

#include "OctetData.h"
#include "TempFolder.h"
#include "ToolError.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

namespace parametermanagertest
{

// The names of the references a simulated tool was asked for, in order.
std::vector<std::string> readsOf(const std::string& log)
{
    std::vector<std::string> names;
    for (const std::string& event : yarvtest::simulatorFileLines(log, " == read ref="))
    {
        names.push_back(event.substr(event.find(' ') + 1));
    }
    return names;
}

// A text of 8 words as the simulated tool holds it, two characters a word.
std::string textWords(const std::string& text)
{
    std::string words;
    for (size_t i = 0; i < 16; i += 2)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %02X%02X", i < text.size() ? text[i] : 0,
                      i + 1 < text.size() ? text[i + 1] : 0);
        words += word;
    }
    return words;
}

// One simulated tool on its own pseudo-terminal, registered with the stack.
struct SimulatedTool
{
    SimulatedTool(const TempFolder& folder, const std::string& name, const std::string& deviceId,
                  const std::string& references)
    {
        memory = folder.path() + "/" + name + ".txt";
        log = memory + ".log";
        ready = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references);
        dock.reset(new yarvtest::SimulatedDock(OVIK_DOCK_SIM, {"--memory", memory, "--device-type", "8001",
                                                               "--device-id", deviceId, "--log", log}));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        ready = ready && transport->isOpen();
    }
    size_t readCount() { return readsOf(log).size(); }
    std::vector<std::string> readSince(size_t from)
    {
        const std::vector<std::string> all = readsOf(log);
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())),
                                        all.end());
    }

    std::string memory;
    std::string log;
    bool ready = false;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
};

// The stack and the manager with the installed reference table, and the tools the test docks.
struct ManagerWithTools
{
    ManagerWithTools()
    {
        yarvtest::ensureRuntime();
        baseline = yarvtest::countThreads();
        manager = new BatteryToolYarvDeviceManager(3);
        manager->setAlpRefCheckPeriod(kShortChecksumCheckPeriod);
        stack = startStackWithManager(log, *manager, callback, loader, yarvtest::sampleFolder(),
                                      kSimulatorLinkTimeout);
    }
    ~ManagerWithTools() { end(); }
    SimulatedTool& dock(const std::string& name, const std::string& deviceId,
                        const std::string& references = "")
    {
        tools.emplace_back(new SimulatedTool(folder, name, deviceId, references));
        SimulatedTool& tool = *tools.back();
        tool.transport->attach(stack->registerEthOverRs232Connection(tool.transport.get(), 0, 0x8001));
        return tool;
    }
    bool end()
    {
        if (stack == nullptr)
        {
            return ended;
        }
        ended = endStackWithManager(
            stack, manager, log, callback, baseline, [] { return true; },
            [&]
            {
                for (auto& tool : tools)
                {
                    tool->transport->detach();
                }
            },
            false);
        return ended;
    }

    TempFolder folder;
    yarvtest::RecordingEventLog log;
    RecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    BatteryToolYarvDeviceManager* manager = nullptr;
    std::vector<std::unique_ptr<SimulatedTool>> tools;
    int baseline = 0;
    bool ended = false;
};

bool motorDataInvalid(BatteryToolYarvDeviceManager& manager)
{
    return manager.getItsToolError() != nullptr && manager.getItsToolError()->getBToolMotorDataInvalid();
}

} // namespace parametermanagertest

using namespace parametermanagertest;

// The first read of a tool is a full one; the next one of the same signature loads the
// remembered text and reads only the dynamic pass. The transfers wait while the tool runs.
TEST(ToolParameterManagerOnSimulator, TheSignatureChoosesTheReadAndTheRunningToolIsRefused)
{
    MarkUpSerializerFactory factory;
    ManagerWithTools sim;
    SimulatedTool& tool = sim.dock("first", "4D2");
    ASSERT_TRUE(tool.ready);
    ASSERT_TRUE(sim.callback.waitStates(1));
    std::string version, option;
    ASSERT_EQ(sim.manager->readAPIVersion(version, option), 0);
    EXPECT_EQ(version, "57");

    size_t before = tool.readCount();
    std::string text;
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim.manager->readAllDeviceParameters(0x8001, text, false), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Previous signature is different  thus, read all parameters..."), std::string::npos);
    EXPECT_NE(out.find(" SerialNumber:B1230045"), std::string::npos);
    EXPECT_TRUE(sim.manager->isToolParametersValid());
    EXPECT_FALSE(sim.manager->getBToolBadData());
    EXPECT_FALSE(motorDataInvalid(*sim.manager));
    std::vector<std::string> read = tool.readSince(before);
    ASSERT_GT(read.size(), 2u);
    EXPECT_EQ(read[0], "EEPROMRevision");
    EXPECT_EQ(read[1], "Manufacturer");
    EXPECT_EQ(read.back(), "ConsumedLifeTime");
    EXPECT_EQ(sim.manager->getItsToolHistory().getLastSignature(),
              "\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n\n0000 02 01 \n");
    EXPECT_EQ(sim.manager->getItsUWBTrackerManagerYarvSession(), nullptr);

    ASSERT_EQ(text.rfind("<ToolParameters>\n", 0), 0u);
    EXPECT_EQ(sim.manager->getItsToolHistory().getLastParameters(), text);

    before = tool.readCount();
    const std::string full = text;
    text.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim.manager->readStaticOrDynamicToolParameters(text), 0);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Previous signature is the same thus, read only dynamic parameters..."),
              std::string::npos);
    read = tool.readSince(before);
    ASSERT_GT(read.size(), 2u);
    EXPECT_EQ(read[0], "EEPROMRevision");
    EXPECT_EQ(read[1], "AccessoriesConfiguration");
    EXPECT_EQ(read.back(), "ConsumedLifeTime");
    EXPECT_EQ(std::count(read.begin(), read.end(), "Manufacturer"), 0);
    // The tool has not changed: the remembered set with the dynamic pass is the full one.
    EXPECT_EQ(text, full);
    EXPECT_TRUE(sim.manager->isToolParametersValid());
    EXPECT_FALSE(motorDataInvalid(*sim.manager));

    // One parameter, one reference.
    std::string value;
    EXPECT_EQ(sim.manager->readDeviceParameter(0x8001, 7u, value), 0);
    EXPECT_EQ(value, "B1230045");
    OctetData model;
    EXPECT_TRUE(sim.manager->readDeviceAlpRefHandler("Model", model, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(model.getData()), 8), "OVK-B 12");
    EXPECT_FALSE(sim.manager->readDeviceAlpRefHandler("NoSuchReference", model, 0));

    // Running, or the running state not known: nothing reaches the tool.
    before = tool.readCount();
    sim.callback.toolRunning = true;
    EXPECT_EQ(sim.manager->readAllDeviceParameters(0x8001, text, false), 4);
    EXPECT_EQ(sim.manager->readDeviceParameter(0x8005, 7u, value), 4);
    EXPECT_FALSE(sim.manager->readDeviceAlpRefHandler("Model", model, 0));
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim.manager->writeDeviceParameter(0x8001, 29, "3"), 4);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" Cannot write tool parameter during a tightening !29"), std::string::npos);
    EXPECT_EQ(sim.manager->writeAllDeviceParameters(0x8001, "x"), 4);
    sim.callback.toolRunning = false;
    sim.callback.runningAnswer = 1;
    EXPECT_EQ(sim.manager->readAllDeviceParameters(0x8001, text, false), 1);
    EXPECT_EQ(sim.manager->writeDeviceParameter(0x8001, 29, "3"), 1);
    EXPECT_EQ(tool.readCount(), before);
    sim.callback.runningAnswer = 0;

    // A text that does not load is not written (the lock is); one parameter is.
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim.manager->writeAllDeviceParameters(0x8001, "x"), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(" Error when writing lock to tool !"), std::string::npos);
    EXPECT_NE(out.find(" Error when writing parameters to tool !"), std::string::npos);
    EXPECT_EQ(sim.manager->writeDeviceParameter(0x8001, 29, "3"), 0);
    EXPECT_TRUE(sim.end());
}

TEST(ToolParameterManagerOnSimulator, WithoutASessionTheTransfersAnswerTwoAndOtherTypesGoToTheGenericManager)
{
    yarvtest::ensureRuntime();
    BatteryToolYarvDeviceManager manager(3);
    RecordingCallback callback;
    manager.setItsIBatteryToolManagerCallBack(&callback);
    std::string text;
    OctetData data;
    EXPECT_EQ(manager.readStaticOrDynamicToolParameters(text), 2);
    EXPECT_EQ(manager.readAllDeviceParameters(0x8001, text, false), 2);
    EXPECT_EQ(manager.readDeviceParameter(0x8005, 7u, text), 2);
    EXPECT_EQ(manager.writeAllDeviceParameters(0x8001, text), 2);
    EXPECT_EQ(manager.writeDeviceParameter(0x8001, 29, text), 2);
    EXPECT_FALSE(manager.readDeviceAlpRefHandler("Model", data, 0));
    // The generic manager answers the dock's type: not one of its devices.
    EXPECT_EQ(manager.readDeviceParameter(0x8003, 7u, text), 1);
    manager.setItsIBatteryToolManagerCallBack(nullptr);
}

// A second battery tool while one is connected: read through the manager's own reads and
// refused when its serial number differs; the connected tool keeps its session and what
// the manager knows of it.
TEST(ToolParameterManagerOnSimulator, ASecondToolWithAnotherSerialNumberIsRefused)
{
    MarkUpSerializerFactory factory;
    ManagerWithTools sim;
    SimulatedTool& first = sim.dock("first", "4D2");
    ASSERT_TRUE(first.ready);
    ASSERT_TRUE(sim.callback.waitStates(1));
    std::string version, option, text;
    ASSERT_EQ(sim.manager->readAPIVersion(version, option), 0);
    ASSERT_EQ(sim.manager->readAllDeviceParameters(0x8001, text, false), 0);
    BatteryToolManagerYarvSession* connected = sim.manager->getItsBatteryToolManagerYarvSession();
    const std::string signature = sim.manager->getItsToolHistory().getLastSignature();

    // Another tool: its own serial number and EEPROM revision.
    SimulatedTool& second =
        sim.dock("second", "4D3", "212 group=1:" + textWords("C9990001") + "\n112 group=0: 0103\n");
    ASSERT_TRUE(second.ready);
    ASSERT_TRUE(yarvtest::waitUntil(
        [&]
        {
            std::lock_guard<std::mutex> lock(sim.callback.monitor.mutex);
            return !sim.callback.usrInfos.empty();
        }));
    {
        std::lock_guard<std::mutex> lock(sim.callback.monitor.mutex);
        EXPECT_EQ(sim.callback.usrInfos[0].code, 61);
        EXPECT_EQ(sim.callback.usrInfos[0].text, "Port conflict with new tool OVK-B 12 C9990001");
    }
    // The check read the second tool fully: its version, its signature and both passes.
    const std::vector<std::string> read = second.readSince(0);
    ASSERT_GT(read.size(), 3u);
    EXPECT_EQ(read[0], "ApplicationVersion");
    EXPECT_EQ(read[1], "EEPROMRevision");
    EXPECT_EQ(read.back(), "ConsumedLifeTime");
    EXPECT_EQ(sim.manager->getItsBatteryToolManagerYarvSession(), connected);
    EXPECT_EQ(sim.manager->getMuiSessionNb(), 1u);
    EXPECT_EQ(sim.manager->getItsToolHistory().getLastSignature(), signature);
    EXPECT_TRUE(sim.manager->isToolParametersValid());
    EXPECT_EQ(sim.callback.states(), (std::vector<int>{1}));
    // The connected tool is still the one answering.
    std::string serial;
    EXPECT_EQ(sim.manager->readDeviceParameter(0x8001, 7u, serial), 0);
    EXPECT_EQ(serial, "B1230045");
    EXPECT_TRUE(sim.end());
}

// The same tool on a second connection (another EEPROM revision, so a full read): allowed,
// and its new session replaces the old.
TEST(ToolParameterManagerOnSimulator, TheSameToolOnASecondConnectionReplacesItsSession)
{
    MarkUpSerializerFactory factory;
    ManagerWithTools sim;
    SimulatedTool& first = sim.dock("first", "4D2");
    ASSERT_TRUE(first.ready);
    ASSERT_TRUE(sim.callback.waitStates(1));
    std::string version, option, text;
    ASSERT_EQ(sim.manager->readAPIVersion(version, option), 0);
    ASSERT_EQ(sim.manager->readAllDeviceParameters(0x8001, text, false), 0);
    BatteryToolManagerYarvSession* connected = sim.manager->getItsBatteryToolManagerYarvSession();

    SimulatedTool& second = sim.dock("second", "4D3", "112 group=0: 0104\n");
    ASSERT_TRUE(second.ready);
    ASSERT_TRUE(sim.callback.waitStates(2));
    EXPECT_EQ(sim.callback.states(), (std::vector<int>{1, 1}));
    EXPECT_NE(sim.manager->getItsBatteryToolManagerYarvSession(), connected);
    EXPECT_EQ(readsOf(second.log).back(), "ConsumedLifeTime");
    {
        std::lock_guard<std::mutex> lock(sim.callback.monitor.mutex);
        EXPECT_TRUE(sim.callback.usrInfos.empty());
    }
    EXPECT_TRUE(sim.end());
}

#endif
