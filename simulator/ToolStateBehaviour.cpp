#include "ToolStateBehaviour.h"

#include "GicResponder.h"
#include "ReferenceTable.h"

#include <algorithm>
#include <cstdio>

namespace
{
using Fault = ToolStateOptions::Fault;

// Requests of "Mode": the first word of the frame.
constexpr uint16_t kRemoteStart = 0x0210;
constexpr uint16_t kFixtureStart = 0x0610;
constexpr uint16_t kDisplayButtons = 0x0400;
constexpr uint16_t kWirelessMode = 0x0010;
constexpr uint16_t kPSetLoad = 0x0300;

// The serial-number request's first words and its answer's kind.
constexpr uint16_t kSapRequest[3] = {0x010B, 0x0FFE, 0x0300};
constexpr uint8_t kSapAnswer = 0x03;
constexpr size_t kSapBytes = 24, kSapText = 6, kSapTextField = 16, kSapLength = 22;

std::string hexWords(const std::vector<uint16_t>& words, size_t count)
{
    std::string text;
    char word[6];
    for (size_t i = 0; i < count && i < words.size(); ++i)
    {
        std::snprintf(word, sizeof word, " %04X", words[i]);
        text += word;
    }
    return text;
}
} // namespace

ToolStateBehaviour::ToolStateBehaviour(ToolMemory& memory, FrameLog& log, const ToolStateOptions& options)
    : m_memory(memory), m_log(log), m_options(options), m_mode(referenceNumber("Mode")),
      m_deviceStatus(referenceNumber("DeviceStatus")), m_sap(referenceNumber("SAPProtocol")),
      m_debug(referenceNumber("Debug")), m_ledPattern(referenceNumber("LEDpattern")),
      m_flash(referenceNumber("FlashTool"))
{
}

void ToolStateBehaviour::later(Clock::time_point now, std::function<void()> change)
{
    const unsigned ms = m_options.slowMs();
    if (ms == 0)
    {
        change();
        return;
    }
    m_pending.push_back(Pending{now + std::chrono::milliseconds(ms), std::move(change)});
}

void ToolStateBehaviour::settle(Clock::time_point now)
{
    // In the order they were asked; a later change may depend on an earlier one.
    while (!m_pending.empty() && m_pending.front().due <= now)
    {
        std::function<void()> change = std::move(m_pending.front().change);
        m_pending.erase(m_pending.begin());
        change();
    }
}

uint8_t ToolStateBehaviour::beforeRead(uint8_t number, Clock::time_point now)
{
    settle(now);
    if (m_options.has(Fault::RefuseRead, number))
    {
        m_log.note("fault: read of reference " + std::to_string(number) + " refused");
        return GicResponder::kOutOfRange;
    }
    return 0;
}

uint8_t ToolStateBehaviour::beforeWrite(uint8_t number, size_t, const std::vector<uint16_t>&,
                                        Clock::time_point now)
{
    settle(now);
    if (m_options.has(Fault::RefuseWrite, number))
    {
        m_log.note("fault: write of reference " + std::to_string(number) + " refused");
        return GicResponder::kOutOfRange;
    }
    return 0;
}

void ToolStateBehaviour::afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                                    Reply& reply)
{
    if (offset != 0)
    {
        return;
    }
    if (number == m_mode)
    {
        modeRequest(count, now);
    }
    else if (number == m_sap)
    {
        serialNumberRequest(now);
    }
    else if (number == m_debug && words(m_debug).at(0) == kRebootCode)
    {
        m_log.note("debug: reboot asked, the tool restarts");
        reply.restart = Reply::Restart::ToApplication;
    }
    else if (number == m_ledPattern || number == m_flash)
    {
        m_log.note(std::string(number == m_flash ? "led: flash" : "led: pattern") +
                   hexWords(words(number), count));
    }
}

void ToolStateBehaviour::modeRequest(size_t count, Clock::time_point now)
{
    std::vector<uint16_t>& mode = words(m_mode);
    const uint16_t request = mode[0];
    if ((request == kRemoteStart || request == kFixtureStart) && count >= 2)
    {
        const bool fixture = request == kFixtureStart;
        // The plain press carries its value, the fixture press the value 1.
        const bool press = mode[1] != 0;
        m_log.note(std::string("mode: ") + (fixture ? "fixture " : "") + "trigger " +
                   (press ? "pressed (" + std::to_string(mode[1]) + ")" : std::string("released")));
        trigger(press, now);
    }
    else if (request == kDisplayButtons)
    {
        m_log.note("mode: display buttons asked");
        later(now, [this] { words(m_mode)[1] = m_options.displayButtons; });
    }
    else if (request == kWirelessMode && count == 1)
    {
        m_log.note("mode: wireless mode asked");
        later(now, [this] { words(m_mode)[1] = m_wirelessMode; });
    }
    else if (request == kPSetLoad && count >= 2)
    {
        // The load's PSet becomes the loaded one, unless the tool keeps another.
        uint16_t kept = 0;
        if (m_options.keptPSet(kept))
        {
            m_log.note("fault: PSet " + std::to_string(mode[1]) + " asked, PSet " + std::to_string(kept) +
                       " kept");
        }
        m_loadedPSet = m_options.keptPSet(kept) ? kept : mode[1];
    }
    else if (request == kPSetLoad)
    {
        // The question: the loaded PSet is answered in the second word.
        later(now, [this] { words(m_mode)[1] = m_loadedPSet; });
    }
    else if (request == kWirelessMode)
    {
        m_wirelessMode = mode[1];
        m_log.note("mode: wireless mode set to " + std::to_string(m_wirelessMode));
    }
}

void ToolStateBehaviour::trigger(bool press, Clock::time_point now)
{
    if (press)
    {
        later(now, [this] { setStatusBits(kTighteningRuns | kToolRuns | kTriggerPressed, 0); });
        return;
    }
    const bool stuck = m_options.has(Fault::Stuck);
    later(now,
          [this, stuck] {
              setStatusBits(
                  0, static_cast<uint16_t>(kToolRuns | kTriggerPressed | (stuck ? 0 : kTighteningRuns)));
          });
}

void ToolStateBehaviour::setStatusBits(uint16_t set, uint16_t clear)
{
    uint16_t& status = words(m_deviceStatus).at(0);
    status = static_cast<uint16_t>((status | set) & ~clear);
}

void ToolStateBehaviour::serialNumberRequest(Clock::time_point now)
{
    const std::vector<uint16_t>& sap = words(m_sap);
    if (sap.size() * 2 < kSapBytes || sap[0] != kSapRequest[0] || sap[1] != kSapRequest[1] ||
        (sap[2] & 0xFF00) != kSapRequest[2])
    {
        return;
    }
    m_log.note("sap: battery serial number asked");
    uint8_t bytes[kSapBytes] = {};
    bytes[0] = m_options.has(Fault::Wrong, m_sap) ? 0x02 : kSapAnswer;
    const std::string& serial = m_options.batterySerial;
    std::copy(serial.begin(), serial.begin() + static_cast<long>(std::min(serial.size(), kSapTextField)),
              bytes + kSapText);
    bytes[kSapLength] = m_options.has(Fault::Long, m_sap) ? 40 : static_cast<uint8_t>(serial.size());
    // The byte after the length: what a reader that runs past the field would take next.
    bytes[kSapLength + 1] = '#';
    later(now,
          [this, answer = std::vector<uint8_t>(bytes, bytes + kSapBytes)]
          {
              std::vector<uint16_t>& target = words(m_sap);
              for (size_t i = 0; i < kSapBytes / 2; ++i)
              {
                  target[i] = static_cast<uint16_t>(answer[2 * i] << 8 | answer[2 * i + 1]);
              }
          });
}
