#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace YarvStackImplementationPkg
{

// The text of the serial frames of one link for the logs, with the values of the
// references that hold secrets (the display's passwords) masked: the words that a write
// of such a reference carries and those of the answers to its reads, with the rest of
// the packet and the frame's checksum, each show as "**" per byte. Every other frame
// reads as its bytes in lower-case hexadecimal. An answer is known by the request sent
// before it (its device and message id), so a frame is told here before it goes to the
// line. Any thread may call it.
class FrameTraceMask
{
public:
    // What a masked byte shows in place of its two digits.
    static constexpr const char* MASK = "**";

    // The references whose values are secrets, by their numbers in the tool's tables.
    static bool isSecretReference(uint8_t number);

    // A frame (FF FF ... FF FF FF) about to be written to the line; its exchange is kept.
    std::string sent(const uint8_t* frame, size_t length);
    // A whole frame received.
    std::string received(const uint8_t* frame, size_t length) const;
    // Received bytes cut anywhere: whole and partial frames, and bytes between them.
    std::string receivedBytes(const uint8_t* bytes, size_t length) const;

    // Lower-case hexadecimal digits of the bytes, no separators.
    static std::string hex(const uint8_t* bytes, size_t length);

private:
    enum class Exchange
    {
        Other,
        SecretRead,
        SecretWrite
    };
    // The first packet byte to mask in this frame (none: past its end), and for a frame
    // sent the exchange it begins or goes on with.
    size_t maskFrom(const uint8_t* packet, size_t length, bool bSent, Exchange* pBegun) const;
    std::string frameText(const uint8_t* frame, size_t length, bool bSent, Exchange* pBegun,
                          uint16_t* pKey) const;

    mutable std::mutex m_mutex;
    // The last request to each device address and message id.
    std::map<uint16_t, Exchange> m_exchanges;
};

} // namespace YarvStackImplementationPkg
