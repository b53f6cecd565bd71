/*
 * Writes device configurations to a real folder on disk, loads them back and compares the result
 * with the original. The fixture provides a file-system manager, through which a device finds its
 * folder, and a serializer factory, without which nothing can be stored. Other tests put
 * handwritten text in the device's file to check damaged, duplicate and out-of-range content. The
 * central rule is that a failed load leaves the configuration as it was, and a failed write leaves
 * the former file.
 */
#include "CheckReport.h"
#include "Directory.h"
#include "FileSystemTestFolder.h"
#include "IFileSystemManagerForITM.h"
#include "IODeviceConfigConfigurableIOs.h"
#include "IOTestSupport.h"
#include "IOTextSerializerFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace IODeviceConfigFileTest
{
using namespace IOTestSupport;

// The controller's file-system manager, its configuration folder a real one.
class ConfigFolderManager : public IFileSystemManagerForITM
{
public:
    explicit ConfigFolderManager(const std::string& path) : folder(path) {}
    // Left without a result: the tests work through getConfigurationDirectory, the folder a device
    // ends up with.
    Directory* getCfgDirectory(const std::string&) override { return nullptr; }
    Directory* getConfigurationDirectory() override { return &folder; }
    Directory folder;
};

class IOConfigFiles : public FileSystemTestFolder
{
protected:
    // Both objects do their work by being alive: the devices are not handed either of them and
    // look them up themselves. The factory is held by pointer so that a test can destroy it early
    // and make storing fail.
    std::unique_ptr<IOTextSerializerFactory> factory = std::make_unique<IOTextSerializerFactory>();
    ConfigFolderManager manager{folder};
};

// A device with a bit of everything: inputs, outputs, a variable output and an HMI.
void fillDevice(IODeviceConfig& config)
{
    // With this type two input bits share one HMI position, and the HMI check can list positions.
    config.setTType(132);
    LogicalInput input(1);
    input.setTOperation(3);
    addEvent(input, 1, 2, 14, 0);
    addEvent(input, 1, 3, 271, 0);
    config.addItsLogicalInput(input);
    LogicalOutput output(2);
    output.setRBehaviourTime(0.25);
    output.setTLightColor(4);
    addEvent(output, 2, 1, 0, 388);
    config.addItsLogicalOutput(output);
    const int dataId = 10002;
    config.newItsVarOutput(3, dataId)->setRBehaviourTime(1.5);
    config.setIODeviceHMIConfigPresent(true);
    IOPhysicalElement element = hmiElement(1, 3);
    // The file format is built from lines, so a line break inside a value shows whether the text
    // is written and read back intact.
    element.setSDescription("start\nbutton");
    config.updateIOPhysicalElement(element);
    config.updateIOPhysicalElement(hmiElement(2, 0, 3));
}

// A device file written by hand, the inputs given as their lines.
std::string deviceText(const std::string& inputs)
{
    // The document has a fixed number 9 and type 2, and its other relations are empty. The
    // caller's text goes in unchecked, so it can be broken on purpose.
    return "<IOParameter>\nucDevNo : 9\ntType : 2\n[itsLogicalInput]\n" + inputs +
           "[/itsLogicalInput]\n[itsLogicalOutput]\n[/itsLogicalOutput]\n[itsVarOutput]\n[/itsVarOutput]\n"
           "[itsIODeviceHMIConfig]\n[/itsIODeviceHMIConfig]\n</IOParameter>\n";
}

std::string inputText(int bit, int operation, int event)
{
    // Produces one input holding a single event, for unit 1 and spindle 1. The event number is the
    // part the tests push out of range.
    return "<LogicalInput>\niBitInPhysicalDevice : " + std::to_string(bit) +
           "\ntOperation : " + std::to_string(operation) +
           "\n[itsIOEvent]\n<IOEvent>\niTighteningUnit : 1\niSpindle : 1\ntIEvent : " + std::to_string(event) +
           "\ntOEvent : 0\niQZGroup : 0\n</IOEvent>\n[/itsIOEvent]\n</LogicalInput>\n";
}

TEST_F(IOConfigFiles, ADeviceIsWrittenToItsFileLoadedBackEqualAndErased)
{
    IODeviceConfig device(9, 0);
    fillDevice(device);
    CheckReport report;
    // The check is limited to positions 1 and 2, so the variable output at 3 is not looked at. The
    // one message comes from output 2.
    EXPECT_FALSE(device.checkHMIConfig(report, 2)) << "bit 1 on a one-input element is fine, the output is not";
    ASSERT_EQ(report.getMsgCount(), 1);
    EXPECT_EQ(static_cast<const CheckMsg_Accessory*>(report.getMsg(0))->getBitNumber(), 2u);
    IODeviceConfig copy(device);
    EXPECT_TRUE(copy != device) << "a copy has no HMI";

    EXPECT_EQ(device.writeConfigIntoFile(), 0);
    // The device was not given a folder: writing fetched it from the manager and kept it.
    EXPECT_EQ(device.getItsCfgDirectory(), &manager.folder);
    EXPECT_TRUE(onDisk("IODeviceConfig_9"));
    // The content goes through a temporary file first, and no trace of it may remain after a
    // successful write.
    EXPECT_FALSE(onDisk("IODeviceConfig_9.tmp"));
    EXPECT_EQ(manager.folder.getFileCount(), 0) << "the file objects are dropped";
    // Searching backwards from position 0 can match at the start only, so this tests how the file
    // begins.
    EXPECT_EQ(readDisk("IODeviceConfig_9").rfind("<IOParameter>\nucDevNo : 9\ntType : 132\n", 0), 0u)
        << readDisk("IODeviceConfig_9");

    IODeviceConfig back(9, 0);
    back.initCfgDirectory();
    EXPECT_EQ(back.loadConfigFromFile(&manager.folder), 0);
    EXPECT_TRUE(back == device);
    ASSERT_NE(back.getItsIODeviceHMIConfig(), nullptr);
    EXPECT_EQ(back.getItsIODeviceHMIConfig()->getItsIOPhysicalElement(1)->getSDescription(), "start\nbutton");
    EXPECT_EQ(back.getItsLogicalOutput(2)->getTLightColor(), 4);
    EXPECT_EQ(manager.folder.getFileCount(), 0);

    // The platform's file adapter never removes a file from the disk: the erase is
    // asked, refused with its warning, and the file object is dropped all the same.
    std::string log = logOf([&] { back.eraseConfigFile(); });
    EXPECT_EQ(countOf(log, "|Erase|unable to delete the specified file"), 1) << log;
    EXPECT_EQ(manager.folder.getFileCount(), 0);

    // Loading a file that is gone fails and leaves the configuration.
    std::remove((folder + "/IODeviceConfig_9").c_str());
    // The result -1 stands for a file that cannot be opened, while one that opens but cannot be
    // understood gives -2.
    log = logOf([&] { EXPECT_EQ(back.loadConfigFromFile(&manager.folder), -1); });
    EXPECT_EQ(countOf(log, "|loadConfigFromFile|Error when opening IODeviceConfig_9"), 1) << log;
    EXPECT_TRUE(back == device);
}

TEST_F(IOConfigFiles, EachDeviceNumberHasItsOwnFile)
{
    IODeviceConfigConfigurableIOs device(7, 2);
    device.setAConfigurableIOsTypeArray(2, 5);
    EXPECT_EQ(device.writeConfigIntoFile(), 0);
    // The file name is made from the current number, so the second write goes to another file and
    // the first keeps type 5.
    device.setUcDevNo(8);
    device.setAConfigurableIOsTypeArray(2, 6);
    EXPECT_EQ(device.writeConfigIntoFile(), 0);
    EXPECT_TRUE(onDisk("IODeviceConfig_7"));
    EXPECT_TRUE(onDisk("IODeviceConfig_8"));

    IODeviceConfigConfigurableIOs seven(7, 2);
    seven.initCfgDirectory();
    EXPECT_EQ(seven.loadConfigFromFile(&manager.folder), 0);
    EXPECT_EQ(seven.getAConfigurableIOsTypeArray(2), 5) << "the derived part is loaded too";
    EXPECT_EQ(seven.getUcDevNo(), 7);
    writeDisk("IODeviceConfig_0", "<IOParameter>\n</IOParameter>\n");
    // A default-built configuration has number 0, so it reads the file IODeviceConfig_0 written
    // just above.
    IODeviceConfig zero;
    zero.setItsCfgDirectory(&manager.folder);
    zero.setTType(1);
    EXPECT_EQ(zero.loadConfigFromFile(&manager.folder), 0);
    EXPECT_EQ(zero.getTType(), 1) << "a document without attributes keeps the number and the type";
}

TEST_F(IOConfigFiles, AFileThatCannotBeReadLeavesTheConfigurationAsItWas)
{
    IODeviceConfig device(9, 0);
    fillDevice(device);
    device.initCfgDirectory();
    // Copying leaves the HMI out, so the snapshot gets an HMI of its own and then the content of
    // the device's. Without these steps it would differ from the start.
    IODeviceConfig before(device);
    before.setIODeviceHMIConfigPresent(true);
    *before.getItsIODeviceHMIConfig() = *device.getItsIODeviceHMIConfig();
    ASSERT_TRUE(before == device);

    // Six kinds of damage: no document, an empty file, a cut one, an unclosed second input, text
    // after the end, and another class as root. The cut at 60 characters falls inside the first
    // input's opening tag: the lines before it take 14 + 12 + 10 + 18 = 54, which leaves "<Logic".
    // In the fourth and fifth texts a complete input has been read before the error, and it must
    // not reach the device.
    for (const std::string& text :
         {std::string("garbage\n"), std::string(), deviceText(inputText(1, 1, 14)).substr(0, 60),
          deviceText(inputText(1, 1, 14) + "<LogicalInput>\niBitInPhysicalDevice : 2\n"),
          deviceText(inputText(1, 1, 14)) + "trailing\n",
          std::string("<IODeviceConfigConfigurableIOs>\n</IODeviceConfigConfigurableIOs>\n")})
    {
        writeDisk("IODeviceConfig_9", text);
        EXPECT_EQ(device.loadConfigFromFile(&manager.folder), -2) << text;
        EXPECT_TRUE(device == before) << text;
        // Compared separately, since a lost HMI is the part of the configuration that a copy would
        // not bring back.
        ASSERT_NE(device.getItsIODeviceHMIConfig(), nullptr) << text;
    }
    EXPECT_EQ(manager.folder.getFileCount(), 0);
}

TEST_F(IOConfigFiles, DuplicateAndOutOfRangeBitsOfAFile)
{
    IODeviceConfig device(9, 0);
    device.initCfgDirectory();
    // Bit 4 comes twice with operations 1 and 2, and bit 1 carries event 272, which is past the
    // accepted range; 271 is accepted in the round trip above.
    writeDisk("IODeviceConfig_9", deviceText(inputText(4, 1, 14) + inputText(4, 2, 15) + inputText(1, 3, 272)));
    std::string log = logOf([&] { EXPECT_EQ(device.loadConfigFromFile(&manager.folder), 0); });
    EXPECT_EQ(device.getNbItsLogicalInput(), 3) << "two bits of one number give two entries";
    EXPECT_EQ(device.getItsLogicalInput().count(4), 2u);
    EXPECT_EQ(device.getItsLogicalInput(4)->getTOperation(), 1) << "a lookup finds the first read";
    EXPECT_EQ(device.getItsLogicalInput(1)->getItsIOEvent()[0]->getTIEvent(), 0);
    // Events 14 and 15 are accepted, so a single replacement is logged.
    EXPECT_EQ(countOf(log, " Reading Error param : tIEvent set to default value : IO_IN_UNDEFINED"), 1) << log;
    EXPECT_EQ(device.getItsIODeviceHMIConfig(), nullptr) << "an empty HMI relation holds none";

    // Written back, both entries of bit 4 are kept.
    EXPECT_EQ(device.writeConfigIntoFile(), 0);
    IODeviceConfig back(9, 0);
    back.initCfgDirectory();
    EXPECT_EQ(back.loadConfigFromFile(&manager.folder), 0);
    EXPECT_TRUE(back == device);

    // The document has no relations, and the load succeeds, so the three inputs held before are
    // gone. The unknown type 130 becomes 0 and is logged.
    writeDisk("IODeviceConfig_9", "<IOParameter>\nucDevNo : 9\ntType : 130\n</IOParameter>\n");
    log = logOf([&] { EXPECT_EQ(back.loadConfigFromFile(&manager.folder), 0); });
    EXPECT_EQ(back.getTType(), 0);
    EXPECT_EQ(back.getNbItsLogicalInput(), 0);
    EXPECT_EQ(countOf(log, " Reading Error param : tType set to default value : IO_DEVICE_UNAFFECTED"), 1);
    writeDisk("IODeviceConfig_9", "<IOParameter>\nucDevNo : 300\ntType : 143\n</IOParameter>\n");
    EXPECT_EQ(back.loadConfigFromFile(&manager.folder), 0);
    EXPECT_EQ(back.getUcDevNo(), 9) << "a number past 8 bits is not read";
    EXPECT_EQ(back.getTType(), 143);
}

TEST_F(IOConfigFiles, AFailedWriteIsReportedAndKeepsTheFormerFile)
{
    writeDisk("IODeviceConfig_9", "former");
    IODeviceConfig device(9, 2);
    // A directory occupies the name of the temporary file, so opening that file for writing fails
    // even for a privileged user.
    mkdir((folder + "/IODeviceConfig_9.tmp").c_str(), 0700); // the temporary file cannot be made
    std::string log = logOf([&] { EXPECT_EQ(device.writeConfigIntoFile(), -4); });
    EXPECT_EQ(countOf(log, "|writeConfigIntoFile|Error when writing IODeviceConfig_9"), 1) << log;
    EXPECT_EQ(readDisk("IODeviceConfig_9"), "former");
    // Has to be removed before the next step, or the write could still fail for the first reason
    // and hide the second.
    rmdir((folder + "/IODeviceConfig_9.tmp").c_str());

    factory.reset(); // no serializer factory: Store fails
    log = logOf([&] { EXPECT_EQ(device.writeConfigIntoFile(), -3); });
    EXPECT_EQ(countOf(log, "SerializerFactory singleton is not instanciated, not possible to Store class IOParameter"), 1)
        << log;
    // Storing fails with -3 before the former file is replaced, and no temporary file is left
    // either.
    EXPECT_EQ(readDisk("IODeviceConfig_9"), "former");
    EXPECT_FALSE(onDisk("IODeviceConfig_9.tmp"));
    EXPECT_EQ(manager.folder.getFileCount(), 0);
}

// Uses no fixture, so there is neither manager nor folder. The suite name differs because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(IODeviceConfigFiles, WithoutAFileSystemManagerNothingIsWrittenAndTheFailureIsReported)
{
    // The rest relies on no manager being registered, so a leftover one ends the test here.
    ASSERT_EQ(IFileSystemManagerForITM::GetInstance(), nullptr);
    IODeviceConfig device(7, 2);
    LogicalInput input(1);
    addEvent(input, 1, 1, 14, 0);
    device.addItsLogicalInput(input);
    const IODeviceConfig before(device);
    std::string log = logOf([&] { EXPECT_EQ(device.writeConfigIntoFile(), -1); });
    // One failure gives two lines: the lookup reports the missing manager, then the write reports
    // that it has no folder.
    EXPECT_EQ(countOf(log, "ERROR | IODeviceConfig|"), 2) << log;
    EXPECT_EQ(countOf(log, "|getCfgDirectory|IFileSystemManagerForITM::GetInstance() is NULL"), 1);
    EXPECT_EQ(countOf(log, "|writeConfigIntoFile|itsCfgDirectory is null"), 1);
    EXPECT_TRUE(device == before);

    log = logOf([&] { EXPECT_EQ(device.loadConfigFromFile(nullptr), -1); });
    EXPECT_EQ(countOf(log, "|getOrNewItsFile|itsCfgDirectory is null"), 1) << log;
    EXPECT_TRUE(device == before) << "a failed load changes nothing";
    // Without a folder there is no file object to erase, and the call just returns.
    device.eraseConfigFile();
    EXPECT_EQ(device.getOrNewItsFile(), nullptr);
}

} // namespace IODeviceConfigFileTest
