#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the Qt log messages emitted while it lives, by any thread: the threads a test
// starts log while the test reads what came.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    MessageCapture()
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            messages().clear();
        }
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // What came so far, a copy of its own.
    QList<Message> all() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return messages();
    }

    // Texts of the messages of one level.
    QStringList texts(QtMsgType type) const
    {
        QStringList out;
        for (const Message& m : all())
        {
            if (m.type == type)
            {
                out.append(m.text);
            }
        }
        return out;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QList<Message>& messages()
    {
        static QList<Message> list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const Message message{type, QString::fromLatin1(context.category), text};
        std::lock_guard<std::mutex> lock(mutex());
        messages().append(message);
    }

    QtMessageHandler m_previous;
};
