#pragma once

#include "LinkState.h"
#include "Reply.h"

#include <cstdint>
#include <vector>

// A part of the tool that gives some of its references a behaviour beyond stored
// words: it brings a reference up to date before it is read, refuses or takes up a
// write. The words themselves stay in the tool's memory.
class ReferenceBehaviour
{
public:
    using Clock = LinkState::Clock;

    virtual ~ReferenceBehaviour() = default;

    // Before a read of the reference; a non-zero task status is answered instead of its words.
    virtual uint8_t beforeRead(uint8_t /*number*/, Clock::time_point /*now*/) { return 0; }
    // May change the words a read answers with (a short or a spoiled answer).
    virtual void shapeAnswer(uint8_t /*number*/, std::vector<uint16_t>& /*words*/) {}
    // Before a write of `values` at the word offset; a non-zero task status refuses it
    // and nothing is stored.
    virtual uint8_t beforeWrite(uint8_t /*number*/, size_t /*offset*/,
                                const std::vector<uint16_t>& /*values*/, Clock::time_point /*now*/)
    {
        return 0;
    }
    // How many of the `requested` words of a read are answered; fewer makes a short answer.
    virtual size_t answeredWords(uint8_t /*number*/, size_t requested) { return requested; }
    // After a write was stored; may ask for a restart through the reply.
    virtual void afterWrite(uint8_t /*number*/, size_t /*offset*/, size_t /*count*/,
                            Clock::time_point /*now*/, Reply& /*reply*/)
    {
    }
    // After the checksum of a group (1 to 10) was computed anew and stored.
    virtual void afterChecksumUpdate(uint8_t /*group*/) {}
};
