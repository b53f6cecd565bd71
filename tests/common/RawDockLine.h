#pragma once

#include <termios.h>

// The PC's end of a line to the simulator, raw (bytes pass unchanged, no echo) and set as the
// dock speaks: 57600 baud, 8 data bits, no parity, one stop bit, no flow control. The device
// end keeps the settings its last opener gave it, and the simulator answers no frame on a
// line set otherwise.
inline bool setRawDockLine(int fd)
{
    termios mode{};
    if (tcgetattr(fd, &mode) != 0)
    {
        return false;
    }
    cfmakeraw(&mode);
    cfsetispeed(&mode, B57600);
    cfsetospeed(&mode, B57600);
    mode.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | CRTSCTS);
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    return tcsetattr(fd, TCSANOW, &mode) == 0;
}
