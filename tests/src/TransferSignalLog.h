#pragma once

#include <QObject>
#include <QStringList>
#include <QtGlobal>

// Names, in emission order, of every signal a transfer object emits (its own class and
// its bases, QObject's left out).
class TransferSignalLog : public QObject
{
    Q_OBJECT

public:
    explicit TransferSignalLog(QObject* pSender);

    QStringList names;
    // How many times one signal was emitted.
    int count(const QString& sName) const { return names.count(sName); }

private slots:
    void onSignal();
};

// The log lines written on the GUI thread while it lives; lines of other threads (the
// dock connection's) are left out, so the list is never written from two threads.
class GuiThreadLog
{
public:
    GuiThreadLog();
    ~GuiThreadLog();
    GuiThreadLog(const GuiThreadLog&) = delete;
    GuiThreadLog& operator=(const GuiThreadLog&) = delete;

    QStringList texts(QtMsgType type) const;
    // True when a line of that level contains the text.
    bool has(QtMsgType type, const QString& sPart) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler m_previous;
};
