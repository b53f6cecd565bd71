#include "device/YarvImageLoader.h"
#include "FakeYarvSession.h"
#include "SimulatedDock.h"
#include "StackHarness.h"
#include "TempFolder.h"
#include "TmaText.h"
#include "device/YarvImageLoaderSystemCLI.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace YarvImageLoaderImplementationPkg;
using namespace tmatext;
using namespace yarvtest;

namespace
{

// What a load reports, in order.
class RecordingCallback : public YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback
{
public:
    void loadTMAFileBusy() override { add("busy"); }
    void loadTMAFileFailure() override { add("failure"); }
    void loadTMAFileProgress(int percent) override
    {
        monitor.update([&] { progress.push_back(percent); });
    }
    void loadTMAFileSuccess() override { add("success"); }
    bool waitOutcomes(size_t count)
    {
        return monitor.waitFor([&] { return outcomes.size() >= count; });
    }

    Monitor monitor;
    std::vector<std::string> outcomes;
    std::vector<int> progress;

private:
    void add(const char* outcome)
    {
        monitor.update([&] { outcomes.push_back(outcome); });
    }
};

// A started loader with one recording session, ended at the end of the test.
struct LoaderFixture : public ::testing::Test
{
    LoaderFixture()
    {
        ensureRuntime();
        baseline = countThreads();
        session.model = 77;
        session.variant = 5;
        loader = new YarvImageLoader;
        loader->setup(&log, nullptr);
        end = loader->getEndSignal();
        EXPECT_TRUE(loader->start());
        loader->addYarvSession(&session);
    }
    ~LoaderFixture() override
    {
        loader->terminate();
        EXPECT_TRUE(end->waitFor(20000));
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }
    std::string file(const std::vector<std::string>& lines, const char* name = "image.tma")
    {
        std::ofstream out(folder.path(name));
        for (const std::string& l : lines)
        {
            out << l << "\n";
        }
        return folder.path(name);
    }
    // Loads and waits for the outcome.
    std::string load(const std::string& path, uint8_t completeLoad = 0)
    {
        const size_t before = callback.outcomes.size();
        EXPECT_TRUE(loader->selectActiveYarvSession(session.getDeviceType()));
        EXPECT_EQ(loader->loadTMAFile(path, &callback, 0, 1, completeLoad), 0);
        if (!callback.waitOutcomes(before + 1))
        {
            return "none";
        }
        std::lock_guard<std::mutex> lock(callback.monitor.mutex);
        return callback.outcomes.back();
    }

    TempFolder folder;
    RecordingEventLog log;
    FakeYarvSession session;
    RecordingCallback callback;
    YarvImageLoader* loader = nullptr;
    std::shared_ptr<YarvImageLoader::EndSignal> end;
    int baseline = 0;
};

} // namespace

TEST_F(LoaderFixture, BankSelectionsFollowErasesAndGapsAndTheLoadCompletes)
{
    const std::string path = file({image77, erase(3), data(0x1000, {1, 2}), data(0x1002, {3}),
                                   data(0x1010, {4}), erase(2), data(0x1011, {5}), trailer()});
    EXPECT_EQ(load(path, 1), "success");
    const std::vector<std::string> expected = {"getModelType @0 0",
                                               "eraseApplication 3 @0",
                                               "selectBank 1000 3 @0",
                                               "writeBank 2 @0 retries 1: 1 2",
                                               "writeBank 1 @0 retries 1: 3",
                                               "selectBank 1010 3 @0",
                                               "writeBank 1 @0 retries 1: 4",
                                               "eraseApplication 2 @0",
                                               "selectBank 1011 2 @0",
                                               "writeBank 1 @0 retries 1: 5",
                                               "completeLoad @0"};
    EXPECT_EQ(session.calls(), expected);
    EXPECT_EQ(session.getNbRetries(), 14);
    EXPECT_TRUE(log.contains("YarvImageLoader: YarvImageLoader::executeLoadTMAFile TMA file validated"));

    // Without an erase record the first data record still selects its bank.
    session.clearCalls();
    EXPECT_EQ(load(file({image77, data(0, {6}), trailer()}, "noerase.tma")), "success");
    EXPECT_EQ(session.calls(), (std::vector<std::string>{"getModelType @0 0", "selectBank 0 0 @0",
                                                         "writeBank 1 @0 retries 1: 6"}));

    // An older boot protocol erases nothing; without completeLoad none is asked.
    session.clearCalls();
    session.bootProtocol = 8;
    EXPECT_EQ(load(path, 0), "success");
    EXPECT_EQ(session.count("eraseApplication"), 0);
    EXPECT_EQ(session.count("completeLoad"), 0);
    EXPECT_EQ(session.count("writeBank"), 4);
}

TEST_F(LoaderFixture, ProgressIsReportedInEvenSteps)
{
    std::vector<std::string> lines = {image77, erase(1)};
    for (int i = 0; i < 197; ++i)
    {
        lines.push_back(data(0x2000 + i, {static_cast<uint8_t>(i)}));
    }
    lines.push_back(trailer());
    EXPECT_EQ(load(file(lines)), "success");
    std::vector<int> expected;
    for (int p = 0; p <= 100; p += 2)
    {
        expected.push_back(p);
    }
    EXPECT_EQ(callback.progress, expected);
}

TEST_F(LoaderFixture, AWriteWithoutAnswerIsTriedFourTimesEachAfterANewBankSelection)
{
    session.answer("writeBank", 126);
    EXPECT_EQ(load(file({image77, erase(3), data(0x40, {1}), trailer()})), "failure");
    const std::vector<std::string> expected = {
        "getModelType @0 0",           "eraseApplication 3 @0",       "selectBank 40 3 @0",
        "writeBank 1 @0 retries 1: 1", "selectBank 40 3 @0",          "writeBank 1 @0 retries 1: 1",
        "selectBank 40 3 @0",          "writeBank 1 @0 retries 1: 1", "selectBank 40 3 @0",
        "writeBank 1 @0 retries 1: 1", "selectBank 40 3 @0"};
    EXPECT_EQ(session.calls(), expected);
    EXPECT_EQ(session.getNbRetries(), 14);
    EXPECT_EQ(log.count("YarvImageLoader::processSRec writeBank timeout error"), 4);
    EXPECT_TRUE(log.contains("YarvImageLoader::executeLoadTMAFile Error during processTMAFile"));

    session.clearCalls();
    session.answer("writeBank", 9);
    EXPECT_EQ(load(file({image77, erase(3), data(0x40, {1}), trailer()})), "failure");
    EXPECT_EQ(session.count("writeBank"), 1);
    EXPECT_TRUE(log.contains("YarvImageLoader::processSRec writeBank error, status: 9"));
    EXPECT_EQ(session.getNbRetries(), 14);
}

TEST_F(LoaderFixture, PackagesAreProcessedOnlyFromBankFour)
{
    const struct
    {
        uint16_t bank;
        uint16_t deviceType;
        std::vector<std::string> sent;
    } cases[] = {{3, 0x8003, {}},
                 {4, 0x8003, {"processPackage 4 @0", "eraseApplication 4 @0"}},
                 {4, 0x8007, {"processPackage 4 @0"}}};
    for (const auto& c : cases)
    {
        session.deviceType = c.deviceType;
        session.clearCalls();
        EXPECT_EQ(load(file({image77, erase(c.bank), data(0, {1}), package(), trailer(), package()})),
                  "success");
        std::vector<std::string> calls = session.calls();
        calls.erase(calls.begin(), calls.begin() + 4); // model, erase, select, write
        std::vector<std::string> expected = c.sent;
        expected.insert(expected.end(), c.sent.begin(), c.sent.end()); // the package after the trailer too
        EXPECT_EQ(calls, expected) << c.bank << " " << c.deviceType;
    }
}

TEST_F(LoaderFixture, TwoImagesLoadTheDevicesOneAndAnotherDevicesFileIsRefused)
{
    const std::string both = file({image77, erase(2), data(0x10, {1, 2}), trailer(), header("<78>5"),
                                   erase(2), data(0x10, {9, 9}), trailer()});
    EXPECT_EQ(load(both, 1), "success");
    EXPECT_EQ(session.count("writeBank"), 1);
    EXPECT_EQ(session.calls().back(), "completeLoad @0");
    EXPECT_FALSE(log.contains("Bad Header"));

    session.clearCalls();
    session.model = 78;
    EXPECT_EQ(load(both, 1), "success");
    EXPECT_EQ(session.calls()[3], "writeBank 2 @0 retries 1: 9 9");

    session.clearCalls();
    session.model = 12;
    EXPECT_EQ(load(both, 1), "failure");
    EXPECT_EQ(session.calls(), std::vector<std::string>{"getModelType @0 0"});
    EXPECT_TRUE(log.contains("Impossible to find Model/Variant in TMA File (device model 12, variant 5)"));
    EXPECT_EQ(callback.progress.back(), 100);

    session.clearCalls();
    session.answer("getModelType", 124);
    EXPECT_EQ(load(both, 1), "failure");
    EXPECT_TRUE(log.contains("Impossible to read Model/Variant of the device, status: 124"));
    EXPECT_EQ(session.calls().size(), 1u);
}

TEST_F(LoaderFixture, RequestsWithoutPathOrSessionAndTwoLoadsInARow)
{
    EXPECT_EQ(loader->loadTMAFile("", &callback, 0, 1, 1), -1);
    const std::string path = file({image77, erase(2), data(0, {1}), trailer()});
    EXPECT_EQ(loader->loadTMAFile(path, &callback, 0, 0, 0), 0);
    EXPECT_EQ(loader->loadTMAFile(folder.path("missing.tma"), &callback, 0, 0, 0), 0);
    EXPECT_TRUE(callback.waitOutcomes(2));
    // Without an active session (none was selected) the first fails too.
    EXPECT_EQ(callback.outcomes, (std::vector<std::string>{"failure", "failure"}));
    EXPECT_EQ(log.count("TMA file cannot be loaded, no valid YARV session"), 2);
    EXPECT_TRUE(loader->selectActiveYarvSession(session.getDeviceType()));
    EXPECT_EQ(loader->loadTMAFile(path, &callback, 0, 0, 0), 0);
    EXPECT_EQ(loader->loadTMAFile(folder.path("missing.tma"), &callback, 0, 0, 0), 0);
    EXPECT_TRUE(callback.waitOutcomes(4));
    EXPECT_EQ(callback.outcomes, (std::vector<std::string>{"failure", "failure", "success", "failure"}));
    EXPECT_TRUE(
        log.contains("YarvImageLoader::validateTMAFile Error opening file: " + folder.path("missing.tma")));
}

TEST_F(LoaderFixture, RemovingTheSessionDuringALoadStopsItAndWaitsForItsRequest)
{
    std::vector<std::string> lines = {image77, erase(1)};
    for (int i = 0; i < 50; ++i)
    {
        lines.push_back(data(0x100 + i, {1}));
    }
    lines.push_back(trailer());
    const std::string path = file(lines);
    std::thread remover;
    std::atomic<size_t> callsAtRemoval{0};
    std::atomic<bool> removed{false};
    std::atomic<bool> returnedDuringTheRequest{false};
    std::atomic<bool> once{false};
    session.onCall = [&](const std::string& line)
    {
        if (line.compare(0, 9, "writeBank") == 0 && !once.exchange(true))
        {
            remover = std::thread(
                [&]
                {
                    loader->removeYarvSession(&session);
                    callsAtRemoval = session.calls().size();
                    removed = true;
                });
            // The removal is under way while this request runs: it must not return yet.
            EXPECT_TRUE(waitUntil([&] { return loader->isLoadSessionRemoved(); }));
            returnedDuringTheRequest = removed.load();
        }
    };
    EXPECT_EQ(load(path), "failure");
    remover.join();
    session.onCall = nullptr;
    EXPECT_FALSE(returnedDuringTheRequest);
    // The load stopped at its next record; nothing reached the session after the removal.
    EXPECT_EQ(session.calls().size(), callsAtRemoval.load());
    EXPECT_EQ(session.count("writeBank"), 1);
    EXPECT_EQ(loader->getActiveYarvSession(), nullptr);
    EXPECT_FALSE(loader->selectActiveYarvSession(session.getDeviceType()));
}

TEST_F(LoaderFixture, ConsoleCommands)
{
    YarvImageLoaderSystemCLI* console = loader->getConsole();
    ASSERT_NE(console, nullptr);
    const struct
    {
        std::vector<std::string> arguments;
        std::string answer;
    } cases[] = {
        {{}, "Missing parameter in yarv image loader command!"},
        {{"load"}, "Missing parameter for Load image!"},
        {{"config", "0"}, "Missing parameter for Set config!"},
        {{"config", "0", "7"}, "Set config success, prepareLoad = 0, completeLoad = 1\n"},
        {{"select"}, "Missing parameter for select Session !"},
        {{"select", "46"}, "no session available with device type 46\n"},
        {{"select", "32771"}, "select active session with device type 32771 done \n"},
        {{"status"}, "Load image Status: \nLoad image Progress: 0 %\n"},
        {{"dance"}, "Invalid yarv image loader command!"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(console->commandLine(c.arguments), c.answer);
    }
    const std::string list = console->commandLine({"list"});
    EXPECT_EQ(list.substr(0, 18), "Channel: 1, Type: ");
    EXPECT_NE(list.find("Alp: 2, Dlp: 3, Llp: 4, < Active Session > .\r\n"), std::string::npos);
    EXPECT_EQ(console->help().substr(0, 29), "YARV Image Loader commands:\r\n");

    // A load asked through the console ends with its status there.
    const std::string path = file({image77, erase(2), data(0, {1}), trailer()});
    EXPECT_EQ(console->commandLine({"load", path}),
              "Load image path: " + path + "\nload image start success");
    EXPECT_TRUE(waitUntil([&] { return console->getStatus() == "Success"; }));
    EXPECT_EQ(session.count("completeLoad"), 1);
    EXPECT_TRUE(log.contains("YarvImageLoaderSystemCLI::loadTMAFileSuccess Image Load Success"));
}

#ifdef OVIK_DOCK_SIM

namespace
{
std::string tmaScratchFile(const char* name)
{
    return yarvtest::scratchFile("tma", name);
}
} // namespace

// Into the simulated tool: the image for its model lands in its bank; a file for
// another device is refused before anything is written.
TEST(YarvImageLoaderSimulator, TheDevicesImageOfATwoImageFileIsWrittenAndAnotherDevicesFileIsRefused)
{
    ensureRuntime();
    const std::string memory = tmaScratchFile("load");
    {
        std::ofstream out(memory);
        // Firmware block: version 4.0.7.0, then model 0x0123 and variant 3, low byte first.
        out << "[tool]\ndevice-type=8003\ndevice-id=4D2\n[references]\n201 group=0: 4 0 7 0 5700 0 0 0\n"
               "[bank 0]\n0001FFF8: 04 00 07 00 23 01 03 00\n[bank 2]\n";
        for (uint32_t at = 0; at < 512; at += 16)
        {
            char text[16];
            std::snprintf(text, sizeof text, "%08X:", 0x00200000 + at);
            out << text;
            for (int i = 0; i < 16; ++i)
            {
                out << " 00";
            }
            out << "\n";
        }
    }
    StackHarness harness(kSimulatorRetries, 2500, kSimulatorLinkPeriod);
    harness.endConnectionsAtOnce();
    SimulatedDock dock(OVIK_DOCK_SIM, {"--memory", memory, "--log", memory + ".log"});
    PtyTransport transport(dock.path);
    ASSERT_TRUE(transport.isOpen());
    const int baseline = countThreads();
    transport.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8003));
    YarvStackSpecificationPkg::IYarvSession* session = harness.settledSession();
    ASSERT_NE(session, nullptr);

    YarvImageLoader* loader = new YarvImageLoader;
    loader->setup(&harness.log, nullptr);
    std::shared_ptr<YarvImageLoader::EndSignal> end = loader->getEndSignal();
    ASSERT_TRUE(loader->start());
    loader->addYarvSession(session);
    ASSERT_TRUE(loader->selectActiveYarvSession(0x8003));

    TempFolder folder;
    const std::vector<uint8_t> first = pattern(200, 1);
    const std::vector<uint8_t> second = pattern(100, 90);
    {
        std::ofstream out(folder.path("two.tma"));
        out << header("$Other<999|0>9") << "\n"
            << erase(2) << "\n"
            << data(0x00200000, pattern(64, 200)) << "\n"
            << trailer() << "\n";
        out << header("$Tool<291|1>5") << "\n"
            << erase(2) << "\n"
            << data(0x00200000, first) << "\n"
            << data(0x00200000 + 200, second) << "\n"
            << data(0x00200100, {0xAA, 0xBB}) << "\n"
            << trailer() << "\n";
    }
    {
        std::ofstream out(folder.path("other.tma"));
        out << header("$Other<999|0>9") << "\n"
            << erase(2) << "\n"
            << data(0x00200000, pattern(64, 200)) << "\n"
            << trailer() << "\n";
    }
    RecordingCallback callback;
    ASSERT_EQ(loader->loadTMAFile(folder.path("two.tma"), &callback, 0, 1, 0), 0);
    ASSERT_TRUE(callback.waitOutcomes(1));
    EXPECT_EQ(callback.outcomes.front(), "success");
    EXPECT_EQ(callback.progress, (std::vector<int>{0, 16, 50, 66, 100}));

    std::vector<uint8_t> bank(512);
    for (uint32_t at = 0; at < 512; at += 128)
    {
        ASSERT_EQ(session->selectBank(0x00200000 + at, 2, 0), 0);
        ASSERT_EQ(session->readBank(128, bank.data() + at, 0), 0);
    }
    std::vector<uint8_t> expected(512, 0);
    std::copy(first.begin(), first.end(), expected.begin());
    std::copy(second.begin(), second.end(), expected.begin() + 200);
    expected[0x100] = 0xAA;
    expected[0x101] = 0xBB;
    EXPECT_EQ(bank, expected);

    ASSERT_EQ(loader->loadTMAFile(folder.path("other.tma"), &callback, 0, 1, 0), 0);
    ASSERT_TRUE(callback.waitOutcomes(2));
    EXPECT_EQ(callback.outcomes.back(), "failure");
    EXPECT_TRUE(
        harness.log.contains("Impossible to find Model/Variant in TMA File (device model 291, variant 3)"));
    std::vector<uint8_t> after(512);
    for (uint32_t at = 0; at < 512; at += 128)
    {
        ASSERT_EQ(session->selectBank(0x00200000 + at, 2, 0), 0);
        ASSERT_EQ(session->readBank(128, after.data() + at, 0), 0);
    }
    EXPECT_EQ(after, expected);

    loader->terminate();
    EXPECT_TRUE(end->waitFor(20000));
    harness.stack->deleteAllConnection();
    EXPECT_TRUE(harness.log.waitFor("LinkLayerEth is in Terminate state."));
    transport.detach();
    EXPECT_TRUE(waitThreadsBackTo(baseline));
    unlink(memory.c_str());
    unlink((memory + ".log").c_str());
}

#endif
