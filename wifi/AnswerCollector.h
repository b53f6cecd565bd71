#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QIODevice;

// What a serial device sends back to one request: gathered as it arrives until the
// answer is complete or its bound has passed. Dropping before each request makes a late
// answer to an earlier request never count for a later one. Points to the device (not
// owned); lives and is called in the device's thread.
class AnswerCollector : public QObject
{
    Q_OBJECT

public:
    // Whether what came so far is the whole answer.
    using Completion = std::function<bool(const QByteArray&)>;

    explicit AnswerCollector(QObject* parent = nullptr);

    void setDevice(QIODevice* device);

    // Forgets what came and what the device still holds, and stops a running wait:
    // called right before a request goes out.
    void drop();
    // Waits for the answer (again): what came before is kept, what comes is added until
    // `complete` holds for the whole or `boundMs` has passed; then settled() is emitted
    // once. What the device already holds is taken at once.
    void await(int boundMs, Completion complete);
    // Ends a running wait now, as when its bound passes.
    void expire();

    bool isWaiting() const { return m_bWaiting; }
    // The last wait ended with a complete answer (not on its bound).
    bool isComplete() const { return m_bComplete; }
    // Milliseconds left to the running wait's bound (0 when none runs).
    int remainingMs() const;
    int boundMs() const { return m_iBoundMs; }
    const QByteArray& bytes() const { return m_baBytes; }

    // An AT answer's final result line is there: "\r\nOK\r\n" or "\r\nERROR\r\n".
    static bool hasFinalResult(const QByteArray& data);
    static const QByteArray s_baOk;
    static const QByteArray s_baError;

signals:
    void settled(bool bComplete);

private:
    void collect();
    void settle(bool bComplete);

    QPointer<QIODevice> m_pDevice;
    QTimer m_bound;
    QElapsedTimer m_clock;
    Completion m_complete;
    QByteArray m_baBytes;
    int m_iBoundMs = 0;
    bool m_bWaiting = false;
    bool m_bComplete = false;
};
