// The tool's check of the message ids of the PC's GIC requests: the rule on generated
// sequences of the stack's numbering, and the road over the line.

#include "MessageIdSequence.h"
#include "SimHarness.h"
#include "TableSeeds.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using TestWire::gic;
using TestWire::request;
using TestWire::startUp;
using TestWire::words;

namespace messageids
{
using Step = MessageIdSequence::Step;
using Request = MessageIdSequence::Request;

const char* name(Step step)
{
    return step == Step::New ? "new" : step == Step::SentAgain ? "sent again" : "refused";
}

// A PC numbering as the stack does, one sequence per address: a new request under the
// next id (or a few further on, the ones between lost on the line), a request sent again
// after a missing answer under the id before its last send, up to 28 sends, and the rest
// of an incomplete answer under the same id. Every send must be taken as what it is; a
// request whose id does not step, put in between, is refused, and the sequence goes on.
struct NumberingPc
{
    explicit NumberingPc(uint32_t seed) : random(seed) {}

    Request fresh(uint8_t address)
    {
        Request r;
        r.pcAddress = 3;
        r.addressedAs = address;
        r.task = static_cast<uint8_t>(random() % 256);
        r.key = static_cast<uint8_t>(random() % 256);
        const size_t count = random() % 6;
        for (size_t i = 0; i < count; ++i)
            r.words.push_back(static_cast<uint16_t>(random() % 65536));
        return r;
    }
    int draw(int below) { return static_cast<int>(random() % static_cast<uint32_t>(below)); }

    std::mt19937 random;
};

std::string text(const Request& r)
{
    std::ostringstream out;
    out << "address " << int(r.addressedAs) << " id " << int(r.messageId) << " task " << int(r.task) << " key "
        << int(r.key) << " words";
    for (uint16_t w : r.words)
        out << ' ' << w;
    return out.str();
}

void checkNumbering(uint32_t seed)
{
    NumberingPc pc(seed);
    MessageIdSequence tool;
    const uint8_t addresses[] = {2, 255, 0};
    struct Last
    {
        bool any = false;
        uint8_t firstId = 0;
        Request sent; // its last send
    } last[3];
    std::ostringstream road;
    std::string reason;
    const auto expect = [&](const Request& r, Step wanted, const char* what)
    {
        road << what << ": " << text(r) << '\n';
        const Step got = tool.take(r, reason);
        ASSERT_EQ(got, wanted) << "seed " << seed << ", " << name(got) << " (" << reason << "), the road:\n"
                               << road.str();
    };
    for (int step = 0; step < 300; ++step)
    {
        const int which = pc.draw(3);
        Last& l = last[which];
        const int kind = l.any ? pc.draw(10) : 0;
        if (kind <= 4)
        {
            // A new request; now and then the ones before it were lost whole.
            Request r = pc.fresh(addresses[which]);
            const int lost = pc.draw(4) == 0 ? pc.draw(MessageIdSequence::kAhead) : 0;
            r.messageId = static_cast<uint8_t>(l.any ? (l.firstId + 1 + lost) % 16 : pc.draw(16));
            ASSERT_NO_FATAL_FAILURE(expect(r, Step::New, "new"));
            l = Last{true, r.messageId, r};
        }
        else if (kind <= 6)
        {
            // Its answer went missing: sent again, one or more times.
            const int sends = 1 + pc.draw(27);
            for (int i = 0; i < sends; ++i)
            {
                Request r = l.sent;
                r.messageId = static_cast<uint8_t>((r.messageId + 15) % 16);
                ASSERT_NO_FATAL_FAILURE(expect(r, Step::SentAgain, "sent again"));
                l.sent = r;
            }
        }
        else if (kind == 7 && l.sent.words.size() >= 2 && l.sent.words[1] > 1)
        {
            // Part of the answer came: the rest, under the same id.
            Request r = l.sent;
            const uint16_t offset = static_cast<uint16_t>(1 + pc.draw(r.words[1] - 1));
            r.words[0] = static_cast<uint16_t>(r.words[0] + offset);
            r.words[1] = static_cast<uint16_t>(r.words[1] - offset);
            ASSERT_NO_FATAL_FAILURE(expect(r, Step::New, "the rest"));
            l.sent = r;
        }
        else
        {
            // Another request under an id that does not step: the one of the last send, or
            // one behind it; refused, and so is that request sent again under the id before.
            Request r = pc.fresh(addresses[which]);
            r.task = static_cast<uint8_t>(l.sent.task + 1);
            const int behind = pc.draw(16 - MessageIdSequence::kAhead);
            r.messageId = static_cast<uint8_t>((l.firstId + 16 - behind) % 16);
            ASSERT_NO_FATAL_FAILURE(expect(r, Step::Refused, "not stepping"));
            r.messageId = static_cast<uint8_t>((r.messageId + 15) % 16);
            ASSERT_NO_FATAL_FAILURE(expect(r, Step::Refused, "refused, sent again"));
        }
    }
}
} // namespace messageids

TEST(MessageIds, TheStacksNumberingIsTakenAndAnIdThatDoesNotStepIsRefused)
{
    for (uint32_t seed : tableSeeds(9101))
    {
        ASSERT_NO_FATAL_FAILURE(messageids::checkNumbering(seed));
    }
}

// Over the line: a refused request gets no answer and the log says why; a request sent
// again is answered again under its own id; a new start of the link takes any id.
TEST(MessageIds, OverTheLineARefusedRequestIsNotAnsweredAndTheLogSaysWhy)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    ASSERT_EQ(startUp, sim.exchange(startUp));
    struct Row
    {
        uint8_t id;
        Bytes payload;
        const char* logged; // the refusal, or empty for an answer under `id`
    } rows[] = {
        {14, request(19, 65), ""},
        {15, request(28, 201, {0, 4}), ""},
        {0, request(19, 65), ""},                // 15 steps to 0
        {0, request(28, 201, {0, 4}), "request of task 28 key 201 to address 2 refused: message 0 does not step from 0"},
        {15, request(28, 201, {0, 4}), "message 15 sends a refused request again"},
        {15, request(19, 65), "sent again under message 15: answered again"},
        {14, request(19, 65), "sent again under message 14: answered again"},
        {1, request(28, 201, {0, 4}), ""},       // the next from the first send, 0
        {1, request(28, 201, {2, 2}), ""},       // the rest of an incomplete answer
        {0, request(19, 65), "message 0 does not step from 1"},
        {9, request(19, 65), ""},                // eight on: seven lost on the line
        {2, request(19, 65), "message 2 does not step from 9"},
    };
    for (const Row& row : rows)
    {
        const std::string what = std::to_string(row.id) + " " + row.logged;
        const std::string logged(row.logged);
        if (logged.empty() || logged.find("answered again") != std::string::npos)
        {
            const Bytes answer = sim.exchange(gic(row.id, 1, false, row.payload));
            ASSERT_GE(answer.size(), 6u) << what;
            EXPECT_EQ(uint8_t((row.id << 4) | 1), answer[3]) << what;
            EXPECT_FALSE(words(answer).empty()) << what;
            if (!logged.empty())
            {
                EXPECT_TRUE(sim.waitForLog(logged)) << what;
            }
            continue;
        }
        sim.sendPacket(gic(row.id, 1, false, row.payload));
        ASSERT_TRUE(sim.waitForLog(logged)) << what << "\n" << sim.logText();
        EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty()) << what;
    }
    // The link starts again: the PC's sequence may start anywhere.
    ASSERT_EQ(startUp, sim.exchange(startUp));
    const Bytes answer = sim.exchange(gic(2, 1, false, request(19, 65)));
    ASSERT_GE(answer.size(), 6u);
    EXPECT_EQ(uint8_t((2 << 4) | 1), answer[3]);
}
