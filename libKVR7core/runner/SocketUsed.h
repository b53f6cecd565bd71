#pragma once

#include "SerializableCompatiblePersistentItem.h"
#include "SocketsCollection.h"

#include <cstdint>
#include <map>
#include <string>

// The socket a tightening uses: one tray device and one position (the
// mono-socket form), or, with both at 255, the sockets of the embedded
// collection (the multi-socket form). Reading always ends in the multi-socket
// form. Owns its collection; its owner serialises access.
class SocketUsed : public SerializableCompatiblePersistentItem
{
public:
    // Tray address or socket position "none".
    static constexpr std::uint32_t kNone = 255;

    SocketUsed() = default;
    SocketUsed(const SocketUsed& other);
    SocketUsed& operator=(const SocketUsed& other);
    ~SocketUsed() override = default;

    // Both ids and the collection, its key included.
    bool operator==(const SocketUsed& other) const;
    bool operator!=(const SocketUsed& other) const { return !(*this == other); }

    std::uint32_t getUiDeviceID() const { return uiDeviceID; }
    void setUiDeviceID(std::uint32_t id) { uiDeviceID = id; }
    std::uint32_t getUiSocketPosition() const { return uiSocketPosition; }
    void setUiSocketPosition(std::uint32_t position) { uiSocketPosition = position; }
    SocketsCollection* getItsSocketsCollection() { return &itsSocketsCollection; }
    const SocketsCollection* getItsSocketsCollection() const { return &itsSocketsCollection; }
    // Both ids back to 255; the collection stays.
    void resetSocketIds();

    // The mono-socket ids become the collection's only tray (low 8 bits of each).
    void convertMono2MultiSockets();
    // The first socket of the lowest tray becomes the mono-socket ids; the collection stays.
    void convertMulti2MonoSockets();
    // uiSocketPosition, else the first socket of the lowest tray; 255 for none.
    std::uint32_t getFirstSocketPosition() const;
    // The same, plus the offset of its tray when it comes from the collection;
    // 255 for none or a tray without an offset.
    std::int32_t getFirstSocketAbsolutePosition(const std::map<std::uint8_t, std::int32_t>& offsets) const;

    std::string getClassName() const override { return "SocketUsed"; }
    void resetAttributes() override { setDefaultValues(); }
    virtual void setDefaultValues();
    void serializeAttributes(Serializer& serializer) override;
    // The collection, in the multi-socket form only.
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    void postUnserialize() override { convertMono2MultiSockets(); }

private:
    // The lowest tray's address and first socket; false when there is none.
    // Logs, under the caller's name, when that tray holds more sockets.
    bool chooseFirstSocket(const char* function, std::uint8_t& addr, std::uint8_t& socket) const;

    std::uint32_t uiDeviceID = kNone;
    std::uint32_t uiSocketPosition = kNone;
    SocketsCollection itsSocketsCollection;
};
