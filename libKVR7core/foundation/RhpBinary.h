#pragma once

#include <cstdint>
#include <string>

// Growable byte buffer: the carrier of frames, memory-bank images and binary
// persistence blocks. Whenever bytes are allocated, one zero byte follows the
// data (not counted in the length) so the buffer reads as a zero-terminated text.
// Not thread-safe: one thread uses a buffer at a time.
class RhpBinary
{
public:
    RhpBinary();
    explicit RhpBinary(const unsigned int& size);
    RhpBinary(const void* source, const unsigned int& length);
    // Copies the text with its terminating zero (length = text length + 1).
    RhpBinary(const char* text);
    RhpBinary(const RhpBinary& other);
    virtual ~RhpBinary();

    RhpBinary& operator=(const RhpBinary& other);
    // The characters without a terminating zero.
    RhpBinary& operator=(const char* text);
    RhpBinary& operator=(const std::string& text);

    void append(const void* source, unsigned int length);
    void append(const RhpBinary& other);
    void append(const char* text);
    void append(const std::string& text);

    void clear();
    void removeLastByte();
    void enableGrowth() { bGrowthMode = true; }
    void disableGrowth() { bGrowthMode = false; }

    unsigned char* getData() const { return pData; }
    unsigned int getSize() const { return uiLength; }
    unsigned int getCapacity() const { return uiCapacity; }
    bool isEmpty() const { return uiLength == 0; }

    unsigned int copyTo(void* destination, const unsigned int& maximum) const;
    unsigned int copyTo(void* destination) const;

    bool operator==(const RhpBinary& other) const;
    bool operator!=(const RhpBinary& other) const { return !(*this == other); }

    // Host byte order views of the first bytes; 0 when the buffer is too short.
    uint8_t toUInt8() const;
    uint16_t toUInt16() const;
    uint32_t toUInt32() const;
    uint64_t toUInt64() const;
    float toFloat() const;

    std::string toString() const;
    std::string toHexString() const;
    // Reads pairs of hexadecimal digits; an odd length or a character that is
    // not a hexadecimal digit leaves the buffer unchanged.
    void setFromHexString(const std::string& text);
    std::string toHexDump() const;

private:
    // Sets the length to n and, when n is not 0, points pData at a new array
    // sized by the growth rule; the previous array is left to the caller.
    // False (and nothing changed) when n cannot be held or allocated.
    bool allocate(unsigned int n);
    void assign(const void* source, unsigned int length);
    template <typename T> T readFirst() const;

    bool bGrowthMode;
    unsigned int uiLength;
    unsigned int uiCapacity;
    unsigned char* pData;
};

RhpBinary operator+(const RhpBinary& a, const RhpBinary& b);
