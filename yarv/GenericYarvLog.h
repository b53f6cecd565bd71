#pragma once

#include <cstdint>

namespace YarvStackImplementationPkg
{

class YarvLlpPacket;

// The packet log of a connection; this program records nothing.
class GenericYarvLog
{
public:
    virtual ~GenericYarvLog() = default;
    // Direction 1 received, 0 sent.
    virtual void logPacket(uint16_t /*channel*/, uint8_t /*direction*/, const YarvLlpPacket* /*packet*/) {}
    virtual void logRecord(int /*value*/, uint16_t /*channel*/) {}
    virtual int bindPort(int /*port*/) { return 0; }
};

} // namespace YarvStackImplementationPkg
