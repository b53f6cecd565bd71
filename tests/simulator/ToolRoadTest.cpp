// The requests of the program's tool road, answered by a real simulator on a pty.

#include "BootRequests.h"
#include "SimHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

using TestWire::gic;
using TestWire::request;
using TestWire::words;

namespace
{
constexpr uint32_t kConfig = 0x10000000;

Bytes pattern(size_t length, uint8_t seed)
{
    Bytes out(length);
    for (size_t i = 0; i < length; ++i)
    {
        out[i] = uint8_t(seed + i * 7 + (i >> 8));
    }
    return out;
}

// Reads `length` bytes of a bank in blocks of at most 128, as the program's transfers do.
Bytes readBank(SimHarness& sim, BootRequests& boot, uint8_t bank, uint32_t address, size_t length)
{
    Bytes out;
    for (size_t at = 0; at < length; at += 128)
    {
        const size_t block = std::min<size_t>(128, length - at);
        const Bytes select = boot.select(bank, uint32_t(address + at));
        if (sim.exchange(select) != BootRequests::ack(select))
        {
            return Bytes();
        }
        const Bytes answer = sim.exchange(boot.read(block));
        if (answer.size() != block + 4)
        {
            return Bytes();
        }
        out.insert(out.end(), answer.begin() + 4, answer.end());
    }
    return out;
}

bool writeBank(SimHarness& sim, BootRequests& boot, uint8_t bank, uint32_t address, const Bytes& data)
{
    for (size_t at = 0; at < data.size(); at += 128)
    {
        const Bytes select = boot.select(bank, uint32_t(address + at));
        const Bytes write =
            boot.write(Bytes(data.begin() + long(at), data.begin() + long(std::min(data.size(), at + 128))));
        if (sim.exchange(select) != BootRequests::ack(select) ||
            sim.exchange(write) != BootRequests::ack(write))
        {
            return false;
        }
    }
    return true;
}
} // namespace

TEST(ToolRoad, SearchedToolIdentifiesItselfAndAnswersItsReferences)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--device-id", "1234", "--api", "42", "--firmware", "3.1.0.7"}));
    sim.sendPacket({0x00, 0x87});
    ASSERT_EQ((Bytes{0x00, 0x87}), TestWire::unframe(sim.readFrame()));

    struct Case
    {
        const char* what;
        Bytes payload;
        std::vector<uint16_t> answer; // payload words: the task and key word first
    };
    const Case cases[] = {
        {"device type and id", request(3, 4), {0x0403, 0x8001, 0x1234}},
        {"maximum GIC length", request(25, 0), {0x0019, 128}},
        {"ALP version", request(2, 0), {0x0002, 2}},
        {"DLP version", request(1, 0), {0x0001, 1540}},
        {"LLP version", request(0, 0), {0x0000, 8067}},
        // Reference 201: the version 3.1.0.7 and the API code 0x42; a read answer is
        // (12, reference), then the offset, then the words.
        {"API version", request(28, 201, {0, 8}), {0xC90C, 0, 3, 1, 0, 7, 0x4200, 0, 0, 0}},
        {"single read", request(19, 65), {0x4113, 0x0003}},
        {"reset timer", request(5, 2, {2500}), {0x0507, 0x0002}},
        {"single write", request(20, 65, {0x0000}), {0x1407, 0x0041}},
        {"checksum group update", request(32, 3, {0x8001, 0x1234}), {0x2007, 0x0003}},
        // This tool (0x8001) numbers its groups from 0: CS1 is 0, CS10 is 9, there is no 10.
        {"first checksum group", request(32, 0, {0x8001, 0x1234}), {0x2007, 0x0000}},
        {"last checksum group", request(32, 9, {0x8001, 0x1234}), {0x2007, 0x0009}},
        {"checksum group past the last", request(32, 10, {0x8001, 0x1234}), {0x2007, 0x440A}},
        {"unknown task", request(33, 1), {0x2107, 0x4001}},
        {"unknown reference", request(28, 150, {0, 1}), {0x1C07, 0x4196}},
        {"read beyond the reference", request(28, 201, {4, 5}), {0x1C07, 0x42C9}},
        // Writes that bring more than their place holds are refused whole, not cut.
        {"write beyond the reference", request(27, 201, {6, 4, 1, 2, 3, 4}), {0x1B07, 0x42C9}},
        {"write with words past its count", request(27, 65, {0, 1, 0x1111, 0x2222}), {0x1B07, 0x4341}},
        {"single write of two words", request(20, 65, {0x3333, 0x4444}), {0x1407, 0x4341}},
        {"checksum update with another identity", request(32, 3, {0x8001, 0x9999}), {0x2007, 0x4603}},
    };
    uint8_t id = 0;
    for (const Case& c : cases)
    {
        const Bytes answer = sim.exchange(gic(id, 1, false, c.payload));
        ASSERT_GE(answer.size(), 6u) << c.what;
        EXPECT_EQ(0x33, answer[0]) << c.what;
        EXPECT_EQ(0x03, answer[1]) << c.what;
        EXPECT_EQ(0x02, answer[2]) << c.what;
        EXPECT_EQ(uint8_t((id << 4) | 1), answer[3]) << c.what;
        EXPECT_EQ(c.answer, words(answer)) << c.what;
        id = uint8_t((id + 1) % 16);
    }
    // The single write reached the reference, the refused ones left it and the version alone.
    EXPECT_EQ((std::vector<uint16_t>{0x4113, 0x0000}),
              words(sim.exchange(gic(id, 1, false, request(19, 65)))));
    id = uint8_t((id + 1) % 16);
    EXPECT_EQ((std::vector<uint16_t>{0xC90C, 6, 0, 0}),
              words(sim.exchange(gic(id, 1, false, request(28, 201, {6, 2})))));
}

TEST(ToolRoad, LongRequestsAndAnswersTravelInSeveralPackets)
{
    SimHarness sim;
    {
        std::ofstream memory(sim.path("memory.txt"));
        memory << "[tool]\nmax-gic-length=64\n[references]\n90 group=2:";
        for (int i = 0; i < 100; ++i)
        {
            memory << " 0000";
        }
        memory << "\n";
    }
    ASSERT_TRUE(sim.start({"--memory", sim.path("memory.txt")}));

    // Write 100 words at offset 0 in packets of at most 32 words: 30 after task, key,
    // offset and count, then 32, 32 and 6.
    std::vector<uint16_t> values;
    for (uint16_t i = 0; i < 100; ++i)
    {
        values.push_back(uint16_t(0x1000 + i));
    }
    Bytes first = request(27, 90, {0, 100});
    for (int i = 0; i < 30; ++i)
    {
        TestWire::word(first, values[size_t(i)]);
    }
    sim.sendPacket(gic(5, 1, true, first));
    size_t at = 30;
    for (uint8_t counter = 2; at < values.size(); ++counter)
    {
        Bytes part;
        const size_t n = std::min<size_t>(32, values.size() - at);
        for (size_t i = 0; i < n; ++i)
        {
            TestWire::word(part, values[at + i]);
        }
        at += n;
        sim.sendPacket(gic(5, counter, at < values.size(), part));
    }
    EXPECT_EQ((std::vector<uint16_t>{0x1B07, 0x005A}), words(TestWire::unframe(sim.readFrame())));

    // Read them back: the answer comes in packets of 32 words, counters 1 to 4, the
    // more flag on all but the last.
    sim.sendPacket(gic(6, 1, false, request(28, 90, {0, 100})));
    std::vector<uint16_t> back;
    for (uint8_t counter = 1; counter <= 4; ++counter)
    {
        const Bytes packet = TestWire::unframe(sim.readFrame());
        ASSERT_GE(packet.size(), 6u);
        EXPECT_EQ(uint8_t(0x60 | counter), packet[3]);
        EXPECT_EQ(counter < 4, (packet[4] & 0x08) != 0);
        const std::vector<uint16_t> w = words(packet);
        back.insert(back.end(), w.begin(), w.end());
    }
    ASSERT_EQ(102u, back.size());
    EXPECT_EQ(0x5A0C, back[0]);
    EXPECT_EQ(0, back[1]);
    EXPECT_EQ(values, std::vector<uint16_t>(back.begin() + 2, back.end()));
    // The write left the memory file holding the words, and group 2's checksum stale.
    ASSERT_TRUE(sim.sync());
    const std::string file = [&]
    {
        std::ifstream in(sim.path("memory.txt"));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(std::string::npos, file.find("90 group=2: 1000 1001 1002"));
}

TEST(ToolRoad, AWholeConfigurationMemoryWrittenReadsBackAlsoAfterARestart)
{
    const Bytes image = pattern(2048, 0x31);
    SimHarness sim;
    const std::string memory = sim.path("memory.txt");
    {
        ASSERT_TRUE(sim.start({"--memory", memory}));
        BootRequests boot;
        ASSERT_TRUE(writeBank(sim, boot, 1, kConfig, image));
        EXPECT_EQ(image, readBank(sim, boot, 1, kConfig, 2048));
        EXPECT_EQ(0, sim.stop());
    }
    ASSERT_TRUE(sim.start({"--memory", memory}));
    BootRequests boot;
    EXPECT_EQ(image, readBank(sim, boot, 1, kConfig, 2048));
    // The firmware block of bank 0 is there too: 4.0.7.0 by default.
    EXPECT_EQ((Bytes{4, 0, 7, 0, 0, 0, 0, 0}), readBank(sim, boot, 0, 0x1FFF8, 8));
}

TEST(ToolRoad, PacedReadOfTheConfigurationMemoryTakesAtLeastItsWireTime)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--pace"}));
    BootRequests boot;
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(2048u, readBank(sim, boot, 1, kConfig, 2048).size());
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    // 10 bits a byte at 57600 baud, for every byte both ways.
    const auto wire = std::chrono::microseconds((sim.bytesSent() + sim.bytesReceived()) * 10'000'000 / 57600);
    EXPECT_GE(elapsed, wire);
}

TEST(ToolRoad, PacedAnswerBytesComeNoSoonerThanTheLineCarriesThem)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--pace"}));
    BootRequests boot;
    const auto wire = [](size_t bytes) { return std::chrono::microseconds(bytes * 10'000'000 / 57600); };
    // Several answers, for each a byte's wire time from the request's bytes on: the line
    // carries the request, then each byte of the answer in turn.
    for (size_t block : {16u, 48u, 128u})
    {
        const Bytes select = boot.select(1, kConfig);
        ASSERT_EQ(BootRequests::ack(select), sim.exchange(select));
        const Bytes request = TestWire::frame(boot.read(block));
        const auto sent = std::chrono::steady_clock::now();
        sim.send(request);
        Bytes answer;
        while (answer.size() < 3 || !std::equal(answer.end() - 3, answer.end(), Bytes(3, 0xFF).begin()))
        {
            const Bytes byte = sim.readBytes(1);
            ASSERT_EQ(1u, byte.size()) << "answer so far: " << answer.size() << " bytes";
            const auto at = std::chrono::steady_clock::now() - sent;
            answer.push_back(byte[0]);
            ASSERT_GE(at, wire(request.size() + answer.size()))
                << "byte " << answer.size() << " of the answer to a read of " << block;
        }
        EXPECT_EQ(block + 4, TestWire::unframe(answer).size());
    }
}

TEST(ToolRoad, ASampleToolTypeGivesAConsistentMemory)
{
    SimHarness sim;
    ASSERT_TRUE(
        sim.start({"--from-tool-type", std::string(OVIK_TOOL_TYPES) + "/OVK-S 8 - 95 100 031 11.acf.ini",
                   "--serial", "0A1B2C3D"}));
    BootRequests boot;
    const Bytes config = readBank(sim, boot, 1, kConfig, 128);
    ASSERT_EQ(128u, config.size());
    EXPECT_EQ(0x0C, config[0x69]);                                                   // Tool type=0C
    EXPECT_EQ((Bytes{0x24, 0x00, 0x00, 0x00}), Bytes(&config[0x30], &config[0x34])); // flags 00000024
    EXPECT_EQ((Bytes{0x04, 0x00, 0x07, 0x00}), Bytes(&config[0x34], &config[0x38])); // firmware 04000700
    EXPECT_EQ((Bytes{0x04, 0xB0}), Bytes(&config[0x3C], &config[0x3E]));             // Maximum tool speed
    // Extra tool configuration=4000: host byte 0x3B is 0x40, bit-reversed on the tool.
    EXPECT_EQ((Bytes{0x00, 0x02}), Bytes(&config[0x3A], &config[0x3C]));
    EXPECT_EQ((Bytes{0x0A, 0x1B, 0x2C, 0x3D}), Bytes(&config[0x76], &config[0x7A]));
    uint16_t sum = 0;
    for (size_t i = 0; i < 126; ++i)
    {
        sum = uint16_t(sum + config[i]);
    }
    sum = uint16_t(~sum);
    EXPECT_EQ((Bytes{uint8_t(sum >> 8), uint8_t(sum)}), Bytes(&config[126], &config[128]));
    // The firmware block carries the type's applicable firmware.
    EXPECT_EQ((Bytes{4, 0, 7, 0}), Bytes(readBank(sim, boot, 0, 0x1FFF8, 4)));
}

TEST(ToolRoad, BroadcastWritesAreTakenWithoutAnswerAndAnAssignedAddressIsAnswered)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    // Destination 0: every device writes, none answers; the next answer is the read's.
    sim.sendPacket(gic(1, 1, false, request(27, 65, {0, 1, 0x0029}), 0));
    EXPECT_EQ((std::vector<uint16_t>{0x4113, 0x0029}),
              words(sim.exchange(gic(2, 1, false, request(19, 65)))));

    // A device asked at 255 tells its identity and takes the address it is given.
    const Bytes who = sim.exchange(gic(3, 1, false, request(3, 5), 255));
    ASSERT_GE(who.size(), 6u);
    EXPECT_EQ(255, who[2]);
    EXPECT_EQ((std::vector<uint16_t>{0x0503, 0x8001, 22136}), words(who));
    EXPECT_EQ((std::vector<uint16_t>{0x1107, 0x0080}),
              words(sim.exchange(gic(4, 1, false, request(17, 0x80, {0x8001, 22136}), 255))));
    const Bytes there = sim.exchange(gic(5, 1, false, request(2, 0), 0x80));
    ASSERT_GE(there.size(), 6u);
    EXPECT_EQ(0x80, there[2]);
    EXPECT_EQ((std::vector<uint16_t>{0x0002, 2}), words(there));
    // At 255 nothing else is answered but a refusal.
    EXPECT_EQ((std::vector<uint16_t>{0x0207, 0x4000}),
              words(sim.exchange(gic(6, 1, false, request(2, 0), 255))));
}
