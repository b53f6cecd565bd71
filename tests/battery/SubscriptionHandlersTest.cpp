// The session's dispatch of pushed words and its handlers, on the words alone: what each
// reference reports, what goes to the manager's log, and what a bad push gives.
#include "BatteryToolManagerYarvSession.h"
#include "RhpBinary.h"
#include "SessionTestDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace subscriptionhandlerstest
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using namespace sessiontest;

// Each report as one line of text, in order.
class ReportLines : public NumberedCallback
{
public:
    ReportLines() : NumberedCallback(7, 3) {}
    void reportToolEventCounters(uint32_t a, uint32_t b, uint32_t c, bool d) override
    {
        add("counters " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
            std::to_string(d));
    }
    void reportSupervisorStatus(const RhpBinary* status) override
    {
        std::ostringstream text;
        text << "supervisor";
        for (unsigned i = 0; i < status->getSize(); ++i)
            text << " " << int(status->getData()[i]);
        add(text.str());
    }
    void reportStartAcknowledge(uint16_t value, uint32_t second) override
    {
        add("ack " + std::to_string(value) + " " + std::to_string(second));
    }
    void reportStartCondition(uint16_t source, uint32_t data) override
    {
        add("condition " + std::to_string(source) + " " + std::to_string(data));
    }
    void reportScannedBarcode(std::string text, uint8_t flag) override
    {
        add("identifier '" + text + "' " + std::to_string(flag));
    }
    void add(const std::string& line) { lines.push_back(line); }

    std::vector<std::string> lines;
};

struct HandlerSession
{
    explicit HandlerSession(bool withCallback = true)
    {
        ensureRuntime();
        session.reset(new BatteryToolManagerYarvSession(nullptr, &logger, withCallback ? &reports : nullptr,
                                                        &device, 1300, "", 0));
        session->instanciateBatteryToolAPIAdapter(57);
        // Only what the pushes give is looked at.
        logger.lines.clear();
    }
    // The words as the stack delivers them; the session converts its own copy.
    std::string push(uint8_t reference, std::vector<uint16_t> words)
    {
        testing::internal::CaptureStdout();
        session->subscriptionCallback(reference, words.empty() ? nullptr : words.data(),
                                      static_cast<uint16_t>(words.size()));
        return testing::internal::GetCapturedStdout();
    }

    RecordingLogger logger;
    ReportLines reports;
    ScriptedYarvSession device;
    std::unique_ptr<BatteryToolManagerYarvSession> session;
};

TEST(SubscriptionHandlers, EachPushedReferenceGivesItsReportAndLogLine)
{
    struct Case
    {
        const char* what;
        uint8_t reference;
        std::vector<uint16_t> words;
        std::vector<std::string> reports;
        const char* logged;  // the line given to the manager's log, "" for none
        const char* printed; // a log line of the session, "" for none looked for
    } cases[] = {
        {"supervisor status: the twelve bytes, each word high byte first",
         22,
         {0x1000, 0x0000, 0xFFFF, 0xFFFF, 0x0102, 0x0304},
         {"supervisor 16 0 0 0 255 255 255 255 1 2 3 4"},
         "Callback supervisor status",
         ""},
        {"start acknowledge: bytes 00 05 read low byte first",
         82,
         {0x0500},
         {"ack 1280 0"},
         "Callback start acknowledge value=1280",
         ""},
        {"start acknowledge of two words", 82, {0x0500, 0}, {}, "", "Unexpected size=2"},
        {"start condition: bytes 02 07",
         83,
         {0x0702},
         {"condition 7 2"},
         "Callback start condition eData=2, eSource=7",
         ""},
        // Counts of the same words as a read of "ResultCount" gives them (low byte first).
        {"result count", 158, {3, 0, 2, 1, 0, 9}, {"counters 3 2 1 1"}, "", ""},
        {"result count of a wrong size",
         158,
         {3, 0, 2, 1, 0},
         {},
         "",
         "extractFrameResultCount returned tReturn=8"},
        {"live result: one result, whatever the words", 166, {0xFFFF}, {"counters 1 0 0 0"}, "", ""},
        {"tool event counters", 167, {0, 4, 5, 6}, {"counters 4 5 6 1"}, "Callback ToolEvent=", ""},
        {"tool event counters of a wrong size",
         167,
         {0, 4, 5},
         {},
         "",
         "extractFrameToolEvent returned tReturn=8"},
        {"tool locks that cannot be read", 87, {}, {}, "", "extractFrameToolLocks returned tReturn="},
        {"identifier that cannot be read still reported, flagged",
         180,
         {0},
         {"identifier '' 1"},
         "",
         "extractBTFrameIdentifier returned tReturn=8"},
    };
    for (const Case& c : cases)
    {
        HandlerSession s;
        const std::string printed = s.push(c.reference, c.words);
        EXPECT_EQ(s.reports.lines, c.reports) << c.what;
        if (*c.logged != '\0')
        {
            EXPECT_EQ(s.logger.lines.size(), 1u) << c.what;
            EXPECT_TRUE(s.logger.contains(c.logged)) << c.what;
        }
        else
        {
            EXPECT_TRUE(s.logger.lines.empty()) << c.what;
        }
        EXPECT_NE(printed.find(c.printed), std::string::npos) << c.what << ": " << printed;
    }
}

TEST(SubscriptionHandlers, NothingIsReportedWithoutTheCallbackOrTheAdapter)
{
    {
        HandlerSession s(false);
        EXPECT_NE(s.push(22, {1, 2, 3, 4, 5, 6}).find("getItsIBatteryToolManagerCallBack() returned NULL"),
                  std::string::npos);
        EXPECT_NE(s.push(167, {0, 1, 2, 3}).find("itsIBatteryToolManagerCallBack is NULL"),
                  std::string::npos);
        EXPECT_TRUE(s.logger.lines.empty());
    }
    {
        RecordingLogger logger;
        ReportLines reports;
        ScriptedYarvSession device;
        BatteryToolManagerYarvSession session(nullptr, &logger, &reports, &device, 1300, "", 0);
        std::vector<uint16_t> words{3, 0, 2, 1, 0, 9};
        testing::internal::CaptureStdout();
        session.subscriptionCallback(158, words.data(), 6);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("itsBatteryToolAPIAdapter is NULL"),
                  std::string::npos);
        EXPECT_TRUE(reports.lines.empty());
    }
}

} // namespace subscriptionhandlerstest
