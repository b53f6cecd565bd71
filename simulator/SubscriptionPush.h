#pragma once

#include "FrameLog.h"
#include "GicPacket.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

#include <deque>
#include <map>
#include <string>

// How the tool pushes what the PC subscribed to, and its faults.
struct SubscriptionOptions
{
    // Remote trigger presses that make one tightening; 0: a press never gives a result.
    unsigned pressesPerResult = 1;
    unsigned lateMs = 0;        // every push goes out this much later
    bool twice = false;         // every push goes out twice
    bool outOfOrder = false;    // pushes leave in pairs, the later first; segments backwards
    bool refuseRelease = false; // the remote trigger release written to "Mode" is refused

    // Takes "--presses-per-result N" and "--sub-fault twice|out-of-order|late:MS|release-refused"; false
    // with a reason for a bad value.
    static bool takes(const std::string& option);
    bool set(const std::string& option, const std::string& value, std::string& error);
};

// The tool's subscriptions (GIC tasks 34 and 36): the references the PC subscribed, the
// pushes of their words when they change (subscription packets, answered by the PC's
// acknowledgements), and the tightening that remote trigger presses on "Mode" run, which
// raises "ResultCount", fills "LiveResult" and counts in "ToolEventCounters".
class SubscriptionPush : public ReferenceBehaviour
{
public:
    // Task and first payload byte of a push; the reference number is the second byte.
    static constexpr uint8_t kPushTask = 34;
    // Attributes of a subscription packet (its lowest attribute bit), and of the PC's answer.
    static constexpr uint8_t kPushAttributes = 1;
    static constexpr uint8_t kAcknowledgeAttributes = 3;

    SubscriptionPush(ToolMemory& memory, FrameLog& log, const SubscriptionOptions& options);

    // Statuses for the answer to the PC: 0 taken, else GicResponder's refusals.
    uint8_t subscribe(uint8_t pcAddress, uint8_t toolAddress, uint8_t reference,
                      const std::vector<uint16_t>& words, Clock::time_point now);
    uint8_t unsubscribe(uint8_t reference);
    // The PC's answer to a push.
    void acknowledge(const GicPacket& packet);
    // A restart forgets every subscription and every push not yet sent.
    void reset();
    // Payload words per packet, as the PC set the GIC length.
    void setPacketBytes(uint16_t bytes) { m_packetBytes = bytes; }

    // The packets whose time has come, in order.
    std::vector<Bytes> takeDue(Clock::time_point now);
    Clock::time_point deadline() const;

    uint8_t beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                        Clock::time_point now) override;
    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

private:
    struct Subscription
    {
        uint8_t pcAddress = 0;
        uint8_t toolAddress = 0;
        uint16_t offset = 0;
        uint16_t size = 0;
        uint16_t period = 0;
    };
    struct Delivery
    {
        Clock::time_point due;
        std::vector<Bytes> packets;
        std::string what;
    };

    void push(uint8_t reference, Clock::time_point now);
    void enqueue(Delivery delivery);
    void pressTrigger(Clock::time_point now);
    void produceResult(Clock::time_point now);

    ToolMemory& m_memory;
    FrameLog& m_log;
    SubscriptionOptions m_options;
    std::map<uint8_t, Subscription> m_subscriptions;
    std::deque<Delivery> m_pending;
    // A push held back by the out-of-order fault until the next one has gone.
    bool m_holding = false;
    Delivery m_held;
    // Pushes not yet acknowledged, by message id: what they carried.
    std::map<uint8_t, std::string> m_unacknowledged;
    uint8_t m_nextMessage = 0;
    uint16_t m_packetBytes = 128;
    unsigned m_presses = 0;
    unsigned m_results = 0;
};
