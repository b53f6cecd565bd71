/*
 * Stands between a write transfer and the real dock connection, and remembers what passed so that
 * it can be checked afterwards. WriteBank records addresses in m_sent before the request and bytes
 * in m_written after it succeeds. The range queries answer from these two, and verify compares
 * m_written with what the tool returns. Both only grow, so one object covers one transfer.
 */
#include "VerifiedDockWrites.h"

#include "DockChunker.h"
#include "ShortFuncInfo.h"

#include <QDebug>
#include <QVector>

// Passed straight on and not recorded, so reads don't affect the queries or verify.
Enum_DeviceRwResult VerifiedDockWrites::ReadBank(const int& iDeviceType, const int& iBank,
                                                 const quint32& uiAddress, const quint8& ucLength,
                                                 quint8* pBuffer)
{
    return m_pConnection->ReadBank(iDeviceType, iBank, uiAddress, ucLength, pBuffer);
}

Enum_DeviceRwResult VerifiedDockWrites::WriteBank(const int& iDeviceType, const quint32& uiAddress,
                                                  const quint8& ucLength, quint8* pBuffer)
{
    for (quint32 i = 0; i < ucLength; ++i)
    {
        // Recorded before the request, because one that fails or gets no answer may still have
        // changed the tool.
        m_sent.insert(uiAddress + i);
    }
    const Enum_DeviceRwResult eResult = m_pConnection->WriteBank(iDeviceType, uiAddress, ucLength, pBuffer);
    if (eResult == DEVICE_RW_OK)
    {
        // Only an accepted write sets the expected bytes. After a failed rewrite, the value
        // accepted earlier at that address remains the expected one.
        for (quint32 i = 0; i < ucLength; ++i)
        {
            m_written.insert(uiAddress + i, pBuffer[i]);
        }
    }
    return eResult;
}

// An empty range gives false, as no byte of it was sent.
bool VerifiedDockWrites::sentAny(quint32 uiFirst, int iLength) const
{
    for (int i = 0; i < iLength; ++i)
    {
        if (m_sent.contains(uiFirst + static_cast<quint32>(i)))
        {
            return true;
        }
    }
    return false;
}

bool VerifiedDockWrites::acceptedAll(quint32 uiFirst, int iLength) const
{
    for (int i = 0; i < iLength; ++i)
    {
        if (!m_written.contains(uiFirst + static_cast<quint32>(i)))
        {
            return false;
        }
    }
    // An empty range doesn't count as accepted, though the loop finds nothing wanting. With 0x10
    // to 0x13 written, a length of 4 from 0x10 gives true and a length of 5 gives false.
    return iLength > 0;
}

bool VerifiedDockWrites::ReadBootLoaderVersion(int iBoard, QByteArray& reply, bool bExtended)
{
    return m_pConnection->ReadBootLoaderVersion(iBoard, reply, bExtended);
}

// Stops at the first failed read or differing byte, so later runs go unread. With nothing written
// it returns TOOLCFG_OK without asking the dock.
Enum_ToolCfgResult VerifiedDockWrites::verify()
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    auto at = m_written.constBegin();
    while (at != m_written.constEnd())
    {
        // One run of consecutive addresses, read back in dock requests of at most 128 bytes.
        const quint32 uiStart = at.key();
        QVector<quint8> expected;
        // Relies on QMap giving its keys in ascending order. Bytes at 0x100, 0x101 and 0x105 make
        // a run of two and then a run of one, as the iterator stays on the byte after the gap. The
        // size limit keeps the length within the quint16 passed below; byte 65536 of a longer run
        // starts the next one. The first byte always fits, so each round moves on.
        while (at != m_written.constEnd() && at.key() == uiStart + static_cast<quint32>(expected.size()) &&
               expected.size() < 0xFFFF)
        {
            expected.append(at.value());
            ++at;
        }
        QVector<quint8> read(expected.size());
        const Enum_DeviceRwResult eResult =
            DockChunker::run(uiStart, static_cast<quint16>(expected.size()), read.data(),
                             [this](quint32 uiAddress, quint8 ucLength, quint8* pChunk)
                             {
                                 // Calls the wrapped connection directly, with the board and bank
                                 // fixed here and not taken from the recorded writes.
                                 return m_pConnection->ReadBank(IKNestConnection::MAIN_BOARD,
                                                                IKNestConnection::CONFIGURATION_BANK,
                                                                uiAddress, ucLength, pChunk);
                             });
        if (eResult != DEVICE_RW_OK)
        {
            // The address logged is where the run starts, not necessarily where the read failed.
            qCritical().noquote() << prefix
                                  << QString("Error while reading back at 0x%1 (result %2)")
                                         .arg(uiStart, 8, 16, QChar('0'))
                                         .arg(static_cast<int>(eResult));
            return TOOLCFG_READ_KNEST_ERROR;
        }
        for (int i = 0; i < expected.size(); ++i)
        {
            if (read[i] != expected[i])
            {
                // Bytes are logged as two hex digits and the address as eight, so 5 at 0x100
                // appears as 05 at 0x00000100.
                qCritical().noquote() << prefix
                                      << QString("The tool holds %1 at 0x%2 where %3 was written")
                                             .arg(read[i], 2, 16, QChar('0'))
                                             .arg(uiStart + static_cast<quint32>(i), 8, 16, QChar('0'))
                                             .arg(expected[i], 2, 16, QChar('0'));
                return TOOLCFG_WRITE_KNEST_ERROR;
            }
        }
    }
    return TOOLCFG_OK;
}
