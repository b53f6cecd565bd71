// The simulator keeps serving while its memory file is being written, and ends with the
// file holding its last state.

#include "SimHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using TestWire::gic;
using TestWire::request;
using TestWire::words;

namespace
{
// Everything written into the FIFO by its next writer, up to its close; empty when no
// writer came within the harness's wait.
std::string drain(const std::string& fifo)
{
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    std::string text;
    if (fd < 0)
    {
        return text;
    }
    for (;;)
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(SimHarness::kWait.count())) <= 0)
        {
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
        {
            break;
        }
        if (n > 0)
        {
            text.append(buffer, size_t(n));
        }
    }
    ::close(fd);
    return text;
}

// Starts the simulator on `memory` with its link up, and puts a FIFO where it writes the
// file's next state: that holds its writer as long as nobody reads the FIFO, as a stalled
// disk would (the file is written to a temporary file renamed over it). The FIFO's path.
std::string startHeld(SimHarness& sim, const std::string& memory)
{
    if (!sim.start({"--memory", memory}))
    {
        return std::string();
    }
    sim.sendPacket({0x00, 0x87});
    const std::string held = memory + ".tmp";
    if (TestWire::unframe(sim.readFrame()) != Bytes{0x00, 0x87} || ::mkfifo(held.c_str(), 0600) != 0)
    {
        return std::string();
    }
    return held;
}

// True once a thread of process `pid` waits in the kernel for a reader of a FIFO it
// opens: the simulator's writer holds the state it took and writes nothing else until
// the FIFO is read.
bool waitsForAReader(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    return SimHarness::pollUntil(
        [&]
        {
            DIR* dir = ::opendir(tasks.c_str());
            if (dir == nullptr)
            {
                return false;
            }
            bool waiting = false;
            while (const dirent* entry = ::readdir(dir))
            {
                waiting = waiting || (entry->d_name[0] != '.' &&
                                      fileText(tasks + "/" + entry->d_name + "/wchan") == "wait_for_partner");
            }
            ::closedir(dir);
            return waiting;
        });
}

// Writes reference 65; true when the tool answered the write.
bool write65(SimHarness& sim, uint8_t id, uint16_t value)
{
    return words(sim.exchange(gic(id, 1, false, request(20, 65, {value})))) ==
           std::vector<uint16_t>{0x1407, 0x0041};
}
} // namespace

TEST(MemoryFile, AnswersGoOutWhileTheFileIsHeldAndTheLastStateIsWrittenAsItEnds)
{
    SimHarness sim;
    const std::string memory = sim.path("memory.txt");
    const std::string held = startHeld(sim, memory);
    ASSERT_FALSE(held.empty());
    EXPECT_TRUE(write65(sim, 1, 0x1111));
    // The writer has taken the state after that write and is held: the later writes are
    // answered all the same.
    ASSERT_TRUE(waitsForAReader(sim.pid()));
    EXPECT_EQ((std::vector<uint16_t>{0x4113, 0x1111}),
              words(sim.exchange(gic(2, 1, false, request(19, 65)))));
    EXPECT_TRUE(write65(sim, 3, 0x2222));
    EXPECT_TRUE(write65(sim, 4, 0x3333));

    // Stopped while its writer is held: it ends once the file holds the last write.
    ASSERT_EQ(0, ::kill(sim.pid(), SIGTERM));
    ASSERT_TRUE(sim.waitForLog("-- stopped"));
    const std::string first = drain(held);
    EXPECT_NE(std::string::npos, first.find("\n65 group=0: 1111\n")) << first;
    EXPECT_EQ(0, sim.waitExit());
    // The FIFO renamed over the file stands for it until a later state replaces it.
    struct stat file
    {
    };
    ASSERT_EQ(0, ::stat(memory.c_str(), &file));
    ASSERT_TRUE(S_ISREG(file.st_mode)) << "the last state was not written";
    const std::string last = fileText(memory);
    EXPECT_NE(std::string::npos, last.find("\n65 group=0: 3333\n")) << last;
    EXPECT_NE(std::string::npos, last.find("[tool]\n")) << last;
}

// A reader that asks is answered once the file holds everything done before.
TEST(MemoryFile, ASyncIsAnsweredOnceTheFileHoldsTheWritesBeforeIt)
{
    SimHarness sim;
    const std::string memory = sim.path("memory.txt");
    const std::string held = startHeld(sim, memory);
    ASSERT_FALSE(held.empty());
    EXPECT_TRUE(write65(sim, 1, 0x4444));

    ASSERT_TRUE(sim.askSync());
    // No answer while the file is held (it never comes before).
    EXPECT_FALSE(sim.waitSynced(std::chrono::milliseconds(200)));
    EXPECT_NE(std::string::npos, drain(held).find("\n65 group=0: 4444\n"));
    EXPECT_TRUE(sim.waitSynced(SimHarness::kWait));

    // The FIFO now stands for the file: the next write puts a file in its place.
    EXPECT_TRUE(write65(sim, 2, 0x5555));
    ASSERT_TRUE(sim.sync());
    EXPECT_NE(std::string::npos, fileText(memory).find("\n65 group=0: 5555\n")) << fileText(memory);
    EXPECT_EQ(0, sim.stop());
}
