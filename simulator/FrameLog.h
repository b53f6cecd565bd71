#pragma once

#include "FrameCodec.h"
#include "SecretMask.h"

#include <cstdio>
#include <string>

// The simulator's trace: every frame in both directions as hex, and every event
// worth telling (bad input, restarts, faults), each line with its time stamp.
// Events also go to standard error; standard output carries only the device path.
// The values of the secret references show in no line.
class FrameLog
{
public:
    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool open(const std::string& path, std::string& error);
    // "RX" a frame taken, "TX" a frame sent, any other direction text on the line.
    void frame(const char* direction, const Bytes& bytes);
    void note(const std::string& text);
    // A request the tool carried out (a reference read or write), to the file only.
    void request(const std::string& text);
    // A line of what the tool did, to the log file only: "<time> == <text>".
    void event(const std::string& text);

    static std::string hex(const Bytes& bytes);

private:
    std::string stamp() const;

    FILE* m_file = nullptr;
    SecretMask m_mask;
};
