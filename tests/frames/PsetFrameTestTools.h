#pragma once

#include "PsetFrameFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Byte readers and checks shared by the PSet frame tests, over the model objects of
// the fixtures.
namespace psetframetest
{

inline std::uint32_t be16(const RhpBinary& b, unsigned int at)
{
    return static_cast<std::uint32_t>(b.getData()[at] << 8 | b.getData()[at + 1]);
}

inline std::uint32_t be32(const RhpBinary& b, unsigned int at)
{
    const unsigned char* p = b.getData() + at;
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// One expected field: offset, width in bytes (1, 2 or 4) and value.
struct Field
{
    unsigned int offset;
    int size;
    std::uint32_t value;
};

inline void expectFields(const RhpBinary& frame, unsigned int base, const std::vector<Field>& fields,
                         const std::string& what)
{
    for (const Field& f : fields)
    {
        const unsigned int at = base + f.offset;
        ASSERT_LE(at + f.size, frame.getSize()) << what;
        const std::uint32_t got = f.size == 1   ? frame.getData()[at]
                                  : f.size == 2 ? be16(frame, at)
                                                : be32(frame, at);
        EXPECT_EQ(got, f.value) << what << " at block offset " << f.offset << " (frame " << at << ")";
    }
}

// The bytes that the fields describe in a block of size bytes, every other byte 0.
inline std::vector<unsigned char> blockBytes(const std::vector<Field>& fields, unsigned int size)
{
    std::vector<unsigned char> bytes(size, 0);
    for (const Field& f : fields)
        for (int i = 0; i < f.size; ++i)
            bytes[f.offset + i] = static_cast<unsigned char>(f.value >> (8 * (f.size - 1 - i)));
    return bytes;
}

// The whole block at frame offset at holds the fields and 0 elsewhere.
inline void expectWholeBlock(const RhpBinary& frame, unsigned int at, unsigned int size,
                             const std::vector<Field>& fields, const std::string& what)
{
    ASSERT_LE(at + size, frame.getSize()) << what;
    const std::vector<unsigned char> expected = blockBytes(fields, size);
    for (unsigned int i = 0; i < size; ++i)
        EXPECT_EQ(frame.getData()[at + i], expected[i]) << what << " byte " << i;
}

// The log lines written while fn runs.
inline std::string loggedBy(const std::function<void()>& fn)
{
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}

// The inputs of one build; a step that the program refuses fails the test.
struct Inputs : FrameInputs
{
    void add(SpindleAction* step) { ASSERT_TRUE(addStep(step)); }
};
} // namespace psetframetest
