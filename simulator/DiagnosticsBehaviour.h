#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolDiagnostics.h"
#include "ToolMemory.h"

#include <set>

// The tool's tuning, calibration and trace references: the torque check commands of
// "Command" answered with the set status, the tuning and gyroscope calibration status
// in its second word, "Traces_cmd" 8 (its bytes 08 00, in either order) erasing "Traces_buff", and the short,
// wrong, slow and refused answers asked for. Each request of these references is noted in the frame log
// ("read NAME", "write NAME @WORD: WORDS").
class DiagnosticsBehaviour : public ReferenceBehaviour
{
public:
    DiagnosticsBehaviour(ToolMemory& memory, FrameLog& log, const ToolDiagnostics& answers);

    uint8_t beforeRead(uint8_t number, Clock::time_point now) override;
    void shapeAnswer(uint8_t number, std::vector<uint16_t>& words) override;
    uint8_t beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                        Clock::time_point now) override;
    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

    // The status of a request refused by a "refused" fault.
    static constexpr uint8_t kRefused = 0x4A;

private:
    const ToolDiagnostics::Fault* fault(uint8_t number, ToolDiagnostics::FaultKind kind) const;
    // A slow fault holds the answer back; a refused one refuses.
    uint8_t delayOrRefuse(uint8_t number) const;

    ToolMemory& m_memory;
    FrameLog& m_log;
    const ToolDiagnostics& m_answers;
    std::set<uint8_t> m_noted;
    uint8_t m_command, m_traces, m_tracesCommand;
};
