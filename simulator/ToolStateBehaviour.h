#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "SimOptions.h"
#include "ToolMemory.h"

#include <functional>

// The tool's remote control and state: the remote-trigger, display-button and wireless
// requests of "Mode", the trigger and tightening bits of "DeviceStatus", the battery's
// serial-number answer in "SAPProtocol", the reboot through "Debug" and the LED
// references; with the faults of its options. Other requests of "Mode" are left to
// the parts that know them.
class ToolStateBehaviour : public ReferenceBehaviour
{
public:
    // The word that, written first into "Debug", restarts the tool's application.
    static constexpr uint16_t kRebootCode = 0xB007;
    // Status bits of "DeviceStatus".
    static constexpr uint16_t kTighteningRuns = 0x8000;
    static constexpr uint16_t kToolRuns = 0x4000;
    static constexpr uint16_t kTriggerPressed = 0x0001;

    ToolStateBehaviour(ToolMemory& memory, FrameLog& log, const ToolStateOptions& options);

    uint8_t beforeRead(uint8_t number, Clock::time_point now) override;
    uint8_t beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                        Clock::time_point now) override;
    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

private:
    struct Pending
    {
        Clock::time_point due;
        std::function<void()> change;
    };

    std::vector<uint16_t>& words(uint8_t number) { return m_memory.references[number].words; }
    // Carries out a change now, or when the slow fault asks, at the first access after its delay.
    void later(Clock::time_point now, std::function<void()> change);
    void settle(Clock::time_point now);
    void modeRequest(size_t count, Clock::time_point now);
    void trigger(bool press, Clock::time_point now);
    void serialNumberRequest(Clock::time_point now);
    void setStatusBits(uint16_t set, uint16_t clear);

    ToolMemory& m_memory;
    FrameLog& m_log;
    const ToolStateOptions& m_options;
    const uint8_t m_mode, m_deviceStatus, m_sap, m_debug, m_ledPattern, m_flash;
    uint16_t m_wirelessMode = 0;
    // The PSet the last PSet load left loaded.
    uint16_t m_loadedPSet = 0;
    std::vector<Pending> m_pending;
};
