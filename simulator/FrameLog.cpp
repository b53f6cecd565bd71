/*
 * Writes a time-stamped text line for each frame, note, request and event, told apart by a
 * direction or a two-character mark. With no file open, frames, requests and events are dropped,
 * while notes still reach standard error. Each file line is flushed at once, so it has left the
 * process's buffer before the call returns.
 */
#include "FrameLog.h"

#include <chrono>
#include <ctime>

FrameLog::~FrameLog()
{
    if (m_file)
    {
        std::fclose(m_file);
    }
}

bool FrameLog::open(const std::string& path, std::string& error)
{
    // Mode "w" empties an existing log.
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file)
    {
        error = "cannot write the log " + path;
        return false;
    }
    return true;
}

// Bytes 0A and FF give "0A FF", with no space at either end.
std::string FrameLog::hex(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (i)
        {
            text += ' ';
        }
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string FrameLog::stamp() const
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so both parts describe one moment.
    const long millis = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
    return buffer;
}

void FrameLog::frame(const char* direction, const Bytes& bytes)
{
    if (m_file)
    {
        const std::string what = direction;
        // The std::string makes == compare the text rather than pointers. RX and TX bytes pass
        // through m_mask, which is told whether they were received; another direction is written
        // as plain hex.
        const std::string text = what == "RX" || what == "TX" ? m_mask.text(bytes, what == "RX") : hex(bytes);
        std::fprintf(m_file, "%s %s %s\n", stamp().c_str(), direction, text.c_str());
        std::fflush(m_file);
    }
}

void FrameLog::note(const std::string& text)
{
    // Stamped once, so standard error and the file show the same time.
    const std::string line = stamp() + " -- " + text;
    std::fprintf(stderr, "ovik-dock-sim: %s\n", line.c_str());
    if (m_file)
    {
        std::fprintf(m_file, "%s\n", line.c_str());
        std::fflush(m_file);
    }
}

void FrameLog::request(const std::string& text)
{
    if (m_file)
    {
        std::fprintf(m_file, "%s .. %s\n", stamp().c_str(), text.c_str());
        std::fflush(m_file);
    }
}

void FrameLog::event(const std::string& text)
{
    if (m_file)
    {
        std::fprintf(m_file, "%s == %s\n", stamp().c_str(), text.c_str());
        std::fflush(m_file);
    }
}
