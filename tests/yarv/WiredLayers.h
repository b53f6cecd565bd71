#pragma once

#include "ConnectionConfiguration.h"
#include "GenericYarvLog.h"
#include "LinkLayerTcpOverRs232.h"
#include "SessionLayer.h"
#include "SubscriptionPool.h"
#include "SubscriptionProcessor.h"
#include "TransactionLayerEth.h"
#include "YarvSubscriptionData.h"
#include "YarvTestSupport.h"

#include <memory>
#include <thread>

namespace yarvtest
{

// The session layer as the lower layers see it: it records what they report.
class RecordingSessionLayer : public YarvStackImplementationPkg::SessionLayer
{
public:
    explicit RecordingSessionLayer(IEventLog* log) : SessionLayer(log) {}
    void postCommError(int code) override
    {
        monitor.update([&] { codes.push_back(code); });
    }
    void setBDisconnectingCallback(uint8_t flag) override
    {
        monitor.update([&] { disconnecting = flag; });
    }
    void transactionLayerDisconnected(YarvStackImplementationPkg::TransactionLayer*) override
    {
        monitor.update([&] { ++linkDowns; });
    }
    void setSyncOptions(uint16_t options) override
    {
        monitor.update([&] { syncOptions = options; });
    }
    void subscriptionReceived(YarvStackImplementationPkg::YarvSubscriptionData* data) override
    {
        const uint8_t reference = data->getReference();
        const std::vector<uint16_t> words(data->getData(), data->getData() + (data->getWordCount() - 2));
        data->release();
        monitor.update(
            [&]
            {
                subscriptions.push_back(words);
                references.push_back(reference);
            });
    }
    void sessionBackFromBoot() override
    {
        monitor.update([&] { ++backFromBoot; });
    }
    std::vector<int> takeCodes()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        std::vector<int> taken;
        taken.swap(codes);
        return taken;
    }

    Monitor monitor;
    std::vector<int> codes;
    int linkDowns = 0;
    int backFromBoot = 0;
    uint8_t disconnecting = 0;
    uint16_t syncOptions = 0;
    std::vector<std::vector<uint16_t>> subscriptions;
    std::vector<uint8_t> references;
};

// Told when a layer has ended.
class EndWaiter : public YarvStackSpecificationPkg::ILayerCallback
{
public:
    void lowerLayersTerminated() override
    {
        monitor.update([&] { ended = true; });
    }
    bool waitEnded()
    {
        return monitor.waitFor([&] { return ended; });
    }
    Monitor monitor;
    bool ended = false;
};

// The transaction layer, telling when its thread has deleted it.
class ObservedTransactionLayer : public YarvStackImplementationPkg::TransactionLayerEth
{
public:
    ObservedTransactionLayer(IEventLog* log, int retries, Monitor& monitor, bool& deleted)
        : TransactionLayerEth(log, retries), monitor(monitor), deleted(deleted)
    {
    }
    ~ObservedTransactionLayer() override
    {
        monitor.update([&] { deleted = true; });
    }
    Monitor& monitor;
    bool& deleted;
};

// Bytes from the line, handed to the link layer as the port's reader hands them.
inline void deliver(YarvStackImplementationPkg::LinkLayerTcpOverRs232* link, const Bytes& bytes)
{
    link->bytesReceived(bytes.data(), static_cast<uint16_t>(bytes.size()));
}

// A link layer, a transaction layer and a subscription processor of one connection,
// wired as the administrator wires them, under a recording session layer.
struct WiredLayers
{
    explicit WiredLayers(int retries = 3, int linkPeriod = 2500)
    {
        ensureRuntime();
        configuration.setLinkPeriod(linkPeriod);
        transaction = new ObservedTransactionLayer(&log, retries, deletion, deleted);
        link = new YarvStackImplementationPkg::LinkLayerTcpOverRs232(&log, retries, transaction);
        link->setItsIYarvEthOverRs232Connection(&transport);
        processor = new YarvStackImplementationPkg::SubscriptionProcessor(&log, transaction);
        session = new RecordingSessionLayer(&log);
        link->setItsYarvLog(&yarvLog);
        transaction->setItsLinkLayer(link);
        transaction->setItsSubscriptionProcessor(processor);
        session->setItsTransactionLayer(transaction);
        processor->configure(&configuration);
        link->configure(&configuration);
        transaction->configure(&configuration);
    }

    // Runs the statecharts on the transaction layer's thread.
    void start()
    {
        link->startStatechart();
        transaction->startBehavior();
        processor->startBehavior();
        started = true;
    }

    // The real end: the transaction layer ends its lower layers and then itself.
    void end()
    {
        session->clearItsTransactionLayer();
        transaction->terminate(&ended);
        ended.waitEnded();
        // Its thread deletes the layers once they have ended.
        deletion.waitFor([&] { return deleted; });
        finished = true;
    }

    ~WiredLayers()
    {
        if (started && finished)
        {
        }
        else if (started)
        {
            // The real end: the transaction layer ends its lower layers and then itself.
            session->clearItsTransactionLayer();
            transaction->terminate(&ended);
            ended.waitEnded();
            // Its thread deletes the layers once they have ended.
            deletion.waitFor([&] { return deleted; });
        }
        else
        {
            session->clearItsTransactionLayer();
            transaction->clearItsSessionLayer();
            delete link;
            delete processor;
            transaction->destroyThread();
        }
        session->destroyThread();
    }

    Monitor deletion;
    bool deleted = false;
    RecordingEventLog log;
    MemoryTransport transport;
    YarvStackImplementationPkg::GenericYarvLog yarvLog;
    YarvStackImplementationPkg::ConfigurationEth configuration;
    YarvStackImplementationPkg::TransactionLayerEth* transaction = nullptr;
    YarvStackImplementationPkg::LinkLayerTcpOverRs232* link = nullptr;
    YarvStackImplementationPkg::SubscriptionProcessor* processor = nullptr;
    RecordingSessionLayer* session = nullptr;
    EndWaiter ended;
    bool started = false;
    bool finished = false;
};

} // namespace yarvtest
