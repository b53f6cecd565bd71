#include "AccessManager.h"
#include "AccessManagerParam.h"
#include "AccessParamTextFactory.h"
#include "ConfigFolderManager.h"
#include "Directory.h"
#include "FileText.h"
#include "IFileSystemManagerForITM.h"
#include "ISubscriptionForInitialisation.h"
#include "RhpBinary.h"
#include "SerializerFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using TestSerializerFactory = AccessParamTextFactory;

using FolderManager = ConfigFolderManager;

class InitPublisher : public ISubscriptionForInitialisation
{
public:
    std::string getName() const override { return "InitPublisher"; }
};

class SettingsListener : public ListenerOnUserAccessLevel
{
public:
    std::string getName() const override { return "SettingsListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onAccessManagerConfig(const std::string& s) override { configs.push_back(s); }
    void onUserAccessLevel(const std::string&) override {}
    std::vector<std::string> configs;
};

// Records the changes the configurator reports.
class TestAccessManager : public AccessManager
{
public:
    void onParamChanged(const AccessManagerParam& oldParam, const AccessManagerParam& newParam) override
    {
        reports.emplace_back(oldParam, newParam);
        AccessManager::onParamChanged(oldParam, newParam);
    }
    const AccessManagerParam& param() const { return itsParam; }
    std::vector<std::pair<AccessManagerParam, AccessManagerParam>> reports;
};

AccessManagerParam makeParam(const std::string& code, bool activated, bool lock)
{
    AccessManagerParam p;
    p.setSCustomerCode(code);
    p.setBAccessManagerActivated(activated);
    p.setBLockDisplay(lock);
    return p;
}

void writeFile(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

class Configurator : public testing::Test
{
protected:
    void SetUp() override
    {
        folder =
            fs::temp_directory_path() / ("configurator-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "AccessManager";
        directory = std::make_unique<Directory>(folder.string());
    }
    void TearDown() override
    {
        manager.reset();
        directory.reset();
        fs::remove_all(folder);
    }

    // Subscribes the manager with a folder manager and an initialisation publisher; the output is captured.
    std::string init(bool withFolder = true)
    {
        folders.reset();
        folders = std::make_unique<FolderManager>(withFolder ? directory.get() : nullptr);
        testing::internal::CaptureStdout();
        bInit = manager->INIT_Subscription();
        return testing::internal::GetCapturedStdout();
    }

    fs::path folder, file;
    std::unique_ptr<Directory> directory;
    TestSerializerFactory factory;
    InitPublisher initPublisher;
    std::unique_ptr<FolderManager> folders;
    std::unique_ptr<TestAccessManager> manager = std::make_unique<TestAccessManager>();
    bool bInit = false;
};

bool has(const std::string& out, const std::string& text)
{
    return out.find(text) != std::string::npos;
}
} // namespace

TEST_F(Configurator, WithoutFileSystemManager)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager->INIT_Subscription());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "ERROR | GenericConfigurator|L82|INIT_Subscription|itsIFileSystemManagerForITM is NULL; "
                   "relation not set\n");
    EXPECT_EQ(initPublisher.getSubscribersNames(), std::list<std::string>{"AccessManager"});
    manager->RESET_Subscription();
    EXPECT_EQ(initPublisher.getNbSubscribers(), 0);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Configurator, FolderManagerWithoutFolder)
{
    const std::string out = init(false);
    EXPECT_TRUE(bInit);
    EXPECT_EQ(folders->asked, "AccessManager");
    EXPECT_EQ(out,
              "ERROR | GenericConfigurator|L263|readConfigFromFile|pCfgDirectory is NULL (AccessManager)\n");
    EXPECT_TRUE(fs::is_empty(folder));
    manager->RESET_Subscription();
}

TEST_F(Configurator, ReadsTheFileAtInit)
{
    writeFile(file, "AMP|C42|1|0");
    const std::string out = init();
    EXPECT_TRUE(bInit);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(manager->param() == makeParam("C42", true, false));
    EXPECT_TRUE(manager->reports.empty());
    manager->RESET_Subscription();
}

TEST_F(Configurator, MissingOrEmptyFileIsFilledWithDefaults)
{
    for (bool empty : {false, true})
    {
        SCOPED_TRACE(empty ? "empty" : "missing");
        fs::remove(file);
        if (empty)
            writeFile(file, "");
        manager.reset();
        manager = std::make_unique<TestAccessManager>();
        const std::string out = init();
        EXPECT_TRUE(bInit);
        EXPECT_FALSE(has(out, "Error while loading"));
        EXPECT_EQ(has(out, "|L280|readConfigFromFile|Error when opening AccessManager\n"), !empty) << out;
        EXPECT_TRUE(has(out,
                        "ERROR | GenericConfigurator|L325|readConfigFromFile|File AccessManager filled with "
                        "default config\n"))
            << out;
        EXPECT_EQ(fileText(file), "AMP||0|0");
        EXPECT_FALSE(fs::exists(folder / "AccessManager.tmp"));
        EXPECT_EQ(factory.kinds.back(), 5);
        manager->RESET_Subscription();
    }
}

TEST_F(Configurator, UnparsableFileIsKeptAndDefaultsUsedInMemory)
{
    // A value other than the defaults, set before any folder is known.
    testing::internal::CaptureStdout();
    manager->setParam(makeParam("X", true, true));
    testing::internal::GetCapturedStdout();
    manager->reports.clear();
    writeFile(file, "not a record");
    const std::string out = init();
    EXPECT_TRUE(bInit);
    EXPECT_TRUE(has(out, "|L304|readConfigFromFile|Error while loading AccessManager config file\n")) << out;
    EXPECT_FALSE(has(out, "filled with default config"));
    EXPECT_EQ(fileText(file), "not a record");
    EXPECT_TRUE(manager->param() == AccessManagerParam());
    EXPECT_TRUE(manager->reports.empty());
    manager->RESET_Subscription();
}

TEST_F(Configurator, SetParamWritesAndReportsOnlyAChange)
{
    writeFile(file, "AMP|A|0|0");
    init();
    SettingsListener listener;
    manager->subscribe(&listener);

    EXPECT_TRUE(manager->setParam(makeParam("A", false, false)));
    EXPECT_TRUE(manager->reports.empty());
    EXPECT_TRUE(listener.configs.empty());

    EXPECT_TRUE(manager->setParam(makeParam("B", true, false)));
    EXPECT_EQ(fileText(file), "AMP|B|1|0");
    ASSERT_EQ(manager->reports.size(), 1u);
    EXPECT_TRUE(manager->reports[0].first == makeParam("A", false, false));
    EXPECT_TRUE(manager->reports[0].second == makeParam("B", true, false));
    // The listeners hear the record as mark-up text.
    ASSERT_EQ(listener.configs.size(), 1u);
    EXPECT_EQ(listener.configs[0], "AMP|B|1|0");
    EXPECT_EQ(factory.kinds.back(), 4);

    // A reset writes the file but reports nothing.
    manager->resetConfiguration();
    EXPECT_EQ(fileText(file), "AMP||0|0");
    EXPECT_EQ(manager->reports.size(), 1u);

    // Initialisation done reports the current value as old and new.
    manager->setParam(makeParam("C", false, true));
    manager->sendINITSubscriptionDone();
    ASSERT_EQ(manager->reports.size(), 3u);
    EXPECT_TRUE(manager->reports[2].first == makeParam("C", false, true));
    EXPECT_TRUE(manager->reports[2].second == makeParam("C", false, true));

    manager->unsubscribe(&listener);
    manager->RESET_Subscription();
}

TEST_F(Configurator, FailedWriteKeepsTheOldFile)
{
    writeFile(file, "AMP|Old|0|0");
    init();
    factory.bFailSerializing = true;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(manager->setParam(makeParam("New", true, true)));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(has(out, "|L429|writeConfigToFile|Error while serializing AccessManager config file\n"))
        << out;
    EXPECT_EQ(fileText(file), "AMP|Old|0|0");
    EXPECT_FALSE(fs::exists(folder / "AccessManager.tmp"));
    // The change stays in memory and is reported.
    EXPECT_TRUE(manager->param() == makeParam("New", true, true));
    EXPECT_EQ(manager->reports.size(), 1u);
    EXPECT_FALSE(manager->writeConfigToFile());

    // A temporary file that cannot be made fails the write too.
    factory.bFailSerializing = false;
    fs::create_directory(folder / "AccessManager.tmp");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager->writeConfigToFile());
    EXPECT_TRUE(has(testing::internal::GetCapturedStdout(),
                    "|L416|writeConfigToFile|Error when opening AccessManager\n"));
    EXPECT_EQ(fileText(file), "AMP|Old|0|0");
    manager->RESET_Subscription();
}

TEST_F(Configurator, BlockAndTextForms)
{
    init();
    RhpBinary block;
    EXPECT_TRUE(manager->getConfiguration(block));
    EXPECT_EQ(block.toString(), "AMP||0|0");
    std::string text;
    EXPECT_TRUE(manager->getConfigurationText(text));
    EXPECT_EQ(text, "AMP||0|0");

    EXPECT_TRUE(manager->setConfigurationText("AMP|T|1|1"));
    EXPECT_TRUE(manager->param() == makeParam("T", true, true));
    EXPECT_TRUE(manager->applyConfigurationText("AMP|U|0|1"));
    EXPECT_TRUE(manager->param() == makeParam("U", false, true));
    // The empty text travels as its terminating zero alone.
    EXPECT_FALSE(manager->setConfigurationText(""));
    EXPECT_EQ(factory.binaryLengths.back(), 1u);
    EXPECT_TRUE(manager->param() == makeParam("U", false, true));
    manager->RESET_Subscription();
}

// This program's setting: no publisher, no file-system manager, no serializer factory.
TEST(ConfiguratorAlone, EveryServiceMissing)
{
    AccessManager manager;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.INIT_Subscription());
    manager.RESET_Subscription();
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "ERROR | GenericConfigurator|L82|INIT_Subscription|itsIFileSystemManagerForITM is NULL; relation not "
        "set\n"
        "ERROR | GenericConfigurator|L100|INIT_Subscription|ISubscriptionForInitialisation is NULL!\n"
        "ERROR | GenericConfigurator|L120|RESET_Subscription|ISubscriptionForInitialisation is NULL!\n");

    testing::internal::CaptureStdout();
    RhpBinary block;
    std::string text;
    EXPECT_FALSE(manager.getConfiguration(block));
    EXPECT_FALSE(manager.getConfigurationText(text));
    EXPECT_FALSE(manager.setConfigurationText("x"));
    // A change stays in memory; its file write fails for want of a folder.
    EXPECT_TRUE(manager.setParam(makeParam("M", true, false)));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(has(out, "not possible to serialize class AccessManager")) << out;
    EXPECT_TRUE(has(out, "not possible to unserialize class AccessManager")) << out;
    EXPECT_TRUE(has(out, "|L400|writeConfigToFile|pCfgDirectory is NULL (AccessManager)\n")) << out;
}
