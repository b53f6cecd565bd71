/*
 * Records what a transfer does for later checks: the names of its signals, and the log lines of
 * the GUI thread. One slot without parameters fits signals of any signature and finds the name
 * through the sender's meta-object. The log lines sit in one static list, because a Qt message
 * handler is a plain function without an object.
 */
#include "TransferSignalLog.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QPair>
#include <QThread>

TransferSignalLog::TransferSignalLog(QObject* pSender)
{
    const QMetaObject* pMeta = pSender->metaObject();
    const int iSlot = metaObject()->indexOfSlot("onSignal()");
    // Inherited methods come first in the index, so starting at QObject's count skips its own
    // signals.
    for (int i = QObject::staticMetaObject.methodCount(); i < pMeta->methodCount(); ++i)
    {
        // A signal's form without its defaulted arguments is the same signal.
        if (pMeta->method(i).methodType() == QMetaMethod::Signal &&
            (pMeta->method(i).attributes() & QMetaMethod::Cloned) == 0)
        {
            QMetaObject::connect(pSender, i, this, iSlot, Qt::DirectConnection);
        }
    }
}

void TransferSignalLog::onSignal()
{
    names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}

namespace
{
QList<QPair<QtMsgType, QString>>& lines()
{
    static QList<QPair<QtMsgType, QString>> s_lines;
    return s_lines;
}
} // namespace

GuiThreadLog::GuiThreadLog()
{
    // The list is shared, so a second log also drops the lines of the first.
    lines().clear();
    m_previous = qInstallMessageHandler(&GuiThreadLog::handler);
}

GuiThreadLog::~GuiThreadLog()
{
    qInstallMessageHandler(m_previous);
}

void GuiThreadLog::handler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // No line is passed on to the previous handler, and without an application object none is
    // kept.
    if (QCoreApplication::instance() != nullptr &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
    {
        lines().append({type, text});
    }
}

QStringList GuiThreadLog::texts(QtMsgType type) const
{
    QStringList out;
    for (const auto& line : lines())
    {
        if (line.first == type)
        {
            out << line.second;
        }
    }
    return out;
}

bool GuiThreadLog::has(QtMsgType type, const QString& sPart) const
{
    for (const QString& text : texts(type))
    {
        if (text.contains(sPart))
        {
            return true;
        }
    }
    return false;
}
