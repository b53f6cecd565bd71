/*
 * Notes requests of a chosen set of references in the log and bends their outcome to the
 * configured answers. The constructor fills the set from a fixed list and from the names in the
 * faults. beforeRead and beforeWrite log, delay and may refuse with a status other than 0;
 * shapeAnswer alters the words of an answer; afterWrite puts results into the tool's memory. The
 * answers are held by reference, so they must outlive this object.
 */
#include "DiagnosticsBehaviour.h"

#include "ReferenceTable.h"

#include <cstdio>
#include <thread>

namespace
{
const char* const kNotedReferences[] = {"SupervisorStatus",     "Mode",      "Command",
                                        "LastShuntCalibration", "Torque",    "ADCDriver3",
                                        "Traces_buff",          "Traces_cmd"};

std::string nameOf(uint8_t number)
{
    for (const NamedReference& reference : namedReferences())
    {
        if (reference.number == number)
        {
            return reference.name;
        }
    }
    return std::to_string(number);
}
} // namespace

DiagnosticsBehaviour::DiagnosticsBehaviour(ToolMemory& memory, FrameLog& log, const ToolDiagnostics& answers)
    : m_memory(memory), m_log(log), m_answers(answers), m_command(referenceNumber("Command")),
      m_traces(referenceNumber("Traces_buff")), m_tracesCommand(referenceNumber("Traces_cmd"))
{
    for (const char* name : kNotedReferences)
    {
        m_noted.insert(referenceNumber(name));
    }
    for (const ToolDiagnostics::Fault& f : answers.faults)
    {
        if (const NamedReference* reference = findNamedReference(f.reference))
        {
            // beforeRead and beforeWrite return early for references outside this set, so a slow
            // or refused fault takes effect only because its reference is added here.
            m_noted.insert(reference->number);
        }
        else
        {
            m_log.note("diagnostics fault on unknown reference " + f.reference + " ignored");
        }
    }
}

const ToolDiagnostics::Fault* DiagnosticsBehaviour::fault(uint8_t number,
                                                          ToolDiagnostics::FaultKind kind) const
{
    // The first matching entry wins: of two slow faults on one reference, only the first one's
    // time counts.
    for (const ToolDiagnostics::Fault& f : m_answers.faults)
    {
        const NamedReference* reference = findNamedReference(f.reference);
        if (f.kind == kind && reference != nullptr && reference->number == number)
        {
            return &f;
        }
    }
    return nullptr;
}

uint8_t DiagnosticsBehaviour::delayOrRefuse(uint8_t number) const
{
    // The delay comes before the refusal, so a reference with both faults is refused late.
    if (const ToolDiagnostics::Fault* slow = fault(number, ToolDiagnostics::FaultKind::Slow))
    {
        // The tool is busy with it: nothing else is answered meanwhile either.
        std::this_thread::sleep_for(std::chrono::milliseconds(slow->ms));
    }
    if (fault(number, ToolDiagnostics::FaultKind::Refused) != nullptr)
    {
        m_log.note("request of " + nameOf(number) + " refused");
        return kRefused;
    }
    return 0;
}

uint8_t DiagnosticsBehaviour::beforeRead(uint8_t number, Clock::time_point)
{
    if (m_noted.count(number) == 0)
    {
        return 0;
    }
    m_log.note("read " + nameOf(number));
    return delayOrRefuse(number);
}

void DiagnosticsBehaviour::shapeAnswer(uint8_t number, std::vector<uint16_t>& words)
{
    if (fault(number, ToolDiagnostics::FaultKind::Short) != nullptr)
    {
        // Halving rounds down: 5 words become 2, and a single word leaves an empty answer. A wrong
        // fault on the same reference then inverts what is left.
        words.resize(words.size() / 2);
    }
    if (fault(number, ToolDiagnostics::FaultKind::Wrong) != nullptr)
    {
        for (uint16_t& word : words)
        {
            // Inverting every bit makes each word differ from the true one: 0x1234 becomes 0xEDCB.
            // The cast cuts the promoted int back to 16 bits.
            word = static_cast<uint16_t>(~word);
        }
    }
}

uint8_t DiagnosticsBehaviour::beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                                          Clock::time_point)
{
    if (m_noted.count(number) == 0)
    {
        return 0;
    }
    std::string text = "write " + nameOf(number) + " @" + std::to_string(offset) + ":";
    for (uint16_t value : values)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %04X", value);
        text += word;
    }
    m_log.note(text);
    // A refused fault on "Command" goes before the torque check status below.
    if (const uint8_t refused = delayOrRefuse(number))
    {
        return refused;
    }
    // The two codes are the same two bytes in either order.
    const bool torqueCheck = offset == 0 && !values.empty() && (values[0] == 0x0200 || values[0] == 0x0002);
    if (number == m_command && torqueCheck && m_answers.commandStatus != 0)
    {
        char status[48];
        std::snprintf(status, sizeof status, "torque check answered %02X", m_answers.commandStatus);
        m_log.note(status);
        return m_answers.commandStatus;
    }
    return 0;
}

void DiagnosticsBehaviour::afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point, Reply&)
{
    auto it = m_memory.references.find(number);
    // The code sits in the first word, so only a write that starts there can trigger anything.
    if (it == m_memory.references.end() || offset != 0 || count == 0)
    {
        return;
    }
    std::vector<uint16_t>& words = it->second.words;
    if (number == m_command && words.size() >= 2)
    {
        // A tuning start or stop, or a gyroscope calibration: its status follows the code.
        const uint16_t code = words[0];
        // Without a configured status the second word stays as it is.
        if ((code == 0x0000 || code == 0x0001) && m_answers.tuningStatus)
        {
            words[1] = *m_answers.tuningStatus;
        }
        else if (code == 0x4000 && m_answers.gyroStatus)
        {
            words[1] = *m_answers.gyroStatus;
        }
    }
    else if (number == m_tracesCommand && (words[0] == 0x0008 || words[0] == 0x0800))
    {
        auto traces = m_memory.references.find(m_traces);
        if (traces != m_memory.references.end())
        {
            // The words are zeroed but the buffer keeps its length, so its size in memory does not
            // change.
            std::fill(traces->second.words.begin(), traces->second.words.end(), 0);
            m_log.note("trace buffer erased");
        }
    }
}
