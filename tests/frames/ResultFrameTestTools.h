#pragma once

#include "BTPartialFrameDateTimeV32.h"
#include "BitwiseKermit.h"
#include "TimeValue.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"

#include <cstdint>
#include <string>
#include <vector>

// Stored-data frames written by hand for the result and curve frame tests: fields put at the offsets
// the tests give, sealed with the bitwise CRC-16/KERMIT of the tests.
namespace resultframetest
{
using bitwisekermit::kermit;

struct Frame
{
    explicit Frame(std::size_t size) : bytes(size, 0) {}
    Frame& u8(std::size_t at, unsigned v)
    {
        bytes.at(at) = static_cast<std::uint8_t>(v);
        return *this;
    }
    Frame& u16(std::size_t at, unsigned v)
    {
        u8(at, v >> 8);
        return u8(at + 1, v);
    }
    Frame& u32(std::size_t at, std::uint32_t v)
    {
        u16(at, v >> 16);
        return u16(at + 2, v & 0xFFFF);
    }
    Frame& text(std::size_t at, const std::string& s)
    {
        for (std::size_t i = 0; i < s.size(); ++i)
            u8(at + i, static_cast<unsigned char>(s[i]));
        return *this;
    }
    // Four words 1..4 from the seed.
    Frame& guid(std::size_t at, std::uint32_t seed)
    {
        for (std::uint32_t i = 0; i < 4; ++i)
            u32(at + 4 * i, seed + i);
        return *this;
    }
    // The 21-byte accessory block: coefficients 1.0, gear ratio and efficiency 1.0.
    Frame& accessory(std::size_t at, double calibrationCoeff = 1.0)
    {
        u32(at, static_cast<std::uint32_t>(calibrationCoeff * 65536));
        u32(at + 4, 65536);
        u32(at + 8, 10000);
        return u16(at + 12, 10000);
    }
    // Size field and CRC over the first size - 2 bytes.
    Frame& seal()
    {
        u16(0, static_cast<unsigned>(bytes.size()));
        return u16(bytes.size() - 2, kermit(bytes.data(), bytes.size() - 2));
    }
    std::vector<std::uint8_t> bytes;
};

// A battery tool with a gear ratio of 10 and a maximum torque of 50 N.m.
inline void makeTool(ToolParameters& tool)
{
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsToolCharacteristics()->setRGearRatio(10);
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(50);
}

// The date-time field of 2026-03-14 15:09:26, written by the date-time partial frame.
inline std::int64_t putDate(Frame& f, std::size_t at)
{
    TimeValue t;
    t.setFromCalendar(14, 3, 2026, 15, 9, 26);
    struct Writer : BTPartialFrameDateTimeV32
    {
    } writer;
    writer.buildDateTime(f.bytes.data() + at, &t);
    return t.getSeconds();
}
} // namespace resultframetest
