#pragma once

#include <QByteArray>
#include <QtGlobal>

// Configuration memories as a docked tool stores them (big-endian numbers,
// bit-reversed flag bytes, valid checksums), written here byte by byte so that
// the tests do not share the code under test.
namespace PlantedMemory
{
constexpr quint32 BASE = 0x10000000;
constexpr int SIZE = 2048;

inline void putBE16(QByteArray& memory, int iOffset, quint16 usValue)
{
    memory[iOffset] = static_cast<char>(usValue >> 8);
    memory[iOffset + 1] = static_cast<char>(usValue);
}

inline void putBE32(QByteArray& memory, int iOffset, quint32 uiValue)
{
    for (int i = 0; i < 4; ++i)
    {
        memory[iOffset + i] = static_cast<char>(uiValue >> (24 - 8 * i));
    }
}

inline quint8 byteAt(const QByteArray& memory, int iOffset)
{
    return static_cast<quint8>(memory.at(iOffset));
}

inline quint16 be16(const QByteArray& memory, int iOffset)
{
    return static_cast<quint16>((byteAt(memory, iOffset) << 8) | byteAt(memory, iOffset + 1));
}

// Stores at `iAt` the inverted 16-bit sum of `iCount` bytes from `iFirst`.
inline void putChecksum(QByteArray& memory, int iFirst, int iCount, int iAt)
{
    quint16 usSum = 0;
    for (int i = 0; i < iCount; ++i)
    {
        usSum = static_cast<quint16>(usSum + byteAt(memory, iFirst + i));
    }
    putBE16(memory, iAt, static_cast<quint16>(~usSum));
}

inline bool checksumHolds(const QByteArray& memory, int iFirst, int iCount, int iAt)
{
    QByteArray copy = memory;
    putChecksum(copy, iFirst, iCount, iAt);
    return be16(copy, iAt) == be16(memory, iAt);
}

inline bool toolCfgChecksumHolds(const QByteArray& memory)
{
    return checksumHolds(memory, 0x000, 126, 0x07E);
}

inline bool zoneChecksumHolds(const QByteArray& memory)
{
    return checksumHolds(memory, 0x754, 74, 0x754 + 74);
}

inline void fixChecksums(QByteArray& memory)
{
    putChecksum(memory, 0x000, 126, 0x07E);
    putChecksum(memory, 0x198 + 2, 12, 0x198);
    for (int i = 0; i < 5; ++i)
    {
        putChecksum(memory, 0x1A6 + 6 * i, 4, 0x1A6 + 6 * i + 4);
    }
    putChecksum(memory, 0x1C4, 4, 0x1C4 + 4);
    putChecksum(memory, 0x754, 74, 0x754 + 74);
}

// A generation-3 memory with known values in every block.
inline QByteArray generation3()
{
    QByteArray memory(SIZE, '\0');
    for (int i = 0; i < SIZE; ++i)
    {
        memory[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    putBE32(memory, 0x00, 0x11223344); // OK Green LED
    putBE32(memory, 0x2C, 0x0A0B0C0D); // Low battery buzzer
    memory[0x30] = 0x00;
    memory[0x31] = 0x00;
    memory[0x32] = static_cast<char>(0x80); // host 0x01
    memory[0x33] = 0x41;                    // host 0x82: Wi-Fi card and bit 1
    memory[0x34] = 2;
    memory[0x35] = 0;
    memory[0x36] = 2;
    memory[0x37] = 0;
    putBE16(memory, 0x38, 0x0102);          // Unscrewing speed
    memory[0x3A] = static_cast<char>(0x80); // host 0x01
    memory[0x3B] = 0x10;                    // host 0x08
    putBE16(memory, 0x3C, 1500);            // Maximum tool speed
    memory[0x69] = 5;                       // Tool type
    putBE16(memory, 0x6C, 0xFFFF);          // Clutch slope rising threshold -1
    memory[0x76] = 0x0A;
    memory[0x77] = 0x1B;
    memory[0x78] = 0x2C;
    memory[0x79] = 0x3D;
    putBE16(memory, 0x7C, 7); // Configuration revision

    putBE16(memory, 0x198 + 2, 14);
    putBE16(memory, 0x198 + 4, 250);
    memory[0x198 + 6] = 1;
    memory[0x198 + 7] = 2;
    memory[0x198 + 8] = 3;
    memory[0x198 + 9] = 0x01; // host 0x40: 2-bit value 1

    for (int i = 0; i < 5; ++i)
    {
        putBE32(memory, 0x1A6 + 6 * i, 100 + i);
    }
    putBE32(memory, 0x1C4, 12345);

    for (int i = 0; i < 25; ++i)
    {
        putBE32(memory, 0x1DC + 56 * i + 7, 1000 + i);
        putBE32(memory, 0x1DC + 56 * i + 48, 900 + i);
    }
    putBE32(memory, 0x1DC + 56 * 3 + 7, 0x80000001); // above every other counter, unsigned

    for (int i = 0; i < 50; ++i)
    {
        memory[0x754 + i] = 0;
    }
    memory.replace(0x754, 5, "hello");
    putBE32(memory, 0x754 + 50, 5000); // maintenance counter
    putBE32(memory, 0x754 + 54, 42);   // sub-counter
    putBE16(memory, 0x754 + 64, 0x1234);
    memory[0x754 + 73] = static_cast<char>(0x80); // host 0x01
    fixChecksums(memory);
    return memory;
}
} // namespace PlantedMemory
