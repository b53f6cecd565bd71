#pragma once

#include "Enum_DeviceRwResult.h"

#include <QtGlobal>

// Cuts a range into dock requests of at most MAX_CHUNK bytes at consecutive
// addresses and stops at the first request that fails (no retry).
class DockChunker
{
public:
    static constexpr quint16 MAX_CHUNK = 128;

    // `request(address, length, buffer)` makes one dock request and returns its
    // result. The result is that of the failing request, or DEVICE_RW_OK.
    template <class Request>
    static Enum_DeviceRwResult run(quint32 uiAddress, quint16 usLength, quint8* pBuffer, Request&& request)
    {
        quint16 usRemaining = usLength;
        while (usRemaining > 0)
        {
            const quint8 ucChunk = static_cast<quint8>(qMin<quint16>(usRemaining, MAX_CHUNK));
            const Enum_DeviceRwResult eResult = request(uiAddress, ucChunk, pBuffer);
            if (eResult != DEVICE_RW_OK)
            {
                return eResult;
            }
            usRemaining = static_cast<quint16>(usRemaining - ucChunk);
            uiAddress += ucChunk;
            pBuffer += ucChunk;
        }
        return DEVICE_RW_OK;
    }
};
