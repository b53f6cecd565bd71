#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt log messages emitted while it lives (on the test's thread).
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
        messages().clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QList<Message>& all() const { return messages(); }

    // Texts of the messages of one level.
    QStringList texts(QtMsgType type) const
    {
        QStringList out;
        for (const Message& m : messages())
        {
            if (m.type == type)
            {
                out.append(m.text);
            }
        }
        return out;
    }

private:
    static QList<Message>& messages()
    {
        static QList<Message> list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        messages().append({type, QString::fromLatin1(context.category), text});
    }

    QtMessageHandler m_previous;
};
