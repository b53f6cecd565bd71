#pragma once

#include "Serializable.h"
#include "SocketsCollection.h"

#include <cstdint>
#include <string>

// The socket a tightening used: the socket tray's device, the position in it
// and the tray's sockets. Held by value by a TighteningResult.
class SocketUsed : public Serializable
{
public:
    std::string getClassName() const override { return "SocketUsed"; }
    void resetAttributes() override { reset(); }
    // The ids back to 255; the sockets collection stays.
    void reset()
    {
        uiDeviceID = 255;
        uiSocketPosition = 255;
    }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    bool operator==(const SocketUsed& other) const;
    bool operator!=(const SocketUsed& other) const { return !(*this == other); }

    std::uint32_t getUiDeviceID() const { return uiDeviceID; }
    void setUiDeviceID(std::uint32_t v) { uiDeviceID = v; }
    std::uint32_t getUiSocketPosition() const { return uiSocketPosition; }
    void setUiSocketPosition(std::uint32_t v) { uiSocketPosition = v; }
    SocketsCollection* getItsSocketsCollection() { return &itsSocketsCollection; }
    const SocketsCollection* getItsSocketsCollection() const { return &itsSocketsCollection; }

private:
    std::uint32_t uiDeviceID = 255;
    std::uint32_t uiSocketPosition = 255;
    SocketsCollection itsSocketsCollection;
};
