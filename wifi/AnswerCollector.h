#pragma once

#include <QByteArray>
#include <QList>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QIODevice;

// What a serial device sends back to one request: gathered as it arrives until the
// answer is complete or its bound has passed. Dropping before each request makes a late
// answer to an earlier request never count for a later one.
// For AT requests (dropFor) it also ties each answer to its request: the requests whose
// answer has not come yet are kept in order; an answer that echoes another request's
// line or carries another read's information line is passed over; an answer that says
// nothing of its request while another one's is still to come cannot be told apart and
// ends the wait (isAmbiguous). Before a new request the line is drained until the answers
// still to come are in, or it has been quiet for the drain time.
// Points to the device (not owned); lives and is called in the device's thread.
class AnswerCollector : public QObject
{
    Q_OBJECT

public:
    // Whether what came so far is the whole answer.
    using Completion = std::function<bool(const QByteArray&)>;

    // An AT request as it goes out: its line (what the module echoes) and, for a read,
    // the key its information line starts with ("*AGSSID", "+UWSC"; empty for a write or
    // a read answered without one).
    struct AtRequest
    {
        QByteArray line;
        QByteArray key;
    };

    explicit AnswerCollector(QObject* parent = nullptr);

    void setDevice(QIODevice* device);
    // How long the line must stay quiet before a new request when answers are still to
    // come (0: not drained).
    void setDrainQuietMs(int ms) { m_iDrainQuietMs = qMax(0, ms); }
    int drainQuietMs() const { return m_iDrainQuietMs; }

    // Forgets what came and what the device still holds, and stops a running wait:
    // called right before a request goes out.
    void drop();
    // drop() before the AT request `request` goes out; its answer is then looked for.
    void dropFor(const AtRequest& request);
    // Forgets every answer still to come (the module was restarted).
    void forgetOwed();
    // Waits for the answer (again): what came before is kept, what comes is added until
    // `complete` holds for the whole or `boundMs` has passed; then settled() is emitted
    // once. What the device already holds is taken at once.
    void await(int boundMs, Completion complete);
    // Ends a running wait now, as when its bound passes.
    void expire();

    bool isWaiting() const { return m_bWaiting; }
    // The last wait ended on an answer that could be another request's.
    bool isAmbiguous() const { return m_bAmbiguous; }
    // Answers of earlier requests still to come.
    int owedCount() const { return m_owed.size(); }
    // The last wait ended with a complete answer (not on its bound).
    bool isComplete() const { return m_bComplete; }
    // Milliseconds left to the running wait's bound (0 when none runs).
    int remainingMs() const;
    int boundMs() const { return m_iBoundMs; }
    const QByteArray& bytes() const { return m_baBytes; }

    // An AT answer's final result line is there: "\r\nOK\r\n" or "\r\nERROR\r\n".
    static bool hasFinalResult(const QByteArray& data);
    // An event line the module sends of its own ("+UUWLD:0,0"): part of no answer. Told by
    // its marker at the line's start.
    static bool isUnsolicited(const QByteArray& line);
    // The lines of an AT answer that answer the request: without empty lines, the
    // module's echo of `sentLine`, its unsolicited lines and the final result line;
    // stray bytes above ASCII before the first line are dropped.
    static QList<QByteArray> answerLines(const QByteArray& answer, const QByteArray& sentLine);
    // The key of the line for the read `line` ("AT*AGSSID?" gives "*AGSSID").
    static QByteArray readKey(const QByteArray& line);
    static const QByteArray s_baOk;
    static const QByteArray s_baError;

signals:
    void settled(bool bComplete);

private:
    enum class Owner
    {
        Current,
        Earlier,
        Unknown
    };

    void collect();
    void settle(bool bComplete);
    // Whose answer the whole answer `block` is; `earlier` is then the index in m_owed.
    Owner ownerOf(const QByteArray& block, int& earlier) const;
    // Takes the whole answers off the front of `bytes` that belong to earlier requests
    // (all of them when draining); false when one cannot be told apart.
    bool passEarlier(QByteArray& bytes, bool draining);
    int finalEnd(const QByteArray& bytes) const;
    void drain(const QByteArray& nextLine);
    void dropBefore(const QByteArray& nextLine);
    // An answer is still to come, not waited for yet, of another request than `line`.
    bool owesOtherThan(const QByteArray& line) const;
    void forgetOwedAt(int index);

    QPointer<QIODevice> m_pDevice;
    QTimer m_bound;
    QElapsedTimer m_clock;
    Completion m_complete;
    QByteArray m_baBytes;
    int m_iBoundMs = 0;
    int m_iDrainQuietMs = 0;
    bool m_bWaiting = false;
    bool m_bComplete = false;
    bool m_bAmbiguous = false;
    // The AT request awaited (its line empty when the request is no AT request).
    AtRequest m_current;
    // Earlier AT requests whose answer has not come, oldest first.
    QList<AtRequest> m_owed;
    // The oldest of them that the line was drained for already.
    int m_iWaited = 0;
    // The current request's answer has come.
    bool m_bCurrentAnswered = true;
};
