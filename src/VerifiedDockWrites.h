#pragma once

#include "Enum_ToolCfgResult.h"
#include "IKNestConnection.h"

#include <QMap>
#include <QSet>

// The dock requests of one write transfer, passed on to the dock connection, with every
// byte the tool accepted kept by its address (the last write of an address counts).
// verify() reads them back from the tool and compares. GUI thread, like the connection.
class VerifiedDockWrites : public IKNestConnection
{
public:
    explicit VerifiedDockWrites(IKNestConnection* pConnection) : m_pConnection(pConnection) {}

    Enum_DeviceRwResult ReadBank(const int& iDeviceType, const int& iBank, const quint32& uiAddress,
                                 const quint8& ucLength, quint8* pBuffer) override;
    Enum_DeviceRwResult WriteBank(const int& iDeviceType, const quint32& uiAddress, const quint8& ucLength,
                                  quint8* pBuffer) override;
    bool ReadBootLoaderVersion(int iBoard, QByteArray& reply, bool bExtended) override;

    // Reads every written byte back from the configuration memory: TOOLCFG_OK when the
    // tool holds them all, TOOLCFG_READ_KNEST_ERROR when the dock fails to read, and
    // TOOLCFG_WRITE_KNEST_ERROR when the tool holds something else.
    Enum_ToolCfgResult verify();
    int writtenByteCount() const { return m_written.size(); }

    // Whether a write request went to the dock for any byte of the range, answered or
    // not: the tool may hold it.
    bool sentAny(quint32 uiFirst, int iLength) const;
    bool sentAny() const { return !m_sent.isEmpty(); }
    // Whether the tool accepted a write of every byte of the range.
    bool acceptedAll(quint32 uiFirst, int iLength) const;

private:
    IKNestConnection* m_pConnection;
    QMap<quint32, quint8> m_written;
    QSet<quint32> m_sent;
};
