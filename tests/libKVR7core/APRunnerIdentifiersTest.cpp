#include "APRunnerTestDoubles.h"
#include "IdentifierHandlerPsetMode.h"
#include "IdentifierSlotSupport.h"
#include "ListenerForIdentifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>

using namespace aprunnertest;

namespace aprunneridentifiers
{
std::string joined(const std::list<int>& values)
{
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// The slot codes of a handler, "index=code" for each set one.
std::string codesOf(IdentifierHandlerPsetMode* handler)
{
    std::string text;
    for (int i = 0; i < IdentifierHandlerPsetMode::kNbSlots; ++i)
    {
        const std::string code = handler->getItsIdentifiersPsetMode(i)->getTightCode().getSCode();
        if (!code.empty())
            text += (text.empty() ? "" : " ") + std::to_string(i) + "=" + code;
    }
    return text;
}

// Identifier configurations and identifier information, into the journal.
class ConfigurationListener : public ListenerOnIdentifierConfiguration, public ListenerForIdentifier
{
public:
    explicit ConfigurationListener(Journal& j) : journal(j) {}
    std::string getName() const override { return "ConfigurationListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onIdentifierConfiguration(int, IdentifierHandlerPsetMode* h, IIdentifierCallback*) override
    {
        journal.add("onIdentifierConfiguration " + codesOf(h));
    }
    void onIdentifiersReset(int, const std::list<int>& slots, IIdentifierCallback*, bool all) override
    {
        journal.add("onIdentifiersReset " + joined(slots) + (all ? " all" : ""));
    }
    void onIdentifierHandlerUpdated(int, IdentifierHandlerPsetMode* h) override
    {
        journal.add("onIdentifierHandlerUpdated " + codesOf(h));
    }
    void onAPIdentifierConfiguration(int, IdentifierHandlerPsetMode* h, IIdentifierCallback*) override
    {
        journal.add("onAPIdentifierConfiguration " + codesOf(h));
    }
    void onIdentifierReceived(int, IdentifierHandlerPsetMode* h, IIdentifierCallback*) override
    {
        journal.add("onIdentifierReceived " + codesOf(h));
    }
    void onIdentifierInfo(const IdentifierInfo& info) override
    {
        std::string codes;
        for (const auto& code : info.getTightCodes())
            codes += " " + std::to_string(code.first) + "=" + code.second.getSCode();
        journal.add("onIdentifierInfo " + std::to_string(info.getStatus()) + " [" +
                    joined(info.getIndexes()) + "]" + codes);
    }
    void onIdentifierStatus(int, const std::string&, int) override {}
    void onIdentifierValue(int, const std::string&, int) override {}
    Journal& journal;
};

// A runner whose identifier publishers report into the journal.
struct IdentifierFixture
{
    RunnerFixture f;
    ConfigurationListener listener{f.journal};
    explicit IdentifierFixture(int mode, bool handling, bool actions = false) : f(mode, handling, actions)
    {
        f.runner->identifierConfigurationPublisher().subscribe(&listener);
        f.runner->getIdentifierFacade().subscribe(&listener);
    }
    ~IdentifierFixture()
    {
        f.settle();
        f.runner->identifierConfigurationPublisher().unsubscribe(&listener);
        f.runner->getIdentifierFacade().unsubscribe(&listener);
    }
    std::vector<std::string> identifierEntries()
    {
        std::vector<std::string> kept;
        for (const std::string& e : f.journal.snapshot())
            if (e.rfind("onIdentif", 0) == 0 || e.rfind("onAPIdentif", 0) == 0 ||
                e.rfind("setIdentifierConfiguration", 0) == 0 || e.rfind("setInputEvent", 0) == 0)
                kept.push_back(e);
        return kept;
    }
};
} // namespace aprunneridentifiers

using aprunneridentifiers::IdentifierFixture;

TEST(APRunnerIdentifiers, IdentifierMatchingTwoSlotsSetsTheRunsCodesAndPublishesInOrder)
{
    IdentifierFixture x(0, true);
    identifierslots::configure(*x.f.runner->getIdentifierHandler().getItsIdentifiersPsetMode(2), 3, "1-2");
    identifierslots::configure(*x.f.runner->getIdentifierHandler().getItsIdentifiersPsetMode(5), 3, "3-4");
    ASSERT_TRUE(x.f.start(30));
    x.f.journal.clear();
    bool applied = false;
    x.f.onThread([&] { applied = x.f.runner->processIdentifier(3, "ABCD", 0, 77); });
    EXPECT_TRUE(applied);
    const std::vector<std::string> expected = {
        "setIdentifierConfiguration",         "onIdentifierHandlerUpdated 2=AB 5=CD",
        "onIdentifierReceived 2=AB 5=CD",     "onIdentifierConfiguration 2=AB 5=CD",
        "onIdentifierInfo 3 [2,5] 2=AB 5=CD",
    };
    EXPECT_EQ(x.identifierEntries(), expected);

    // An identifier that no slot takes changes and publishes nothing.
    x.f.journal.clear();
    x.f.onThread([&] { applied = x.f.runner->processIdentifier(4, "WXYZ", 0, 78); });
    EXPECT_FALSE(applied);
    EXPECT_TRUE(x.identifierEntries().empty());
    x.f.finishTightening(true);
    ASSERT_TRUE(x.f.journal.waitFor("releaseTU 1"));
}

TEST(APRunnerIdentifiers, IdentifierActionsRunWhenTheirFlagIsSetEvenWithoutAMatchingSlot)
{
    IdentifierFixture x(0, true, true);
    x.f.runner->getIdentifierHandler().addItsIdentifierAction(identifierslots::action(40, 1, 2, 4));
    bool applied = false;
    x.f.onThread([&] { applied = x.f.runner->processIdentifier(4, "WXYZ", 0, 79); });
    EXPECT_TRUE(applied);
    // Without a tick source the raised input goes down again at once.
    const std::vector<std::string> expected = {"setInputEvent 40 1 2 1 8", "setInputEvent 40 1 2 0 8"};
    EXPECT_EQ(x.identifierEntries(), expected);
}

TEST(APRunnerIdentifiers, SwitchingIdentifierHandlingOffResetsEverySlot)
{
    IdentifierFixture x(0, true);
    x.f.runner->getIdentifierHandler().getItsIdentifiersPsetMode(3)->getTightCode().setSCode("K");
    x.f.tuMgr.identifierHandling = false;
    x.f.onThread([&] { x.f.runner->onTUMgrConfigChanged(1); });
    const std::vector<std::string> expected = {
        "setIdentifierConfiguration",
        "onIdentifiersReset 1,2,3,4,5,6,7,8,9,10 all",
        "onIdentifierConfiguration ",
        "onIdentifierInfo 4 [0,1,2,3,4,5,6,7,8,9]",
    };
    EXPECT_EQ(x.identifierEntries(), expected);
    EXPECT_EQ(x.f.runner->getIdentifierHandler().getItsIdentifiersPsetMode(3)->getTightCode().getSCode(), "");
    // Switched off already: nothing more.
    x.f.journal.clear();
    x.f.onThread([&] { x.f.runner->onTUMgrConfigChanged(1); });
    EXPECT_TRUE(x.identifierEntries().empty());
}

TEST(APRunnerIdentifiers, StartCompletesTheRunsCodesFromTheSlots)
{
    struct Case
    {
        int mode;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{1,
               {"onIdentifierHandlerUpdated 3=K", "onAPIdentifierConfiguration 3=K",
                "onIdentifierConfiguration 3=K", "onIdentifierInfo 1 [0,1,2,3,4,5,6,7,8,9] 3=K"}},
          Case{0,
               {"onAPIdentifierConfiguration 3=K", "onIdentifierConfiguration 3=K",
                "onIdentifierInfo 0 [0,1,2,3,4,5,6,7,8,9] 3=K"}}})
    {
        SCOPED_TRACE(c.mode);
        IdentifierFixture x(c.mode, true);
        x.f.runner->getIdentifierHandler().getItsIdentifiersPsetMode(3)->getTightCode().setSCode("K");
        ASSERT_TRUE(x.f.start(31));
        EXPECT_EQ(x.identifierEntries(), c.expected);
        // Every code of the run is there, set or empty.
        const IdentifierInfo::TightCodeMap codes = x.f.runner->collectTightCodes();
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes.at(3).getSCode(), "K");
        x.f.finishTightening(true);
        ASSERT_TRUE(x.f.journal.waitFor("releaseTU 1"));
    }
}

TEST(APRunnerIdentifiers, PsetSelectionResetsOnlyTheMarkedSlots)
{
    IdentifierFixture x(0, true);
    IdentifierHandlerPsetMode& handler = x.f.runner->getIdentifierHandler();
    handler.getItsIdentifiersPsetMode(1)->getTightCode().setSCode("A");
    handler.getItsIdentifiersPsetMode(6)->getTightCode().setSCode("B");
    x.f.runner->onPsetListChanged(1, "2");
    int source = 4;
    auto* process = makeProcess(0);
    // No slot marked: nothing is published for the selection.
    x.f.journal.clear();
    x.f.runner->resetIdentifiersAtPsetSelection();
    EXPECT_TRUE(x.identifierEntries().empty());

    handler.getItsIdentifiersPsetMode(6)->setBResetAtPsetSelection(true);
    EXPECT_TRUE(x.f.runner->executePset(2, source, true, 0, process));
    delete process;
    const std::vector<std::string> expected = {
        "setIdentifierConfiguration",
        "onIdentifiersReset 7",
        "onIdentifierConfiguration 1=A",
        "onIdentifierInfo 4 [6] 1=A",
    };
    // The reset follows the start on the runner's thread.
    ASSERT_TRUE(x.f.journal.waitFor("onIdentifierInfo 4 [6] 1=A"));
    const auto got = x.identifierEntries();
    auto first = std::find(got.begin(), got.end(), "setIdentifierConfiguration");
    ASSERT_GE(got.end() - first, 4);
    EXPECT_EQ(std::vector<std::string>(first, first + 4), expected);
    EXPECT_EQ(got.front(), "onAPIdentifierConfiguration 1=A 6=B"); // the start's, before the reset
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(1)->getTightCode().getSCode(), "A");
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(6)->getTightCode().getSCode(), "");
    const IdentifierInfo::TightCodeMap run = x.f.runner->collectTightCodes();
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(run.at(1).getSCode(), "A");
    x.f.finishTightening(true);
    ASSERT_TRUE(x.f.journal.waitFor("releaseTU 1"));
}

TEST(APRunnerIdentifiers, UpdatedTightCodesGoToTheRunAndTheSlotsByTheirNumber)
{
    IdentifierFixture x(1, true);
    std::list<TightCode> codes(3);
    codes.front().setSCode("one");
    codes.front().setUiTightCodeNbr(1);
    codes.back().setSCode("ten");
    codes.back().setUiTightCodeNbr(10);
    (++codes.begin())->setSCode("eleven");                   // number 0: skipped
    EXPECT_EQ(x.f.runner->updateTightCodes(codes), nullptr); // no process yet
    ASSERT_TRUE(x.f.start(32));
    std::unique_ptr<IdentifierHandlerPsetMode> updated(x.f.runner->updateTightCodes(codes));
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(aprunneridentifiers::codesOf(updated.get()), "0=one 9=ten");
    EXPECT_EQ(aprunneridentifiers::codesOf(&x.f.runner->getIdentifierHandler()), "0=one 9=ten");
    const IdentifierInfo::TightCodeMap run = x.f.runner->collectTightCodes();
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run.at(9).getSCode(), "ten");
    x.f.finishTightening(true);
    ASSERT_TRUE(x.f.journal.waitFor("releaseTU 1"));
}
