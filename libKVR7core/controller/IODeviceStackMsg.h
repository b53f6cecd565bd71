#pragma once

#include "Loggable.h"

#include <cstdint>

class KX7120IODeviceMsg;

// What the model wants of an IO device, independent of the device's own frames.
class IODeviceStackMsg : public virtual Loggable
{
public:
    ~IODeviceStackMsg() override = default;

    std::uint8_t getUcDevNo() const { return ucDevNo; }
    void setUcDevNo(std::uint8_t v) { ucDevNo = v; }
    // The device's form of this message; the caller owns it.
    virtual KX7120IODeviceMsg* newDeviceMsg() const = 0;

protected:
    explicit IODeviceStackMsg(std::uint8_t devNo) : ucDevNo(devNo) {}

private:
    std::uint8_t ucDevNo;
};

class ConfigureMsg : public IODeviceStackMsg
{
protected:
    explicit ConfigureMsg(std::uint8_t devNo) : IODeviceStackMsg(devNo) {}
};

// Sixteen configuration values for a device, 0 at construction.
class IODeviceConfigureMsg : public ConfigureMsg
{
public:
    static constexpr int kNbItems = 16;

    explicit IODeviceConfigureMsg(std::uint8_t devNo) : ConfigureMsg(devNo) {}

    // Indexes 0 to 15; another index reads 0 and writes nothing, with a log line.
    int getItem(int index) const;
    void setItem(int index, int value);
    // A new KX7120IODeviceConfigIOMsg for the device and the items.
    KX7120IODeviceMsg* newDeviceMsg() const override;

private:
    bool isItemIndex(int index, const char* function) const;

    int aiItems[kNbItems] = {};
};
