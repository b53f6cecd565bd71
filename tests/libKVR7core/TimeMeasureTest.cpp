/*
 * Checks the interval timer: TopBegin and TopEnd bracket a measurement, and a completed pair feeds
 * the count and the statistics and, while a recording is open, a line in a text file. Intervals
 * measure as 0 here, so the expected texts can be fixed. Errors are reported on standard output,
 * so calls that should fail run inside a capture whose text is then searched.
 */
#include "TimeMeasure.h"
#include "FileText.h"
#include "ITraceRequestManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Answers with the two values given to it, so a test can choose whether monitoring can start or is
// already active.
class TraceManager : public ITraceRequestManager
{
public:
    TraceManager(bool init, bool active) : bInit(init), bActive(active) {}
    bool initMonitoring() override { return bInit; }
    bool isMonitoringActive() override { return bActive; }
    void requestTrace(unsigned int, unsigned int) override {}

private:
    bool bInit, bActive;
};

class TimeMeasureFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart; leftovers of an earlier process with
        // the same id are removed first.
        dir = fs::temp_directory_path() / ("timemeasure-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};
} // namespace

TEST(TimeMeasure, DisabledMeasurementChangesNothing)
{
    TimeMeasure m("Disabled", 3, false);
    m.TopBegin();
    EXPECT_FALSE(m.isRunning());
    m.TopEnd();
    EXPECT_EQ(m.getCount(), 0u);
    EXPECT_EQ(m.getTag(), 3);
    EXPECT_EQ(m.getDisplayName(), "TimeMeas. - Disabled");
}

TEST(TimeMeasure, IntervalsAndStatistics)
{
    TimeMeasure m("Read", 0, true);
    // A TopEnd without TopBegin counts nothing.
    m.TopEnd();
    EXPECT_EQ(m.getCount(), 0u);

    m.TopBegin();
    EXPECT_TRUE(m.isRunning());
    m.TopEnd();
    m.TopEnd();
    EXPECT_FALSE(m.isRunning());
    EXPECT_EQ(m.getCount(), 1u);
    m.TopBegin();
    m.TopEnd();
    EXPECT_EQ(m.getCount(), 2u);
    // This tick source measures every interval as 0: it sets the minimum but never the maximum.
    EXPECT_EQ(m.getMin(), 0u);
    EXPECT_EQ(m.getMax(), 0u);
    EXPECT_EQ(m.getMaxDate(), "");
    EXPECT_EQ(m.getLastMicroseconds(), 0u);
    EXPECT_EQ(m.getSummary(), "Read: [NB=2] 0us (Min 0us; Max 0us at )");

    // The interval is begun but not ended, so reset has an open one to drop. It also empties the
    // date set by hand, but leaves the measurement enabled.
    m.setMaxDate("x");
    m.TopBegin();
    m.reset();
    EXPECT_FALSE(m.isRunning());
    EXPECT_EQ(m.getCount(), 0u);
    EXPECT_EQ(m.getMaxDate(), "");
    EXPECT_TRUE(m.isEnabled());
}

TEST(TimeMeasure, TraceMonitoringNeedsAManagerThatCanStart)
{
    TimeMeasure m("Trace", 0, true);
    testing::internal::CaptureStdout();
    m.setTraceMonitoring(true, 5, 6);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(m.isTraceMonitoring());
    EXPECT_NE(out.find("ERROR | TimeMeasure|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|setTraceMonitoring|pITraceRequestManager is NULL\n"), std::string::npos) << out;

    struct Case
    {
        bool init, active, on;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases)
    {
        // The manager is not passed to m: constructing it is enough for setTraceMonitoring to find
        // it, and it has to be alive during the call. Either a successful init or monitoring that
        // is already active suffices.
        TraceManager manager(c.init, c.active);
        testing::internal::CaptureStdout();
        m.setTraceMonitoring(true, 5, 6);
        out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(m.isTraceMonitoring(), c.on);
        EXPECT_EQ(out.find("Error when initMonitoring() (USB Stick present ?)") != std::string::npos, !c.on);
    }
    // The managers of the loop are gone by now, so switching off has to work without one.
    m.setTraceMonitoring(false, 1, 2);
    EXPECT_FALSE(m.isTraceMonitoring());
}

TEST_F(TimeMeasureFiles, RecordsEveryInterval)
{
    const fs::path file = dir / "record.txt";
    const fs::path other = dir / "other.txt";
    {
        TimeMeasure m("Bank", 0, true);
        ASSERT_TRUE(m.startRecord(file.string()));
        EXPECT_TRUE(m.isRecording());
        testing::internal::CaptureStdout();
        EXPECT_FALSE(m.startRecord(other.string()));
        EXPECT_NE(
            testing::internal::GetCapturedStdout().find("|startRecord|Time measurement already recording"),
            std::string::npos);
        EXPECT_FALSE(fs::exists(other));
        m.TopBegin();
        m.TopEnd();
        // Destruction stops the recording.
    }
    const std::string text = fileText(file);
    const std::string header = "\tBank\nTIME STAMP (ms) \t MEASUREMENT (ms)\n0\t0\n";
    // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
    // substr would throw. The tail is compared because the date in front changes from run to run.
    ASSERT_GE(text.size(), header.size());
    EXPECT_EQ(text.substr(text.size() - header.size()), header);
    EXPECT_EQ(text.size(), header.size() + 19) << text; // "YYYY-MM-DD:hh:mm:ss" first

    TimeMeasure m("Again", 0, true);
    EXPECT_FALSE(m.stopRecord());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m.startRecord((dir / "missing" / "x.txt").string()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error when opening file for write :No such file"),
              std::string::npos);
    EXPECT_FALSE(m.isRecording());
}
