#include "APRunnerTestDoubles.h"
#include "IdentifierSlotSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace aprunnertest;

namespace aprunnerpersistence
{
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
} // namespace aprunnerpersistence

TEST(APRunnerPersistence, LastRunIsWrittenAndReadBackByAnotherRunner)
{
    RunnerFixture f;
    int source = 3;
    f.runner->setPsetTable(4, false);
    // PSet 0 without an entry: the unselection, stored as -1.
    EXPECT_TRUE(f.runner->executePset(0, source, true, 0, nullptr));
    f.runner->incrementJobSequenceNumber();
    f.runner->incrementJobSequenceNumber();
    APRunner::lastAPRun record;
    record.setERunningMode(1);
    record.setESelectionSource(6);
    record.setIId(42);
    record.setUiJobSequenceNumber(999); // the runner keeps its own sequence number
    f.runner->writeLastAPRun(record);

    APRunner reader(1, nullptr);
    reader.setItsIFileSystemManagerForITM(&f.fileSystem);
    reader.loadLastAPRun();
    const APRunner::lastAPRun read = reader.getLastAPRun();
    EXPECT_EQ(read.getERunningMode(), 1);
    EXPECT_EQ(read.getESelectionSource(), 6);
    EXPECT_EQ(read.getIId(), 42);
    EXPECT_EQ(read.getUiJobSequenceNumber(), 2u);
}

TEST(APRunnerPersistence, CutOrGarbageFileKeepsThePreviousRecord)
{
    RunnerFixture f;
    APRunner::lastAPRun record;
    record.setERunningMode(1);
    record.setIId(17);
    f.runner->writeLastAPRun(record);
    const std::string path = f.directory.path("lastAPRun");
    std::ifstream in(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(whole.empty());

    for (const std::string& bad :
         {whole.substr(0, whole.size() / 3), std::string("\x01\x02 not a record <<<"),
          std::string("<OtherRoot>\niId : 5\n</OtherRoot>\n")})
    {
        APRunner reader(1, nullptr);
        reader.setItsIFileSystemManagerForITM(&f.fileSystem);
        APRunner::lastAPRun before;
        before.setIId(3);
        reader.writeLastAPRun(before); // in memory and on disk
        aprunnerpersistence::writeFile(path, bad);
        reader.loadLastAPRun();
        EXPECT_EQ(reader.getLastAPRun().getIId(), 3) << bad;
        EXPECT_EQ(reader.getLastAPRun().getERunningMode(), 0) << bad;
    }
}

TEST(APRunnerPersistence, JobSequenceNumberWrapsAfter65534)
{
    APRunner runner(1, nullptr);
    APRunner::lastAPRun record;
    for (unsigned i = 0; i < 65534; ++i)
        runner.incrementJobSequenceNumber();
    EXPECT_EQ(runner.getLastAPRun().getUiJobSequenceNumber(), 65534u);
    runner.incrementJobSequenceNumber();
    EXPECT_EQ(runner.getLastAPRun().getUiJobSequenceNumber(), 0u);
}

TEST(APRunnerPersistence, PsetNumbersOutsideTheTableAreRefusedWithoutChange)
{
    RunnerFixture f(0);
    f.runner->onPsetListChanged(1, "3,250,251,-2");
    EXPECT_TRUE(f.runner->getPsetTable(3));
    EXPECT_TRUE(f.runner->getPsetTable(250));
    EXPECT_FALSE(f.runner->getPsetTable(251));
    EXPECT_FALSE(f.runner->getPsetTable(-2));
    APRunner::lastAPRun record;
    record.setIId(77);
    f.runner->writeLastAPRun(record);
    f.journal.clear();
    for (int pset : {-1, 251, 100000, -100000})
    {
        int source = 3;
        EXPECT_FALSE(f.runner->executePset(pset, source, true, 0, nullptr)) << pset;
        f.runner->setPsetTable(pset, true);
        EXPECT_FALSE(f.runner->getPsetTable(pset));
    }
    f.settle();
    EXPECT_EQ(f.runner->getLastAPRun().getIId(), 77);
    EXPECT_FALSE(f.runner->getUnselectFlag());
    EXPECT_TRUE(f.journal.snapshot().empty());

    // A PSet without an entry is refused and unselects; an unselection from
    // source 3 locks the tool and releases the sequencer's PSet in the chart,
    // which then consumes the flag.
    int source = 3;
    EXPECT_FALSE(f.runner->executePset(7, source, true, 0, nullptr));
    EXPECT_EQ(f.runner->getLastAPRun().getIId(), -1);
    ASSERT_TRUE(f.journal.waitFor("SGCycle selectPset 0"));
    f.settle();
    const std::vector<std::string> expected = {"lockTool 1 -1 94", "releasePset", "forcePset",
                                               "SGCycle selectPset 0"};
    EXPECT_EQ(f.journal.snapshot(), expected);
    EXPECT_FALSE(f.runner->getUnselectFlag());
}

namespace aprunnerpersistence
{
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The slots' configuration as the runner exports it, with slot 2 taking any
// identifier of source 3.
std::string configurationText()
{
    std::string text;
    IdentifierHandlerPsetMode handler;
    identifierslots::configure(*handler.getItsIdentifiersPsetMode(2), 3, "1-2");
    handler.addItsIdentifierAction(identifierslots::action(40, 1, 2, 4));
    MarkUpPSBuffer buffer("IdentifierHandlerPsetMode");
    EXPECT_EQ(handler.Store(buffer), 0);
    return buffer.getBuffer();
}
} // namespace aprunnerpersistence

TEST(APRunnerPersistence, IdentifierConfigurationFileIsMadeWithDefaultsAndReadAsConfigText)
{
    RunnerFixture f;
    const std::string cfg = f.directory.path("IdentifierHandlerPsetMode.cfg");
    std::string text;
    ASSERT_TRUE(f.runner->readIdentifierHandlerPsetMode(text));
    EXPECT_FALSE(aprunnerpersistence::readFile(cfg).empty());
    MarkUpPSBuffer defaults("ConfigFile");
    IdentifierHandlerPsetMode fresh;
    ASSERT_EQ(fresh.Store(defaults), 0);
    EXPECT_EQ(text, defaults.getBuffer());

    // A file of the folder is read as it stands.
    IdentifierHandlerPsetMode configured;
    identifierslots::configure(*configured.getItsIdentifiersPsetMode(4), 1, "1");
    ASSERT_EQ(
        configured.storeIntoFile(f.directory, "IdentifierHandlerPsetMode.cfg", "IdentifierHandlerPsetMode"),
        0);
    ASSERT_TRUE(f.runner->readIdentifierHandlerPsetMode(text));
    MarkUpPSBuffer expected("ConfigFile");
    configured.postUnserialize(); // as read: the result mask gets its slot's position
    ASSERT_EQ(configured.Store(expected), 0);
    EXPECT_EQ(text, expected.getBuffer());

    // Garbage reads as a failure; no file can be made: a failure too.
    aprunnerpersistence::writeFile(cfg, "\x01 garbage <<");
    text = "kept";
    EXPECT_FALSE(f.runner->readIdentifierHandlerPsetMode(text));
    EXPECT_EQ(text, "kept");
    std::remove(cfg.c_str());
    f.directory.canCreate = false;
    EXPECT_FALSE(f.runner->readIdentifierHandlerPsetMode(text));
    EXPECT_EQ(text, "kept");
}

TEST(APRunnerPersistence, IdentifierConfigurationIsWrittenKeptInUseAndReadBackAtSubscription)
{
    RunnerFixture f;
    IdentifierHandlerPsetMode& handler = f.runner->getIdentifierHandler();
    handler.getItsIdentifiersPsetMode(2)->getTightCode().setSCode("inuse");
    const std::string text = aprunnerpersistence::configurationText();
    ASSERT_TRUE(f.runner->writeIdentifierHandlerPsetMode(text));
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(2)->getESource(), 3);
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(2)->getTightCode().getSCode(), "inuse");
    EXPECT_EQ(handler.getItsIdentifierAction().size(), 1u);
    const std::string stored = aprunnerpersistence::readFile(f.directory.path("IdentifierHandlerPsetMode"));
    ASSERT_FALSE(stored.empty());

    // Text that does not read changes neither the slots nor the file.
    for (const std::string& bad : {text.substr(0, text.size() / 2), std::string("<Other>\n</Other>\n")})
    {
        EXPECT_FALSE(f.runner->writeIdentifierHandlerPsetMode(bad)) << bad;
        EXPECT_EQ(handler.getItsIdentifiersPsetMode(2)->getESource(), 3);
        EXPECT_EQ(aprunnerpersistence::readFile(f.directory.path("IdentifierHandlerPsetMode")), stored);
    }

    // Another runner of the unit reads it back; a cut file keeps what it had.
    APRunner reader(1, nullptr);
    reader.setItsIFileSystemManagerForITM(&f.fileSystem);
    reader.loadIdentifierHandlerPsetMode();
    IdentifierHandlerPsetMode expected;
    MarkUpPSBuffer in("IdentifierHandlerPsetMode");
    in.setBuffer(text);
    ASSERT_EQ(expected.Load(in, 0), 0);
    EXPECT_TRUE(reader.getIdentifierHandler() == expected);
    aprunnerpersistence::writeFile(f.directory.path("IdentifierHandlerPsetMode"),
                                   stored.substr(0, stored.size() / 3));
    reader.loadIdentifierHandlerPsetMode();
    EXPECT_TRUE(reader.getIdentifierHandler() == expected);
}
