#pragma once

#include "FrameLog.h"
#include "LinkState.h"
#include "Reply.h"
#include "ToolMemory.h"

// The answers to the raw boot requests (kind 0x2D): synchronisation, bank
// selection, bank reads and writes, erase, package processing, information
// requests, task start and check. The application answers them too, so that the
// PC can reach the banks without a firmware load. Erase and package processing
// take a while: until they are done the tool answers "work in progress". The counter runs
// 1 to 127 and then 1 again; 0 belongs to a synchronisation, and a request carrying it that
// is none and follows none goes unanswered.
class BootResponder
{
public:
    using Clock = LinkState::Clock;

    static constexpr uint8_t kKind = 0x2D;
    static constexpr uint8_t kSyncMarker = 0x80;
    // Synchronisation, or the line's speed when it carries one.
    static constexpr uint8_t kSyncCommand = 0x03;
    static constexpr uint8_t kWorkInProgress = 0xFE;

    // Error ids of a refused request (answer byte 5).
    enum ErrorId : uint8_t
    {
        kUnknownCommand = 0x01,
        kNoBankSelected = 0x02,
        kOutsideBank = 0x03,
        kBadLength = 0x04,
        kUnknownBank = 0x05,
        kUnknownTask = 0x06,
        kUnknownKind = 0x07,
    };

    BootResponder(ToolMemory& memory, FrameLog& log);

    void setBusyTime(std::chrono::milliseconds time) { m_busyTime = time; }
    // A request whose counter repeats the last one is answered again with the last
    // answer (true, at construction) or carried out again.
    void setAnswerRepeatedCounterAgain(bool again) { m_answerAgain = again; }
    Reply handle(const Bytes& request, Clock::time_point now, bool stuckInProgress);
    // Set while a boot loader that answers the communication information with its own
    // record runs; otherwise the answer is the line's settings.
    void setInBootLoader(bool inBootLoader) { m_inBootLoader = inBootLoader; }
    // The bank selection and any operation in progress are lost (restart).
    void reset();

private:
    // Command 0x03 under the counter 0, or without a speed byte, or asking for 0x20.
    static bool isSync(const Bytes& request);
    Reply ack(const Bytes& request, const Bytes& data) const;
    Reply error(const Bytes& request, uint8_t errorId) const;
    Reply inProgress(const Bytes& request, std::chrono::milliseconds wait) const;
    // The region under the selection that holds `length` bytes, or null with the refusal.
    ToolMemory::Region* selected(const Bytes& request, size_t length, Reply& refusal);
    Reply readBank(const Bytes& request, size_t length);
    Reply writeBank(const Bytes& request, size_t length);
    Reply busyCommand(const Bytes& request, Clock::time_point now);
    Reply carryOut(const Bytes& request, Clock::time_point now);

    ToolMemory& m_memory;
    FrameLog& m_log;
    std::chrono::milliseconds m_busyTime{200};
    int m_bank = -1;
    uint32_t m_address = 0;
    bool m_busy = false;
    uint8_t m_busyCommand = 0;
    Clock::time_point m_busyUntil{};
    uint8_t m_commSpeed = 0;
    bool m_answerAgain = true;
    bool m_inBootLoader = false;
    // The counter of the last request carried out, its answer, and whether it was a
    // synchronisation (the one request under the counter 0, which a 0 may follow).
    bool m_hasLast = false;
    bool m_lastWasSync = false;
    uint8_t m_lastCounter = 0;
    Reply m_lastReply;
};
