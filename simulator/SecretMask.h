#pragma once

#include "FrameCodec.h"

#include <cstdint>
#include <map>
#include <string>

// The frame lines of the simulator's log without the values of the references that hold
// secrets (the display's passwords): in a write of one, and in the answers to a read of
// one, every byte after the request's or answer's leading words, and the checksum, shows
// as "**". An answer is known by the read request taken before it. Fed from the
// simulator's loop only.
class SecretMask
{
public:
    static bool isSecretReference(uint8_t number);

    // A frame's line text (upper-case hex, a blank apart): `fromPc` for the frames taken,
    // otherwise for the frames sent.
    std::string text(const Bytes& bytes, bool fromPc);

private:
    enum class Exchange
    {
        Other,
        SecretRead,
        SecretWrite
    };
    // The first packet byte to mask, or the packet's size when none.
    size_t maskFrom(const Bytes& packet, bool fromPc);

    std::map<uint16_t, Exchange> m_exchanges;
};
