#pragma once

#include "OvikToolCfg.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

// Firmware packages made by the tests: descriptions written here, S-record images
// from the program's own S-record writer, zipped with a pass phrase.
namespace StationPackage
{
using Member = QPair<QString, QByteArray>;

inline bool makeZip(const QString& sPath, const QList<Member>& members, const QString& sPassPhrase)
{
    QuaZip zip(sPath);
    if (!zip.open(QuaZip::mdCreate))
    {
        return false;
    }
    const QByteArray pass = sPassPhrase.toLatin1();
    for (const Member& member : members)
    {
        QuaZipFile file(&zip);
        QuaCrc32 crc;
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(member.first),
                       pass.isEmpty() ? nullptr : pass.constData(), crc.calculate(member.second)))
        {
            return false;
        }
        file.write(member.second);
        file.close();
        if (file.getZipError() != ZIP_OK)
        {
            return false;
        }
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

// An S-record image of a configuration memory whose first bytes hold the seed.
inline QByteArray sRecordImage(const QTemporaryDir& dir, quint8 ucSeed)
{
    OvikToolCfg cfg;
    const quint8 bytes[4] = {ucSeed, static_cast<quint8>(ucSeed + 1), static_cast<quint8>(ucSeed + 2), 0x5A};
    cfg.writeImageBytes(0, 4, bytes);
    const QString sPath = dir.filePath(QString("image%1.mot").arg(ucSeed));
    if (cfg.writeSRecordFile(sPath) != TOOLCFG_OK)
    {
        return QByteArray();
    }
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes every modal message box as it appears and keeps its title and text.
class BoxCloser
{
public:
    BoxCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             if (QMessageBox* pBox =
                                     qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                             {
                                 titles.append(pBox->windowTitle());
                                 texts.append(pBox->text());
                                 icons.append(pBox->icon());
                                 pBox->done(QMessageBox::Ok);
                             }
                         });
        m_timer.start();
    }
    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};
} // namespace StationPackage
