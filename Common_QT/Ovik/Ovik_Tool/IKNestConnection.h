#pragma once

#include "Enum_DeviceRwResult.h"

#include <QByteArray>
#include <QtGlobal>

// The dock requests the tool model makes. The dock link (CKNestConnection)
// implements it; every call is synchronous on the caller's thread and returns
// once the tool has answered. Lengths never exceed 128 bytes per request.
class IKNestConnection
{
public:
    // Boards and banks as the tool model addresses them.
    static constexpr int MAIN_BOARD = 2;
    static constexpr int DISPLAY_BOARD = 10;
    static constexpr int FIRMWARE_BANK = 0;
    static constexpr int CONFIGURATION_BANK = 1;

    virtual ~IKNestConnection() = default;

    // Reads `length` bytes of `bank` at `address` into `buffer`; on failure the
    // buffer content is undefined.
    virtual Enum_DeviceRwResult ReadBank(const int& iDeviceType, const int& iBank, const quint32& uiAddress,
                                         const quint8& ucLength, quint8* pBuffer) = 0;

    // Writes `length` bytes of `buffer` to the configuration memory at `address`.
    virtual Enum_DeviceRwResult WriteBank(const int& iDeviceType, const quint32& uiAddress,
                                          const quint8& ucLength, quint8* pBuffer) = 0;

    // Boot-loader version of a board: on success `reply` is replaced by 6 bytes
    // (extended) or 3 bytes; on failure it is left untouched and false returned.
    virtual bool ReadBootLoaderVersion(int iBoard, QByteArray& reply, bool bExtended) = 0;
};
