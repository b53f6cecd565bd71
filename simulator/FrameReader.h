#pragma once

#include "FrameCodec.h"

#include <string>

// Cuts the bytes that arrive on the line into frames and checks them. One reader
// per line; fed from the simulator's loop only. Holds at most kBufferLimit bytes
// that have no end marker yet; at that bound they are flushed as corrupt.
class FrameReader
{
public:
    static constexpr size_t kBufferLimit = 1600;

    struct Event
    {
        bool ok = false;    // a checked packet; otherwise a rejected frame
        Bytes packet;       // the packet without its CRC (ok only)
        Bytes raw;          // the frame as it came on the line, markers included
        std::string reason; // why it was rejected (not ok only)
    };

    std::vector<Event> feed(const uint8_t* data, size_t length);
    size_t pending() const { return m_buffer.size(); }
    void clear() { m_buffer.clear(); }

private:
    bool extractOne(Event& event);

    Bytes m_buffer;
};
