#include "UnfinishedWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace
{
// One tool a line, its serial number behind this mark (a serial number may be empty),
// then the fingerprint behind the second mark when there is one.
const QString kLinePrefix = QStringLiteral("serial=");
const QString kHeldMark = QStringLiteral("\theld=");
} // namespace

QString UnfinishedWrites::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString UnfinishedWrites::filePath()
{
    return folderPath() + "/unfinished-writes.txt";
}

QMap<QString, QString> UnfinishedWrites::listed()
{
    QFile file(filePath());
    QMap<QString, QString> serials;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return serials;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
    {
        if (!line.startsWith(kLinePrefix))
        {
            continue;
        }
        const QString sRest = line.mid(kLinePrefix.size());
        const int iHeld = sRest.indexOf(kHeldMark);
        if (iHeld < 0)
        {
            serials.insert(sRest, QString());
        }
        else
        {
            serials.insert(sRest.left(iHeld), sRest.mid(iHeld + kHeldMark.size()));
        }
    }
    return serials;
}

bool UnfinishedWrites::store(const QMap<QString, QString>& serials)
{
    const QString sPath = filePath();
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    // Written whole and synced before it replaces the former list: a power loss leaves
    // one list or the other.
    QSaveFile file(sPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        QByteArray text;
        for (auto it = serials.constBegin(); it != serials.constEnd(); ++it)
        {
            const QString sHeld = it.value().isEmpty() ? QString() : kHeldMark + it.value();
            text += (kLinePrefix + it.key() + sHeld + '\n').toUtf8();
        }
        if (file.write(text) == text.size() && file.commit())
        {
            return true;
        }
    }
    qWarning().noquote() << "UnfinishedWrites : cannot write" << sPath << ":" << file.errorString();
    return false;
}

bool UnfinishedWrites::begin(const QString& sSerialNumber, const QString& sHeldBefore)
{
    QMap<QString, QString> serials = listed();
    if (serials.contains(sSerialNumber))
    {
        return true;
    }
    serials.insert(sSerialNumber, sHeldBefore);
    return store(serials);
}

bool UnfinishedWrites::end(const QString& sSerialNumber)
{
    QMap<QString, QString> serials = listed();
    if (serials.remove(sSerialNumber) == 0)
    {
        return true;
    }
    return store(serials);
}

bool UnfinishedWrites::isListed(const QString& sSerialNumber)
{
    return listed().contains(sSerialNumber);
}

QString UnfinishedWrites::heldBefore(const QString& sSerialNumber)
{
    return listed().value(sSerialNumber);
}
