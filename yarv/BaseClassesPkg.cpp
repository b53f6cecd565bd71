/*
 * Low-level helpers for sleeping, byte order, memory copies and ending the process on a fatal
 * fault. The fatal paths print or log their message, flush stdout and then leave through exit or
 * abort, so they do not return to the caller.
 */
#include "BaseClassesPkg.h"

#include "IEventLog.h"
#include "ThreadWait.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace BaseClassesPkg
{

// Works in whole milliseconds: sleep(1, 500000000) lasts 1500 ms, while sleep(0, 999999) rounds
// down to 0 and returns at once.
void sleep(int seconds, int nanoseconds)
{
    const long milliseconds = static_cast<long>(seconds) * 1000 + nanoseconds / 1000000;
    if (milliseconds <= 0)
    {
        return;
    }
    if (!waitObserved())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    // A thread whose waits are observed sleeps a millisecond at a time and tells its
    // observer after each. The clock read after a sleep decides whether another follows,
    // so the last one told is never short of the sleep's length.
    WaitScope wait{std::chrono::milliseconds(milliseconds)};
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = std::chrono::steady_clock::now(); now < end;)
    {
        // The last nap is cut to the time left, so it does not add a full millisecond past the
        // end.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(1)));
        now = std::chrono::steady_clock::now();
        wait.tick();
    }
}

bool isBigEndian()
{
    // A little-endian machine stores the low byte, 0x21, first.
    const uint16_t probe = 0x4321;
    uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    return first != 0x21;
}

void swapWords(unsigned count, uint16_t* words)
{
    PX2ASSERT_NOLOG(count != 0);
    for (unsigned i = 0; i < count; ++i)
    {
        // 0x1234 becomes 0x3412; the cast drops the bits that the shift pushed above 16.
        words[i] = static_cast<uint16_t>((words[i] >> 8) | (words[i] << 8));
    }
}

void swapLongs(unsigned count, uint32_t* words)
{
    PX2ASSERT_NOLOG(count != 0);
    for (unsigned i = 0; i < count; ++i)
    {
        const uint32_t w = words[i];
        // 0x11223344 becomes 0x44332211.
        words[i] = (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
    }
}

// The count is in 32-bit words, not bytes. Copying runs upwards, so overlapping ranges come out
// right only when the destination starts below the source.
void copyLongs(uint32_t* destination, const uint32_t* source, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
    {
        destination[i] = source[i];
    }
}

void copyBytes(void* destination, const void* source, size_t length)
{
    // memmove must not get null pointers even for length 0, so an empty copy skips it.
    if (length != 0)
    {
        std::memmove(destination, source, length);
    }
}

void fatalAssertion()
{
    PX2ASSERT_NOLOG(false);
}

void pureVirtualCalled()
{
    std::printf("pure virtual method called\n");
    std::printf("Manual abort to generate a stacktrace\n");
    std::printf("You just lost the game\n");
    // abort need not flush stdio buffers, so the lines above could otherwise be lost.
    std::fflush(stdout);
    std::abort();
}

// "src/yarv/Foo.cpp" gives "Foo", and "a.b.cpp" gives "a.b". The result points into the caller's
// buffer, which must hold at least one byte and outlive its use; longer names are cut to fit.
const char* sourceName(const char* path, char* buffer, size_t size)
{
    const char* name = std::strrchr(path, '/');
    name = name != nullptr ? name + 1 : path;
    std::snprintf(buffer, size, "%s", name);
    char* dot = std::strrchr(buffer, '.');
    if (dot != nullptr)
    {
        *dot = '\0';
    }
    return buffer;
}

void assertionReached(const char* file, int line)
{
    char name[128];
    std::printf("File:%s ,Line:%d PX2ASSERT_NOLOG reached\n", sourceName(file, name, sizeof name), line);
    std::fflush(stdout);
    std::exit(-1);
}

// A null log is allowed: the message then goes to stdout.
void wiringFault(IEventLog* log, const char* file, int line, const char* text)
{
    char name[128];
    sourceName(file, name, sizeof name);
    if (log != nullptr)
    {
        log->log(EventLogSeverity::ERROR, "%s %d %s", name, line, text);
    }
    else
    {
        std::printf("%s %d %s\n", name, line, text);
    }
    std::fflush(stdout);
    std::exit(-1);
}

} // namespace BaseClassesPkg
