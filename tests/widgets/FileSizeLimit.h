#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, a write that would take any file of this process past `bytes`
// fails (EFBIG) instead of raising SIGXFSZ. The limit binds root as well, so a
// failed write half-way can be provoked wherever the tests run.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_bSet = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        if (m_bSet)
        {
            rlimit limit = m_previous;
            limit.rlim_cur = bytes < m_previous.rlim_max ? bytes : m_previous.rlim_max;
            m_bSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_bSet)
        {
            setrlimit(RLIMIT_FSIZE, &m_previous);
        }
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_bSet; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_bSet = false;
};
