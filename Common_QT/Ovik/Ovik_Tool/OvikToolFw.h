#pragma once

#include "Enum_ToolFwResult.h"

#include <QObject>
#include <QString>

class IKNestConnection;

// What identifies a docked tool before its configuration memory is touched:
// the firmware version block of the firmware memory, the main board's
// hardware code and boot-loader version. Owns the 8-byte firmware block;
// only points to the dock connection it is given. GUI thread.
class OvikToolFw : public QObject
{
    Q_OBJECT

public:
    explicit OvikToolFw(QObject* parent = nullptr);
    ~OvikToolFw() override;
    OvikToolFw(const OvikToolFw&) = delete;
    OvikToolFw& operator=(const OvikToolFw&) = delete;

    // Reads the firmware block and the boot-loader reply of the main board.
    Enum_ToolFwResult readToolVersion(IKNestConnection* pConn);
    // Reads a range of the firmware memory; writing it is refused.
    Enum_ToolFwResult readFirmware(IKNestConnection* pConn, bool bRead, const quint32& uiAddress,
                                   const quint16& usLength, quint8* pBuffer);

    QString getFirmwareVersion() const;
    // Layout generation of the configuration memory: the number before the
    // first "." of the firmware version; -1 when there is none.
    int getFirmwareMajorVersion() const;
    static int firmwareMajorVersion(const QString& sFirmwareVersion);
    QString getHardwareCode() const { return m_sHardwareCode; }
    QString getBootLoaderVersion() const { return m_sBootLoaderVersion; }
    QString getFirmwareExtra1() const;
    QString getFirmwareExtra2() const;

    static QString resultToString(Enum_ToolFwResult eResult);

private:
    quint8* m_pFirmwareBlock;
    QString m_sHardwareCode;
    QString m_sBootLoaderVersion;
};
