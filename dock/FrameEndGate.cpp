#include "FrameEndGate.h"

bool FrameEndGate::take(const char* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
    {
        if (bytes[i] == '\xFF')
        {
            ++m_markers;
            if (m_bInFrame && m_markers == 3)
            {
                // The trailer: the next frame's header follows.
                m_bInFrame = false;
                m_markers = 0;
                m_bDue = true;
            }
            else if (!m_bInFrame && m_markers > 2)
            {
                // More markers than a header holds: the cutting trims them.
                m_bDue = true;
            }
            continue;
        }
        if (!m_bInFrame && m_markers >= 2)
        {
            m_bInFrame = true;
        }
        else if (!m_bInFrame)
        {
            m_bDue = true;
        }
        m_markers = 0;
    }
    m_held += size;
    if (m_held >= m_limit)
    {
        // The cutting drops a run this long: what follows is looked at afresh.
        m_bInFrame = false;
        m_markers = 0;
        m_bDue = true;
    }
    return m_bDue;
}

void FrameEndGate::handedOver()
{
    m_held = 0;
    m_bDue = false;
}

void FrameEndGate::reset()
{
    handedOver();
    m_markers = 0;
    m_bInFrame = false;
}
