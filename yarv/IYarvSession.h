#pragma once

#include <cstdint>

namespace YarvStackImplementationPkg
{
class YarvSession;
}

namespace YarvStackSpecificationPkg
{

class IYarvSession;

// Receives the values of a subscribed reference.
class IYarvSubscriptionCallback
{
public:
    virtual ~IYarvSubscriptionCallback() = default;
    virtual void subscriptionCallback(IYarvSession* session, uint8_t reference, const uint16_t* words,
                                      uint16_t count) = 0;
};

// What a session reports to its device manager.
class IYarvSessionCallback
{
public:
    virtual ~IYarvSessionCallback() = default;
    // 1 when the device manager handled the attention request.
    virtual int arqCallback(IYarvSession* session, uint16_t status) = 0;
    virtual void commErrorCallback(int code) = 0;
    virtual void disconnectCallback(IYarvSession* session) = 0;
    virtual void loadBusyCallback() = 0;
    virtual void setBDisconnectingCallback(uint8_t flag) = 0;
    virtual void statusCallback(IYarvSession* session, uint16_t status) = 0;
    virtual void backFromBootCallback(IYarvSession* session) = 0;
};

// One device on a serial link. Requests block their caller until the exchange is
// done and answer a status: 0 success, 1 boot loader busy, 124 boot error, 125 wrong
// answer size, 126 no answer, 127 disconnected, other values the device's own.
// A device address of 0 means the session's own device.
class IYarvSession
{
public:
    virtual ~IYarvSession() = default;
    virtual void broadcastWrite(uint16_t reference, uint16_t offset, uint16_t count,
                                const uint16_t* words) = 0;
    virtual void closeSession() = 0;
    virtual uint8_t completeLoad(uint8_t deviceAddress) = 0;
    virtual void disconnectLink() = 0;
    virtual uint32_t getWorkMode() = 0;
    virtual uint8_t getBankInfo(uint8_t* info, uint8_t bank, uint8_t deviceAddress) = 0;
    virtual uint16_t getChannel() = 0;
    virtual uint8_t getCommInfo(uint8_t* bytes, uint8_t kind, uint8_t deviceAddress) = 0;
    virtual YarvStackImplementationPkg::YarvSession* getYarvSession() = 0;
    virtual uint16_t getDeviceType() = 0;
    virtual uint16_t getMaxGicLength() = 0;
    virtual uint8_t getModelType(uint16_t& model, uint16_t& variant, uint8_t deviceAddress, uint8_t task) = 0;
    virtual uint8_t getSync(uint8_t deviceAddress) = 0;
    virtual uint8_t getTaskInfo(uint8_t* info, uint8_t task, uint8_t deviceAddress) = 0;
    virtual uint16_t getAlpVersion() = 0;
    virtual uint16_t getDlpVersion() = 0;
    virtual uint16_t getLlpVersion() = 0;
    virtual void clearARQ() = 0;
    virtual void pollDevice() = 0;
    virtual uint8_t prepareLoadImage(uint8_t deviceAddress) = 0;
    virtual uint8_t read(uint16_t reference, uint16_t offset, uint16_t size, uint16_t* words,
                         uint8_t deviceAddress) = 0;
    virtual uint8_t readBank(uint16_t size, uint8_t* bytes, uint8_t deviceAddress) = 0;
    virtual uint8_t sRead(uint16_t reference, uint16_t& word, uint8_t deviceAddress) = 0;
    virtual uint8_t sWrite(uint16_t reference, uint16_t word, uint8_t deviceAddress) = 0;
    virtual uint8_t selectBank(uint32_t address, uint8_t bank, uint8_t deviceAddress) = 0;
    virtual uint8_t setWorkMode(uint32_t mode) = 0;
    virtual void setBootOptions(uint8_t options, int crcMode) = 0;
    virtual void setPriority(int priority) = 0;
    virtual void setItsIYarvSessionCallback(IYarvSessionCallback* callback) = 0;
    virtual uint8_t subscribe(IYarvSubscriptionCallback* callback, uint16_t period, uint8_t reference,
                              uint16_t offset, uint16_t size) = 0;
    virtual bool taskCheck(uint8_t task, uint8_t deviceAddress) = 0;
    // 0 once the device started the task, its boot status, or 125 for another echo.
    virtual uint8_t taskStart(uint8_t task, uint8_t deviceAddress) = 0;
    virtual void startDevicePoll() = 0;
    virtual void terminate() = 0;
    virtual uint8_t unsubscribe(uint8_t reference) = 0;
    virtual uint8_t updateChecksum(uint8_t group, uint8_t deviceAddress) = 0;
    virtual uint8_t write(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* words,
                          uint8_t deviceAddress) = 0;
    virtual uint8_t writeBank(uint16_t size, const uint8_t* bytes, uint8_t deviceAddress) = 0;
    virtual uint8_t getDeviceAddress() = 0;
    virtual uint32_t getSessionId() = 0;
    virtual uint8_t readMaxGicLength(uint16_t& length) = 0;
    virtual int32_t getNbRetries() = 0;
    virtual uint32_t getBootProtocol() = 0;
    virtual void getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third) = 0;
    virtual uint8_t prepareLoadInBoot(uint8_t deviceAddress) = 0;
    virtual void returnToApplication() = 0;
    virtual uint8_t processPackage(uint8_t package, uint8_t deviceAddress) = 0;
    virtual void simulateCounterError(uint32_t position, uint32_t count) = 0;
    virtual void reportCommError(int code) = 0;
    virtual uint8_t setCommSpeed(uint8_t deviceAddress, uint8_t speed) = 0;
    virtual uint8_t setMaxGicLength(uint16_t length) = 0;
    virtual void setNbRetries(int count) = 0;
    virtual void setSessionCallback(IYarvSessionCallback* callback) = 0;
    virtual void setTransactionTimeout(uint32_t milliseconds) = 0;
    virtual uint8_t subscribeToStatusReference() = 0;
    virtual uint8_t eraseApplication(uint8_t area, uint8_t deviceAddress) = 0;
};

} // namespace YarvStackSpecificationPkg
