#pragma once

#include "ProgramTestTools.h"

#include <functional>
#include <string>
#include <vector>

// One case of a per-spindle record check: the tool, the record's setup, the
// expected status word, report entries and (part of a) log line.
namespace spindletest
{
using programtest::Kind;
using programtest::Msg;

template <class Record> struct Case
{
    const char* name;
    Kind kind;
    std::function<void(Record&, ToolParameters&)> setup;
    bool reportAll;
    int result;
    std::vector<Msg> msgs;
    const char* log = "";
};

// Runs every case with check(record, tool, report, reportAll) and compares.
template <class Record, class Check>
void runCases(const std::vector<Case<Record>>& cases, Check check, const std::string& className,
              const std::string& function)
{
    for (const Case<Record>& c : cases)
    {
        ToolParameters tool = programtest::makeTool(c.kind);
        Record record;
        if (c.setup)
            c.setup(record, tool);
        CheckReport report;
        testing::internal::CaptureStdout();
        EXPECT_EQ(check(record, tool, report, c.reportAll), c.result) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        programtest::expectMessages(report, c.msgs, -1, c.name);
        programtest::expectCheckLog(out, className, function, c.log, c.name);
    }
}

// Fits a tube nut with a 1:1 ratio and full efficiency, so the tool's limits stay.
inline void fitTubeNut(ToolParameters& tool)
{
    ToolAccessoryConfiguration* a = tool.getItsToolAccessoryConfiguration();
    a->setIsToolEquippedOfATubeNut(true);
    a->setRGearRatio(1.0);
    a->setREfficiencyCoeff(1.0);
    a->setRMaxTorque(tool.getItsToolCharacteristics()->getRToolMaximumTorque());
}

// Writes the attributes of from into a recording serializer and reads them
// into a new record; answers the (index, key) pairs in writing order.
template <class Record> std::vector<std::pair<int, std::string>> attributeRoundTrip(Record& from, Record& to)
{
    RecordingSerializer s;
    from.serializeAttributes(s);
    to.unserializeAttributes(s);
    return s.written;
}
} // namespace spindletest
