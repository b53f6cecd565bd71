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

#include <cstdlib>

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

// Whether the zip library itself takes the member as read with `sPassPhrase`: it opens,
// reads without an error and closes without one.
inline bool libraryReadsWhole(const QString& sPath, const QString& sMember, const QString& sPassPhrase)
{
    QuaZip zip(sPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(sMember, QuaZip::csSensitive))
    {
        return false;
    }
    const QByteArray pass = sPassPhrase.toLatin1();
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly, pass.constData()))
    {
        return false;
    }
    file.readAll();
    bool bRead = file.getZipError() == UNZ_OK;
    file.close();
    return bRead && file.getZipError() == UNZ_OK;
}

// A package of the one member made with `sMade` whose stream, decrypted with `sRead`,
// inflates without an error to fewer bytes than the member: the library checks the CRC
// only once the whole size has come, so it takes that read for a good one. About one
// archive in two hundred is such; the search runs through archives made from a fixed
// random sequence (the library draws its encryption headers from rand()), so it finds
// the same one each time. False when none of `iTries` is one.
inline bool makeZipReadShortWithAnotherPassPhrase(const QString& sPath, const Member& member,
                                                  const QString& sMade, const QString& sRead,
                                                  int iTries = 20000)
{
    // The library seeds rand() at its first encryption header: that one is made first.
    if (!makeZip(sPath, {member}, sMade))
    {
        return false;
    }
    std::srand(20261218u);
    for (int i = 0; i < iTries; ++i)
    {
        if (!makeZip(sPath, {member}, sMade))
        {
            return false;
        }
        if (libraryReadsWhole(sPath, member.first, sRead))
        {
            return true;
        }
    }
    return false;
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
