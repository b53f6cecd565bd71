#include "SocketsByAddr.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"
#include "Serializer.h"

#include <algorithm>
#include <cctype>

namespace
{
const char* const kFile = "SocketsByAddr";

// The low 8 bits of the decimal number at the start of the token (blanks and
// a sign allowed); 0 without digits. Any number of digits is read safely.
std::uint8_t lowByteOfNumber(const std::string& token)
{
    std::size_t i = 0;
    while (i < token.size() && std::isspace(static_cast<unsigned char>(token[i])))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    unsigned value = 0;
    for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i)
        value = (value * 10 + static_cast<unsigned>(token[i] - '0')) & 0xFFu;
    return static_cast<std::uint8_t>(negative ? (0x100u - value) & 0xFFu : value);
}
} // namespace

SocketsByAddr::SocketsByAddr(const SocketsByAddr& other) : SocketsByAddr()
{
    *this = other;
}

SocketsByAddr& SocketsByAddr::operator=(const SocketsByAddr& other)
{
    if (this == &other)
        return *this;
    ucAddr = other.ucAddr;
    sockets = other.sockets;
    return *this;
}

bool SocketsByAddr::holds(std::uint8_t socket) const
{
    return std::find(sockets.begin(), sockets.end(), socket) != sockets.end();
}

void SocketsByAddr::addSocket(std::uint8_t socket)
{
    if (socket == 0)
        return;
    removeSocket(socket);
    sockets.push_back(socket);
}

void SocketsByAddr::removeSocket(std::uint8_t socket)
{
    auto it = std::find(sockets.begin(), sockets.end(), socket);
    if (it != sockets.end())
        sockets.erase(it);
}

void SocketsByAddr::setSocketsList(const SocketList& list)
{
    if (&list == &sockets)
        return;
    sockets = list;
}

bool SocketsByAddr::containsSockets(const SocketsByAddr& other) const
{
    if (ucAddr != other.ucAddr)
        return false;
    return std::all_of(other.sockets.begin(), other.sockets.end(),
                       [this](std::uint8_t s) { return holds(s); });
}

void SocketsByAddr::removeSockets(const SocketsByAddr& other)
{
    if (ucAddr != other.ucAddr)
        return;
    // A copy: other may be this object.
    for (std::uint8_t socket : other.getSocketsList())
        removeSocket(socket);
}

void SocketsByAddr::addSockets(const SocketsByAddr& other)
{
    if (ucAddr != other.ucAddr)
        return;
    for (std::uint8_t socket : other.getSocketsList())
        addSocket(socket);
}

bool SocketsByAddr::hasCommonSocket(const SocketsByAddr& other) const
{
    if (ucAddr != other.ucAddr)
        return false;
    return std::any_of(other.sockets.begin(), other.sockets.end(),
                       [this](std::uint8_t s) { return holds(s); });
}

bool SocketsByAddr::operator==(const SocketsByAddr& other) const
{
    return ucAddr == other.ucAddr && sockets.size() == other.sockets.size() && containsSockets(other);
}

std::string SocketsByAddr::toString() const
{
    std::string text = std::to_string(ucAddr) + "[";
    for (std::uint8_t socket : sockets)
        text += std::to_string(socket);
    return text + "]";
}

std::string SocketsByAddr::socketsToText(const SocketList& list)
{
    std::string text;
    for (std::uint8_t socket : list)
        text += std::to_string(socket) + ",";
    return text;
}

void SocketsByAddr::socketsFromText(const std::string& text, SocketList& list)
{
    if (text.empty())
        return;
    list.clear();
    // Only what stands before a "," counts.
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start))
    {
        if (comma > start)
            list.push_back(lowByteOfNumber(text.substr(start, comma - start)));
        start = comma + 1;
    }
}

void SocketsByAddr::serializeAttributes(Serializer& s)
{
    s.writeUInt8(1, "ucAddr", ucAddr);
    s.writeUInt8Array(2, "sSocketsList", sockets);
}

void SocketsByAddr::unserializeAttributes(Serializer& s)
{
    s.readUInt8(1, "ucAddr", ucAddr);
    s.readUInt8Array(2, "sSocketsList", sockets);
}

int SocketsByAddr::Store(PersistenceSupport& support)
{
    const int rc = support.beginStore(this);
    if (rc != 0)
    {
        // Nothing is written into a block that could not be begun.
        if (rc == -1)
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Store", " Cannot open the file");
        return rc;
    }
    support.putInt("ucAddr", ucAddr);
    support.putString("sSocketsList", socketsToText(sockets));
    return reportStoreEnd(*this, support.endStore(this), kFile, "Store");
}

int SocketsByAddr::Load(PersistenceSupport& support, int pass)
{
    if (pass < 0 || pass > 2)
        return 0;
    if (pass != 2)
    {
        const int rc = support.loadRootObject(this, 0);
        if (rc != 0)
        {
            reportLoadFailure(*this, rc, kFile, "Load");
            return rc;
        }
        int addr = ucAddr;
        support.getInt("ucAddr", addr);
        ucAddr = static_cast<std::uint8_t>(addr & 0xFF);
        std::string text;
        support.getString("sSocketsList", text);
        socketsFromText(text, sockets);
        support.endLoad(this, pass == 0 ? 1 : 0);
        if (pass == 1)
            return 0;
    }
    const int rc = support.loadRootObject(this, 1);
    if (rc != 0)
    {
        reportLoadFailure(*this, rc, kFile, "Load");
        return rc;
    }
    support.endLoad(this, 0);
    return 0;
}
