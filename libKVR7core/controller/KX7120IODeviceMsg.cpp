#include "KX7120IODeviceMsg.h"

#include "RhpBinary.h"

KX7120IODeviceMsg::KX7120IODeviceMsg(const RhpBinary& frame)
{
    static const char* const kFunction = "KX7120IODeviceMsg::KX7120IODeviceMsg";
    if (frame.getSize() < kReceivedSize || frame.getData() == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "KX7120IODeviceMsg", kFunction,
                    "Frame too short: " << frame.getSize() << " bytes, " << kReceivedSize << " expected");
        return;
    }
    const std::uint8_t* bytes = frame.getData();
    const unsigned b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3];
    if (b0 == 0 && b1 == 0)
    {
        iMsgId = static_cast<int>(((b2 << 2) | (b3 >> 6)) & 0xFF);
        ucDevNo = static_cast<std::uint8_t>(b3 & 0x3F);
    }
    else if (b2 == 0 && b3 == 0)
    {
        iMsgId = static_cast<int>(b0);
        ucDevNo = static_cast<std::uint8_t>(b1 >> 2);
    }
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, "KX7120IODeviceMsg", kFunction,
                    "Frame is neither Standard nor Extended CAN Frame as id 0:" << b0 << " 1:" << b1 << " 2:"
                                                                                << b2 << " 3:" << b3);
    ucDataLength = bytes[5];
    iCommand = bytes[6];
    for (int i = 0; i < kNbData; ++i)
        aucData[i] = bytes[7 + i];
}

RhpBinary* KX7120IODeviceMsg::newRhpBinary() const
{
    std::uint8_t bytes[kSentSize] = {static_cast<std::uint8_t>(iMsgId & 0xFF), ucDevNo, ucDataLength,
                                     static_cast<std::uint8_t>(iCommand & 0xFF)};
    for (int i = 0; i < kNbData; ++i)
        bytes[4 + i] = aucData[i];
    return new RhpBinary(bytes, kSentSize);
}

bool KX7120IODeviceMsg::isDataPosition(int position, const char* function) const
{
    if (position >= 0 && position < kNbData)
        return true;
    KVR7_LOG_AT(*this, Loggable::ERROR, "KX7120IODeviceMsg", function,
                "data position " << position << " out of range 0.." << kNbData - 1);
    return false;
}

std::uint8_t KX7120IODeviceMsg::getUcData(int position) const
{
    return isDataPosition(position, "KX7120IODeviceMsg::getUcData") ? aucData[position] : 0;
}

void KX7120IODeviceMsg::setUcData(int position, std::uint8_t value)
{
    if (isDataPosition(position, "KX7120IODeviceMsg::setUcData"))
        aucData[position] = value;
}

KX7120IODeviceConfigIOMsg::KX7120IODeviceConfigIOMsg(std::uint8_t devNo, const int (&items)[kNbItems])
{
    setIMsgId(kMsgId);
    setICommand(kCommand);
    setUcDataLength(4);
    setUcDevNo(devNo);
    for (int i = 0; i < 2; ++i)
    {
        std::uint8_t bits = 0;
        for (int j = 0; j < 8; ++j)
        {
            if (items[8 * i + j] == 2)
                bits = static_cast<std::uint8_t>(bits | (1u << j));
        }
        setUcData(i, bits);
    }
    setUcData(2, 0);
}
