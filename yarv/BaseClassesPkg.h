#pragma once

#include <cstddef>
#include <cstdint>

class IEventLog;

// Base services shared by the stack, the device sessions and the image loader.
namespace BaseClassesPkg
{

// Blocks for seconds * 1000 + nanoseconds / 1000000 milliseconds: one wait of the calling
// thread, whose observer is told every millisecond (ThreadWait.h).
void sleep(int seconds, int nanoseconds);
bool isBigEndian();
// Reverses the bytes of each word in place; a count of 0 is a fatal assertion.
void swapWords(unsigned count, uint16_t* words);
void swapLongs(unsigned count, uint32_t* words);
void copyLongs(uint32_t* destination, const uint32_t* source, unsigned count);
void copyBytes(void* destination, const void* source, size_t length);
void fatalAssertion();
// Sits in the place of a pure virtual call: prints three lines and aborts.
[[noreturn]] void pureVirtualCalled();

// "File:<name> ,Line:<line> PX2ASSERT_NOLOG reached" and exit status -1.
[[noreturn]] void assertionReached(const char* file, int line);
// A relation missing while the stack is wired: "%s %d %s" at ERROR, then exit status -1.
[[noreturn]] void wiringFault(IEventLog* log, const char* file, int line, const char* text);
// The source-file name without folders and extension.
const char* sourceName(const char* path, char* buffer, size_t size);

} // namespace BaseClassesPkg

#define PX2ASSERT_NOLOG(condition)                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition))                                                                                    \
        {                                                                                                    \
            BaseClassesPkg::assertionReached(__FILE__, __LINE__);                                            \
        }                                                                                                    \
    } while (0)

#define YARV_WIRING_FAULT(log, text) BaseClassesPkg::wiringFault((log), __FILE__, __LINE__, (text))
