#include "UnfinishedWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace
{
// One tool a line, its serial number behind this mark (a serial number may be empty).
const QString kLinePrefix = QStringLiteral("serial=");
} // namespace

QString UnfinishedWrites::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/unfinished-writes.txt";
}

QStringList UnfinishedWrites::listed()
{
    QFile file(filePath());
    QStringList serials;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return serials;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
    {
        if (line.startsWith(kLinePrefix))
        {
            serials << line.mid(kLinePrefix.size());
        }
    }
    return serials;
}

bool UnfinishedWrites::store(const QStringList& serials)
{
    const QString sPath = filePath();
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    // Written whole and synced before it replaces the former list: a power loss leaves
    // one list or the other.
    QSaveFile file(sPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        QByteArray text;
        for (const QString& sSerial : serials)
        {
            text += (kLinePrefix + sSerial + '\n').toUtf8();
        }
        if (file.write(text) == text.size() && file.commit())
        {
            return true;
        }
    }
    qWarning().noquote() << "UnfinishedWrites : cannot write" << sPath << ":" << file.errorString();
    return false;
}

bool UnfinishedWrites::begin(const QString& sSerialNumber)
{
    QStringList serials = listed();
    if (serials.contains(sSerialNumber))
    {
        return true;
    }
    serials << sSerialNumber;
    return store(serials);
}

bool UnfinishedWrites::end(const QString& sSerialNumber)
{
    QStringList serials = listed();
    if (serials.removeAll(sSerialNumber) == 0)
    {
        return true;
    }
    return store(serials);
}

bool UnfinishedWrites::isListed(const QString& sSerialNumber)
{
    return listed().contains(sSerialNumber);
}
