#include "LineSettings.h"

#include <cerrno>
#include <cstring>
#include <termios.h>

namespace
{
std::string baudText(speed_t speed)
{
    static const struct
    {
        speed_t code;
        const char* text;
    } kSpeeds[] = {{B0, "0"},         {B300, "300"},       {B1200, "1200"},     {B2400, "2400"},
                   {B4800, "4800"},   {B9600, "9600"},     {B19200, "19200"},   {B38400, "38400"},
                   {B57600, "57600"}, {B115200, "115200"}, {B230400, "230400"}, {B460800, "460800"},
                   {B921600, "921600"}};
    for (const auto& known : kSpeeds)
    {
        if (known.code == speed)
        {
            return known.text;
        }
    }
    return "an unusual speed (code " + std::to_string(speed) + ")";
}

void add(std::string& list, const std::string& item)
{
    list += (list.empty() ? "" : ", ") + item;
}
} // namespace

std::string LineSettings::differences(int masterFd)
{
    termios settings{};
    if (::tcgetattr(masterFd, &settings) != 0)
    {
        return std::string("settings unreadable (") + std::strerror(errno) + ")";
    }
    std::string list;
    const speed_t out = ::cfgetospeed(&settings);
    const speed_t in = ::cfgetispeed(&settings);
    if (out != B57600)
    {
        add(list, baudText(out) + " baud");
    }
    // An input speed of 0 means the output speed.
    if (in != B57600 && in != B0 && in != out)
    {
        add(list, baudText(in) + " baud in");
    }
    switch (settings.c_cflag & CSIZE)
    {
    case CS5:
        add(list, "5 data bits");
        break;
    case CS6:
        add(list, "6 data bits");
        break;
    case CS7:
        add(list, "7 data bits");
        break;
    default:
        break;
    }
    if (settings.c_cflag & PARENB)
    {
        add(list, (settings.c_cflag & PARODD) ? "odd parity" : "even parity");
    }
    if (settings.c_cflag & CSTOPB)
    {
        add(list, "2 stop bits");
    }
    if (settings.c_cflag & CRTSCTS)
    {
        add(list, "RTS/CTS flow control");
    }
    if (settings.c_iflag & (IXON | IXOFF))
    {
        add(list, "XON/XOFF flow control");
    }
    return list;
}
