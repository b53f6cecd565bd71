/*
 * Opens a pseudo-terminal, sets its device end raw and can publish that device under a chosen path
 * as a symbolic link. open() has to succeed before link(), which points at the device path that
 * open() stored. Each failure in open() goes through close(), which puts both descriptors back to
 * -1, so the destructor can call it again without closing anything twice.
 */
#include "SimPty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

SimPty::~SimPty()
{
    close();
}

bool SimPty::open(std::string& error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
    {
        // The text is built before close(), whose system calls may overwrite errno.
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        close();
        return false;
    }
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0)
    {
        error = "cannot name the pseudo-terminal";
        close();
        return false;
    }
    m_device = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    termios settings{};
    if (m_slave < 0 || tcgetattr(m_slave, &settings) != 0)
    {
        error = std::string("cannot open ") + name + ": " + std::strerror(errno);
        close();
        return false;
    }
    cfmakeraw(&settings);
    cfsetispeed(&settings, B57600);
    cfsetospeed(&settings, B57600);
    if (tcsetattr(m_slave, TCSANOW, &settings) != 0)
    {
        error = std::string("cannot set ") + name + " raw: " + std::strerror(errno);
        close();
        return false;
    }
    // With no data waiting, a read of the master fails with EAGAIN instead of blocking; the other
    // flags are kept.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

bool SimPty::link(const std::string& path, std::string& error)
{
    struct stat info
    {
    };
    // lstat looks at the link itself, so a link whose device is gone is found and replaced; with
    // stat it would seem absent and symlink would fail.
    if (lstat(path.c_str(), &info) == 0)
    {
        if (!S_ISLNK(info.st_mode))
        {
            error = path + " exists and is not a symbolic link; left alone";
            return false;
        }
        ::unlink(path.c_str());
    }
    if (::symlink(m_device.c_str(), path.c_str()) != 0)
    {
        error = "cannot link " + path + ": " + std::strerror(errno);
        return false;
    }
    m_link = path;
    return true;
}

void SimPty::close()
{
    if (!m_link.empty())
    {
        // Only the link that still names this device is ours to remove.
        char target[256];
        // readlink writes no terminator, hence the string built from n.
        const ssize_t n = ::readlink(m_link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, size_t(n)) == m_device)
        {
            ::unlink(m_link.c_str());
        }
        m_link.clear();
    }
    if (m_slave >= 0)
    {
        ::close(m_slave);
        m_slave = -1;
    }
    if (m_master >= 0)
    {
        ::close(m_master);
        m_master = -1;
    }
}

int SimPty::unread() const
{
    int count = 0;
    if (m_slave < 0 || ioctl(m_slave, FIONREAD, &count) != 0)
    {
        return 0;
    }
    return count;
}
