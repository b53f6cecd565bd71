#pragma once

#include "../yarv/FakeTool.h"
#include "PseudoTerminal.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

// The tests' scripted tool behind a pseudo-terminal: what the dock link writes on the
// slave end is cut into frames and handed to the tool, and the tool's answers are
// written back on the master end. For answers the simulator does not give.
class PtyFakeTool : private YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    PtyFakeTool() : tool(transport)
    {
        tool.attach(this);
        reader = std::thread([this] { readLoop(); });
    }
    ~PtyFakeTool()
    {
        running = false;
        reader.join();
        tool.attach(nullptr);
    }
    QString path() const { return pty.slavePath(); }

    yarvtest::MemoryTransport transport;
    yarvtest::FakeTool tool;

private:
    void connectionLost(int) override {}
    void communicationError(int) override {}
    uint16_t identity(uint16_t value) override { return value; }
    // The tool's answer frames go out on the line.
    void bytesReceived(const uint8_t* bytes, uint16_t length) override
    {
        std::lock_guard<std::mutex> lock(writeMutex);
        size_t done = 0;
        while (bytes != nullptr && done < length)
        {
            const ssize_t n = ::write(pty.masterFd(), bytes + done, length - done);
            if (n <= 0)
            {
                return;
            }
            done += static_cast<size_t>(n);
        }
    }
    void readLoop()
    {
        yarvtest::Bytes pending;
        uint8_t buffer[512];
        while (running)
        {
            pollfd ready = {pty.masterFd(), POLLIN, 0};
            if (poll(&ready, 1, 20) <= 0)
            {
                continue;
            }
            const ssize_t count = ::read(pty.masterFd(), buffer, sizeof buffer);
            if (count <= 0)
            {
                continue;
            }
            pending.insert(pending.end(), buffer, buffer + count);
            // Whole frames, header FF FF through the first trailer FF FF FF.
            for (;;)
            {
                size_t start = 0;
                while (start + 1 < pending.size() && !(pending[start] == 0xFF && pending[start + 1] == 0xFF))
                {
                    ++start;
                }
                size_t end = start + 2;
                while (end + 2 < pending.size() &&
                       !(pending[end] == 0xFF && pending[end + 1] == 0xFF && pending[end + 2] == 0xFF))
                {
                    ++end;
                }
                if (end + 2 >= pending.size())
                {
                    break;
                }
                yarvtest::Bytes frame(pending.begin() + static_cast<long>(start),
                                      pending.begin() + static_cast<long>(end + 3));
                pending.erase(pending.begin(), pending.begin() + static_cast<long>(end + 3));
                transport.packetTransmit(frame.data(), static_cast<uint16_t>(frame.size()));
            }
        }
    }

    PseudoTerminal pty;
    std::mutex writeMutex;
    std::atomic<bool> running{true};
    std::thread reader;
};
