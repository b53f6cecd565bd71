#include "TighteningRecords.h"

#include "ReferenceTable.h"
#include "StoredData.h"

namespace
{
constexpr uint8_t kResults = 0x52;
constexpr uint8_t kCurvesOk = 0x43;

void putBE32(Bytes& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
    {
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

void putBE16(Bytes& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

// [u16 BE size][payload][u16 BE CRC of every byte before it].
Bytes sealed(Bytes frame)
{
    putBE16(frame, 0, static_cast<uint16_t>(frame.size()));
    putBE16(frame, frame.size() - 2, StoredData::crc(frame.data(), frame.size() - 2));
    return frame;
}

void putIdentifier(Bytes& bytes, size_t at, uint32_t seed)
{
    for (uint32_t i = 0; i < 4; ++i)
    {
        putBE32(bytes, at + 4 * i, seed + i);
    }
}
} // namespace

TighteningRecords::TighteningRecords(ToolMemory& memory, FrameLog& log)
    : m_memory(memory), m_log(log), m_resultCount(referenceNumber("ResultCount")), m_recorded(tightenings())
{
}

uint32_t TighteningRecords::tightenings() const
{
    const auto it = m_memory.references.find(m_resultCount);
    if (it == m_memory.references.end() || it->second.words.empty())
    {
        return 0;
    }
    const std::vector<uint16_t>& count = it->second.words;
    return count.size() >= 6 ? (uint32_t(count[4]) << 16 | count[5]) : count[0];
}

uint16_t TighteningRecords::nextIndex(uint8_t kind) const
{
    uint16_t next = 0;
    for (const auto& item : m_memory.stored)
    {
        if (item.first.first == kind && item.first.second >= next)
        {
            next = static_cast<uint16_t>(item.first.second + 1);
        }
    }
    return next;
}

void TighteningRecords::afterWrite(uint8_t /*number*/, size_t /*offset*/, size_t /*count*/,
                                   Clock::time_point /*now*/, Reply& reply)
{
    // The tightenings of a trigger press are counted by the time its write is taken up.
    const uint32_t made = tightenings();
    for (; m_recorded < made; ++m_recorded)
    {
        const uint32_t tightening = m_recorded + 1;
        const uint16_t resultIndex = nextIndex(kResults);
        const uint16_t curveIndex = nextIndex(kCurvesOk);
        m_memory.stored[{kResults, resultIndex}] = result(tightening);
        m_memory.stored[{kCurvesOk, curveIndex}] = curve(tightening);
        m_log.note("tightening " + std::to_string(tightening) + " stored as result " +
                   std::to_string(resultIndex) + " and OK curve " + std::to_string(curveIndex));
        reply.memoryChanged = true;
    }
    // Counts set back by hand are followed from there.
    if (made < m_recorded)
    {
        m_recorded = made;
    }
}

Bytes TighteningRecords::result(uint32_t number)
{
    // A batch result of API 57: identifier at 2, date at 18, result number at 26,
    // additional number at 30, type 3 at 34, AP result at 36, PSet at 52, AP number at
    // 68, batch and general status at 72 and 73, count, NOK count and size at 74.
    Bytes frame(kResultBytes, 0);
    putIdentifier(frame, 2, 0x10000000u + number * 16);
    putBE32(frame, 26, number);
    putBE32(frame, 30, number + 1000);
    putBE16(frame, 34, 3);
    putIdentifier(frame, 36, 0xA0000000u + number);
    putBE16(frame, 68, 1);
    frame[72] = 1;
    frame[73] = 1;
    putBE16(frame, 74, 1);
    putBE16(frame, 76, 0);
    putBE16(frame, 78, 1);
    return sealed(frame);
}

Bytes TighteningRecords::curve(uint32_t number)
{
    // A curve of API 57: its identifier at 2, the scale factor at 66 and the accessory
    // block at 74 (coefficients 1.0), the recorded count at 96, the record position at
    // 100, the ring's CRC from 102 (initial value) to 104 (final value), the point count
    // at 144, and the ring of 16-byte points from 512. Point k: torque, angle, current,
    // speed and overall angle.
    Bytes frame(kCurveBytes, 0);
    putIdentifier(frame, 2, 0xC0000000u + number * 16);
    putBE32(frame, 66, 65536);
    putBE32(frame, 74, 65536);
    putBE32(frame, 78, 65536);
    putBE32(frame, 82, 10000);
    putBE16(frame, 86, 10000);
    const size_t ringBytes = kCurvePoints * kPointBytes;
    putBE16(frame, 96, static_cast<uint16_t>(kCurvePoints));
    putBE16(frame, 100, static_cast<uint16_t>(ringBytes));
    putBE16(frame, 144, static_cast<uint16_t>(kCurvePoints));
    for (uint32_t k = 0; k < kCurvePoints; ++k)
    {
        const size_t at = kRingStart + k * kPointBytes;
        putBE16(frame, at, static_cast<uint16_t>(number + k + 1));
        putBE32(frame, at + 2, 10 * k);
        putBE16(frame, at + 6, 3);
        putBE16(frame, at + 8, 4);
        putBE32(frame, at + 10, 20 * k);
    }
    putBE16(frame, 104, StoredData::crc(frame.data() + kRingStart, ringBytes));
    return sealed(frame);
}
