// The tool's maintenance-mode register and its tuning, calibration and trace answers,
// as the GIC side asks them, and the options that set them.
#include "DiagnosticsBehaviour.h"
#include "MaintenanceModeBehaviour.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

namespace diagnosticsbehaviour
{

struct ToolWithBehaviours
{
    explicit ToolWithBehaviours(ToolDiagnostics answers = ToolDiagnostics())
        : answers(std::move(answers)), memory(ToolMemory::defaults()), maintenance(memory, log),
          diagnostics(memory, log, this->answers)
    {
    }
    // A write as the GIC side carries it out: asked, stored, then told.
    uint8_t write(const char* name, std::vector<uint16_t> values)
    {
        const uint8_t number = referenceNumber(name);
        const auto now = ReferenceBehaviour::Clock::now();
        for (ReferenceBehaviour* behaviour :
             {static_cast<ReferenceBehaviour*>(&maintenance), static_cast<ReferenceBehaviour*>(&diagnostics)})
        {
            if (const uint8_t refused = behaviour->beforeWrite(number, 0, values, now))
            {
                return refused;
            }
        }
        std::copy(values.begin(), values.end(), memory.references[number].words.begin());
        Reply reply;
        maintenance.afterWrite(number, 0, values.size(), now, reply);
        diagnostics.afterWrite(number, 0, values.size(), now, reply);
        return 0;
    }
    std::vector<uint16_t>& words(const char* name) { return memory.references[referenceNumber(name)].words; }

    ToolDiagnostics answers;
    FrameLog log;
    ToolMemory memory;
    MaintenanceModeBehaviour maintenance;
    DiagnosticsBehaviour diagnostics;
};

} // namespace diagnosticsbehaviour

using diagnosticsbehaviour::ToolWithBehaviours;

TEST(DiagnosticsBehaviour, FaultOptionsAreParsedOrRefused)
{
    ToolDiagnostics d;
    std::string error;
    EXPECT_TRUE(d.addFault("short:Mode", error));
    EXPECT_TRUE(d.addFault("slow:Traces_buff:250", error));
    ASSERT_EQ(d.faults.size(), 2u);
    EXPECT_EQ(d.faults[1].reference, "Traces_buff");
    EXPECT_EQ(d.faults[1].ms, 250u);
    for (const char* bad : {"slow:Mode", "slow:Mode:x", "late:Mode", "short", "short:"})
    {
        error.clear();
        EXPECT_FALSE(d.addFault(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(d.faults.size(), 2u);
}

// Maintenance and legacy requests leave the tool's state in words 8 to 11; the
// requests of others leave it as it was.
TEST(DiagnosticsBehaviour, ModeRequestsKeepTheMaintenanceState)
{
    ToolWithBehaviours tool;
    const size_t at = MaintenanceModeBehaviour::kStateWord;
    ASSERT_EQ(tool.write("Mode", {0x0100, 0x5544, 0x0140}), 0);
    EXPECT_EQ(std::vector<uint16_t>(tool.words("Mode").begin() + at, tool.words("Mode").begin() + at + 4),
              (std::vector<uint16_t>{1, 0x5544, 0x0140, 0}));
    ASSERT_EQ(tool.write("Mode", {0xFF00, 0x8000}), 0);
    ASSERT_EQ(tool.write("Mode", {0x0400}), 0);
    ASSERT_EQ(tool.write("Mode", {0x0000}), 0);
    EXPECT_EQ(tool.words("Mode")[at], 1);
    EXPECT_EQ(tool.words("Mode")[at + 3], 1);
    ASSERT_EQ(tool.write("Mode", {0x0100, 0x0000, 0x0000}), 0);
    ASSERT_EQ(tool.write("Mode", {0xFF00, 0x0000}), 0);
    EXPECT_EQ(std::vector<uint16_t>(tool.words("Mode").begin() + at, tool.words("Mode").begin() + at + 4),
              (std::vector<uint16_t>{0, 0, 0, 0}));
}

TEST(DiagnosticsBehaviour, CommandsTracesAndFaultsAnswerAsSet)
{
    ToolDiagnostics answers;
    answers.commandStatus = 0x85;
    answers.tuningStatus = 0x1234;
    answers.gyroStatus = 0x0250;
    std::string error;
    ASSERT_TRUE(answers.addFault("short:LastShuntCalibration", error));
    ASSERT_TRUE(answers.addFault("wrong:Torque", error));
    ASSERT_TRUE(answers.addFault("refused:ADCDriver3", error));
    ToolWithBehaviours tool(answers);

    EXPECT_EQ(tool.write("Command", {0x0200}), 0x85);
    EXPECT_EQ(tool.write("Command", {0x0002}), 0x85);
    EXPECT_EQ(tool.write("Command", {0x1000}), 0);
    EXPECT_EQ(tool.write("Command", {0x0001}), 0);
    EXPECT_EQ(tool.words("Command")[1], 0x1234);
    EXPECT_EQ(tool.write("Command", {0x4000}), 0);
    EXPECT_EQ(tool.words("Command")[1], 0x0250);

    tool.words("Traces_buff").assign(256, 0xABCD);
    ASSERT_EQ(tool.write("Traces_cmd", {0x0001}), 0);
    EXPECT_EQ(tool.words("Traces_buff"), std::vector<uint16_t>(256, 0xABCD));
    ASSERT_EQ(tool.write("Traces_cmd", {0x0800}), 0);
    EXPECT_EQ(tool.words("Traces_buff"), std::vector<uint16_t>(256, 0));

    std::vector<uint16_t> answer = {1, 2, 3, 4};
    tool.diagnostics.shapeAnswer(referenceNumber("LastShuntCalibration"), answer);
    EXPECT_EQ(answer, (std::vector<uint16_t>{1, 2}));
    answer = {0x1234, 0x0000};
    tool.diagnostics.shapeAnswer(referenceNumber("Torque"), answer);
    EXPECT_EQ(answer, (std::vector<uint16_t>{0xEDCB, 0xFFFF}));
    answer = {5, 6};
    tool.diagnostics.shapeAnswer(referenceNumber("Mode"), answer);
    EXPECT_EQ(answer, (std::vector<uint16_t>{5, 6}));
    const auto now = ReferenceBehaviour::Clock::now();
    EXPECT_EQ(tool.diagnostics.beforeRead(referenceNumber("ADCDriver3"), now),
              DiagnosticsBehaviour::kRefused);
    EXPECT_EQ(tool.diagnostics.beforeRead(referenceNumber("Torque"), now), 0);
}
