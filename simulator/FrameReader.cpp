#include "FrameReader.h"

#include <algorithm>

namespace
{
const uint8_t kEnd[] = {0xFF, 0xFF, 0xFF};
}

std::vector<FrameReader::Event> FrameReader::feed(const uint8_t* data, size_t length)
{
    m_buffer.insert(m_buffer.end(), data, data + length);
    std::vector<Event> events;
    Event event;
    while (!m_buffer.empty() && extractOne(event))
    {
        events.push_back(std::move(event));
        event = Event();
    }
    if (m_buffer.size() >= kBufferLimit)
    {
        Event flushed;
        flushed.raw = m_buffer;
        flushed.reason = "buffer full without an end marker, flushed";
        events.push_back(std::move(flushed));
        m_buffer.clear();
    }
    return events;
}

bool FrameReader::extractOne(Event& event)
{
    const auto end = std::search(m_buffer.begin(), m_buffer.end(), std::begin(kEnd), std::end(kEnd));
    if (end == m_buffer.end())
    {
        return false;
    }
    const size_t endPos = static_cast<size_t>(end - m_buffer.begin());
    // The start marker is the last FF FF before the end marker.
    size_t startPos = endPos;
    bool haveStart = false;
    for (size_t i = endPos; i >= 2; --i)
    {
        if (m_buffer[i - 1] == 0xFF && m_buffer[i - 2] == 0xFF)
        {
            startPos = i - 2;
            haveStart = true;
            break;
        }
    }
    const size_t consumed = endPos + 3;
    if (!haveStart)
    {
        event.raw.assign(m_buffer.begin(), m_buffer.begin() + consumed);
        event.reason = "end marker without a start marker";
    }
    else
    {
        event.raw.assign(m_buffer.begin() + startPos, m_buffer.begin() + consumed);
        const Bytes body = FrameCodec::unstuff(m_buffer.data() + startPos + 2, endPos - startPos - 2);
        if (body.size() < 2)
        {
            event.reason = "frame body too short or too long";
        }
        else
        {
            const size_t n = body.size() - 2;
            const uint16_t received = static_cast<uint16_t>(body[n] | (body[n + 1] << 8));
            if (received != FrameCodec::crc(body.data(), n))
            {
                event.reason = "checksum error";
            }
            else
            {
                event.ok = true;
                event.packet.assign(body.begin(), body.begin() + static_cast<long>(n));
            }
        }
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(consumed));
    return true;
}
