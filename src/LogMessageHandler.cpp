#include "LogMessageHandler.h"

#include "AppFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>
#include <cstdlib>

namespace
{
// Guards the size check, the rotation and the append together: without it two threads
// could both rotate (the second deleting the generation the first just made) or mix
// their lines.
QMutex s_logMutex;

QString levelText(QtMsgType type)
{
    switch (type)
    {
    case QtDebugMsg:
        return QStringLiteral("Debug: %1");
    case QtWarningMsg:
        return QStringLiteral("Warning: %1");
    case QtCriticalMsg:
        return QStringLiteral("Critical: %1");
    case QtFatalMsg:
        return QStringLiteral("Fatal: %1");
    default:
        return QString();
    }
}

QString buildLine(QtMsgType type, const QByteArray& utf8Message)
{
    const QString text = levelText(type);
    if (text.isEmpty())
    {
        return QString();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy - hh:mm:ss:zzz"));
    return stamp + QStringLiteral(" : ") + text.arg(QString::fromUtf8(utf8Message));
}
} // namespace

QString logFilePath()
{
    return AppFolder::resolve(QStringLiteral("OvikConfig.log"), AppFolder::ForWrite);
}

QString previousLogFilePath()
{
    return AppFolder::resolve(QStringLiteral("OvikConfig_1.log"), AppFolder::ForWrite);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    writeLogLine(type, message.toUtf8());
}

void writeLogLine(QtMsgType type, const QByteArray& utf8Message)
{
    {
        QMutexLocker lock(&s_logMutex);
        // Stamped under the lock, so the lines of all threads stay in time order.
        const QString line = buildLine(type, utf8Message);
        QFile file(logFilePath());
        if (file.size() > kLogFileMaxSize)
        {
            const QString previous = previousLogFilePath();
            if (QFile::exists(previous))
            {
                QFile::remove(previous);
            }
            // On success the file object follows the file, so this line still ends the
            // previous generation; on failure the oversized file simply keeps growing.
            file.rename(previous);
        }
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        {
            QTextStream stream(&file);
            stream << line << '\n';
            stream.flush();
            file.close();
        }
    }
    if (type == QtFatalMsg)
    {
        std::abort();
    }
}
