#pragma once

#include <cstdint>

namespace YarvStackSpecificationPkg
{

// The byte transport of a serial connection, implemented by the dock link. The stack
// writes one whole frame per call.
class IYarvEthOverRs232Connection
{
public:
    virtual ~IYarvEthOverRs232Connection() = default;
    virtual bool packetTransmit(uint8_t* data, uint16_t length) = 0;
};

// What the transport hands to the stack, from its own thread, never from two at once.
class IYarvEthOverRs232ConnectionCallback
{
public:
    virtual ~IYarvEthOverRs232ConnectionCallback() = default;
    virtual void connectionLost(int value) = 0;
    virtual void communicationError(int code) = 0;
    // A length of 0 means the connection is gone.
    virtual void bytesReceived(const uint8_t* bytes, uint16_t length) = 0;
    virtual uint16_t identity(uint16_t value) = 0;
};

} // namespace YarvStackSpecificationPkg
