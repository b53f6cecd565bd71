#pragma once

#include <cstdint>
#include <string>

// Byte buffer with value semantics; the byte after the last one is always 0.
class OctetData
{
public:
    OctetData() = default;
    explicit OctetData(uint32_t size);
    OctetData(const uint8_t* bytes, uint32_t length);
    explicit OctetData(const char* text);
    OctetData(const OctetData& other);
    OctetData& operator=(const OctetData& other);
    virtual ~OctetData();

    // Sets the size and obtains size + 1 bytes; false (and empty) when memory is short.
    bool allocate(uint32_t size);
    void clear();
    uint8_t* getData() const { return mData; }
    uint32_t getSize() const { return mSize; }
    bool isEmpty() const { return mSize == 0; }

    bool operator==(const OctetData& other) const;
    bool operator!=(const OctetData& other) const { return !(*this == other); }
    OctetData operator+(const OctetData& other) const;
    OctetData& operator+=(const OctetData& other);
    void append(const uint8_t* bytes, uint32_t length);

    uint32_t copyTo(uint8_t* destination, uint32_t maximum) const;
    uint32_t copyAllTo(uint8_t* destination) const;
    bool grow(uint32_t extra);
    // Takes over a buffer of the current size + 1 bytes made with new[].
    void setData(uint8_t* bytes) { mData = bytes; }

    uint16_t toUInt16() const;
    uint32_t toUInt32() const;
    float toFloat() const;
    std::string toStdString() const;
    std::string toHexString() const;
    std::string dump() const;

private:
    uint32_t mSize = 0;
    uint8_t* mData = nullptr;
};
