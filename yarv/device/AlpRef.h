#pragma once

#include "OctetData.h"

#include <cstdint>
#include <string>

namespace AlpRefHandlerImplementationPkg
{

class AlpRefHandler;

// One ALP reference of a device's table: a numbered block of Size 16-bit words.
// A word's low-order byte is the first of its two bytes in every buffer.
class AlpRef
{
public:
    AlpRef() = default;
    virtual ~AlpRef() = default;

    // The fixed data size in bytes of the reference's class.
    virtual int getDataSize() const { return 0; }
    // Copies the value's bytes into the words, two per word; answers the bytes copied.
    virtual int packData(AlpRefHandler* handler, const OctetData& value, uint16_t* words, int wordCount);
    // Replaces out with the value of the words read.
    virtual void unpackData(const uint16_t* words, int wordCount, OctetData& out);
    // The words as a new byte buffer (the caller owns it).
    virtual OctetData* convert(const uint16_t* words, int wordCount);

    std::string Access;
    int32_t checksumGroup = 0;
    std::string Class;
    std::string Comment;
    std::string Name;
    std::string Options;
    int32_t Number = 0;
    int32_t Size = 0;
};

class TighteningCounter : public AlpRef
{
public:
    int getDataSize() const override { return 8; }
};

class HWSerialNumber : public AlpRef
{
public:
    int getDataSize() const override { return 6; }
    // The serial number's decimal text, or "Checksum error"; the caller owns the buffer.
    virtual OctetData* convertToText(const uint16_t* words, int wordCount);
};

class MotorTune : public AlpRef
{
public:
    int getDataSize() const override { return 128; }
};

class MotorControl : public AlpRef
{
public:
    int getDataSize() const override { return 128; }
};

class OrderingNumber : public AlpRef
{
public:
    int getDataSize() const override { return 28; }
    OctetData* convert(const uint16_t* words, int wordCount) override;
};

class ProductModel : public OrderingNumber
{
public:
    OctetData* convert(const uint16_t* words, int wordCount) override;
};

// The value is the version text "a.b.c" of the first three words, NUL-terminated.
class BootSW : public AlpRef
{
public:
    int getDataSize() const override { return 6; }
    void unpackData(const uint16_t* words, int wordCount, OctetData& out) override;
    OctetData* convert(const uint16_t* words, int wordCount) override;
};

class ApplicationSW : public BootSW
{
};

class PulsesPerRevolution : public AlpRef
{
public:
    int getDataSize() const override { return 2; }
};

class SignalDirectionTorque : public AlpRef
{
public:
    int getDataSize() const override { return 2; }
};

class OffsetCMT : public AlpRef
{
public:
    int getDataSize() const override { return 4; }
};

} // namespace AlpRefHandlerImplementationPkg
