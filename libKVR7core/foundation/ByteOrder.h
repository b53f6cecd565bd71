#pragma once

#include "RhpBinary.h"

#include <cstdint>
#include <string>

// Big-endian fields of the tools' binary data blocks. The readers take the
// block, its size and a position they advance; a field that would pass the end
// (or a null block) answers 0 or the empty text, logs, and leaves the position.

// Always false: the host stores integers least significant byte first.
bool isHostBigEndian();
void swapBytes16(unsigned int count, uint16_t* values);
void swapBytes32(unsigned int count, uint32_t* values);

void appendZeros(RhpBinary& buffer, unsigned int n);
void appendInt16BigEndian(RhpBinary& buffer, int16_t value);
void appendUInt16BigEndian(RhpBinary& buffer, uint16_t value);
void appendInt32BigEndian(RhpBinary& buffer, int32_t value);
void appendUInt32BigEndian(RhpBinary& buffer, uint32_t value);
void appendInt64BigEndian(RhpBinary& buffer, int64_t value);
void appendUInt64BigEndian(RhpBinary& buffer, uint64_t value);
// Exactly width bytes: the text cut at width, then zeros.
void appendFixedText(RhpBinary& buffer, const std::string& text, unsigned int width);

int16_t readInt16BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position);
uint16_t readUInt16BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position);
int32_t readInt32BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position);
uint32_t readUInt32BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position);
int64_t readInt64BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position);
uint64_t readUInt64BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position);
// The width bytes at the position up to the first zero; the position grows by width.
void readFixedText(std::string& text, const unsigned char* buffer, unsigned int size, unsigned int& position,
                   unsigned int width);
