// The tool session over the whole road: the stack on a pseudo-terminal to
// ovik-dock-sim, the tool's reference handler with a table written here, and the
// session's reads and writes of references and banks.
#include "ManagerOverSimulator.h"

#include <gtest/gtest.h>

#include <fstream>

#ifdef OVIK_DOCK_SIM

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;

namespace
{

// The simulated tool's own references, beside the defaults the simulator writes.
const char* const kReferences = "150 group=0: 8801\n"
                                "151 group=0: 1234 5678\n";

// References 150 to 152 of the tool, named as the session reads them.
const char* const kTable =
    "<Device>\n"
    " <Ref Number=\"150\" Name=\"DeviceStatus\" Class=\"\" Size=\"1\" ChecksumGroup=\"BPG\""
    " Access=\"R\" Comment=\"\" Options=\"\"/>\n"
    " <Ref Number=\"151\" Name=\"Mode\" Class=\"\" Size=\"2\" ChecksumGroup=\"BPG\""
    " Access=\"RW\" Comment=\"\" Options=\"\"/>\n"
    " <Ref Number=\"152\" Name=\"Trace\" Class=\"\" Size=\"300\" ChecksumGroup=\"BPG\""
    " Access=\"RW\" Comment=\"\" Options=\"\"/>\n"
    "</Device>\n";

// A memory file of the simulator's defaults with the test's references added.
bool writeMemory(const std::string& path)
{
    std::string trace = "152 group=0:";
    for (int i = 0; i < 300; ++i)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %04X", (i * 0x0101 + 0x0102) & 0xFFFF);
        trace += word;
    }
    return yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, path, std::string(kReferences) + trace + "\n");
}

// The simulator, the stack and one tool session as the device manager makes it.
struct SessionOnSimulator : batmgrtest::ToolSessionOverSimulator
{
    // The fixtures' link time-out unless another is asked for; the live boot waits unless
    // told to shorten them (a bank write's answer is then waited for 600 ms, as long as
    // any other boot answer with a margin: the simulated tool writes at once).
    enum class BootWaits
    {
        Live,
        Short
    };
    explicit SessionOnSimulator(std::vector<std::string> options = {},
                                int linkTimeout = batmgrtest::kSimulatorLinkTimeout,
                                BootWaits bootWaits = BootWaits::Live)
        : ToolSessionOverSimulator(linkTimeout)
    {
        if (bootWaits == BootWaits::Short)
        {
            harness.stack->getItsGenericDomainAdministrator()->setBootTimeouts(yarvtest::kShortBootTimeout, 600);
        }
        ready = writeMemory(memory);
        std::ofstream(folder.path() + "/BatteryToolAlpRef_V57.xml") << kTable;
        if (connect(options, false))
        {
            session->updateAlpRefXMLFile(57);
            session->init();
        }
    }
};

} // namespace

TEST(BatteryToolSessionOnSimulator, ReadsReferencesAndBanksOfTheDockedTool)
{
    SessionOnSimulator sim;
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    ASSERT_NE(sim.session->getItsIAlpRefHandlerTool(), nullptr);

    uint16_t status = 0;
    ASSERT_EQ(sim.session->readDeviceStatus(status), 0);
    EXPECT_EQ(status, 0x8801);
    // A reference outside the host-order list comes back in the tool's byte order.
    OctetData mode;
    ASSERT_TRUE(sim.session->readAlpReference("Mode", mode, 0, 0));
    EXPECT_EQ(sessiontest::bytesOf(mode), (sessiontest::Bytes{0x12, 0x34, 0x56, 0x78}));

    // 600 bytes in pieces of twice the GIC length less 8, read in order.
    sim.session->setMaxReadSize(0);
    OctetData trace;
    ASSERT_TRUE(sim.session->readAlpReference("Trace", trace, 4, 0 + 592));
    ASSERT_EQ(trace.getSize(), 592u);
    for (uint32_t i = 0; i < 296; ++i)
    {
        const uint16_t word = static_cast<uint16_t>(((i + 2) * 0x0101 + 0x0102) & 0xFFFF);
        ASSERT_EQ(trace.getData()[2 * i], word >> 8) << i;
        ASSERT_EQ(trace.getData()[2 * i + 1], word & 0xFF) << i;
    }

    // A configuration block written and read back, its neighbour unchanged.
    std::vector<uint8_t> before(128), pattern(128), after(128), neighbour(128);
    ASSERT_EQ(sim.session->readBank(2, 1, yarvtest::configuration + 384, 128, before.data()), 0);
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        pattern[i] = static_cast<uint8_t>(0x5A ^ i);
    }
    ASSERT_EQ(sim.session->writeBank(yarvtest::configuration + 256, 128, pattern.data()), 0);
    ASSERT_EQ(sim.session->readBank(2, 1, yarvtest::configuration + 256, 128, after.data()), 0);
    EXPECT_EQ(after, pattern);
    ASSERT_EQ(sim.session->readBank(2, 1, yarvtest::configuration + 384, 128, neighbour.data()), 0);
    EXPECT_EQ(neighbour, before);

    // A write goes through the tool's table and can be read back.
    const uint8_t bytes[] = {0xCA, 0xFE, 0x00, 0x01};
    OctetData value(bytes, 4);
    EXPECT_EQ(sim.session->writeAlpReference("Mode", value, false, 0, 0), 0);
    ASSERT_TRUE(sim.session->readAlpReference("Mode", mode, 0, 0));
    EXPECT_EQ(sessiontest::bytesOf(mode), (sessiontest::Bytes{0xCA, 0xFE, 0x00, 0x01}));

    EXPECT_TRUE(sim.end());
}

namespace
{
// One boot answer lost or spoiled in the middle of bank transfers, under each of the
// boot loader's ways with a repeated counter. The session sends, in order: a selection
// and a read of the neighbour block (11@1, 48@1), four selections and writes of 128
// bytes (11@2-5, 58@1-4), four selections and reads of them (11@6-9, 48@2-5), and the
// neighbour again (11@10, 48@6).
struct BankFault
{
    const char* name;
    const char* fault;
    bool answerAgain;
};

void PrintTo(const BankFault& c, std::ostream* os)
{
    *os << c.name;
}

class BankTransferOnSimulator : public ::testing::TestWithParam<BankFault>
{
};

const BankFault kBankFaults[] = {
    {"LostReadAnswer", "boot-drop:48@3", false},
    {"LostReadAnswerAnsweredAgain", "boot-drop:48@3", true},
    {"SpoiledReadAnswer", "boot-crc:48@5", false},
    {"SpoiledSelectionOfARead", "boot-crc:11@7", false},
    {"LostSelectionOfARead", "boot-drop:11@7", true},
    {"LostWriteAnswer", "boot-drop:58@4", false},
    {"LostWriteAnswerAnsweredAgain", "boot-drop:58@2", true},
    {"SpoiledWriteAnswer", "boot-crc:58@4", false},
    {"LostSelectionOfAWrite", "boot-drop:11@3", false},
};
} // namespace

TEST_P(BankTransferOnSimulator, EveryByteLandsAtItsAddress)
{
    const BankFault& c = GetParam();
    // A lost answer is waited for a short while: the case is about what comes after.
    SessionOnSimulator sim({"--fault", c.fault, "--repeated-counter", c.answerAgain ? "answer-again" : "carry-out"},
                           500, SessionOnSimulator::BootWaits::Short);
    ASSERT_TRUE(sim.ready);
    ASSERT_NE(sim.session, nullptr);
    const uint32_t base = yarvtest::configuration + 256;
    std::vector<uint8_t> neighbour(128), pattern(512), read(512), after(128);
    ASSERT_EQ(sim.session->readBank(2, 1, base + 512, 128, neighbour.data()), 0);
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        pattern[i] = static_cast<uint8_t>(i * 13 + i / 128);
    }
    for (uint32_t at = 0; at < 512; at += 128)
    {
        ASSERT_EQ(sim.session->writeBank(base + at, 128, pattern.data() + at), 0) << at;
    }
    for (uint32_t at = 0; at < 512; at += 128)
    {
        ASSERT_EQ(sim.session->readBank(2, 1, base + at, 128, read.data() + at), 0) << at;
    }
    EXPECT_EQ(read, pattern);
    ASSERT_EQ(sim.session->readBank(2, 1, base + 512, 128, after.data()), 0);
    EXPECT_EQ(after, neighbour);
    EXPECT_TRUE(sim.harness.log.contains("No answer"));
    EXPECT_TRUE(sim.end());
}

INSTANTIATE_TEST_SUITE_P(Faults, BankTransferOnSimulator, ::testing::ValuesIn(kBankFaults),
                         [](const ::testing::TestParamInfo<BankFault>& info)
                         { return std::string(info.param.name); });

#endif
