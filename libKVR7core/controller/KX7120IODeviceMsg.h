#pragma once

#include "Loggable.h"

#include <cstdint>

class RhpBinary;

// The KX7120 form of an IO device message: a CAN frame read from the bytes received
// (raw identifier, length, command, data) and written as the 11 bytes sent (decoded
// identifier parts, length, command, data). Data only.
class KX7120IODeviceMsg : public Loggable
{
public:
    static constexpr unsigned kReceivedSize = 14;
    static constexpr unsigned kSentSize = 11;
    static constexpr int kNbData = 7;

    KX7120IODeviceMsg() = default;
    // A buffer shorter than a received frame is refused with a log line: every field stays 0.
    explicit KX7120IODeviceMsg(const RhpBinary& frame);
    virtual ~KX7120IODeviceMsg() = default;

    // The 11 sent bytes; the caller owns the buffer.
    RhpBinary* newRhpBinary() const;

    int getICommand() const { return iCommand; }
    void setICommand(int v) { iCommand = v; }
    int getIMsgId() const { return iMsgId; }
    void setIMsgId(int v) { iMsgId = v; }
    // Positions 0 to 6; another position reads 0 and writes nothing, with a log line.
    std::uint8_t getUcData(int position) const;
    void setUcData(int position, std::uint8_t value);
    std::uint8_t getUcDataLength() const { return ucDataLength; }
    void setUcDataLength(std::uint8_t v) { ucDataLength = v; }
    std::uint8_t getUcDevNo() const { return ucDevNo; }
    void setUcDevNo(std::uint8_t v) { ucDevNo = v; }

private:
    bool isDataPosition(int position, const char* function) const;

    int iCommand = 0;
    int iMsgId = 0;
    std::uint8_t aucData[kNbData] = {};
    std::uint8_t ucDataLength = 0;
    std::uint8_t ucDevNo = 0;
};

class KX7120ConfigIOMsg : public KX7120IODeviceMsg
{
public:
    KX7120ConfigIOMsg() = default;
};

// The configure-IO frame: identifier 29, command 0x21, four data bytes; bit j of data
// byte i is set when item 8i + j is 2.
class KX7120IODeviceConfigIOMsg : public KX7120ConfigIOMsg
{
public:
    static constexpr int kMsgId = 29;
    static constexpr int kCommand = 0x21;
    static constexpr int kNbItems = 16;

    KX7120IODeviceConfigIOMsg(std::uint8_t devNo, const int (&items)[kNbItems]);
};
