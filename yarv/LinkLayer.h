#pragma once

#include "ILayerCallback.h"
#include "OMProtected.h"
#include "OMReactive.h"

#include <atomic>
#include <cstdint>

class IEventLog;

namespace YarvStackImplementationPkg
{

class ConnectionConfiguration;
class GenericYarvLog;
class TransactionLayer;
class YarvLlpPacket;
class YarvPacketPool;

// The link layer's relations, the dispatch of received packets by kind, the LCP
// handling and the boot-checksum detection.
class LinkLayer : public OMReactive
{
public:
    enum BootCrcMode
    {
        BOOT_CRC_DETECT = 0,
        BOOT_CRC_UNCHECKED = 1,
        BOOT_CRC_BIG_ENDIAN = 2,
        BOOT_CRC_LITTLE_ENDIAN = 3,
    };

    LinkLayer(IEventLog* eventLog, IOxfActive* thread);
    ~LinkLayer() override;
    LinkLayer(const LinkLayer&) = delete;
    LinkLayer& operator=(const LinkLayer&) = delete;

    using OMReactive::terminate;

    // The layer's own lock (hides the runtime's dispatch-guard accessor).
    virtual OMProtected& getGuard() { return mGuard; }
    virtual void disconnect() = 0;
    virtual bool isLinkAvailable(int kind) = 0;
    virtual void masterTransmissionEnd() = 0;
    virtual void terminate(YarvStackSpecificationPkg::ILayerCallback* callback);
    virtual void transmitIfAllowed(YarvLlpPacket* packet) = 0;
    virtual void transmit(YarvLlpPacket* packet) = 0;
    virtual void writeToTransport(uint8_t* bytes, uint16_t length) {}
    virtual void onTerminated();

    void configure(ConnectionConfiguration* configuration);
    void setChannel(uint16_t channel) { mChannel = channel; }
    uint16_t getChannel() const { return mChannel; }
    void setBootParameters(int commandCheck, int bootCrcMode);
    int getBootCrcMode() const { return mBootCrc; }
    bool isShortBootLayout() const { return mShortBootLayout; }
    int getLinkPeriod() const { return mLinkPeriod; }
    int getLinkTimeout() const { return mLinkTimeout; }

    // Both sides of the relation.
    void setItsTransactionLayer(TransactionLayer* layer);
    void clearItsTransactionLayer() { mTransactionLayer = nullptr; }
    TransactionLayer* getItsTransactionLayer() const { return mTransactionLayer.load(); }
    void setItsYarvLog(GenericYarvLog* log) { mYarvLog = log; }
    GenericYarvLog* getItsYarvLog() const { return mYarvLog; }
    void setItsYarvPacketPool(YarvPacketPool* pool) { mPool.store(pool); }
    YarvPacketPool* getItsYarvPacketPool() const { return mPool.load(); }
    IEventLog* getItsEventLog() const { return mEventLog; }

    void sendLcp(uint8_t code);
    void notifyTerminateCallback();
    void setCommError(int code);
    void parseLLP(YarvLlpPacket* packet);
    void parseLCP(YarvLlpPacket* packet);
    // Applies the boot checksum mode to a received boot frame's checksum.
    uint16_t applyBootCrcMode(uint16_t computed, uint16_t received);
    uint8_t getLastSentByte3() const { return mLastSentByte3.load(); }

protected:
    void releasePacket(YarvLlpPacket* packet, const char* missingPoolText);
    static void hexBytes(const YarvLlpPacket* packet, char* text, size_t size);

    IEventLog* mEventLog;
    OMProtected mGuard;
    std::atomic<uint8_t> mLastSentByte3{0};
    int mLinkPeriod = 2500;
    int mLinkTimeout = 10000;

private:
    // Read by the receiving thread, cleared by the layer's own on terminate.
    std::atomic<TransactionLayer*> mTransactionLayer{nullptr};
    GenericYarvLog* mYarvLog = nullptr;
    std::atomic<YarvPacketPool*> mPool{nullptr};
    YarvStackSpecificationPkg::ILayerCallback* mTerminateCallback = nullptr;
    uint16_t mChannel = 0;
    std::atomic<int> mBootCrc{BOOT_CRC_LITTLE_ENDIAN};
    std::atomic<int> mBootCommandCheck{1};
    std::atomic<bool> mShortBootLayout{false};
};

} // namespace YarvStackImplementationPkg
