#pragma once

#include "TestWire.h"

// Boot requests as the PC builds them: 2D, the tool's address 2, a counter that
// runs 1 to 127, the command, then its bytes.
class BootRequests
{
public:
    Bytes make(uint8_t command, const Bytes& bytes = {})
    {
        Bytes r{0x2D, 0x02, m_counter, command};
        r.insert(r.end(), bytes.begin(), bytes.end());
        m_counter = uint8_t(m_counter % 127 + 1);
        return r;
    }
    Bytes select(uint8_t bank, uint32_t address)
    {
        return make(uint8_t(0x10 | bank), {uint8_t(address), uint8_t(address >> 8), uint8_t(address >> 16),
                                           uint8_t(address >> 24)});
    }
    // Chunks of 16 x k bytes, as the PC sends them.
    Bytes read(size_t length) { return make(uint8_t(length % 16 ? 0x20 | length : 0x40 | (length / 16))); }
    Bytes write(const Bytes& data)
    {
        return make(uint8_t(data.size() % 16 ? 0x30 | data.size() : 0x50 | (data.size() / 16)), data);
    }
    // The answer that acknowledges a request and carries `data`.
    static Bytes ack(const Bytes& request, const Bytes& data = {})
    {
        Bytes a(request.begin(), request.begin() + 4);
        a.insert(a.end(), data.begin(), data.end());
        return a;
    }
    static Bytes refusal(const Bytes& request, uint8_t errorId)
    {
        return Bytes{0x2D, request[1], request[2], 0x00, request[3], errorId};
    }

private:
    uint8_t m_counter = 1;
};
