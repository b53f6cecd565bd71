#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt log lines of every thread while it lives.
class DockLogCapture
{
public:
    DockLogCapture()
    {
        {
            QMutexLocker lock(&mutex());
            lines().clear();
        }
        m_previous = qInstallMessageHandler(&DockLogCapture::handler);
    }
    ~DockLogCapture() { qInstallMessageHandler(m_previous); }
    DockLogCapture(const DockLogCapture&) = delete;
    DockLogCapture& operator=(const DockLogCapture&) = delete;

    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }
    int count(const QString& part) const { return all().filter(part).size(); }
    bool contains(const QString& part) const { return count(part) > 0; }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker lock(&mutex());
        lines().append(text);
    }

    QtMessageHandler m_previous;
};
