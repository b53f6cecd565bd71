#pragma once

// One serial connection's lower layers (link, transaction, subscription processor)
// under a session layer that takes what they report, run without any thread: the
// runtime's clock stands still unless the harness moves it to the next time-out, and
// the events queued for the transaction layer's thread are dispatched on the caller's
// thread when the harness says. The layers' threads are made but never started, and
// end with the layers. So one input always runs the same way.
#include "ConnectionConfiguration.h"
#include "CoreHarness.h"
#include "Crc16CCITT.h"
#include "GenericYarvLog.h"
#include "IYarvEthOverRs232Connection.h"
#include "LinkLayerTcpOverRs232.h"
#include "NTOSFactory.h"
#include "OMOSTimer.h"
#include "OMTimerManager.h"
#include "OXF.h"
#include "SessionLayer.h"
#include "SubscriptionProcessor.h"
#include "TransactionLayerEth.h"
#include "YarvGicPacket.h"
#include "YarvPacketPool.h"
#include "YarvSubscriptionData.h"
#include "YarvTransaction.h"

#include <dirent.h>
#include <sched.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

namespace fuzzyarv
{

// A tick timer that never ticks: the clock moves only when the harness moves it.
class StillTimer : public OMOSTimer
{
public:
    void* getThreadHandle() override { return nullptr; }
    void setAffinityMask(uintptr_t) override {}
};

class StillClockFactory : public NTOSFactory
{
public:
    OMOSTimer* createTickTimer(long, OMOSTimerCallback, void*) override { return new StillTimer; }
};

// The threads of this process.
inline int countThreads()
{
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task"))
    {
        while (dirent* entry = readdir(tasks))
        {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(tasks);
    }
    return count;
}

inline void initRuntime()
{
    static const bool done = []
    {
        OXF::setTickTimerFactory(new StillClockFactory);
        return OXF::initialize(100, 100, true);
    }();
    (void)done;
}

// Every frame the link layer writes must be one frame of a packet with its checksum.
class CheckingTransport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    bool packetTransmit(uint8_t* data, uint16_t length) override
    {
        if (length < 7 || length > YarvStackImplementationPkg::LinkLayerEth::MAX_FRAME || data[0] != 0xFF ||
            data[1] != 0xFF || data[length - 1] != 0xFF || data[length - 2] != 0xFF || data[length - 3] != 0xFF)
        {
            abort();
        }
        std::vector<uint8_t> body;
        for (uint16_t i = 2; i + 3 < length; ++i)
        {
            if (data[i] != 0xFF)
            {
                body.push_back(data[i]);
                continue;
            }
            if (i + 4 >= length || data[i + 1] == 0)
            {
                abort();
            }
            body.insert(body.end(), data[++i], 0xFF);
        }
        if (body.size() < 3 || body.size() > YarvStackImplementationPkg::LinkLayerEth::MAX_BODY)
        {
            abort();
        }
        const uint16_t crc = static_cast<uint16_t>(body[body.size() - 2] | (body[body.size() - 1] << 8));
        if (Crc16CCITT::computeCRC(0, body.data(), static_cast<uint32_t>(body.size() - 2)) != crc)
        {
            abort();
        }
        ++frames;
        return true;
    }
    size_t frames = 0;
};

// The session layer as the lower layers see it; it reads what they hand up.
class TopLayer : public YarvStackImplementationPkg::SessionLayer
{
public:
    explicit TopLayer(IEventLog* log) : SessionLayer(log) {}
    void postCommError(int) override { ++codes; }
    void setBDisconnectingCallback(uint8_t) override {}
    void transactionLayerDisconnected(YarvStackImplementationPkg::TransactionLayer*) override { ++linkDowns; }
    void setSyncOptions(uint16_t options) override { last = options; }
    void subscriptionReceived(YarvStackImplementationPkg::YarvSubscriptionData* data) override
    {
        using YarvStackImplementationPkg::YarvSubscriptionData;
        if (data->getWordCount() > YarvSubscriptionData::CAPACITY)
        {
            abort();
        }
        // As a device session reads it: the announced count, never past what arrived.
        const uint16_t received = data->getWordCount() > 2 ? static_cast<uint16_t>(data->getWordCount() - 2) : 0;
        const uint16_t count = data->getDataWordCount() < received ? data->getDataWordCount() : received;
        for (uint16_t i = 0; i < count; ++i)
        {
            last = static_cast<uint16_t>(last + data->getData()[i]);
        }
        last = static_cast<uint16_t>(last + data->getReference() + data->getSource());
        data->release();
        ++subscriptions;
    }
    size_t codes = 0;
    size_t linkDowns = 0;
    size_t subscriptions = 0;
    uint16_t last = 0;
};

// A request of a device session: the transaction and its buffers, exactly as large
// as asked, so that a write past them is caught.
struct Request
{
    explicit Request(IEventLog* log) : transaction(log) {}
    YarvStackImplementationPkg::YarvTransaction transaction;
    std::unique_ptr<uint16_t[]> receive;
    std::unique_ptr<uint16_t[]> transmit;
    std::unique_ptr<uint8_t[]> bootRequest;
    std::unique_ptr<uint8_t[]> bootAnswer;
    uint16_t receiveWords = 0;
    uint16_t bootCapacity = 0;
};

// The layers of one connection, registered as the domain administrator registers the
// dock's: production mode 1 with device type 0x8003, or searched (mode 0).
struct Layers
{
    static constexpr uint8_t DEVICE = 2;
    static constexpr uint8_t STATION = 3;

    Layers(bool production, int retries)
    {
        initRuntime();
        baseline = countThreads();
        configuration.setLinkTimeout(2500);
        configuration.setLinkPeriod(300);
        transaction = new YarvStackImplementationPkg::TransactionLayerEth(&log, retries);
        link = new YarvStackImplementationPkg::LinkLayerTcpOverRs232(&log, retries, transaction);
        link->setItsIYarvEthOverRs232Connection(&transport);
        top = new TopLayer(&log);
        if (production)
        {
            // The rescue address of a dock (0x8003) is the searched one, 2.
            top->setRescueParameters(1, 0x8003, DEVICE);
            configuration.setDeviceAddress(DEVICE);
            link->setRescueMode(true);
        }
        processor = new YarvStackImplementationPkg::SubscriptionProcessor(&log, transaction);
        link->setItsYarvLog(&yarvLog);
        transaction->setItsLinkLayer(link);
        transaction->setItsSubscriptionProcessor(processor);
        top->setItsTransactionLayer(transaction);
        processor->configure(&configuration);
        link->configure(&configuration);
        transaction->configure(&configuration);
        top->configure(&configuration);
        link->setChannel(top->getChannel());
        link->startStatechart();
        transaction->startStatechart();
        processor->startBehavior();
        if (production)
        {
            // The device session a production registration makes without any exchange.
            transaction->setDeviceType(0x8003);
        }
        else
        {
            // The session layer's LinkUp asks for the working mode: the handshake starts.
            transaction->setMode(1);
        }
        run();
    }

    ~Layers()
    {
        top->clearItsTransactionLayer();
        transaction->clearItsSessionLayer();
        delete link;
        delete processor;
        // A request still waiting ends with 127 here.
        transaction->destroyThread();
        top->destroyThread();
        // The two threads, never started, end at once: the input leaves none behind.
        while (countThreads() > baseline)
        {
            sched_yield();
        }
    }

    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // Dispatches what waits for the transaction layer's thread.
    void run()
    {
        transaction->processQueuedEvents();
        check();
    }

    // The clock moves to the next time-out, which is then handled.
    void tick()
    {
        if (OMTimerManager* manager = OMTimerManager::getInstance())
        {
            manager->advanceToNextTimeout();
        }
        run();
    }

    void deliver(const uint8_t* bytes, uint16_t length)
    {
        link->bytesReceived(bytes, length);
        check();
    }

    // Buffers are never lost or given back twice: all free again unless the
    // subscription processor holds the segments of a record.
    void check()
    {
        YarvStackImplementationPkg::YarvPacketPool* pool = transaction->getItsYarvPacketPool();
        const int free = pool->countFree();
        const int all = configuration.getPacketPoolSize();
        if (free > all ||
            (processor->getState() != YarvStackImplementationPkg::SubscriptionProcessor::STATE_WAIT_SEGMENTS &&
             free != all))
        {
            abort();
        }
        for (const std::unique_ptr<Request>& request : requests)
        {
            // A boot answer may complete a GIC request too: it is then kept as bytes.
            YarvStackImplementationPkg::YarvTransaction& t = request->transaction;
            const uint16_t capacity =
                t.getKind() == YarvStackImplementationPkg::YarvTransaction::KIND_GIC ? 2 * request->receiveWords
                                                                                     : request->bootCapacity;
            if (t.getReceiveIndex() > t.getReceiveSize() || t.getReceiveSize() > capacity)
            {
                abort();
            }
        }
    }

    // Requests one input may make: each keeps its buffers until the layers have gone.
    static constexpr size_t MAX_REQUESTS = 16;

    // Sends a GIC request to the device: its words out, an answer of receiveWords words
    // back. Nothing once MAX_REQUESTS are made.
    void sendGic(uint8_t destination, uint8_t task, uint8_t key, uint16_t receiveWords, uint16_t transmitWords,
                 int maxWords)
    {
        if (requests.size() >= MAX_REQUESTS)
        {
            return;
        }
        requests.emplace_back(new Request(&log));
        Request& request = *requests.back();
        request.receiveWords = receiveWords;
        if (receiveWords != 0)
        {
            request.receive.reset(new uint16_t[receiveWords]());
        }
        if (transmitWords != 0)
        {
            request.transmit.reset(new uint16_t[transmitWords]);
            for (uint16_t i = 0; i < transmitWords; ++i)
            {
                request.transmit[i] = static_cast<uint16_t>(i * 0x0101 + 1);
            }
        }
        request.transaction.initGic(0, static_cast<uint8_t>(messageId++ & 0x0F), destination, STATION, task, key,
                                    maxWords, request.receive.get(), receiveWords, request.transmit.get(),
                                    transmitWords);
        transaction->sendTransaction(&request.transaction);
    }

    // Sends a boot command to the device; the answer buffer holds capacity bytes.
    // Nothing once MAX_REQUESTS are made.
    void sendBoot(uint8_t command, uint16_t capacity)
    {
        if (requests.size() >= MAX_REQUESTS)
        {
            return;
        }
        requests.emplace_back(new Request(&log));
        Request& request = *requests.back();
        request.bootRequest.reset(new uint8_t[4]{0x2D, DEVICE, static_cast<uint8_t>(bootCounter++ & 0x7F), command});
        request.bootCapacity = capacity;
        if (capacity != 0)
        {
            request.bootAnswer.reset(new uint8_t[capacity]());
        }
        request.transaction.initBoot(0, 0, DEVICE, STATION, request.bootRequest.get(), 4, request.bootAnswer.get(),
                                     capacity);
        transaction->sendTransaction(&request.transaction);
    }

    // Declared first: a request outlives the layers, which may still finish it.
    std::deque<std::unique_ptr<Request>> requests;
    fuzzcore::DiscardingLog log;
    CheckingTransport transport;
    YarvStackImplementationPkg::GenericYarvLog yarvLog;
    YarvStackImplementationPkg::ConfigurationEth configuration;
    YarvStackImplementationPkg::TransactionLayerEth* transaction = nullptr;
    YarvStackImplementationPkg::LinkLayerTcpOverRs232* link = nullptr;
    YarvStackImplementationPkg::SubscriptionProcessor* processor = nullptr;
    TopLayer* top = nullptr;
    uint8_t messageId = 0;
    uint8_t bootCounter = 1;
    int baseline = 0;
};

} // namespace fuzzyarv
