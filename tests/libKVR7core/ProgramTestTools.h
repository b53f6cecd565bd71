#pragma once

#include "CheckReport.h"
#include "CycleParameterPerSpindle.h"
#include "RecordingSerializer.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tools, per-spindle parameters and report readers shared by the tests of
// the program model and its conditions.
namespace programtest
{
enum Kind
{
    Cabled,       // family 2
    Battery,      // family 4
    BatteryPulse, // family 4, pulse
    Wrench,       // family 8
    Family6       // battery with 16-bit limits
};

inline ToolParameters makeTool(Kind kind, double maxTorque = 50.0, double continuousTorque = 40.0)
{
    ToolParameters tool;
    ToolCharacteristics* c = tool.getItsToolCharacteristics();
    c->setTToolFamily(kind == Cabled ? 2 : kind == Wrench ? 8 : kind == Family6 ? 6 : 4);
    c->setIsPulseSupported(kind == BatteryPulse);
    c->setRToolMaximumTorque(maxTorque);
    c->setRToolContinuousTorque(continuousTorque);
    c->setRToolMaximumSpeed(800);
    c->setRGearRatio(10);
    return tool;
}

inline CycleParameterPerSpindle makeSpindle(double removeFastenerLimit = 1000.0)
{
    CycleParameterPerSpindle spindle;
    spindle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(removeFastenerLimit);
    return spindle;
}

// One expected report entry.
struct Msg
{
    int flags;
    int parameter;
    double min;
    double max;
    int information = 18;
};

inline std::vector<const CheckMsg*> messages(const CheckReport& report)
{
    return std::vector<const CheckMsg*>(report.beginCheckMsg(), report.endCheckMsg());
}

inline void expectMessages(const CheckReport& report, const std::vector<Msg>& expected, int stepType,
                           const std::string& name)
{
    const std::vector<const CheckMsg*> got = messages(report);
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (size_t i = 0; i < got.size(); ++i)
    {
        EXPECT_EQ(got[i]->getStatus(), expected[i].flags) << name << " #" << i;
        EXPECT_EQ(got[i]->getParameter(), expected[i].parameter) << name << " #" << i;
        EXPECT_DOUBLE_EQ(got[i]->getMin(), expected[i].min) << name << " #" << i;
        EXPECT_DOUBLE_EQ(got[i]->getMax(), expected[i].max) << name << " #" << i;
        EXPECT_EQ(got[i]->getStepType(), stepType) << name << " #" << i;
        EXPECT_EQ(got[i]->getInformation(), expected[i].information) << name << " #" << i;
    }
}
} // namespace programtest

#include "Serializable.h"
#include "ControlTorque.h"
#include "StopCondition.h"
#include "Strategy.h"

namespace programtest
{
// A stop condition of any control type, with no values of its own.
class TestStop : public StopCondition
{
public:
    explicit TestStop(int control = 6) : control(control) {}
    TestStop(const TestStop& other) : Loggable(other), StopCondition(other), control(other.control) {}
    std::string getClassName() const override { return "TestStop"; }
    StopCondition* clone() const override { return new TestStop(*this); }
    int getControlType() const override { return control; }
    void initDefaultValue(const ToolParameters* tool, bool keep) override
    {
        StopCondition::initDefaultValue(tool, keep);
        getItsMonitoringAngle()->initDefaultValue(tool, keep);
        getItsMonitoringTorque()->initDefaultValue(tool, keep);
    }
    bool getSynchronisation() const override { return false; }
    TestStop& operator=(const TestStop& other)
    {
        StopCondition::operator=(other);
        return *this;
    }
    int control;
};

// A strategy of any step and strategy type that reads TestStop back.
class TestStrategy : public Strategy
{
public:
    TestStrategy(int stepType = 0, int strategyType = 0, bool prevailing = false)
        : stepType(stepType), strategyType(strategyType), prevailing(prevailing)
    {
    }
    TestStrategy(const TestStrategy& other)
        : Loggable(other), Strategy(other), stepType(other.stepType), strategyType(other.strategyType),
          prevailing(other.prevailing)
    {
    }
    TestStrategy& operator=(const TestStrategy& other)
    {
        Strategy::operator=(other);
        return *this;
    }
    std::string getClassName() const override { return "TestStrategy"; }
    Strategy* clone() const override { return new TestStrategy(*this); }
    int getSpindleActionType() const override { return stepType; }
    int getStrategyType() const override { return strategyType; }
    bool isPrevailingStrategy() const override { return prevailing; }
    bool getSynchronisation() const override { return false; }
    int stepType, strategyType;
    bool prevailing;

protected:
    StopCondition* createStopCondition(const std::string& className) const override
    {
        if (className == "ControlTorque")
            return new ControlTorque();
        return className == "TestStop" ? new TestStop(0) : nullptr;
    }
};

// Writes from and reads the result into to, the way the model's persistence
// walks an object: attributes, then each composed part by (relation, class
// name), then the link pass. Returns the relations written, in order.
inline std::vector<std::string> roundTrip(Serializable& from, Serializable& to)
{
    RecordingSerializer attributes;
    from.serializeAttributes(attributes);
    to.unserializeAttributes(attributes);
    RecordingSerializer relations;
    from.serializeRelations(relations);
    std::vector<std::string> written;
    std::vector<std::pair<std::string, Serializable*>> links;
    for (const auto& relation : relations.relations)
    {
        int index = 0;
        for (Serializable* part : relation.second)
        {
            written.push_back(relation.first + "/" + part->getClassName());
            bool created = false;
            Serializable* target = to.unserializeGetCompositionPointer(relation.first, part->getClassName(), index++,
                                                                       created);
            if (!target)
                continue;
            // Qualified: the object-tree helpers have a roundTrip of the same form.
            programtest::roundTrip(*part, *target);
            links.push_back({relation.first, target});
        }
    }
    for (const auto& link : links)
        to.unserializeSetLink(link.first, link.second->getClassName(), link.second);
    return written;
}
} // namespace programtest

namespace programtest
{
inline void expectMessagesWithInformation(const CheckReport& report, std::vector<Msg> expected, int stepType,
                                          int firstInformation, const std::string& name)
{
    if (!expected.empty())
        expected[0].information = firstInformation;
    expectMessages(report, expected, stepType, name);
}
// One check of a condition with its standard output captured.
struct CheckRun
{
    int status = 0;
    CheckReport report;
    std::string out;
};

template <class Checked, class Tool, class Spindle>
void runCheck(CheckRun& run, Checked* checked, Tool& tool, Spindle& spindle, bool reportAll, int initialStatus = 0)
{
    run.status = initialStatus;
    testing::internal::CaptureStdout();
    checked->check(&tool, &spindle, &run.status, &run.report, reportAll);
    run.out = testing::internal::GetCapturedStdout();
}

// A log line of the check, when the case expects one: the class's record and the text
// after the function's name.
inline void expectCheckLog(const std::string& out, const std::string& className, const std::string& function,
                           const char* log, const std::string& name)
{
    if (*log)
    {
        EXPECT_NE(out.find(className + "|L"), std::string::npos) << name;
        EXPECT_NE(out.find("|" + function + "|" + log), std::string::npos) << name << out;
    }
}
} // namespace programtest
