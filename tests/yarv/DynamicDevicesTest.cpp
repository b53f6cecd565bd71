#include "FakeTool.h"
#include "StackHarness.h"

#include <gtest/gtest.h>

using namespace yarvtest;
using YarvStackSpecificationPkg::IYarvSession;

namespace
{

constexpr uint8_t firstDynamicAddress = 128;
constexpr uint8_t anyDevice = 255;

// An answer of a device at `source` to a request of the PC.
Bytes answerFrom(uint8_t source, uint8_t messageId, uint8_t task, uint8_t key,
                 const std::vector<uint16_t>& words)
{
    Bytes out = {0x33,   0x03,
                 source, static_cast<uint8_t>((messageId << 4) | 1),
                 0x00,   static_cast<uint8_t>(2 + 2 * words.size()),
                 task,   key};
    for (uint16_t word : words)
    {
        out.push_back(static_cast<uint8_t>(word & 0xFF));
        out.push_back(static_cast<uint8_t>(word >> 8));
    }
    return out;
}

Bytes errorFrom(uint8_t source, uint8_t messageId, uint8_t key, uint8_t status)
{
    return {0x33,   0x03, source, static_cast<uint8_t>((messageId << 4) | 1), 0x00, 0x04, 0x07, key, 0x00,
            status, 0x00, 0x00};
}

// A status word of the tool, sent on its own.
Bytes statusWord(uint16_t word)
{
    return {0x33,
            0x03,
            FakeTool::ADDRESS,
            0x41,
            0x10,
            0x06,
            0x00,
            statusReference,
            0x01,
            0x00,
            static_cast<uint8_t>(word & 0xFF),
            static_cast<uint8_t>(word >> 8)};
}

// The tool with a scanner behind it: the scanner answers the address search at 255,
// takes the address it is given and answers there; the tool keeps its attention
// request raised until the scanner has its address.
struct ToolWithScanner
{
    ToolWithScanner() : harness(14, 200, 60), tool(transport)
    {
        baseline = countThreads();
        tool.references[201] = {0x0102};
        tool.setGicHook([this](uint8_t destination, uint8_t messageId, uint8_t task, uint8_t key,
                               const std::vector<uint16_t>&)
                        { return answer(destination, messageId, task, key); });
        tool.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    }
    ~ToolWithScanner()
    {
        tool.attach(nullptr);
        harness.stack->deleteAllConnection();
        EXPECT_TRUE(harness.log.waitFor("Disconnected session layer."));
        EXPECT_TRUE(waitThreadsBackTo(baseline));
    }

    bool answer(uint8_t destination, uint8_t messageId, uint8_t task, uint8_t key)
    {
        if (destination == anyDevice)
        {
            if (refuseAddress)
            {
                tool.sendPacket(errorFrom(anyDevice, messageId, key, 0x30));
            }
            else if (task == 3 && key == 5)
            {
                tool.sendPacket(answerFrom(anyDevice, messageId, task, key, {46, 77}));
            }
            else if (task == 17)
            {
                setToolStatus(0);
                tool.sendPacket(answerFrom(anyDevice, messageId, task, key, {}));
            }
            return true;
        }
        if (destination != firstDynamicAddress)
        {
            return false;
        }
        std::vector<uint16_t> words;
        switch (task)
        {
        case 3:
            words = {46, 77};
            break;
        case 25:
            words = {64};
            break;
        case 2:
        case 1:
            words = {0x0100};
            break;
        case 0:
            words = {5};
            break;
        case 19:
            words = {scannerStatus.load()};
            break;
        default:
            break;
        }
        tool.sendPacket(answerFrom(firstDynamicAddress, messageId, task, key, words));
        return true;
    }
    void setToolStatus(uint16_t word)
    {
        std::lock_guard<std::mutex> lock(tool.monitor.mutex);
        tool.references[statusReference] = {word};
    }
    size_t statusReadsOfTheTool()
    {
        const auto seen = tool.requests();
        return static_cast<size_t>(
            std::count(seen.begin(), seen.end(), std::make_pair(uint8_t(19), statusReference)));
    }
    IYarvSession* waitScanner()
    {
        return harness.manager.monitor.waitFor([&] { return harness.manager.sessions.size() == 2; })
                   ? harness.manager.sessions[1]
                   : nullptr;
    }
    bool waitArq(IYarvSession* session, uint16_t status)
    {
        return harness.manager.monitor.waitFor(
            [&]
            {
                return std::find(harness.manager.arqs.begin(), harness.manager.arqs.end(),
                                 std::make_pair(session, status)) != harness.manager.arqs.end();
            });
    }

    StackHarness harness;
    MemoryTransport transport;
    // Read by the tool's hook: declared before the tool, so that they outlive its thread.
    std::atomic<bool> refuseAddress{false};
    std::atomic<uint16_t> scannerStatus{0};
    FakeTool tool;
    int baseline = 0;
};

} // namespace

TEST(DynamicDevices, AnAttentionRequestOfTheToolConnectsTheDeviceBehindItAtTheFirstDynamicAddress)
{
    ToolWithScanner bus;
    IYarvSession* tool = bus.harness.settledSession();
    ASSERT_NE(tool, nullptr);
    // The manager leaves the request to the stack, which asks the tool and connects.
    bus.harness.manager.arqAnswer = 0;
    bus.setToolStatus(0x10);
    bus.tool.sendPacket(statusWord(0x10));
    IYarvSession* scanner = bus.waitScanner();
    ASSERT_NE(scanner, nullptr);
    EXPECT_TRUE(bus.waitArq(tool, 0));
    EXPECT_EQ(scanner->getDeviceAddress(), firstDynamicAddress);
    EXPECT_EQ(scanner->getDeviceType(), 46);
    EXPECT_EQ(scanner->getMaxGicLength(), 32);
    EXPECT_TRUE(bus.harness.log.contains("Device connected [type:46"));
    // It got its address at 255 and the link time-out (ten times the search delay) at its own.
    EXPECT_TRUE(bus.tool.waitRequest(17, firstDynamicAddress));
    EXPECT_TRUE(bus.tool.waitRequest(4, 2));
    uint16_t word = 0;
    EXPECT_EQ(scanner->sRead(statusReference, word, 0), 0);
    // The tool's session is still there.
    uint16_t api = 0;
    EXPECT_EQ(tool->sRead(201, api, 0), 0);
    EXPECT_EQ(api, 0x0102);

    // The scanner raises its own request: the session layer finds it among the dynamic
    // devices and asks the manager through the scanner's session.
    bus.tool.sendPacket(statusWord(0x00));
    bus.scannerStatus = 0x10;
    bus.tool.sendPacket(statusWord(0x10));
    EXPECT_TRUE(bus.waitArq(scanner, 0x10));
    // Handled: the tool's status is read once more, and nothing further is connected.
    bus.scannerStatus = 0;
    const size_t reads = bus.statusReadsOfTheTool();
    scanner->clearARQ();
    EXPECT_TRUE(waitUntil([&] { return bus.statusReadsOfTheTool() > reads; }));
    EXPECT_EQ(bus.harness.manager.sessions.size(), 2u);
}

TEST(DynamicDevices, ADeviceThatRefusesItsAddressIsDroppedAndTheToolStays)
{
    ToolWithScanner bus;
    IYarvSession* tool = bus.harness.settledSession();
    ASSERT_NE(tool, nullptr);
    bus.harness.manager.arqAnswer = 0;
    bus.refuseAddress = true;
    bus.setToolStatus(0x10);
    bus.tool.sendPacket(statusWord(0x10));
    EXPECT_TRUE(bus.harness.log.waitFor("Dynamic address connect failure."));
    uint16_t api = 0;
    EXPECT_EQ(tool->sRead(201, api, 0), 0);
    EXPECT_EQ(bus.harness.manager.sessions.size(), 1u);
    EXPECT_EQ(bus.harness.manager.disconnects, 0);
}

TEST(DynamicDevices, AnAttentionRequestTheManagerHandlesConnectsNothing)
{
    ToolWithScanner bus;
    IYarvSession* tool = bus.harness.settledSession();
    ASSERT_NE(tool, nullptr);
    bus.setToolStatus(0x10);
    const size_t reads = bus.statusReadsOfTheTool();
    bus.tool.sendPacket(statusWord(0x10));
    EXPECT_TRUE(bus.waitArq(tool, 0));
    // The manager answered 1: the stack reads no status and searches no device.
    uint16_t api = 0;
    EXPECT_EQ(tool->sRead(201, api, 0), 0);
    EXPECT_EQ(bus.statusReadsOfTheTool(), reads);
    EXPECT_EQ(bus.harness.manager.sessions.size(), 1u);
}

TEST(DynamicDevices, ChangingTheToolsWorkModeDisconnectsTheDevicesReachedThroughIt)
{
    ToolWithScanner bus;
    IYarvSession* tool = bus.harness.settledSession();
    ASSERT_NE(tool, nullptr);
    bus.harness.manager.arqAnswer = 0;
    bus.setToolStatus(0x10);
    bus.tool.sendPacket(statusWord(0x10));
    ASSERT_NE(bus.waitScanner(), nullptr);

    ASSERT_EQ(tool->setWorkMode(1), 0);
    EXPECT_TRUE(bus.harness.manager.monitor.waitFor([&] { return bus.harness.manager.disconnects == 1; }));
    EXPECT_TRUE(bus.harness.log.waitFor("Device disconnected [type:46, id:77]"));
    EXPECT_EQ(tool->getWorkMode(), 1u);
    {
        std::lock_guard<std::mutex> lock(bus.tool.monitor.mutex);
        EXPECT_EQ(bus.tool.references[65], std::vector<uint16_t>{1});
    }
    // The tool itself stays connected; the same mode again changes nothing.
    const size_t requests = bus.tool.requests().size();
    EXPECT_EQ(tool->setWorkMode(1), 0);
    using Requests = std::vector<std::pair<uint8_t, uint8_t>>;
    const Requests seen = bus.tool.requests();
    const Requests expected = {{19, 65}};
    EXPECT_EQ(Requests(seen.begin() + static_cast<long>(requests), seen.end()), expected);
    EXPECT_EQ(bus.harness.manager.disconnects, 1);
}
