#pragma once

#include "FrameLog.h"
#include "GicPacket.h"
#include "LinkState.h"
#include "MessageIdSequence.h"
#include "ReferenceBehaviour.h"
#include "Reply.h"
#include "ToolMemory.h"

class SubscriptionPush;

// The application's answers to GIC requests: it joins the packets of one request,
// carries out its task and key, and answers with data packets or a task status.
// Every request addressed to the tool gets an answer (an error status when it is
// not understood), except a broadcast and the start of the boot loader.
class GicResponder
{
public:
    // Task statuses of the answers this tool gives besides 0 (done).
    enum Status : uint8_t
    {
        kUnknownTask = 0x40,
        kUnknownReference = 0x41,
        kOutOfRange = 0x42,
        kMalformed = 0x43,
        kUnknownGroup = 0x44,
        kOutOfSequence = 0x45,
        kWrongIdentity = 0x46,
        kNotInApplication = 0x47,
        kUnsupportedLength = 0x48,
    };

    static constexpr uint8_t kTaskStatus = 7;
    static constexpr uint8_t kReadAnswer = 12;
    static constexpr uint8_t kAnyDevice = 255;

    GicResponder(ToolMemory& memory, LinkState& link, FrameLog& log);

    Reply handle(const Bytes& packet, LinkState::Clock::time_point now);
    // The boot loader's answer to a GIC request: not in the application.
    Reply refuse(const Bytes& packet);
    // Forgets a request in progress and the settings of the session (restart).
    void reset();
    // The link has started: the message ids start afresh.
    void linkStarted() { m_sequence.clear(); }
    // Gives references a behaviour; asked in the order added, the first refusal answers.
    void addBehaviour(ReferenceBehaviour* behaviour) { m_behaviours.push_back(behaviour); }
    // Takes the subscription tasks and the PC's acknowledgements of pushes.
    void setSubscriptions(SubscriptionPush* push) { m_push = push; }
    uint16_t gicLength() const { return m_gicLength; }

private:
    // A request as its packets come in.
    struct Message : MessageIdSequence::Request
    {
        bool open = false;
        uint8_t nextCounter = 1;
    };

    bool accepts(uint8_t destination) const;
    Reply carryOut(const Message& m, LinkState::Clock::time_point now);
    Reply status(const Message& m, uint8_t value) const;
    Reply data(const Message& m, uint16_t header, const std::vector<uint16_t>& header2,
               const std::vector<uint16_t>& words) const;
    Reply readReference(const Message& m, LinkState::Clock::time_point now);
    Reply writeReference(const Message& m, bool single, LinkState::Clock::time_point now);
    uint8_t beforeRead(uint8_t number, LinkState::Clock::time_point now);
    Reply updateChecksum(const Message& m);

    ToolMemory& m_memory;
    LinkState& m_link;
    FrameLog& m_log;
    Message m_message;
    // The message ids of the requests so far, and the last answer of each sequence.
    MessageIdSequence m_sequence;
    uint16_t m_gicLength = 0; // bytes per answer packet, set by the PC up to the tool's maximum
    uint16_t m_linkTimeout = 0;
    uint8_t m_assignedAddress = 0;
    std::vector<ReferenceBehaviour*> m_behaviours;
    SubscriptionPush* m_push = nullptr;
};
