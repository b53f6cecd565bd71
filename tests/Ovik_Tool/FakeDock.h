#pragma once

#include "IKNestConnection.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <cstring>
#include <functional>
#include <ostream>

// In-memory dock with one docked tool: memory regions planted per bank, every
// request logged, and the n-th request made to fail. Writes go to the
// configuration bank, as the dock's write request does. A request that leaves
// the planted regions or carries more than 128 bytes fails, so that a wrong
// address or length shows in the test.
class FakeDock : public IKNestConnection
{
public:
    enum Kind
    {
        READ,
        WRITE,
        BOOT_LOADER
    };

    struct Request
    {
        Kind kind;
        int iDevice;
        int iBank;
        quint32 uiAddress;
        int iLength;

        bool operator==(const Request& other) const
        {
            return kind == other.kind && iDevice == other.iDevice && iBank == other.iBank &&
                   uiAddress == other.uiAddress && iLength == other.iLength;
        }
        friend void PrintTo(const Request& r, std::ostream* os)
        {
            static const char* const kinds[] = {"read", "write", "boot-loader"};
            *os << kinds[r.kind] << " device " << r.iDevice << " bank " << r.iBank << " 0x" << std::hex
                << r.uiAddress << std::dec << " length " << r.iLength;
        }
    };

    static Request read(quint32 uiAddress, int iLength, int iBank = CONFIGURATION_BANK)
    {
        return {READ, MAIN_BOARD, iBank, uiAddress, iLength};
    }
    static Request write(quint32 uiAddress, int iLength)
    {
        return {WRITE, MAIN_BOARD, CONFIGURATION_BANK, uiAddress, iLength};
    }

    // A region of `bank` starting at `uiBase`.
    void plant(int iBank, quint32 uiBase, const QByteArray& bytes) { m_banks[iBank][uiBase] = bytes; }

    // The bytes of a planted region as they stand now.
    QByteArray region(int iBank, quint32 uiBase) const { return m_banks.value(iBank).value(uiBase); }

    // Makes the n-th request from now (1 for the next) fail with `eCode`.
    void failRequest(int iNth, Enum_DeviceRwResult eCode = DEVICE_RW_ERROR)
    {
        m_iFailAt = m_requests.size() + iNth;
        m_eFailCode = eCode;
    }

    void setBootLoaderReply(const QByteArray& reply) { m_bootReply = reply; }

    // Makes the n-th request from now, a write, land `iShift` bytes further than asked,
    // answered as done: the tool carried out a repeated command on its moved pointer.
    void misplaceWrite(int iNth, qint32 iShift)
    {
        m_iMisplaceAt = m_requests.size() + iNth;
        m_iShift = iShift;
    }

    const QList<Request>& requests() const { return m_requests; }
    // Called on each request as it comes, on the caller's thread, before it is carried out.
    std::function<void(const Request&)> onRequest;
    void clearRequests() { m_requests.clear(); }

    Enum_DeviceRwResult ReadBank(const int& iDeviceType, const int& iBank, const quint32& uiAddress,
                                 const quint8& ucLength, quint8* pBuffer) override
    {
        if (!record({READ, iDeviceType, iBank, uiAddress, ucLength}))
        {
            return m_eFailCode;
        }
        quint8* pMemory = locate(iBank, uiAddress, ucLength);
        if (pMemory == nullptr || iDeviceType != MAIN_BOARD || ucLength > 128)
        {
            return DEVICE_RW_ERROR;
        }
        std::memcpy(pBuffer, pMemory, ucLength);
        return DEVICE_RW_OK;
    }

    Enum_DeviceRwResult WriteBank(const int& iDeviceType, const quint32& uiAddress, const quint8& ucLength,
                                  quint8* pBuffer) override
    {
        if (!record({WRITE, iDeviceType, CONFIGURATION_BANK, uiAddress, ucLength}))
        {
            return m_eFailCode;
        }
        const quint32 uiLands = m_requests.size() == m_iMisplaceAt ? uiAddress + m_iShift : uiAddress;
        quint8* pMemory = locate(CONFIGURATION_BANK, uiLands, ucLength);
        if (pMemory == nullptr || iDeviceType != MAIN_BOARD || ucLength > 128)
        {
            return DEVICE_RW_ERROR;
        }
        std::memcpy(pMemory, pBuffer, ucLength);
        return DEVICE_RW_OK;
    }

    bool ReadBootLoaderVersion(int iBoard, QByteArray& reply, bool bExtended) override
    {
        if (!record({BOOT_LOADER, iBoard, -1, 0, bExtended ? 6 : 3}))
        {
            return false;
        }
        reply = m_bootReply;
        return true;
    }

private:
    // Logs the request; false when it is the one to fail.
    bool record(const Request& request)
    {
        if (onRequest)
        {
            onRequest(request);
        }
        m_requests.append(request);
        return m_requests.size() != m_iFailAt;
    }

    quint8* locate(int iBank, quint32 uiAddress, int iLength)
    {
        auto bank = m_banks.find(iBank);
        if (bank == m_banks.end())
        {
            return nullptr;
        }
        for (auto it = bank->begin(); it != bank->end(); ++it)
        {
            const quint64 ullEnd = static_cast<quint64>(it.key()) + static_cast<quint64>(it->size());
            if (uiAddress >= it.key() &&
                static_cast<quint64>(uiAddress) + static_cast<quint64>(iLength) <= ullEnd)
            {
                return reinterpret_cast<quint8*>(it->data()) + (uiAddress - it.key());
            }
        }
        return nullptr;
    }

    QMap<int, QMap<quint32, QByteArray>> m_banks;
    QList<Request> m_requests;
    int m_iFailAt = -1;
    Enum_DeviceRwResult m_eFailCode = DEVICE_RW_ERROR;
    int m_iMisplaceAt = -1;
    qint32 m_iShift = 0;
    QByteArray m_bootReply;
};
