// The tool's check of the message ids of the PC's GIC requests: the rule on generated
// sequences of the stack's numbering, and the road over the line.

#include "MessageIdSequence.h"
#include "SimHarness.h"
#include "TableSeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// of an incomplete answer under the same id. The first request's first sends may go while
// the link is not up: it comes under an id below its own, as far as 27 sends take it.
// Every send must be taken as what it is; a request whose id does not step, put in
// between, is refused, and the sequence goes on.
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
        Request sent;                // its last send
        std::vector<uint8_t> passed; // ids passed over, whose requests may come later
        std::vector<uint8_t> taken;  // ids new requests took, the last one last
        int lost = 0;                // sends of the first request that went before the link was up
        bool stepped = false;        // a request came after the first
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
    const auto drop = [](std::vector<uint8_t>& ids, uint8_t id)
    { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); };
    for (int step = 0; step < 300; ++step)
    {
        if (pc.draw(25) == 0)
        {
            // The link starts again: every sequence starts afresh.
            road << "the link starts again\n";
            tool.clear();
            for (Last& each : last)
                each = Last();
        }
        const int which = pc.draw(3);
        Last& l = last[which];
        const int kind = l.any ? pc.draw(11) : 0;
        if (kind <= 4)
        {
            // A new request; now and then the ones numbered before it come later, or never.
            Request r = pc.fresh(addresses[which]);
            // After a first request whose sends went round the ids, none is passed over: the
            // tool could not tell such a request from the first.
            const int passed = pc.draw(4) == 0 && l.lost == 0 ? pc.draw(MessageIdSequence::kAhead) : 0;
            const uint8_t first = static_cast<uint8_t>(l.any ? (l.firstId + 1 + passed) % 16 : pc.draw(16));
            l.lost = l.any || pc.draw(3) == 0 ? 0 : pc.draw(28);
            r.messageId = static_cast<uint8_t>((first + 16 * 2 - l.lost) % 16);
            ASSERT_NO_FATAL_FAILURE(expect(r, Step::New, l.lost == 0 ? "new" : "new, its first sends lost"));
            l.stepped = l.any;
            for (int i = 1; l.any && i <= passed; ++i)
            {
                const uint8_t id = static_cast<uint8_t>((l.firstId + i) % 16);
                drop(l.passed, id);
                l.passed.push_back(id);
            }
            drop(l.passed, r.messageId);
            l.any = true;
            l.firstId = first;
            // Requests numbered more than 7 before the last new one come no more.
            l.passed.erase(std::remove_if(l.passed.begin(), l.passed.end(),
                                          [first](uint8_t id)
                                          { return (first - id + 16) % 16 >= 16 - MessageIdSequence::kAhead; }),
                           l.passed.end());
            l.sent = r;
            l.taken.push_back(r.messageId);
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
        else if (kind == 8 && !l.passed.empty())
        {
            // A request numbered before the last new one, sent after it.
            Request r = pc.fresh(addresses[which]);
            const size_t at = static_cast<size_t>(pc.draw(static_cast<int>(l.passed.size())));
            r.messageId = l.passed[at];
            ASSERT_NO_FATAL_FAILURE(expect(r, Step::New, "sent late"));
            l.passed.erase(l.passed.begin() + static_cast<std::ptrdiff_t>(at));
            l.sent = r;
            l.taken.push_back(r.messageId);
        }
        else if (kind >= 9)
        {
            // Another request under an id a request took before and that nothing passed
            // over since: refused, and so is that request sent again under the id before.
            // The tool cannot tell that of the request after the first.
            if (!l.stepped)
                continue;
            std::vector<uint8_t> used;
            for (size_t i = l.taken.size(); i-- > 0 && used.size() < 4;)
            {
                if (std::find(l.passed.begin(), l.passed.end(), l.taken[i]) == l.passed.end() &&
                    (l.firstId - l.taken[i] + 16) % 16 < 16 - MessageIdSequence::kAhead)
                    used.push_back(l.taken[i]);
            }
            if (used.empty())
                continue;
            Request r = pc.fresh(addresses[which]);
            r.task = static_cast<uint8_t>(l.sent.task + 1);
            r.messageId = used[static_cast<size_t>(pc.draw(static_cast<int>(used.size())))];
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
// again is answered again under its own id; a new start of the link takes any id, and
// the request after its first any id too.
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
        {2, request(28, 201, {0, 4}), ""},       // passed over by 9: sent late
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
    // The link starts again: the PC's sequence may start anywhere. Its first request
    // went out first under 15 while the link was not up: 13 sends lost, the 14th under 2
    // reaches the tool, and the next request comes under 0.
    ASSERT_EQ(startUp, sim.exchange(startUp));
    for (const uint8_t id : {2, 0, 1})
    {
        const Bytes answer = sim.exchange(gic(id, 1, false, request(19, 65)));
        ASSERT_GE(answer.size(), 6u) << int(id) << "\n" << sim.logText();
        EXPECT_EQ(uint8_t((id << 4) | 1), answer[3]);
    }
}
