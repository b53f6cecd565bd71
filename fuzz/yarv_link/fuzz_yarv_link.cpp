// The Yarv link layer's receive path, bytes to frames to packets, as the dock's
// serial thread delivers them, in the searched registration (mode 0) and in the
// production one (mode 1, device type 0x8003). The layers run without threads and
// on a clock that moves only when the input says (LayersInMemory.h).
//
// Input: byte 0 picks the mode (bit 0) and the boot checksum mode and command check
// (bits 1-3); then operations, each one byte:
//   0x00 dispatch   0x01 next time-out   0x02 r t: GIC request, r answer words, t
//   request words   0x03 c n: boot command c, answer buffer of n bytes   0x04 t: a
//   broadcast   0x05 to boot   0x06 back to the application   0x07 connection lost
//   0x08-0x0F nothing   0x10-0xFF: the next (op - 0x0F) bytes arrive from the port.
// After each operation: no packet buffer lost or released twice, no answer stored
// past its buffer, every frame sent well formed (checked by the transport).
#include "LayersInMemory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const uint8_t setup = data[0];
    fuzzyarv::Layers layers((setup & 1) != 0, 14);
    if ((setup & 0x0E) != 0)
    {
        layers.transaction->setBootCheck((setup >> 3) & 1, (setup >> 1) & 3);
    }
    size_t pos = 1;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    while (pos < size)
    {
        const uint8_t op = data[pos++];
        if (op >= 0x10)
        {
            const size_t wanted = op - 0x0F;
            const size_t length = wanted < size - pos ? wanted : size - pos;
            layers.deliver(data + pos, static_cast<uint16_t>(length));
            pos += length;
            continue;
        }
        switch (op)
        {
        case 0x00:
            layers.run();
            break;
        case 0x01:
            layers.tick();
            break;
        case 0x02:
        {
            const uint8_t receive = next();
            const uint8_t transmit = next();
            layers.sendGic(fuzzyarv::Layers::DEVICE, 28, 1, receive, transmit, 64);
            break;
        }
        case 0x03:
        {
            const uint8_t command = next();
            const uint8_t capacity = next();
            layers.sendBoot(command, capacity);
            break;
        }
        case 0x04:
        {
            const uint8_t transmit = next();
            layers.sendGic(0, 27, 9, 0, transmit, 64);
            break;
        }
        case 0x05:
            layers.link->toBoot();
            break;
        case 0x06:
            layers.link->returnToApp();
            break;
        case 0x07:
            layers.link->connectionLost(0);
            break;
        default:
            break;
        }
        layers.check();
    }
    layers.run();
    return 0;
}
