#pragma once

#include <cstdint>

namespace YarvStackImplementationPkg
{

// The numbers the domain administrator hands to each layer stack it builds.
class ConnectionConfiguration
{
public:
    static constexpr int MAX_DEVICES = 20;
    static constexpr uint8_t BROADCAST_SOURCE_ADDRESS = 3;
    static constexpr int DEFAULT_CHANNEL = 1;

    virtual ~ConnectionConfiguration() = default;
    virtual void clearOption() {}
    virtual void setOption() {}
    virtual int getTypeCode() const = 0;
    virtual uint8_t getDeviceAddress() const { return 0; }
    virtual uint8_t getOption() const { return 0; }
    virtual int getLinkPeriod() const = 0;
    virtual int getPacketPoolSize() const = 0;
    virtual int getLinkTimeout() const = 0;
    virtual int getSubscriptionPoolSize() const = 0;
    virtual int getSegmentTimeout() const { return 1500; }
    virtual uint8_t getDataStreamServerEnable() const { return 0; }
    virtual int getDataStreamServerPort() const { return 0; }
    virtual uint8_t getAuxiliaryServerEnable() const { return 0; }
    virtual int getAuxiliaryServerPort() const { return 0; }
    virtual void setDeviceAddress(uint8_t) {}
    virtual void setDataStreamServerEnable(uint8_t) {}
    virtual void setDataStreamServerPort(int) {}
    virtual void setAuxiliaryServerEnable(uint8_t) {}
    virtual void setAuxiliaryServerPort(int) {}
};

// The configuration of the serial (Ethernet-framed) stack.
class ConfigurationEth : public ConnectionConfiguration
{
public:
    int getTypeCode() const override { return 0; }
    uint8_t getDeviceAddress() const override { return mDeviceAddress; }
    int getLinkPeriod() const override { return mLinkPeriod; }
    int getPacketPoolSize() const override { return 18; }
    int getLinkTimeout() const override { return mLinkTimeout; }
    int getSubscriptionPoolSize() const override { return 10; }
    int getSegmentTimeout() const override { return 3083; }
    uint8_t getDataStreamServerEnable() const override { return mDataStreamServerEnable; }
    int getDataStreamServerPort() const override { return mDataStreamServerPort; }
    uint8_t getAuxiliaryServerEnable() const override { return mAuxiliaryServerEnable; }
    int getAuxiliaryServerPort() const override { return mAuxiliaryServerPort; }
    void setDeviceAddress(uint8_t address) override { mDeviceAddress = address; }
    void setDataStreamServerEnable(uint8_t enable) override { mDataStreamServerEnable = enable; }
    void setDataStreamServerPort(int port) override { mDataStreamServerPort = port; }
    void setAuxiliaryServerEnable(uint8_t enable) override { mAuxiliaryServerEnable = enable; }
    void setAuxiliaryServerPort(int port) override { mAuxiliaryServerPort = port; }
    void setLinkPeriod(int period) { mLinkPeriod = period; }
    void setLinkTimeout(int timeout) { mLinkTimeout = timeout; }

private:
    uint8_t mDeviceAddress = 2;
    int mLinkPeriod = 2500;
    int mLinkTimeout = 10000;
    int mDataStreamServerPort = 6677;
    int mAuxiliaryServerPort = 6677;
    uint8_t mDataStreamServerEnable = 1;
    uint8_t mAuxiliaryServerEnable = 0;
};

// The RS-485 configuration; no RS-485 connection exists in this program.
class ConfigurationRs485 : public ConnectionConfiguration
{
public:
    void clearOption() override { mOption = 0; }
    void setOption() override { mOption = 1; }
    int getTypeCode() const override { return 6; }
    uint8_t getDeviceAddress() const override { return 2; }
    uint8_t getOption() const override { return mOption; }
    int getLinkPeriod() const override { return 300; }
    int getPacketPoolSize() const override { return 2; }
    int getLinkTimeout() const override { return 700; }
    int getSubscriptionPoolSize() const override { return 0; }
    void setParameter(uint8_t value) { mParameter = value; }
    uint8_t getParameter() const { return mParameter; }

private:
    uint8_t mOption = 0;
    uint8_t mParameter = 0;
};

// The administrator's configuration: one of each kind.
class YarvConfiguration
{
public:
    ConfigurationEth& getEth() { return mEth; }
    ConfigurationRs485& getRs485() { return mRs485; }
    int getLogPort() const { return 6678; }
    int getPacketPoolSize() const { return 18; }
    int getRs485LinkPeriod() const { return mRs485.getLinkPeriod(); }
    int getRs485LinkTimeout() const { return mRs485.getLinkTimeout(); }
    int getEthLinkPeriod() const { return mEth.getLinkPeriod(); }
    int getEthLinkTimeout() const { return mEth.getLinkTimeout(); }

private:
    ConfigurationEth mEth;
    ConfigurationRs485 mRs485;
};

} // namespace YarvStackImplementationPkg
