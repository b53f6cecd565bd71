#pragma once

#include "FrameCodec.h"
#include "OMTimerManager.h"
#include "YarvTestSupport.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <thread>

namespace yarvtest
{

// The reference of a device's status word, which the stack polls.
constexpr uint8_t statusReference = 20;

// A docked tool as the tests need it, on a thread of its own like a serial port: it
// answers the link's handshake and keep-alives, GIC requests from a reference memory
// and boot commands from a bank memory, built from the packet formats by hand.
class FakeTool
{
public:
    static constexpr uint8_t ADDRESS = 2;

    explicit FakeTool(MemoryTransport& transport) : transport(transport)
    {
        transport.setListener([this](const Bytes& frame)
                              { monitor.update([&] { inbox.push_back(frame); }); });
        worker = std::thread([this] { run(); });
    }
    ~FakeTool()
    {
        transport.setListener(nullptr);
        monitor.update([&] { stopping = true; });
        worker.join();
    }

    // Detaching waits for a delivery under way: afterwards nothing reaches the stack.
    void attach(YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* connection)
    {
        std::lock_guard<std::mutex> delivering(deliveryMutex);
        monitor.update([&] { callback = connection; });
    }
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* connection()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return callback;
    }
    // What the device does with a request; silence keeps it from answering.
    std::atomic<bool> silent{false};
    // Bank reads answer one data byte short.
    std::atomic<bool> shortBankReads{false};
    std::atomic<bool> answerLink{true};
    std::atomic<int> corruptNextAnswers{0};
    std::atomic<int> taskStatus{0};
    // Package processing and erase answer "work in progress" for this long, once.
    std::atomic<int> busyMs{0};

    uint16_t deviceType = 0x8001;
    uint16_t deviceId = 1234;
    uint16_t gicLengthBytes = 128;
    std::map<uint16_t, std::vector<uint16_t>> references;
    std::vector<uint8_t> bank = std::vector<uint8_t>(4096, 0);

    std::vector<std::pair<uint8_t, uint8_t>> requests()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return seenRequests;
    }
    bool waitRequest(uint8_t task, uint8_t key)
    {
        return monitor.waitFor(
            [&]
            {
                return std::find(seenRequests.begin(), seenRequests.end(), std::make_pair(task, key)) !=
                       seenRequests.end();
            });
    }
    bool waitRequests(size_t count)
    {
        return monitor.waitFor([&] { return seenRequests.size() >= count; });
    }
    std::vector<uint8_t> bootCommands()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return seenBoot;
    }
    // On the stack's timer clock, the one its time-outs run on: from `since` to after the
    // tool's first GIC request came; negative before it came. A time-out set between two
    // ticks ends up to a tick earlier on any other clock.
    long msToFirstRequestSince(uint32_t since)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        if (seenRequests.empty())
            return -1;
        return static_cast<long>(firstRequest - since);
    }
    // The boot counter (third header byte) of each boot command, in order.
    std::vector<uint8_t> bootCounters()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return seenBootCounters;
    }
    void hangUp()
    {
        std::lock_guard<std::mutex> delivering(deliveryMutex);
        YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* connection = nullptr;
        {
            std::lock_guard<std::mutex> lock(monitor.mutex);
            connection = callback;
        }
        if (connection != nullptr)
        {
            connection->bytesReceived(nullptr, 0);
        }
    }
    // A packet the device sends on its own.
    void sendPacket(const Bytes& packet) { deliver(packet); }

    // A test's own handling of whole GIC requests (destination, message id, task, key,
    // words), called on the device's thread; true when the test took the request.
    using GicHook = std::function<bool(uint8_t, uint8_t, uint8_t, uint8_t, const std::vector<uint16_t>&)>;
    void setGicHook(GicHook hook)
    {
        monitor.update([&] { gicHook = std::move(hook); });
    }

    Monitor monitor;

private:
    void run()
    {
        for (;;)
        {
            Bytes frame;
            {
                std::unique_lock<std::mutex> lock(monitor.mutex);
                if (!monitor.waitForLocked(lock, [&] { return stopping || !inbox.empty(); }))
                {
                    continue;
                }
                if (stopping)
                {
                    return;
                }
                frame = inbox.front();
                inbox.pop_front();
            }
            handle(packetOf(frame));
        }
    }

    void deliver(Bytes packet)
    {
        Bytes frame = frameOf(packet);
        if (corruptNextAnswers > 0 && packet[0] != 0x00)
        {
            --corruptNextAnswers;
            frame[frame.size() - 4] ^= 0x5A;
        }
        std::lock_guard<std::mutex> delivering(deliveryMutex);
        YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* connection = nullptr;
        {
            std::lock_guard<std::mutex> lock(monitor.mutex);
            connection = callback;
        }
        if (connection != nullptr)
        {
            connection->bytesReceived(frame.data(), static_cast<uint16_t>(frame.size()));
        }
    }

    void handle(const Bytes& packet)
    {
        if (packet.size() < 2)
        {
            return;
        }
        if (packet[0] == 0x00)
        {
            if (answerLink && (packet[1] == 0x87 || packet[1] == 0x78))
            {
                deliver(packet);
            }
            return;
        }
        if (packet[0] == 0x2D)
        {
            handleBoot(packet);
            return;
        }
        if (packet[0] == 0x33 && packet.size() >= 8)
        {
            handleGic(packet);
        }
    }

public:
    // Read outside the monitor: the timer's lock is never taken under it.
    static uint32_t timerNow()
    {
        OMTimerManager* timers = OMTimerManager::getInstance();
        return timers != nullptr ? timers->getCurrentTime() : 0;
    }

private:
    static std::vector<uint16_t> wordsOf(const Bytes& packet, size_t from)
    {
        std::vector<uint16_t> words;
        const size_t end = 6 + packet[5];
        for (size_t i = from; i + 1 < end && i + 1 < packet.size(); i += 2)
        {
            words.push_back(static_cast<uint16_t>(packet[i] | (packet[i + 1] << 8)));
        }
        return words;
    }

    void handleGic(const Bytes& packet)
    {
        const bool first = (packet[3] & 0x0F) == 1;
        if (first)
        {
            task = packet[6];
            key = packet[7];
            request = wordsOf(packet, 8);
        }
        else
        {
            const std::vector<uint16_t> more = wordsOf(packet, 6);
            request.insert(request.end(), more.begin(), more.end());
        }
        if ((packet[4] & 0x08) != 0)
        {
            return;
        }
        // The stack sends a request whose answer came late again under the message id
        // before: answered again, it is not one more request of the tool.
        const uint8_t id = static_cast<uint8_t>(packet[3] >> 4);
        const bool resent = !seenRequests.empty() && id == (lastId + 15) % 16 &&
                            std::make_pair(task, key) == seenRequests.back() && request == lastRequest;
        lastId = id;
        lastRequest = request;
        GicHook hook;
        const uint32_t now = timerNow();
        monitor.update(
            [&]
            {
                if (seenRequests.empty())
                    firstRequest = now;
                if (!resent)
                    seenRequests.push_back({task, key});
                hook = gicHook;
            });
        if (hook && hook(packet[1], static_cast<uint8_t>(packet[3] >> 4), task, key, request))
        {
            return;
        }
        // Task 7 is the PC's acknowledge of a packet the tool sent: an answer, never answered.
        if (silent || task == 7 || task == 8)
        {
            return;
        }
        const uint8_t pc = packet[2];
        const uint8_t messageId = packet[3] >> 4;
        if (taskStatus != 0)
        {
            deliver({0x33, pc, ADDRESS, static_cast<uint8_t>((messageId << 4) | 1), 0x00, 0x04, 0x07, key,
                     0x00, static_cast<uint8_t>(taskStatus.load()), 0x00, 0x00});
            return;
        }
        std::vector<uint16_t> answer = {static_cast<uint16_t>(task | (key << 8))};
        const std::vector<uint16_t> data = answerFor();
        answer.insert(answer.end(), data.begin(), data.end());
        // Packets of at most 64 words, counters from 1.
        uint8_t counter = 1;
        for (size_t at = 0; at < answer.size(); at += 64)
        {
            const size_t count = std::min<size_t>(64, answer.size() - at);
            const bool more = at + count < answer.size();
            Bytes out = {0x33,
                         pc,
                         ADDRESS,
                         static_cast<uint8_t>((messageId << 4) | counter),
                         static_cast<uint8_t>(more ? 0x08 : 0x00),
                         static_cast<uint8_t>(2 * count)};
            for (size_t i = 0; i < count; ++i)
            {
                out.push_back(static_cast<uint8_t>(answer[at + i] & 0xFF));
                out.push_back(static_cast<uint8_t>(answer[at + i] >> 8));
            }
            deliver(out);
            counter = static_cast<uint8_t>(counter % 15 + 1);
        }
    }

    std::vector<uint16_t> answerFor()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        switch (task)
        {
        case 3:
            return {deviceType, deviceId};
        case 25:
            return key == 0 ? std::vector<uint16_t>{gicLengthBytes} : std::vector<uint16_t>{};
        case 2:
            return {0x0200};
        case 1:
            return {0x0100};
        case 0:
            return {7};
        case 19:
        {
            const std::vector<uint16_t>& reference = references[key];
            return {reference.empty() ? uint16_t(0) : reference[0]};
        }
        case 20:
            references[key] = {request.empty() ? uint16_t(0) : request[0]};
            return {};
        case 28:
        {
            std::vector<uint16_t>& reference = references[key];
            const uint16_t offset = request.size() > 0 ? request[0] : 0;
            const uint16_t size = request.size() > 1 ? request[1] : 0;
            if (reference.size() < size_t(offset) + size)
            {
                reference.resize(size_t(offset) + size, 0);
            }
            return std::vector<uint16_t>(reference.begin() + offset, reference.begin() + offset + size);
        }
        case 27:
        {
            std::vector<uint16_t>& reference = references[key];
            const uint16_t offset = request.size() > 0 ? request[0] : 0;
            const uint16_t count = request.size() > 1 ? request[1] : 0;
            if (reference.size() < size_t(offset) + count)
            {
                reference.resize(size_t(offset) + count, 0);
            }
            for (uint16_t i = 0; i < count && size_t(2 + i) < request.size(); ++i)
            {
                reference[offset + i] = request[2 + i];
            }
            return {};
        }
        default:
            return {};
        }
    }

    void handleBoot(const Bytes& packet)
    {
        if (packet.size() < 4)
        {
            return;
        }
        const uint8_t command = packet[3];
        monitor.update(
            [&]
            {
                seenBoot.push_back(command);
                seenBootCounters.push_back(packet[2]);
            });
        if (silent)
        {
            return;
        }
        Bytes answer = {0x2D, 0x03, packet[2], command, 0x00, 0x00, 0x00, 0x00};
        const uint8_t kind = command & 0xF0;
        if ((kind == 0x60 || kind == 0xA0) && busyMs > 0)
        {
            busyAnswered = !busyAnswered;
            if (busyAnswered)
            {
                const int ms = busyMs;
                deliver({0x2D, 0x03, packet[2], 0x00, command, 0xFE, static_cast<uint8_t>(ms & 0xFF),
                         static_cast<uint8_t>(ms >> 8)});
                return;
            }
        }
        {
            std::lock_guard<std::mutex> lock(monitor.mutex);
            if (kind == 0x10 && packet.size() >= 8)
            {
                cursor = packet[4] | (packet[5] << 8) | (packet[6] << 16) | (packet[7] << 24);
            }
            else if (kind == 0x20 || kind == 0x40)
            {
                const size_t count = kind == 0x20 ? (command & 0x0F) : 16 * (command & 0x0F);
                answer.resize(4);
                for (size_t i = 0; i < count - (shortBankReads ? 1 : 0); ++i)
                {
                    answer.push_back(bank[(cursor + i) % bank.size()]);
                }
                cursor += count;
            }
            else if (kind == 0x30 || kind == 0x50)
            {
                const size_t count = kind == 0x30 ? (command & 0x0F) : 16 * (command & 0x0F);
                for (size_t i = 0; i < count && 4 + i < packet.size(); ++i)
                {
                    bank[(cursor + i) % bank.size()] = packet[4 + i];
                }
                cursor += count;
            }
        }
        // Never delivered under the lock: the stack's threads write frames meanwhile.
        deliver(answer);
    }

    MemoryTransport& transport;
    std::mutex deliveryMutex;
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* callback = nullptr;
    std::deque<Bytes> inbox;
    bool stopping = false;
    std::thread worker;
    uint8_t task = 0;
    uint8_t key = 0;
    std::vector<uint16_t> request;
    std::vector<std::pair<uint8_t, uint8_t>> seenRequests;
    uint8_t lastId = 0;
    std::vector<uint16_t> lastRequest;
    GicHook gicHook;
    std::vector<uint8_t> seenBoot;
    std::vector<uint8_t> seenBootCounters;
    uint32_t firstRequest = 0;
    size_t cursor = 0;
    bool busyAnswered = false;
};

} // namespace yarvtest
