#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace frametest
{
using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const RhpBinary& b)
{
    return b.getData() ? Bytes(b.getData(), b.getData() + b.getSize()) : Bytes();
}

inline RhpBinary binaryOf(const Bytes& bytes)
{
    RhpBinary b;
    if (!bytes.empty())
        b.append(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return b;
}

// Catches the core log lines written while it lives (they go to standard output).
class LogCapture
{
public:
    LogCapture() : saved(Loggable::getLogLevel())
    {
        Loggable::setLogLevel(Loggable::WARNING);
        testing::internal::CaptureStdout();
    }
    // Failures reported while capturing went to the capture: they are shown then.
    ~LogCapture()
    {
        text();
        if (testing::Test::HasFailure())
            std::fprintf(stderr, "%s", captured.c_str());
        Loggable::setLogLevel(saved);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text()
    {
        if (!taken)
        {
            captured = testing::internal::GetCapturedStdout();
            taken = true;
        }
        return captured;
    }
    // The line of the given source, operation and message, at the level.
    bool has(const char* level, const std::string& source, const std::string& operation,
             const std::string& message)
    {
        const std::string& all = text();
        for (std::size_t start = 0; start < all.size();)
        {
            std::size_t end = all.find('\n', start);
            if (end == std::string::npos)
                end = all.size();
            const std::string line = all.substr(start, end - start);
            if (line.find(level) == 0 && line.find(" " + source + "|L") != std::string::npos &&
                line.find("|" + operation + "|" + message) != std::string::npos)
                return true;
            start = end + 1;
        }
        return false;
    }

private:
    int saved;
    bool taken = false;
    std::string captured;
};
} // namespace frametest
