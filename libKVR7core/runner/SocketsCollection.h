#pragma once

#include "Serializable.h"

#include <cstdint>
#include <string>
#include <vector>

// The sockets of one socket tray, keyed by the tray (iKeyForMap).
class SocketsCollection : public Serializable
{
public:
    std::string getClassName() const override { return "SocketsCollection"; }
    void resetAttributes() override { clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear();
    // With checkKey the tray keys must match too; the sockets must match in order.
    bool isEqual(const SocketsCollection& other, bool checkKey) const;
    bool operator==(const SocketsCollection& other) const { return isEqual(other, true); }
    bool operator!=(const SocketsCollection& other) const { return !(*this == other); }

    int getIKeyForMap() const { return iKeyForMap; }
    void setIKeyForMap(int key) { iKeyForMap = key; }
    const std::vector<std::uint32_t>& getSockets() const { return auiSockets; }
    void addSocket(std::uint32_t socket) { auiSockets.push_back(socket); }

private:
    int iKeyForMap = 0;
    std::vector<std::uint32_t> auiSockets;
};
