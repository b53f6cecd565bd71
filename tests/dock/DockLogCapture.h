#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the Qt log lines of every thread while it lives.
class DockLogCapture
{
public:
    DockLogCapture()
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            lines().clear();
        }
        m_previous = qInstallMessageHandler(&DockLogCapture::handler);
    }
    ~DockLogCapture() { qInstallMessageHandler(m_previous); }
    DockLogCapture(const DockLogCapture&) = delete;
    DockLogCapture& operator=(const DockLogCapture&) = delete;

    QStringList all() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return lines();
    }
    int count(const QString& part) const { return all().filter(part).size(); }
    bool contains(const QString& part) const { return count(part) > 0; }

private:
    // A standard mutex, which ThreadSanitizer sees.
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines().append(text);
    }

    QtMessageHandler m_previous;
};
