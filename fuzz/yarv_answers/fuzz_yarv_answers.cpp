// GIC and boot answers as a transaction sees them: packets handed to the transaction
// layer as the link layer hands them over (no framing in the way), while requests of
// any shape wait; and a transaction of its own fed packets directly, with its resends.
//
// Input: byte 0 picks the registration mode (bit 0, LayersInMemory.h); then
// operations, each one byte, with their arguments:
//   0x00 dispatch   0x01 next time-out   0x02 r t m: GIC request (r answer words, t
//   request words, m + 1 words a packet)   0x03 c n: boot command c, n answer bytes
//   0x04 t: broadcast   0x05 k: boot check k & 1, checksum mode k >> 1
//   0x06 L bytes: a GIC packet   0x07 L b f bytes: a boot packet after a request
//   whose byte 3 was b, short layout when f & 1   (L: length, 0xFF meaning 264)
//   0x08 r t m: a transaction of its own   0x09 L bytes: pushed to it   0x0A L bytes:
//   its header check   0x0B o: resent with offset o   0x0C: reset   0x0D: its next
//   request packet   0x0E: completed   0x0F L bytes: stored as its boot answer
// Nothing is written past a buffer, the answer index never passes the answer size,
// and no packet buffer is lost or released twice.
#include "LayersInMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace YarvStackImplementationPkg;

namespace
{

struct Reader
{
    const uint8_t* data;
    size_t size;
    size_t pos;

    bool done() const { return pos >= size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    // A packet's bytes: its length, then as many bytes as remain of it.
    uint16_t packet(const uint8_t*& bytes)
    {
        const uint8_t code = byte();
        size_t length = code == 0xFF ? YarvLlpPacket::MAX_PACKET : code;
        length = length < size - pos ? length : size - pos;
        bytes = data + pos;
        pos += length;
        return static_cast<uint16_t>(length);
    }
};

// A transaction of the harness's own, with buffers exactly as large as asked.
struct Lone
{
    explicit Lone(IEventLog* log) : transaction(log) {}
    YarvTransaction transaction;
    std::unique_ptr<uint16_t[]> receive;
    std::unique_ptr<uint16_t[]> transmit;
    uint16_t receiveWords = 0;
    bool gic = true;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    fuzzyarv::Layers layers((data[0] & 1) != 0, 14);
    YarvPacketPool* pool = layers.transaction->getItsYarvPacketPool();
    std::unique_ptr<Lone> lone;
    Reader in{data, size, 1};
    while (!in.done())
    {
        const uint8_t op = in.byte();
        const uint8_t* bytes = nullptr;
        switch (op & 0x0F)
        {
        case 0x00:
            layers.run();
            break;
        case 0x01:
            layers.tick();
            break;
        case 0x02:
        {
            const uint8_t receive = in.byte();
            const uint8_t transmit = in.byte();
            const int maxWords = in.byte() % 127 + 1;
            layers.sendGic(fuzzyarv::Layers::DEVICE, 28, 1, receive, transmit, maxWords);
            break;
        }
        case 0x03:
        {
            const uint8_t command = in.byte();
            const uint8_t capacity = in.byte();
            layers.sendBoot(command, capacity);
            break;
        }
        case 0x04:
        {
            const uint8_t transmit = in.byte();
            layers.sendGic(0, 27, 9, 0, transmit, 64);
            break;
        }
        case 0x05:
        {
            const uint8_t check = in.byte();
            layers.transaction->setBootCheck(check & 1, (check >> 1) & 3);
            break;
        }
        case 0x06:
        {
            const uint16_t length = in.packet(bytes);
            if (YarvLlpPacket* packet = pool->allocateRaw(bytes, length))
            {
                layers.transaction->handleGicPacket(packet);
            }
            break;
        }
        case 0x07:
        {
            const uint16_t length = in.packet(bytes);
            const uint8_t lastSent = in.byte();
            const bool shortLayout = (in.byte() & 1) != 0;
            if (YarvLlpPacket* packet = pool->allocateRaw(bytes, length))
            {
                layers.transaction->handleBootPacket(packet, lastSent, shortLayout);
            }
            break;
        }
        case 0x08:
        {
            const uint8_t receive = in.byte();
            const uint8_t transmit = in.byte();
            const uint8_t shape = in.byte();
            lone.reset(new Lone(&layers.log));
            lone->receiveWords = receive;
            if (receive != 0)
            {
                lone->receive.reset(new uint16_t[receive]());
            }
            if (transmit != 0)
            {
                lone->transmit.reset(new uint16_t[transmit]());
            }
            lone->gic = (shape & 0x80) == 0;
            if (lone->gic)
            {
                lone->transaction.initGic(0, shape & 0x0F, fuzzyarv::Layers::DEVICE, fuzzyarv::Layers::STATION, 28,
                                          1, (shape & 0x70) / 0x10 * 18 + 1, lone->receive.get(), receive,
                                          lone->transmit.get(), transmit);
                lone->transaction.setSimulatedCounterError(shape & 0x07);
            }
            else
            {
                lone->transaction.initBoot(0, 0, fuzzyarv::Layers::DEVICE, fuzzyarv::Layers::STATION,
                                           reinterpret_cast<uint8_t*>(lone->transmit.get()), transmit * 2u,
                                           reinterpret_cast<uint8_t*>(lone->receive.get()), receive * 2u);
            }
            break;
        }
        case 0x09:
        case 0x0A:
        case 0x0F:
        {
            const uint16_t length = in.packet(bytes);
            if (!lone)
            {
                break;
            }
            YarvLlpPacket* packet = pool->allocateRaw(bytes, length);
            if (packet == nullptr)
            {
                break;
            }
            if ((op & 0x0F) == 0x0F)
            {
                lone->transaction.storeBootAnswer(packet);
            }
            else if (lone->gic)
            {
                const uint8_t flags = (op & 0x0F) == 0x09 ? lone->transaction.pushPacket(packet)
                                                          : lone->transaction.checkAnswerHeader(packet);
                if ((flags & ~0x1F) != 0)
                {
                    abort();
                }
            }
            pool->release(packet);
            break;
        }
        case 0x0B:
        {
            const uint8_t offset = in.byte();
            if (lone)
            {
                lone->transaction.resendWithOffset(offset);
            }
            break;
        }
        case 0x0C:
            if (lone)
            {
                lone->transaction.reset();
            }
            break;
        case 0x0D:
            if (lone && lone->gic && lone->transaction.getReceiveIndex() <= lone->receiveWords)
            {
                // A request's packets: the header and the payload within their bounds.
                for (int i = 0; i < 300; ++i)
                {
                    YarvLlpPacket* packet = lone->transaction.buildNextPacket(pool);
                    if (packet == nullptr)
                    {
                        break;
                    }
                    YarvLlpPacket* gic = packet;
                    if (packet->length > YarvLlpPacket::MAX_PACKET || gic->data[5] > YarvLlpPacket::MAX_PAYLOAD ||
                        6 + gic->data[5] > packet->length)
                    {
                        abort();
                    }
                    const bool more = gic->isMore();
                    pool->release(packet);
                    if (!more)
                    {
                        break;
                    }
                }
            }
            break;
        case 0x0E:
            if (lone)
            {
                lone->transaction.complete();
            }
            break;
        default:
            break;
        }
        if (lone && (lone->transaction.getReceiveIndex() > lone->transaction.getReceiveSize() ||
                     lone->transaction.getReceiveSize() > lone->receiveWords * 2))
        {
            abort();
        }
        layers.check();
    }
    layers.run();
    return 0;
}
