#include "ConfigFolderManager.h"
#include "ControllerCharacteristics.h"
#include "Directory.h"
#include "IFileSystemManagerForITM.h"
#include "ISystemInfoManager.h"
#include "LogThresholdScope.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace characteristics_service_test
{
using FolderManager = ConfigFolderManager;

class SystemInfo : public ISystemInfoManager
{
public:
    explicit SystemInfo(int t) : type(t) {}
    int getControllerType() const override { return type; }
    int type;
};

class ConsoleRegistry : public SystemCLISpecificationPkg::ISystemCLI
{
public:
    void registerCLI(const std::string& name, SystemCLISpecificationPkg::ISystemCLICallback* console) override
    {
        consoles[name] = console;
    }
    void unregisterCLI(const std::string& name) override { consoles.erase(name); }
    std::map<std::string, SystemCLISpecificationPkg::ISystemCLICallback*> consoles;
};

std::string document(const std::string& lines)
{
    return "<ConfigFile>\n__Ident : 0\n<Characteristics>\n" + lines + "</Characteristics>\n</ConfigFile>\n";
}

class CharacteristicsService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.path().empty());
        directory = std::make_unique<Directory>(temp.path());
    }
    void writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(temp.path(name), std::ios::binary) << text;
    }
    // INIT_Subscription with the captured output.
    bool init(ControllerCharacteristics& service, std::string& out)
    {
        testing::internal::CaptureStdout();
        const bool ok = service.INIT_Subscription();
        out = testing::internal::GetCapturedStdout();
        return ok;
    }

    TempFolder temp{"ovikcharact"};
    std::unique_ptr<Directory> directory;
};

TEST_F(CharacteristicsService, ReadsTheDocumentOfTheControllersTypeAndMerges)
{
    writeFile("Characteristics_A", document("uiControllerType : 1\nuiNbMaxPset : 11\n"));
    writeFile("Characteristics_B", document("uiControllerType : 0\nuiNbMaxPset : 22\nbWebserver : true\n"));
    writeFile("characteristics_C", document("uiControllerType : 0\nuiNbMaxPset : 33\n"));
    writeFile("Other", document("uiControllerType : 0\nuiNbMaxPset : 44\n"));
    FolderManager folders(directory.get());
    SystemInfo info(0);
    ConsoleRegistry registry;
    std::string out;
    {
        ControllerCharacteristics service;
        EXPECT_TRUE(init(service, out)) << out;
        EXPECT_EQ(folders.asked, "ControllerCharacteristics");
        EXPECT_EQ(service.getUiNbMaxPset(), 22);
        EXPECT_TRUE(service.getBWebserver());
        EXPECT_EQ(service.getUiControllerType(), 0);
        EXPECT_EQ(registry.consoles.at("ControllerCharacteristics"), &service);
        // The files stay on the disk.
        EXPECT_TRUE(std::ifstream(temp.path("Characteristics_A")).good());
        EXPECT_EQ(out.find("not found"), std::string::npos) << out;
    }
    EXPECT_TRUE(registry.consoles.empty()) << "a destroyed service leaves no console behind";
}

TEST_F(CharacteristicsService, NoDocumentOfTheTypeResetsTheControllerRecord)
{
    writeFile("Characteristics_A", document("uiControllerType : 1\nuiNbMaxPset : 11\n"));
    writeFile("characteristics_lower", document("uiControllerType : 2\nuiNbMaxPset : 12\n"));
    writeFile("Characteristics_bad", "garbage without blocks\n");
    FolderManager folders(directory.get());
    SystemInfo info(2);
    ConsoleRegistry registry;
    ControllerCharacteristics service;
    std::string out;
    EXPECT_FALSE(init(service, out));
    EXPECT_NE(
        out.find("ControllerCharacteristics|L180|LoadCharactController|Characteristics file not found for "
                 "the controller\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("Characteristics|L"), std::string::npos);
    EXPECT_EQ(service.getUiNbMaxPset(), 1) << "defaults under the merge's lower bounds";
    EXPECT_EQ(service.getUiControllerType(), -1);
}

TEST_F(CharacteristicsService, UnknownControllerTypeLooksForTypeZero)
{
    writeFile("Characteristics_0", document("uiControllerType : 0\nuiNbMaxStep : 30\n"));
    FolderManager folders(directory.get());
    SystemInfo info(-1);
    ConsoleRegistry registry;
    ControllerCharacteristics service;
    std::string out;
    EXPECT_TRUE(init(service, out)) << out;
    EXPECT_EQ(service.getUiNbMaxStep(), 30u);
}

TEST_F(CharacteristicsService, WithoutSystemInformationTheTalvorTypeIsUsedAndWarnedAboveThreshold2)
{
    writeFile("Characteristics_0", document("uiControllerType : 0\nuiNbMaxStep : 30\n"));
    FolderManager folders(directory.get());
    ConsoleRegistry registry;
    for (int threshold : {2, 3})
    {
        ThresholdScope scope(threshold);
        ControllerCharacteristics service;
        std::string out;
        EXPECT_FALSE(init(service, out));
        EXPECT_NE(out.find("|L80|INIT_Subscription|itsISystemInfoManager is NULL\n"), std::string::npos)
            << out;
        EXPECT_EQ(out.find("Use Talvor controller type") != std::string::npos, threshold > 2) << out;
        EXPECT_EQ(service.getUiNbMaxStep(), 30u) << "the document of type 0 was read";
    }
}

TEST(CharacteristicsServiceAlone, EveryServiceMissing)
{
    ControllerCharacteristics service;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(service.INIT_Subscription());
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char* line : {"|L68|INIT_Subscription|ptr on ISystemCLI is NULL !\n",
                             "|L80|INIT_Subscription|itsISystemInfoManager is NULL\n",
                             "|L88|INIT_Subscription|itsIFileSystemManagerForITM is NULL\n",
                             "|L123|LoadCharactController|itsIFileSystemManagerForITM is NULL\n",
                             "|Merge|Default value used, Characteristics file may be corrupted\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_EQ(service.getUiNbMaxResults(), 1);
    EXPECT_EQ(service.getUiNbMaxCurve(), 0);
    EXPECT_EQ(service.getUiNbMaxAPLoaded(), -1);
}

TEST(CharacteristicsServiceAlone, ConsoleCommands)
{
    ControllerCharacteristics service;
    const std::string dump = "Merged controller characteristics \n" + service.getSerialization();
    EXPECT_NE(service.getSerialization().find("<Characteristics>"), std::string::npos);
    struct Case
    {
        std::vector<std::string> words;
        std::string reply;
    } cases[] = {
        {{}, "Invalid number of parameters !"},
        {{"gmc", "extra"}, dump},
        {{"getMergedConfig"}, dump},
        {{"GMC"}, "Invalid command !"},
        {{"gmcx"}, "Invalid command !"},
        {{"setCurrProt", "3"}, "Operation not permitted"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(service.commandLine(k.words), k.reply) << k.words.size();
    EXPECT_EQ(service.getCurrProt(), -1);
    EXPECT_EQ(service.setCurrProt(3), 0);
    EXPECT_EQ(service.getCurrProt(), -1);
    EXPECT_EQ(service.help(),
              "ControllerCharacteristics commands:\nget Merged Controller characteristics      - gmc \n");
}

TEST(CharacteristicsServiceAlone, TighteningUnitLimitsPerKindOfStation)
{
    ControllerCharacteristics service;
    Characteristics& m = *service.getMergedCharacteristics();
    m.setUiNbMaxBTTU(10);
    m.setUiNbMaxBTTUInternalAP(20);
    m.setUiNbMaxBTTUStationMixed(5);
    m.setUiNbMaxTU(8);
    m.setUiNbMaxTotalTU(16);
    for (int connect : {4, 6})
    {
        m.setUiControllerType(connect);
        EXPECT_EQ(service.getUiNbMaxBTTU(0, false), 10);
        EXPECT_EQ(service.getUiNbMaxBTTU(0, true), 20);
        EXPECT_EQ(service.getUiNbMaxBTTU(3, false), 5);
        EXPECT_EQ(service.getUiNbMaxBTTU(3, true), 5);
        EXPECT_EQ(service.getUiNbMaxTU(6), 0);
        EXPECT_EQ(service.getUiNbMaxTU(4), 8);
        EXPECT_EQ(service.getUiNbMaxTotalTU(0, 4), 28);
        // An unset internal access point limit (-1) is the larger one compared as unsigned.
        m.setUiNbMaxBTTUInternalAP(-1);
        EXPECT_EQ(service.getUiNbMaxTotalTU(0, 4), 7);
        m.setUiNbMaxBTTUInternalAP(20);
    }
    m.setUiControllerType(1);
    EXPECT_EQ(service.getUiNbMaxBTTU(3, true), 10);
    EXPECT_EQ(service.getUiNbMaxBTTU(10, false), 6);
    EXPECT_EQ(service.getUiNbMaxTU(12), 6);
    EXPECT_EQ(service.getUiNbMaxTotalTU(0, 4), 16);
    EXPECT_EQ(service.getUiNbMaxTotalTU(9, 1), 16);
}

TEST(CharacteristicsServiceAlone, PowerOverEthernetAndModuleReset)
{
    ControllerCharacteristics service;
    testing::internal::CaptureStdout();
    service.INIT_Subscription();
    EXPECT_TRUE(service.getBIsPowerOverEthernetAvailable());
    service.setBIsPowerOverEthernetAvailable(false);
    EXPECT_FALSE(service.getBIsPowerOverEthernetAvailable());
    EXPECT_TRUE(service.getMergedCharacteristics()->getBIsPowerOverEthernetAvailable()) << "nothing merged";

    service.getZunoCharacteristics()->setUiNbMaxPset(77);
    service.getMergedCharacteristics()->setUiNbMaxPset(77);
    service.resetZunoCharacteristics();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(service.getZunoCharacteristics()->getUiNbMaxPset(), -1);
    EXPECT_EQ(service.getUiNbMaxPset(), 1);
    EXPECT_FALSE(service.getMergedCharacteristics()->getBIsPowerOverEthernetAvailable());
}

TEST(CharacteristicsServiceAlone, FirstServiceIsTheInstanceAndHoldsTheMergedRecord)
{
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    {
        ControllerCharacteristics first;
        testing::internal::CaptureStdout();
        {
            ControllerCharacteristics second;
            EXPECT_EQ(IControllerCharacteristics::GetInstance(), &first);
        }
        testing::internal::GetCapturedStdout();
        auto* service = dynamic_cast<ControllerCharacteristics*>(IControllerCharacteristics::GetInstance());
        ASSERT_EQ(service, &first);
        service->getMergedCharacteristics()->setUiNbMaxAPForOvikTU(6);
        service->getMergedCharacteristics()->setUiNbMaxCurve(30);
        EXPECT_EQ(service->getUiNbMaxAPForOvikTU(), 6);
        EXPECT_EQ(IControllerCharacteristics::GetInstance()->getUiNbMaxCurve(), 30);
        EXPECT_EQ(service->getZunoCharacteristics()->getUiNbMaxCurve(), -1);
        EXPECT_EQ(service->getClassName(), "ControllerCharacteristics");
        testing::internal::CaptureStdout();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
}
} // namespace characteristics_service_test
