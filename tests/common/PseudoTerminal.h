#pragma once

#include <QString>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// The master end of a pseudo-terminal; its slave path stands for a dock port.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_fd = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_fd >= 0 && grantpt(m_fd) == 0 && unlockpt(m_fd) == 0)
        {
            m_slave = QString::fromLocal8Bit(ptsname(m_fd));
        }
    }
    ~PseudoTerminal()
    {
        if (m_fd >= 0)
        {
            ::close(m_fd);
        }
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    QString slavePath() const { return m_slave; }
    int masterFd() const { return m_fd; }
    // The far end goes, as a dock unplugged: the slave end is hung up.
    void hangUp()
    {
        if (m_fd >= 0)
        {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    int m_fd = -1;
    QString m_slave;
};
