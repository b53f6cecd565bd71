#pragma once

#include <string>

// The settings the PC gave its end of the line, read from the pseudo-terminal's master
// (on Linux a master reports its device end's settings), against what the dock speaks:
// 57600 baud, 8 data bits, no parity, one stop bit, no flow control. A tool on a line
// set otherwise would read nothing of what the PC sends.
class LineSettings
{
public:
    // Empty when the line is set as the dock speaks; else what differs ("38400 baud, 2
    // stop bits").
    static std::string differences(int masterFd);
};
