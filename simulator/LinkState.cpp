#include "LinkState.h"

uint8_t LinkState::onLcp(uint8_t code, Clock::time_point now)
{
    m_lastFrame = now;
    if (code == kFullDuplex)
    {
        m_linked = true;
        return kFullDuplex;
    }
    if (code == kKeepAlive && m_linked)
    {
        return kKeepAlive;
    }
    return 0;
}

void LinkState::onFrame(Clock::time_point now)
{
    m_lastFrame = now;
}

void LinkState::setResetTimer(uint16_t milliseconds, Clock::time_point now)
{
    m_resetTimer = std::chrono::milliseconds(milliseconds);
    m_lastFrame = now;
}

bool LinkState::expire(Clock::time_point now)
{
    if (hasDeadline() && now >= deadline())
    {
        m_linked = false;
        return true;
    }
    return false;
}

void LinkState::restart()
{
    m_linked = false;
    m_resetTimer = std::chrono::milliseconds(0);
}
