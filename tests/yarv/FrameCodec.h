#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The tool's side of the serial frames, written from the frame format for the tests:
// a bitwise CRC-16/KERMIT, stuffing and a frame splitter of their own.
namespace yarvtest
{

inline uint16_t kermit(const std::vector<uint8_t>& bytes)
{
    uint16_t crc = 0;
    for (uint8_t byte : bytes)
    {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
        {
            crc =
                (crc & 1) != 0 ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : static_cast<uint16_t>(crc >> 1);
        }
    }
    return crc;
}

inline std::vector<uint8_t> stuffBody(const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < body.size();)
    {
        if (body[i] != 0xFF)
        {
            out.push_back(body[i++]);
            continue;
        }
        size_t run = 0;
        while (i + run < body.size() && body[i + run] == 0xFF && run < 255)
        {
            ++run;
        }
        out.push_back(0xFF);
        out.push_back(static_cast<uint8_t>(run));
        i += run;
    }
    return out;
}

// A whole frame around a packet; highFirst sends the checksum high byte first.
inline std::vector<uint8_t> frameOf(const std::vector<uint8_t>& packet, bool highFirst = false)
{
    std::vector<uint8_t> body = packet;
    const uint16_t crc = kermit(packet);
    body.push_back(static_cast<uint8_t>(highFirst ? crc >> 8 : crc & 0xFF));
    body.push_back(static_cast<uint8_t>(highFirst ? crc & 0xFF : crc >> 8));
    std::vector<uint8_t> frame = {0xFF, 0xFF};
    const std::vector<uint8_t> stuffed = stuffBody(body);
    frame.insert(frame.end(), stuffed.begin(), stuffed.end());
    frame.insert(frame.end(), {0xFF, 0xFF, 0xFF});
    return frame;
}

// The packet of a frame written by the stack (checksum checked), empty when bad.
inline std::vector<uint8_t> packetOf(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 7 || frame[0] != 0xFF || frame[1] != 0xFF)
    {
        return {};
    }
    std::vector<uint8_t> body;
    for (size_t i = 2; i + 3 < frame.size(); ++i)
    {
        if (frame[i] == 0xFF)
        {
            const uint8_t count = frame[++i];
            body.insert(body.end(), count, 0xFF);
        }
        else
        {
            body.push_back(frame[i]);
        }
    }
    if (body.size() < 2)
    {
        return {};
    }
    const uint16_t crc = static_cast<uint16_t>(body[body.size() - 2] | (body[body.size() - 1] << 8));
    body.resize(body.size() - 2);
    if (kermit(body) != crc)
    {
        body.clear();
    }
    return body;
}

} // namespace yarvtest
