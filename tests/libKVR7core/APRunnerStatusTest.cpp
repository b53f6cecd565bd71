#include "AOSenseInput.h"
#include "APRunnerTestDoubles.h"
#include "IdentifierSlotSupport.h"
#include "XMLMarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace aprunnertest;

namespace aprunnerstatus
{
std::string readStatusFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeStatusFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A copy of the process the runner holds, taken on its thread.
std::unique_ptr<AssemblyProcess> heldProcess(RunnerFixture& f)
{
    auto copy = std::make_unique<AssemblyProcess>();
    bool copied = false;
    f.onThread([&] { copied = f.runner->getCurrentAP(*copy); });
    EXPECT_TRUE(copied);
    return copy;
}
} // namespace aprunnerstatus

TEST(APRunnerStatus, StatusPageIsTheHeldProcessAsXmlWithItsStyleSheet)
{
    RunnerFixture f;
    TempFolder webFolder{"ovikapweb"};
    Directory web(webFolder.path());
    f.fileSystem.web = &web;
    const std::string page = webFolder.path() + "/APStatus.xml";

    // No process held: no page.
    f.onThread([&] { f.runner->writeAPStatusFile(); });
    EXPECT_TRUE(aprunnerstatus::readStatusFile(page).empty());

    ASSERT_TRUE(f.start(7));
    // A longer page of before is cut to the new one.
    aprunnerstatus::writeStatusFile(page, std::string(20000, 'x'));
    f.onThread([&] { f.runner->writeAPStatusFile(); });
    const std::string text = aprunnerstatus::readStatusFile(page);

    // The XML declaration, the style-sheet line, then the process as the
    // serializer writes it.
    std::unique_ptr<AssemblyProcess> held = aprunnerstatus::heldProcess(f);
    MarkUpPSBuffer plain("AssemblyProcessFile");
    ASSERT_EQ(held->Store(plain), 0);
    EXPECT_EQ(text, XMLHeader().getText() +
                        "\n<?xml-stylesheet href=\"/var/Kvr7/www/APStatus.xsl\" type=\"text/xsl\"?>\n" +
                        plain.getBuffer());
    EXPECT_EQ(text.compare(0, 6, "<?xml "), 0);

    // The page reads back as the process; its file object is released.
    XMLMarkUpPSBuffer in;
    in.setBuffer(text);
    AssemblyProcess back;
    ASSERT_EQ(back.Load(in, 0), 0);
    EXPECT_EQ(back.getUiId(), 7u);
    EXPECT_EQ(back.getSName(), "AP7");
    EXPECT_EQ(web.getFileCount(), 0);

    // Without a web folder nothing is written.
    std::remove(page.c_str());
    f.fileSystem.web = nullptr;
    f.onThread([&] { f.runner->writeAPStatusFile(); });
    EXPECT_TRUE(aprunnerstatus::readStatusFile(page).empty());
    f.finishTightening(true);
}

TEST(APRunnerStatus, StatusIsStoredIntoTheSharedFolderSupport)
{
    RunnerFixture f;
    TempFolder sharedFolder{"ovikapshared"};
    TempCfgDirectory shared(sharedFolder.path());
    f.fileSystem.shared = &shared;

    f.onThread([&] { f.runner->storeAPStatus(); });
    EXPECT_TRUE(shared.statusNames.empty());

    ASSERT_TRUE(f.start(9));
    f.onThread([&] { f.runner->storeAPStatus(); });
    EXPECT_EQ(f.fileSystem.sharedAskedFor, -1);
    EXPECT_EQ(shared.statusNames, std::vector<std::string>{"APStatus.xml"});
    EXPECT_TRUE(shared.names.empty()); // the support was given back

    const std::string text = aprunnerstatus::readStatusFile(shared.path("APStatus.xml"));
    std::unique_ptr<AssemblyProcess> held = aprunnerstatus::heldProcess(f);
    MarkUpPSBuffer expected("APStatus.xml");
    ASSERT_EQ(held->Store(expected), 0);
    EXPECT_EQ(text, expected.getBuffer());
    EXPECT_NE(text.find("uiId : 9\n"), std::string::npos);

    // Without the shared folder nothing is asked.
    f.fileSystem.shared = nullptr;
    f.onThread([&] { f.runner->storeAPStatus(); });
    EXPECT_EQ(shared.statusNames.size(), 1u);
    f.finishTightening(true);
}

TEST(APRunnerStatus, ConfigurationFileNotMadeAsSuchIsReplacedByDefaults)
{
    RunnerFixture f;
    IdentifierHandlerPsetMode configured;
    identifierslots::configure(*configured.getItsIdentifiersPsetMode(4), 1, "1");
    ASSERT_EQ(
        configured.storeIntoFile(f.directory, "IdentifierHandlerPsetMode.cfg", "IdentifierHandlerPsetMode"),
        0);
    const std::string configuredText =
        aprunnerstatus::readStatusFile(f.directory.path("IdentifierHandlerPsetMode.cfg"));
    MarkUpPSBuffer defaults("ConfigFile");
    IdentifierHandlerPsetMode fresh;
    ASSERT_EQ(fresh.Store(defaults), 0);

    // Read as a configuration file, it is read as it stands.
    std::string text;
    ASSERT_TRUE(f.runner->readIdentifierHandlerPsetMode(text));
    EXPECT_NE(text, defaults.getBuffer());
    EXPECT_EQ(aprunnerstatus::readStatusFile(f.directory.path("IdentifierHandlerPsetMode.cfg")),
              configuredText);

    // Listed as an ordinary file, it is made again with defaults.
    f.directory.plainFiles = true;
    ASSERT_TRUE(f.runner->readIdentifierHandlerPsetMode(text));
    EXPECT_EQ(text, defaults.getBuffer());
    EXPECT_NE(aprunnerstatus::readStatusFile(f.directory.path("IdentifierHandlerPsetMode.cfg")),
              configuredText);
    EXPECT_NE(dynamic_cast<CfgFile*>(f.directory.getItsFile("IdentifierHandlerPsetMode.cfg")), nullptr);
}

TEST(APRunnerStatus, InputEventReachesTheProcessOnlyWhileItRunsInAPMode)
{
    RunnerFixture f;
    auto makeSensing = []
    {
        auto* root = new AOCplxSequential();
        auto* sense = new AOSenseInput();
        sense->setEInputEvent(33);
        sense->setUiSpindleOrTUId(1);
        root->addItsAssemblyOperation(sense);
        root->addItsAssemblyOperation(assemblytest::tight(11, 1));
        auto* process = new AssemblyProcess();
        process->setUiId(5);
        process->setItsAssemblyOperation(root);
        return process;
    };
    int event = 33;
    int scope = 0;
    // Idle: not asked.
    EXPECT_FALSE(f.runner->notifyInputEvent(event, scope, 1, true));

    int mode = 1;
    int change = 0;
    ASSERT_TRUE(f.runner->requestAPInit(mode, processText(makeSensing()), change, true));
    f.settle();
    ASSERT_EQ(f.subState(), APRunner::sAPRunning);
    int other = 34;
    EXPECT_FALSE(f.runner->notifyInputEvent(other, scope, 1, true));
    EXPECT_FALSE(f.runner->notifyInputEvent(event, scope, 1, false));
    EXPECT_TRUE(f.runner->notifyInputEvent(event, scope, 1, true));
    // The input ended its operation: the tightening after it starts.
    ASSERT_TRUE(f.journal.waitForPrefix("startOperation "));
    f.finishTightening(true);

    // In PSet mode the running process is not asked.
    RunnerFixture pset(0);
    int psetMode = 0;
    ASSERT_TRUE(pset.runner->requestAPInit(psetMode, processText(makeSensing()), change, true));
    pset.settle();
    ASSERT_EQ(pset.subState(), APRunner::sAPRunning);
    EXPECT_FALSE(pset.runner->notifyInputEvent(event, scope, 1, true));
}
