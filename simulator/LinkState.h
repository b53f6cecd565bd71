#pragma once

#include <chrono>
#include <cstdint>

// The tool's side of the link: the start-up handshake (LCP 0x87 answered with
// 0x87), keep-alives (0x78 answered while the link is up) and the reset timer the
// PC sets, after which a silent link counts as down until the next start-up.
class LinkState
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr uint8_t kFullDuplex = 0x87;
    static constexpr uint8_t kKeepAlive = 0x78;

    // The code to answer an LCP packet with, 0 for none.
    uint8_t onLcp(uint8_t code, Clock::time_point now);
    // Any good frame from the PC keeps the link alive.
    void onFrame(Clock::time_point now);
    void setResetTimer(uint16_t milliseconds, Clock::time_point now);
    // True once, when the reset timer has run out on a link that was up.
    bool expire(Clock::time_point now);
    bool hasDeadline() const { return m_linked && m_resetTimer.count() > 0; }
    Clock::time_point deadline() const { return m_lastFrame + m_resetTimer; }
    bool linked() const { return m_linked; }
    void restart();

private:
    bool m_linked = false;
    std::chrono::milliseconds m_resetTimer{0};
    Clock::time_point m_lastFrame{};
};
