#pragma once

#include <string>

// The pseudo-terminal the simulator answers on. It owns the master end, and
// keeps the device end open in raw mode, so that whoever opens the device finds
// a line without echo and the bytes of a restart are not lost between openers.
class SimPty
{
public:
    SimPty() = default;
    ~SimPty();
    SimPty(const SimPty&) = delete;
    SimPty& operator=(const SimPty&) = delete;

    bool open(std::string& error);
    // Makes `path` a symbolic link to the device; an existing non-link is kept.
    bool link(const std::string& path, std::string& error);
    void close();
    // Bytes written to the device end that its reader has not taken yet.
    int unread() const;

    int fd() const { return m_master; }
    const std::string& devicePath() const { return m_device; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_device;
    std::string m_link;
};
