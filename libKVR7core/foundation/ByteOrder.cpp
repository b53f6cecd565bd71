/*
 * Writes and reads big-endian integers and fixed-width text fields in byte blocks. Writers append
 * to the end of an RhpBinary; readers take a raw buffer with its size and a position that they
 * advance, so consecutive calls walk through a record in the order it was written. Each read
 * passes a bounds check first, and a refused one logs an error and leaves the position where it
 * was. The two swap functions stand apart and reverse values in place.
 */
#include "ByteOrder.h"

#include "Loggable.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace
{
// True when count bytes can be read at the position; logs a refused read.
bool fits(const char* function, const unsigned char* buffer, unsigned int size, unsigned int position,
          unsigned int count)
{
    // Comparing with size - position avoids the wrap that position + count could have, and testing
    // position <= size first keeps the subtraction from wrapping. With size 8 and position 6, a
    // count of 4 is refused because only 2 bytes remain.
    if (buffer && position <= size && count <= size - position)
        return true;
    static const Loggable logger;
    if (Loggable::getLogLevel() >= Loggable::ERROR)
    {
        std::ostringstream text;
        if (!buffer)
            text << "pBuffer is NULL";
        else
            text << "Read of " << count << " bytes at " << position << " passes the end of a " << size
                 << "-byte block";
        logger.log(Loggable::ERROR, "ByteOrder", __LINE__, true, function, text.str());
    }
    return false;
}

template <typename T> void appendBigEndian(RhpBinary& buffer, T value)
{
    // A negative value is sign-extended to 64 bits, but only its low sizeof(T) bytes are written,
    // so an int16_t of -2 gives FF FE.
    uint64_t v = static_cast<uint64_t>(value);
    unsigned char bytes[sizeof(T)];
    // Starts with the highest shift: 0x1234 as 16 bits is shifted by 8 for 0x12, then by 0 for
    // 0x34. Shifting values instead of copying memory makes the result independent of the host's
    // byte order.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(v >> (8 * (sizeof(T) - 1 - i)));
    buffer.append(bytes, sizeof(T));
}

template <typename T>
T readBigEndian(const char* function, const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    // A refused read returns 0, which may also be a stored value; only the unmoved position tells
    // the two apart.
    if (!fits(function, buffer, size, position, sizeof(T)))
        return 0;
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v = (v << 8) | buffer[position + i];
    position += sizeof(T);
    // Narrowing to a signed T brings the sign back: FF FE read as int16_t is -2.
    return static_cast<T>(v);
}
} // namespace

bool isHostBigEndian()
{
    return false;
}

void swapBytes16(unsigned int count, uint16_t* values)
{
    if (!values)
        return;
    for (unsigned int i = 0; i < count; ++i)
        values[i] = static_cast<uint16_t>((values[i] >> 8) | (values[i] << 8));
}

void swapBytes32(unsigned int count, uint32_t* values)
{
    if (!values)
        return;
    for (unsigned int i = 0; i < count; ++i)
        values[i] = __builtin_bswap32(values[i]);
}

void appendZeros(RhpBinary& buffer, unsigned int n)
{
    if (n == 0)
        return;
    std::vector<unsigned char> zeros(n, 0);
    buffer.append(zeros.data(), n);
}

void appendInt16BigEndian(RhpBinary& buffer, int16_t value)
{
    appendBigEndian(buffer, value);
}
void appendUInt16BigEndian(RhpBinary& buffer, uint16_t value)
{
    appendBigEndian(buffer, value);
}
void appendInt32BigEndian(RhpBinary& buffer, int32_t value)
{
    appendBigEndian(buffer, value);
}
void appendUInt32BigEndian(RhpBinary& buffer, uint32_t value)
{
    appendBigEndian(buffer, value);
}
void appendInt64BigEndian(RhpBinary& buffer, int64_t value)
{
    appendBigEndian(buffer, value);
}
void appendUInt64BigEndian(RhpBinary& buffer, uint64_t value)
{
    appendBigEndian(buffer, value);
}

void appendFixedText(RhpBinary& buffer, const std::string& text, unsigned int width)
{
    // "AB" in width 4 is written as 41 42 00 00. Longer text is cut to the width, and text that
    // fills it gets no terminating zero.
    unsigned int used = text.size() < width ? static_cast<unsigned int>(text.size()) : width;
    buffer.append(text.data(), used);
    appendZeros(buffer, width - used);
}

int16_t readInt16BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    // Passing __func__ makes a refused read appear in the log under this reader's name rather than
    // the shared template's.
    return readBigEndian<int16_t>(__func__, buffer, size, position);
}
uint16_t readUInt16BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    return readBigEndian<uint16_t>(__func__, buffer, size, position);
}
int32_t readInt32BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    return readBigEndian<int32_t>(__func__, buffer, size, position);
}
uint32_t readUInt32BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    return readBigEndian<uint32_t>(__func__, buffer, size, position);
}
int64_t readInt64BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    return readBigEndian<int64_t>(__func__, buffer, size, position);
}
uint64_t readUInt64BigEndian(const unsigned char* buffer, unsigned int size, unsigned int& position)
{
    return readBigEndian<uint64_t>(__func__, buffer, size, position);
}

void readFixedText(std::string& text, const unsigned char* buffer, unsigned int size, unsigned int& position,
                   unsigned int width)
{
    // Cleared before the check, so a refused read leaves an empty text and not the caller's old
    // one.
    text.clear();
    if (!fits(__func__, buffer, size, position, width))
        return;
    const char* start = reinterpret_cast<const char*>(buffer + position);
    const void* zero = std::memchr(start, 0, width);
    // Without a zero byte the whole width is text, which matches a field that appendFixedText
    // filled completely.
    text.assign(start, zero ? static_cast<const char*>(zero) - start : width);
    // Advances by the full width and not by the text length, so the next field starts in the right
    // place: "AB" in width 4 still moves the position by 4.
    position += width;
}
