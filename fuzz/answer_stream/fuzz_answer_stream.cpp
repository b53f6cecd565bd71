// The radio module's byte stream as a Wi-Fi job gathers it before an answer is
// parsed: the answer collector on a device fed from the input. The first byte
// chooses the module and the tool kind (bits 0-2, as the radio_answer target)
// and whether the line is drained before a request (bit 3). Then come steps of
// an opcode byte and its operands:
//   0 request: the read command of the next byte goes out (its first frame), as
//     a job sends one (drained for it first);
//   1 bytes: a length byte and that many bytes arrive now;
//   2 answer: the answer a module gives to one of the requests sent so far (the
//     next byte picks it), its echo, an information line with the value of a
//     length byte and that many bytes, and its result, cut where the next byte
//     says: the head arrives now, the tail when the line is next waited on (what
//     is sent after it arrives after it);
//   3 wait: the job waits for the answer of the last request, with its parser
//     judging what came, while the bytes still to come arrive.
// Each wait settles once; a complete answer is one its parser took; no more
// answers are kept owed than the collector's bound; and an answer that starts
// with the echo of an earlier, other request is never the one the wait ends on.
#include "AbstractToolComWifi.h"
#include "AnswerCollector.h"
#include "QtHarness.h"
#include "WifiHarness.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
// A serial line fed by hand: what arrives is read at once; what is still to come
// arrives one piece per wait for it.
class FeedDevice : public QIODevice
{
public:
    FeedDevice() { open(QIODevice::ReadWrite); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return held.size() + QIODevice::bytesAvailable(); }
    bool waitForReadyRead(int) override
    {
        if (coming.isEmpty())
            return false;
        arrive(coming.takeFirst());
        return true;
    }
    void arrive(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        held += bytes;
        emit readyRead();
    }
    // Bytes sent now: after those still to come, which the line holds first.
    void send(const QByteArray& bytes)
    {
        if (coming.isEmpty())
            arrive(bytes);
        else
            coming.append(bytes);
    }
    QList<QByteArray> coming;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, held.size());
        std::copy(held.constData(), held.constData() + n, data);
        held.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char*, qint64 size) override { return size; }

private:
    QByteArray held;
};

// The job's own reading of an answer before its parser has it.
class Job : public AbstractToolComWifi
{
public:
    using AbstractToolComWifi::answerOnly;
};

struct Sent
{
    WifiCommandRead command;
    QByteArray line;
};

// The first non-empty line of an answer, trimmed.
QByteArray firstLine(const QByteArray& answer)
{
    QByteArray text = answer;
    text.replace('\r', '\n');
    for (const QByteArray& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return QByteArray();
}

struct Reader
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, size - at);
        const QByteArray piece(reinterpret_cast<const char*>(data) + at, int(n));
        at += n;
        return piece;
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzqt::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzwifi::setToolKind(data[0]);
    const std::unique_ptr<BoardWifi> board = fuzzwifi::makeBoard(data[0]);
    FeedDevice device;
    AnswerCollector collector;
    collector.setDevice(&device);
    collector.setDrainQuietMs((data[0] & 8) != 0 ? 1 : 0);
    int settled = 0;
    QObject::connect(&collector, &AnswerCollector::settled, [&settled](bool) { ++settled; });

    Reader in{data, size, 1};
    QList<Sent> sent;
    for (int step = 0; step < 64 && in.more(); ++step)
    {
        switch (in.byte() % 4)
        {
        case 0:
        {
            const auto command = WifiCommandRead(in.byte() % (RSSI_THRESHOLD_READ + 1));
            const QList<QByteArray> frames = board->buildCommandRead(command);
            if (frames.isEmpty())
                break;
            const QByteArray& frame = frames.first();
            // As the job drains the line for a request (AbstractToolComWifi::drainPortFor).
            if (AbstractToolComWifi::isWholeAtLine(frame))
                collector.dropFor({frame, AnswerCollector::readKey(frame)});
            else
                collector.drop();
            if (collector.owedCount() > 8)
                abort();
            sent.append({command, frame});
            break;
        }
        case 1:
            device.send(in.bytes(in.byte()));
            break;
        case 2:
        {
            if (sent.isEmpty())
                break;
            const Sent& request = sent.at(in.byte() % sent.size());
            const QByteArray key = AnswerCollector::readKey(request.line);
            QByteArray answer = request.line + "\r\n";
            const QByteArray value = in.bytes(in.byte());
            if (!key.isEmpty())
                answer += key + ":" + value + "\r\n";
            answer += (in.byte() & 1) != 0 ? AnswerCollector::s_baError : AnswerCollector::s_baOk;
            const int cut = in.byte() % (answer.size() + 1);
            device.send(answer.left(cut));
            device.coming.append(answer.mid(cut));
            break;
        }
        default:
        {
            if (sent.isEmpty())
                break;
            const Sent& request = sent.last();
            QByteArray taken;
            settled = 0;
            collector.await(1000,
                            [&](const QByteArray& bytes)
                            {
                                const bool bTaken =
                                    board->parse(request.command, Job::answerOnly(bytes, request.line)) <
                                    PARSE_INCOMPLETE;
                                if (bTaken)
                                    taken = bytes;
                                return bTaken;
                            });
            while (collector.isWaiting() && device.waitForReadyRead(0))
            {
            }
            collector.expire();
            if (settled != 1 || collector.isWaiting() ||
                (collector.isComplete() && taken != collector.bytes()))
                abort();
            if (collector.isComplete() && !collector.isAmbiguous())
            {
                const QByteArray first = firstLine(collector.bytes());
                for (const Sent& earlier : sent)
                {
                    const QByteArray line = earlier.line.trimmed();
                    if (line != request.line.trimmed() && !line.contains(':') && first == line &&
                        !first.endsWith(request.line.trimmed()))
                    {
                        std::fprintf(stderr, "the answer to \"%s\" was taken for \"%s\":\n%s\n",
                                     line.constData(), request.line.trimmed().constData(),
                                     collector.bytes().toPercentEncoding(" :,\"").constData());
                        abort();
                    }
                }
            }
            break;
        }
        }
    }
    return 0;
}
