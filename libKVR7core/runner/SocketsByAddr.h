#pragma once

#include "PersistentItem.h"
#include "Serializable.h"

#include <cstdint>
#include <string>
#include <vector>

// The socket positions of one socket tray, in the order they were added.
// Owns its list; copies never share it. Its owner serialises access.
class SocketsByAddr : public Serializable, public PersistentItem
{
public:
    using SocketList = std::vector<std::uint8_t>;

    SocketsByAddr() = default;
    explicit SocketsByAddr(std::uint8_t ucAddr) : ucAddr(ucAddr) {}
    SocketsByAddr(const SocketsByAddr& other);
    SocketsByAddr& operator=(const SocketsByAddr& other);
    ~SocketsByAddr() override = default;

    std::uint8_t getUcAddr() const { return ucAddr; }
    void setUcAddr(std::uint8_t addr) { ucAddr = addr; }

    // 0 is ignored; a position already held moves to the end.
    void addSocket(std::uint8_t socket);
    void removeSocket(std::uint8_t socket);
    bool isEmpty() const { return sockets.empty(); }
    SocketList getSocketsList() const { return sockets; }
    // Taken as it comes: no filtering of 0 or of duplicates.
    void setSocketsList(const SocketList& list);
    // The other's sockets, on the same address; an empty other is contained.
    bool containsSockets(const SocketsByAddr& other) const;
    // These three do nothing for another address.
    void removeSockets(const SocketsByAddr& other);
    void addSockets(const SocketsByAddr& other);
    bool hasCommonSocket(const SocketsByAddr& other) const;
    // Same address and the same sockets, in any order.
    bool operator==(const SocketsByAddr& other) const;
    bool operator!=(const SocketsByAddr& other) const { return !(*this == other); }
    // "3[12]" for address 3 with the sockets 1 and 2.
    std::string toString() const;

    // "1,2,5," for the list 1, 2, 5; reading takes each number before a ","
    // as its low 8 bits and leaves the list as it was for an empty text.
    static std::string socketsToText(const SocketList& list);
    static void socketsFromText(const std::string& text, SocketList& list);

    std::string getClassName() const override { return "SocketsByAddr"; }
    void resetAttributes() override { setDefaultValues(); }
    void setDefaultValues() { *this = SocketsByAddr(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Pass 0 both passes, 1 the attributes, 2 the second pass (nothing to
    // read); another pass does nothing. 0, or the support's negative code.
    int Load(PersistenceSupport& support, int pass) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override { deleteLinks(); }
    // No children.
    void deleteLinks() {}
    std::string getPersistentClassName() const override { return "SocketsByAddr"; }
    void newLink(const std::string&, const std::string&) override {}

private:
    bool holds(std::uint8_t socket) const;

    std::uint8_t ucAddr = 0;
    SocketList sockets;
};
