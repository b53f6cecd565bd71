/*
 * Cuts a file into 128-byte chunks and frames each as a 133-byte packet whose CRC covers the data
 * and its padding, not the header.
 */
#include "XModem.h"

namespace
{
const int s_iBlockSize = 128;
}

uint16_t computeCrc16XModem(const QByteArray& bytes)
{
    uint16_t crc = 0;
    for (const char c : bytes)
    {
        // The cast to uint8_t stops a byte of 0x80 or more from being sign-extended into the high
        // bits.
        crc ^= static_cast<uint16_t>(static_cast<uint8_t>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
        {
            crc =
                (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
        }
    }
    return crc;
}

QByteArray buildXModemBlock(const QByteArray& chunk, int index)
{
    QByteArray data = chunk.left(s_iBlockSize);
    data.append(QByteArray(s_iBlockSize - data.size(), '\0'));
    // Index 0 gives block 1; index 255 gives 0, as the number wraps in one byte.
    const uint8_t number = static_cast<uint8_t>((index + 1) % 256);
    QByteArray packet;
    packet.reserve(3 + s_iBlockSize + 2);
    packet.append(char(0x01));
    packet.append(char(number));
    packet.append(char(255 - number));
    packet.append(data);
    const uint16_t crc = computeCrc16XModem(data);
    packet.append(char(crc >> 8));
    packet.append(char(crc & 0xFF));
    return packet;
}

QList<QByteArray> splitInXModemBlocks(const QByteArray& file)
{
    QList<QByteArray> packets;
    // 300 bytes give three packets, the last with 44 bytes and 84 zeros; an empty file gives none.
    for (int offset = 0, index = 0; offset < file.size(); offset += s_iBlockSize, ++index)
    {
        packets << buildXModemBlock(file.mid(offset, s_iBlockSize), index);
    }
    return packets;
}
