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

    // Copies of their own: no text is shared with the threads still logging.
    QStringList all() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        QStringList copy;
        for (const QString& line : lines())
            copy.append(QString(line.constData(), line.size()));
        return copy;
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
        lines().append(QString(text.constData(), text.size()));
    }

    QtMessageHandler m_previous;
};
