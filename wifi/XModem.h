#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// XMODEM-CRC packets: 0x01, block number, its complement, 128 data bytes padded with
// 0x00, CRC-16/XMODEM of the data high byte first.
QList<QByteArray> splitInXModemBlocks(const QByteArray& file);
// The packet of a chunk of at most 128 bytes; index counted from 0.
QByteArray buildXModemBlock(const QByteArray& chunk, int index);
uint16_t computeCrc16XModem(const QByteArray& bytes);
