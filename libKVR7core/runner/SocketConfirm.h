#pragma once

#include "SocketUsed.h"

#include <cstdint>
#include <string>

// Kind of socket confirmation: 0 none; 1 and 2 are the other accepted values.
enum Enum_SOCKET_CONFIRM : std::int32_t
{
    Enum_SOCKET_CONFIRM_NOT_USED = 0
};

// The socket a tightening operation uses, with the kind of confirmation it asks for.
class SocketConfirm : public SocketUsed
{
public:
    SocketConfirm() = default;
    SocketConfirm(const SocketConfirm& other);
    SocketConfirm& operator=(const SocketConfirm& other);
    ~SocketConfirm() override = default;

    bool operator==(const SocketConfirm& other) const;
    bool operator!=(const SocketConfirm& other) const { return !(*this == other); }

    std::int32_t getESocketConfirmType() const { return eSocketConfirmType; }
    // Not range-checked.
    void setESocketConfirmType(std::int32_t type) { eSocketConfirmType = type; }

    std::string getClassName() const override { return "SocketConfirm"; }
    void setDefaultValues() override;
    void serializeAttributes(Serializer& serializer) override;
    // A type outside 0..2 is read as 0, and logged.
    void unserializeAttributes(Serializer& serializer) override;

private:
    std::int32_t eSocketConfirmType = Enum_SOCKET_CONFIRM_NOT_USED;
};
