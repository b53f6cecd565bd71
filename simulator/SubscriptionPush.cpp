/*
 * Sends the words of subscribed references to the PC as delayed messages and plays a tightening
 * whose results come from remote trigger presses. subscribe(), afterWrite() and produceResult()
 * all lead to push(), which packs the words as they stand and hands them to enqueue(). The owner
 * asks deadline() when something falls due and fetches the packets with takeDue(). Message ids
 * wait in m_unacknowledged until acknowledge() meets them. The option faults change the delay,
 * order or number of the messages on this path.
 */
#include "SubscriptionPush.h"

#include "GicResponder.h"
#include "ReferenceTable.h"
#include "TextParse.h"

#include <algorithm>

namespace
{
// The longest push the PC can take: 1296 words after its two header words.
constexpr uint16_t kMaxPushWords = 1296;
// How long the out-of-order fault waits for a second push before it lets the first go.
constexpr auto kHoldLimit = std::chrono::milliseconds(300);
constexpr uint16_t kTriggerRequest = 0x0210;
// The live result of the last tightening: type 2 (tightening) and status 1 (OK).
constexpr uint16_t kLiveResultTypeAndStatus = 0x0201;

std::string referenceText(uint8_t reference)
{
    return "reference " + std::to_string(reference);
}
} // namespace

bool SubscriptionOptions::takes(const std::string& option)
{
    return option == "--presses-per-result" || option == "--sub-fault";
}

// Each accepted value returns at once, so whatever is unknown or fails to parse falls through to
// the one error at the end. Faults add up over several calls.
bool SubscriptionOptions::set(const std::string& option, const std::string& value, std::string& error)
{
    unsigned long n = 0;
    if (option == "--presses-per-result" && TextParse::decimal(value, 1000, n))
    {
        pressesPerResult = static_cast<unsigned>(n);
        return true;
    }
    if (option == "--sub-fault")
    {
        if (value == "twice")
        {
            twice = true;
            return true;
        }
        if (value == "out-of-order")
        {
            outOfOrder = true;
            return true;
        }
        if (value == "release-refused")
        {
            refuseRelease = true;
            return true;
        }
        // rfind from position 0 is a test for the prefix: "late:250" sets lateMs to 250.
        if (value.rfind("late:", 0) == 0 && TextParse::decimal(value.substr(5), 60000, n))
        {
            lateMs = static_cast<unsigned>(n);
            return true;
        }
    }
    error = "bad value for " + option + ": " + value;
    return false;
}

SubscriptionPush::SubscriptionPush(ToolMemory& memory, FrameLog& log, const SubscriptionOptions& options)
    : m_memory(memory), m_log(log), m_options(options)
{
}

uint8_t SubscriptionPush::subscribe(uint8_t pcAddress, uint8_t toolAddress, uint8_t reference,
                                    const std::vector<uint16_t>& words, Clock::time_point now)
{
    auto it = m_memory.references.find(reference);
    if (it == m_memory.references.end())
    {
        m_log.note("subscription to unknown " + referenceText(reference) + " refused");
        return GicResponder::kUnknownReference;
    }
    // Offset, size and period are needed; further words are ignored.
    if (words.size() < 3)
    {
        return GicResponder::kMalformed;
    }
    Subscription s;
    s.pcAddress = pcAddress;
    s.toolAddress = toolAddress;
    s.offset = words[0];
    s.size = words[1];
    s.period = words[2];
    // For a reference of 13 words, offset 10 with size 3 is accepted and with size 4 refused. A
    // size of 0 is refused as well.
    if (s.size == 0 || s.size > kMaxPushWords || size_t(s.offset) + s.size > it->second.words.size())
    {
        m_log.note("subscription beyond " + referenceText(reference) + " refused");
        return GicResponder::kOutOfRange;
    }
    // A reference has one subscription; a new one replaces the old range and addresses.
    m_subscriptions[reference] = s;
    m_log.note("subscribed " + referenceText(reference) + " words " + std::to_string(s.offset) + "+" +
               std::to_string(s.size) + " period " + std::to_string(s.period));
    // The tool pushes the current words once, then at every change; a live result only
    // when a tightening leaves one.
    if (reference != referenceNumber("LiveResult"))
    {
        push(reference, now);
    }
    return 0;
}

uint8_t SubscriptionPush::unsubscribe(uint8_t reference)
{
    // Only later pushes stop. Those already queued or held are still sent.
    if (m_subscriptions.erase(reference) == 0)
    {
        // Nothing to stop is no fault: the status words, for one, are pushed unasked.
        m_log.note("unsubscription of " + referenceText(reference) + " that is not subscribed");
        return 0;
    }
    m_log.note("unsubscribed " + referenceText(reference));
    return 0;
}

void SubscriptionPush::acknowledge(const GicPacket& packet)
{
    // The PC answers with task 7, then the push's task and reference, then its status.
    const bool form = packet.attributes == kAcknowledgeAttributes && packet.payload.size() >= 4 &&
                      packet.payload[0] == GicResponder::kTaskStatus && packet.payload[1] == kPushTask;
    // The match is by message id alone. Any status removes the entry, since a nonzero one is noted
    // but leads to no second push.
    auto it = m_unacknowledged.find(packet.messageId);
    if (!form || it == m_unacknowledged.end())
    {
        m_log.note("acknowledgement of no push ignored (message " + std::to_string(packet.messageId) + ")");
        return;
    }
    m_log.note("push of " + it->second + " acknowledged, status " + std::to_string(packet.payload[3]));
    m_unacknowledged.erase(it);
}

// The next message id and the number of results carry on over a reset. The held push needs no
// clearing, because nothing looks at it while m_holding is false.
void SubscriptionPush::reset()
{
    m_subscriptions.clear();
    m_pending.clear();
    m_holding = false;
    m_unacknowledged.clear();
    m_presses = 0;
}

void SubscriptionPush::push(uint8_t reference, Clock::time_point now)
{
    auto s = m_subscriptions.find(reference);
    auto r = m_memory.references.find(reference);
    // Callers push without asking whether anyone subscribed; this is where such calls end. The
    // range is checked again against the present number of words.
    if (s == m_subscriptions.end() || r == m_memory.references.end() ||
        size_t(s->second.offset) + s->second.size > r->second.words.size())
    {
        return;
    }
    const Subscription& sub = s->second;
    // The task sits in the low byte of the first word and the reference in the high byte; the
    // second word is the size. The words are copied now, so later changes in memory do not reach a
    // queued push.
    std::vector<uint16_t> all{static_cast<uint16_t>(kPushTask | (reference << 8)), sub.size};
    all.insert(all.end(), r->second.words.begin() + sub.offset,
               r->second.words.begin() + sub.offset + sub.size);
    Delivery delivery;
    // The added 1 ms puts the push after `now` even without a delay, so takeDue() with the same
    // time does not return it.
    delivery.due = now + std::chrono::milliseconds(1 + m_options.lateMs);
    delivery.what = referenceText(reference);
    // Noted in the turn that makes it, before that turn's answers leave.
    m_log.note(delivery.what + " to be pushed in " + std::to_string(1 + m_options.lateMs) + " ms");
    const uint8_t messageId = m_nextMessage;
    // Ids run from 0 to 15 and start over. The seventeenth push takes the id of the first and
    // replaces its entry if that is still unacknowledged.
    m_nextMessage = static_cast<uint8_t>((m_nextMessage + 1) % 16);
    GicPacket head;
    head.destination = sub.pcAddress;
    head.source = sub.toolAddress;
    head.messageId = messageId;
    head.attributes = kPushAttributes;
    delivery.packets = head.buildMessage(all, std::max<size_t>(2, m_packetBytes / 2));
    m_unacknowledged[messageId] = delivery.what;
    // This turns round the packets inside one message; enqueue() swaps whole messages. A message
    // of one packet is changed only by the swap.
    if (m_options.outOfOrder)
    {
        std::reverse(delivery.packets.begin(), delivery.packets.end());
    }
    if (m_options.twice)
    {
        // The copy has the same message id, so the first acknowledgement clears the entry and a
        // second one is noted as belonging to no push.
        Delivery again = delivery;
        again.due += std::chrono::milliseconds(1);
        again.what += " (again)";
        enqueue(delivery);
        enqueue(again);
        return;
    }
    enqueue(delivery);
}

void SubscriptionPush::enqueue(Delivery delivery)
{
    // With both faults set, nothing is held back: the messages go out doubled, each with its
    // packets reversed.
    if (m_options.outOfOrder && !m_options.twice)
    {
        if (!m_holding)
        {
            m_held = std::move(delivery);
            m_holding = true;
            return;
        }
        // The later push leaves first, the held one right after it.
        m_held.due = delivery.due + std::chrono::milliseconds(1);
        m_pending.push_back(std::move(delivery));
        m_pending.push_back(std::move(m_held));
        m_holding = false;
        return;
    }
    m_pending.push_back(std::move(delivery));
}

std::vector<Bytes> SubscriptionPush::takeDue(Clock::time_point now)
{
    // Without a partner the held push goes 300 ms after its own due time. That time is past by
    // then, so the loop below can send it in this same call.
    if (m_holding && now >= m_held.due + kHoldLimit)
    {
        m_pending.push_back(std::move(m_held));
        m_holding = false;
    }
    std::vector<Bytes> packets;
    // Only the front is looked at, so messages leave in the order they were queued. With the
    // `twice` fault, a push made at the same instant waits behind the copy of the one before,
    // which is due 1 ms later.
    while (!m_pending.empty() && m_pending.front().due <= now)
    {
        m_log.note("push of " + m_pending.front().what);
        for (Bytes& packet : m_pending.front().packets)
        {
            packets.push_back(std::move(packet));
        }
        m_pending.pop_front();
    }
    return packets;
}

// time_point::max() means that nothing waits. A held push counts with its time limit, or a lone
// one would never wake the caller.
SubscriptionPush::Clock::time_point SubscriptionPush::deadline() const
{
    Clock::time_point due = Clock::time_point::max();
    if (!m_pending.empty())
    {
        due = m_pending.front().due;
    }
    if (m_holding)
    {
        due = std::min(due, m_held.due + kHoldLimit);
    }
    return due;
}

uint8_t SubscriptionPush::beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                                      Clock::time_point)
{
    // Only a release is refused, and only when both words come in one write at offset 0; presses
    // pass.
    if (m_options.refuseRelease && number == referenceNumber("Mode") && offset == 0 && values.size() >= 2 &&
        values[0] == kTriggerRequest && values[1] == 0)
    {
        m_log.note("fault: remote trigger release refused");
        return GicResponder::kMalformed;
    }
    return 0;
}

void SubscriptionPush::afterWrite(uint8_t number, size_t, size_t, Clock::time_point now, Reply&)
{
    if (number == referenceNumber("Mode"))
    {
        // Read from memory and not from the write, so any write to "Mode" that leaves a nonzero
        // second word counts as a press, even if nothing changed.
        const std::vector<uint16_t>& mode = m_memory.references[number].words;
        if (mode.size() >= 2 && mode[0] == kTriggerRequest)
        {
            if (mode[1] != 0)
            {
                pressTrigger(now);
            }
            else
            {
                m_log.note("remote trigger released after " + std::to_string(m_presses) + " presses");
                // The next press counts from 1 again, so presses left over do not help towards the
                // next result.
                m_presses = 0;
            }
        }
    }
    // What the PC writes into a subscribed reference is pushed back as the tool's new value;
    // not the erase of the live result, which the tool pushes only when a tightening leaves one.
    if (number != referenceNumber("LiveResult"))
    {
        push(number, now);
    }
}

void SubscriptionPush::pressTrigger(Clock::time_point now)
{
    ++m_presses;
    m_log.note("remote trigger press " + std::to_string(m_presses));
    // With 3 presses per result, presses 3, 6 and 9 each give one. With 0 there are no results,
    // and the test for it comes first to avoid a division by zero.
    if (m_options.pressesPerResult != 0 && m_presses % m_options.pressesPerResult == 0)
    {
        produceResult(now);
    }
}

void SubscriptionPush::produceResult(Clock::time_point now)
{
    ++m_results;
    // "ResultCount": results, then (from the layout of 12 bytes) curves OK, curves NOK and
    // the total as two words, high word first.
    std::vector<uint16_t>& count = m_memory.references[referenceNumber("ResultCount")].words;
    // Each block is changed only as far as its length allows, so a tool memory with a shorter
    // layout is not written past its end.
    if (!count.empty())
    {
        ++count[0];
    }
    if (count.size() >= 6)
    {
        ++count[2];
        // Joined before adding, so the carry reaches the high word: 0x0001, 0xFFFF becomes 0x0002,
        // 0x0000.
        const uint32_t total = (uint32_t(count[4]) << 16 | count[5]) + 1;
        count[4] = static_cast<uint16_t>(total >> 16);
        count[5] = static_cast<uint16_t>(total & 0xFFFF);
    }
    else if (count.size() >= 2)
    {
        ++count[1];
    }
    // "LiveResult": a 26-byte frame, two bytes a word, high byte first: the end time in BCD,
    // type and status, and the torque (1/1000), angle (1/10) and current (1/100).
    std::vector<uint16_t>& live = m_memory.references[referenceNumber("LiveResult")].words;
    if (live.size() >= 13)
    {
        // Adding m_results makes each result differ from the one before: the first has torque
        // 10001 (10.001) and angle 901 (90.1), the second 10002 and 902.
        const uint32_t torque = 10000 + m_results;
        const uint32_t angle = 900 + m_results;
        const uint16_t frame[13] = {0x001A,
                                    0,
                                    0x0030,
                                    0x1510,
                                    0x0316,
                                    0x1226,
                                    kLiveResultTypeAndStatus,
                                    0,
                                    static_cast<uint16_t>(torque >> 16),
                                    static_cast<uint16_t>(torque & 0xFFFF),
                                    static_cast<uint16_t>(angle >> 16),
                                    static_cast<uint16_t>(angle & 0xFFFF),
                                    500};
        std::copy(frame, frame + 13, live.begin());
    }
    // "ToolEventCounters": results, curves OK and curves NOK after a first word.
    std::vector<uint16_t>& events = m_memory.references[referenceNumber("ToolEventCounters")].words;
    if (events.size() >= 3)
    {
        ++events[1];
        ++events[2];
    }
    m_log.note("tightening result " + std::to_string(m_results) + " produced");
    // Pushed only after all three blocks are updated. With the out-of-order fault alone, all three
    // subscribed and nothing held yet, "LiveResult" leaves before "ResultCount", and
    // "ToolEventCounters" is held for the next push or the time limit.
    for (const char* name : {"ResultCount", "LiveResult", "ToolEventCounters"})
    {
        push(referenceNumber(name), now);
    }
}
