#pragma once

#include "ReferenceBehaviour.h"

#include <string>
#include <utility>
#include <vector>

class FrameLog;
class ToolMemory;

// The tool's parameter references: the values a tool of the sample table holds when no
// memory file says otherwise (identity, limits, motor, transducers, lights, maintenance
// and accessories), and the faults asked for on their reads: short answers and refusals.
// Every read of a named reference is written to the frame log ("read ref=N NAME"), so that
// a test sees the sequence of a parameter read.
class ToolParameterReferences : public ReferenceBehaviour
{
public:
    // The status a refused read is answered with.
    static constexpr uint8_t kRefusedRead = 0x44;

    ToolParameterReferences(FrameLog& log,
                            const std::vector<std::pair<std::string, unsigned>>& shortReferences,
                            const std::vector<std::string>& refusedReferences);

    // Writes the parameter values into the defaults of the tool's memory.
    static void seed(ToolMemory& memory);

    uint8_t beforeRead(uint8_t number, Clock::time_point now) override;
    size_t answeredWords(uint8_t number, size_t requested) override;

private:
    FrameLog& m_log;
    std::vector<std::pair<uint8_t, size_t>> m_short;
    std::vector<uint8_t> m_refused;
};
