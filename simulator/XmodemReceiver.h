#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The receiving end of an XMODEM-CRC upload: 133-byte packets (SOH, block number
// from 1 modulo 256, its complement, 128 data bytes, CRC-16/XMODEM high byte
// first), each acknowledged or refused, then EOT. Holds at most kMaxData bytes.
class XmodemReceiver
{
public:
    static constexpr uint8_t kSoh = 0x01;
    static constexpr uint8_t kEot = 0x04;
    static constexpr uint8_t kAck = 0x06;
    static constexpr uint8_t kNak = 0x15;
    static constexpr uint8_t kCan = 0x18;
    static constexpr size_t kPacket = 133;
    static constexpr size_t kMaxData = 8192 + 128;

    enum class Event
    {
        None,      // the packet is not complete yet
        Ack,       // a good packet (or the repeat of the last one)
        Nak,       // a bad CRC, complement or block number: send it again
        Done,      // EOT: the upload is complete (acknowledged)
        Cancelled, // CAN from the sender, or more data than the receiver holds
        Abandoned, // the sender speaks something else: the byte is not XMODEM
    };

    static uint16_t crc(const uint8_t* data, size_t length);

    void start();
    Event feed(uint8_t byte);
    // A packet cut short by the sender: dropped, to be sent again.
    bool dropPartial();
    bool partial() const { return !m_packet.empty(); }
    const std::string& data() const { return m_data; }
    unsigned packets() const { return m_packets; }

private:
    Event check();

    std::string m_packet;
    std::string m_data;
    uint8_t m_expected = 1;
    unsigned m_packets = 0;
};
