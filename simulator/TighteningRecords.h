#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

// What a tightening leaves in the tool's stores: each tightening that "ResultCount" counts
// (its lifetime total, or its result count in a shorter layout) adds a batch result to the
// result store and a curve to the OK curve store, laid out and sealed as the tool keeps them.
class TighteningRecords : public ReferenceBehaviour
{
public:
    static constexpr size_t kResultBytes = 120;
    static constexpr uint32_t kCurvePoints = 8;
    static constexpr size_t kPointBytes = 16;
    static constexpr size_t kRingStart = 512;
    // The header, the ring of points and the frame's CRC.
    static constexpr size_t kCurveBytes = kRingStart + kCurvePoints * kPointBytes + 2;

    TighteningRecords(ToolMemory& memory, FrameLog& log);

    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

    // The records of the tightening with that number (from 1), as the tool seals them.
    static Bytes result(uint32_t number);
    static Bytes curve(uint32_t number);

private:
    uint32_t tightenings() const;
    // The next free index of a store.
    uint16_t nextIndex(uint8_t kind) const;

    ToolMemory& m_memory;
    FrameLog& m_log;
    const uint8_t m_resultCount;
    uint32_t m_recorded;
};
