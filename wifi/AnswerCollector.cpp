#include "AnswerCollector.h"

#include <QIODevice>

#include <algorithm>
#include <cctype>

const QByteArray AnswerCollector::s_baOk("\r\nOK\r\n");
const QByteArray AnswerCollector::s_baError("\r\nERROR\r\n");

AnswerCollector::AnswerCollector(QObject* parent) : QObject(parent), m_bound(this)
{
    m_bound.setSingleShot(true);
    m_bound.setTimerType(Qt::PreciseTimer);
    connect(&m_bound, &QTimer::timeout, this, &AnswerCollector::expire);
}

void AnswerCollector::setDevice(QIODevice* device)
{
    if (m_pDevice == device)
        return;
    if (m_pDevice)
        disconnect(m_pDevice, nullptr, this, nullptr);
    m_pDevice = device;
    if (m_pDevice)
        connect(m_pDevice, &QIODevice::readyRead, this, &AnswerCollector::collect);
}

bool AnswerCollector::hasFinalResult(const QByteArray& data)
{
    return data.contains(s_baOk) || data.contains(s_baError);
}

namespace
{
// The event lines that the radio modules send of their own.
const char* const s_aszEventMarkers[] = {"+UUND",   "+UUNU",   "+UUDPC",  "+UUDPD",     "+UUWLD",    "+UUWLE",
                                         "+UUNERR", "+UUWAPD", "+UUWAPU", "+UUWAPSTAC", "+UUWAPSTAD"};
// Answers still to come that are kept in mind.
constexpr int kMaxOwed = 8;

QList<QByteArray> splitLines(const QByteArray& answer)
{
    int start = 0;
    while (start < answer.size() && static_cast<unsigned char>(answer.at(start)) >= 0x80)
        ++start;
    QByteArray text = answer.mid(start);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n'))
    {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

// The name of an information line ("*AGSSID" of "*AGSSID:0,\"x\""); empty for any other.
QByteArray infoName(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    if (text.size() < 3 || (text.at(0) != '*' && text.at(0) != '+'))
        return QByteArray();
    int i = 1;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text.at(i))) != 0))
        ++i;
    return i > 1 && i < text.size() && text.at(i) == ':' ? text.left(i) : QByteArray();
}

bool isFinalLine(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    return text == "OK" || text == "ERROR";
}
} // namespace

bool AnswerCollector::isUnsolicited(const QByteArray& line)
{
    // Only at the line's start: a value may hold a marker's text ("Hall+UUNU").
    const QByteArray text = line.trimmed();
    for (const char* marker : s_aszEventMarkers)
    {
        if (text.startsWith(marker))
            return true;
    }
    return false;
}

QList<QByteArray> AnswerCollector::answerLines(const QByteArray& answer, const QByteArray& sentLine)
{
    const QByteArray echo = sentLine.trimmed();
    QList<QByteArray> lines = splitLines(answer);
    if (!lines.isEmpty() && !echo.isEmpty() && lines.first().endsWith(echo))
        lines.removeFirst();
    QList<QByteArray> kept;
    for (const QByteArray& line : lines)
    {
        if (isFinalLine(line))
            break;
        if (!isUnsolicited(line))
            kept << line;
    }
    return kept;
}

QByteArray AnswerCollector::readKey(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    if (!text.startsWith("AT") || text.size() < 3 || (text.at(2) != '*' && text.at(2) != '+'))
        return QByteArray();
    int end = 3;
    while (end < text.size() && text.at(end) != '?' && text.at(end) != '=')
        ++end;
    return text.mid(2, end - 2);
}

int AnswerCollector::finalEnd(const QByteArray& bytes) const
{
    const int ok = bytes.indexOf(s_baOk);
    const int error = bytes.indexOf(s_baError);
    if (ok < 0 && error < 0)
        return -1;
    if (error < 0 || (ok >= 0 && ok < error))
        return ok + s_baOk.size();
    return error + s_baError.size();
}

AnswerCollector::Owner AnswerCollector::ownerOf(const QByteArray& block, int& earlier) const
{
    earlier = m_owed.isEmpty() ? -1 : 0;
    const QList<QByteArray> lines = splitLines(block);
    if (lines.isEmpty())
        return Owner::Unknown;
    // The module's echo of the request line.
    const QByteArray first = lines.first().trimmed();
    if (!m_current.line.isEmpty() && first.endsWith(m_current.line.trimmed()))
        return Owner::Current;
    for (int i = 0; i < m_owed.size(); ++i)
    {
        if (first.endsWith(m_owed.at(i).line.trimmed()))
        {
            earlier = i;
            return Owner::Earlier;
        }
    }
    // Another request's echo; "ATS4012:58" is a register's value line.
    if (first.startsWith("AT") && !first.contains(':'))
        return Owner::Earlier;
    // A read's information line names its command.
    for (const QByteArray& line : lines)
    {
        const QByteArray name = infoName(line);
        if (name.isEmpty() || isUnsolicited(line))
            continue;
        if (!m_current.key.isEmpty() && name == m_current.key)
            return Owner::Current;
        for (int i = 0; i < m_owed.size(); ++i)
        {
            if (m_owed.at(i).key == name)
            {
                earlier = i;
                return Owner::Earlier;
            }
        }
        // Another read's value: no answer of the read awaited.
        if (!m_current.key.isEmpty())
            return Owner::Earlier;
    }
    return Owner::Unknown;
}

bool AnswerCollector::passEarlier(QByteArray& bytes, bool draining)
{
    for (;;)
    {
        const int end = finalEnd(bytes);
        if (end < 0)
            return true;
        int earlier = -1;
        const Owner owner = ownerOf(bytes.left(end), earlier);
        if (owner == Owner::Current && !draining)
            return true;
        if (owner == Owner::Unknown && !draining)
        {
            // The answer is its own unless an earlier request's (another one than this)
            // may still come: the line was not drained until quiet for it.
            bool owedElse = false;
            for (int i = m_iWaited; i < m_owed.size(); ++i)
                owedElse = owedElse || m_owed.at(i).line != m_current.line;
            if (!owedElse)
                return true;
            forgetOwedAt(0);
            bytes.remove(0, end);
            return false;
        }
        forgetOwedAt(earlier);
        bytes.remove(0, end);
    }
}

bool AnswerCollector::owesOtherThan(const QByteArray& line) const
{
    for (int i = m_iWaited; i < m_owed.size(); ++i)
    {
        if (line.isEmpty() || m_owed.at(i).line != line)
            return true;
    }
    return false;
}

void AnswerCollector::drain(const QByteArray& nextLine)
{
    QByteArray rest;
    if (m_bCurrentAnswered)
    {
        const int end = finalEnd(m_baBytes);
        rest = end < 0 ? QByteArray() : m_baBytes.mid(end);
    }
    else
    {
        rest = m_baBytes;
        if (!m_current.line.isEmpty())
        {
            m_owed.append(m_current);
            while (m_owed.size() > kMaxOwed)
                forgetOwedAt(0);
        }
    }
    m_current = AtRequest();
    m_bCurrentAnswered = true;
    if (m_pDevice && m_pDevice->isOpen())
        rest += m_pDevice->readAll();
    passEarlier(rest, true);
    // The line is waited on once for each answer still to come; an answer to the same
    // request line as the next one needs no wait.
    if (!owesOtherThan(nextLine))
    {
        m_iWaited = m_owed.size();
        return;
    }
    if (m_iDrainQuietMs <= 0 || !m_pDevice || !m_pDevice->isOpen())
        return;
    // Until the answers still to come are in, or the line has been quiet for the drain
    // time; a line that keeps sending cannot hold the next request for long.
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    while (owesOtherThan(nextLine) && quiet.elapsed() < m_iDrainQuietMs && total.elapsed() < 4 * m_iDrainQuietMs)
    {
        const int step = static_cast<int>(qMin<qint64>(50, m_iDrainQuietMs - quiet.elapsed()));
        if (!m_pDevice->waitForReadyRead(qMax(1, step)) && m_pDevice->bytesAvailable() == 0)
            continue;
        const QByteArray bytes = m_pDevice->readAll();
        if (bytes.isEmpty())
            continue;
        rest += bytes;
        quiet.restart();
        passEarlier(rest, true);
    }
    // Quiet for the drain time: what is still to come is taken as lost. A line that kept
    // sending leaves it owed.
    if (quiet.elapsed() >= m_iDrainQuietMs || !owesOtherThan(nextLine))
        m_iWaited = m_owed.size();
}

void AnswerCollector::forgetOwedAt(int index)
{
    if (index < 0 || index >= m_owed.size())
        return;
    m_owed.removeAt(index);
    if (index < m_iWaited)
        --m_iWaited;
}

void AnswerCollector::drop()
{
    dropBefore(QByteArray());
}

void AnswerCollector::dropBefore(const QByteArray& nextLine)
{
    drain(nextLine);
    m_bound.stop();
    m_complete = nullptr;
    m_bWaiting = false;
    m_bComplete = false;
    m_bAmbiguous = false;
    m_baBytes.clear();
    if (m_pDevice && m_pDevice->isOpen())
        m_pDevice->readAll();
}

void AnswerCollector::dropFor(const AtRequest& request)
{
    dropBefore(request.line);
    m_current = request;
    m_bCurrentAnswered = false;
}

void AnswerCollector::forgetOwed()
{
    m_owed.clear();
    m_iWaited = 0;
    m_current = AtRequest();
    m_bCurrentAnswered = true;
}

void AnswerCollector::await(int boundMs, Completion complete)
{
    m_complete = std::move(complete);
    m_iBoundMs = qMax(0, boundMs);
    m_bComplete = false;
    m_bAmbiguous = false;
    m_bWaiting = true;
    m_clock.start();
    m_bound.start(m_iBoundMs);
    collect();
}

int AnswerCollector::remainingMs() const
{
    if (!m_bWaiting)
        return 0;
    return static_cast<int>(qMax<qint64>(0, m_iBoundMs - m_clock.elapsed()));
}

void AnswerCollector::expire()
{
    if (!m_bWaiting)
        return;
    // What reached the device before the bound was looked at still counts, also when its
    // notice is not through yet.
    // A device that keeps sending cannot hold the wait past its bound.
    for (int i = 0; i < 16 && m_bWaiting && m_pDevice && m_pDevice->isOpen() && m_pDevice->waitForReadyRead(0);
         ++i)
    {
    }
    collect();
    if (m_bWaiting)
        settle(false);
}

void AnswerCollector::collect()
{
    if (!m_bWaiting || !m_pDevice || !m_pDevice->isOpen())
        return;
    m_baBytes += m_pDevice->readAll();
    if (!m_current.line.isEmpty() && !m_bCurrentAnswered)
    {
        if (!passEarlier(m_baBytes, false))
        {
            m_bAmbiguous = true;
            settle(false);
            return;
        }
        m_bCurrentAnswered = finalEnd(m_baBytes) >= 0;
        // An answer that opens as an earlier request's is not this one's, whatever its
        // parser would make of its first part: it is passed over once its end has come.
        int earlier = -1;
        if (!m_bCurrentAnswered && ownerOf(m_baBytes, earlier) == Owner::Earlier)
            return;
    }
    // Bytes kept from before the wait may be the whole answer already.
    if (!m_baBytes.isEmpty() && m_complete && m_complete(m_baBytes))
        settle(true);
}

void AnswerCollector::settle(bool bComplete)
{
    // A complete answer is the request's own, also one without a result line.
    if (bComplete)
        m_bCurrentAnswered = true;
    m_complete = nullptr;
    m_bound.stop();
    m_bWaiting = false;
    m_bComplete = bComplete;
    emit settled(bComplete);
}
