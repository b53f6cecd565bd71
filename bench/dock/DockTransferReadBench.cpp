// A full Read and a full Write (with its read-back) of a docked tool through the
// program's transfers (`ToolTransferRead`, `ToolTransferWrite` on the real dock
// connection) against ovik-dock-sim, paced at 57600 baud 8N1 and unpaced, from the start
// until the user sees the outcome: the event loop runs again after the transfer's final
// state (the window enabled and repainted). The baseline is the wire time of the bytes
// exchanged in the same run, counted in the simulator's frame log (10 bits a byte at
// 57600 baud); their ratio is printed at the end, with the longest time the transfer held
// the event loop at once. A paced Read against a tool that loses every third answer, and
// one against a tool that falls silent during the read, print their time and how long
// the window was held: the longest gap between event-loop iterations, and between those
// or the paints of the transfer strip's message while a request waits.
// After each transfer, outside the time, what it did is checked against the simulated
// tool: every field of the document a Read gives is what the tool's memory holds (each
// field of the configuration block and its extension, the history and the application
// zone, worked out from the memory's layout); a Write leaves every field it sends of the
// document it was given in the tool's memory, reads back every byte it wrote after its
// last write (by the simulator's frame log) and gives the memory as its document; the
// lossy tool's lost answers are asked for again and its Read gives the tool's memory; the silent tool's last
// request is sent as many times as the stack's sends of one request, and its Read fails with a reason. A
// transfer that did otherwise is an error, with no figure.
#include "../../tests/Ovik_Tool/PlantedMemory.h"
#include "../../tests/src/SimulatedDockProcess.h"
#include "../../tests/src/ToolDocumentText.h"
#include "../ErrorTrackingReporter.h"
#include "AppFolder.h"
#include "DockWaitIndicator.h"
#include "DockedToolDocument.h"
#include "EventLoopWait.h"
#include "OVikConfigApp.h"
#include "OXF.h"
#include "OvikTool.h"
#include "Settings.h"
#include "ToolDatabase.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "ToolTypeLoader.h"
#include "WrittenImage.h"
#include "kNestLib.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

using namespace docklink;

namespace
{

const QString kToolType = "OVK-S 2.5 - 95 100 010 37";
const QString kDecelerationTable = "Unscrew Strategy Decelerations.csv";

struct RunTotals
{
    double seenSeconds = 0;           // until the event loop runs after the final state
    double doneSeconds = 0;           // up to the transfer's done signal
    double longestHoldSeconds = 0;    // the longest stretch without the event loop
    double longestUndrawnSeconds = 0; // without the event loop or a paint of the strip
    bool bFinished = false;
};
// One transfer's figures.
struct TransferFigures
{
    double seenSeconds = 0;
    double doneSeconds = 0;
    double wireSeconds = 0;
    double holdSeconds = 0;
};
// Every transfer of the runs that did not error, in the order they ran: [write][paced].
std::vector<TransferFigures> transfers[2][2];
RunTotals lossyRead;  // paced, every fourth answer lost
RunTotals silentRead; // paced, silent from the read's tenth frame on

// The bytes of both directions by a simulator's frame log ("date time RX|TX byte byte ...").
qint64 exchangedBytes(const QString& sLog)
{
    qint64 bytes = 0;
    QFile file(sLog);
    if (!file.open(QIODevice::ReadOnly))
        return bytes;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 3 && (fields[2] == "RX" || fields[2] == "TX"))
            bytes += fields.size() - 3;
    }
    return bytes;
}

// One line of the simulator's frame log: a frame received or sent (its packet, the frame's
// bytes without its markers, unstuffed, without its CRC) or a note.
struct LogEntry
{
    enum Kind
    {
        Received,
        Sent,
        Note
    } kind = Note;
    QByteArray packet;
    QString note;
};

// The packet of a frame as the log shows it: FF FF, the body with each run of FF bytes
// written as FF and its count, the CRC, then FF bytes up to the end.
QByteArray packetOf(const QList<QByteArray>& hex)
{
    QList<QByteArray> body = hex.mid(2);
    while (!body.isEmpty() && body.last() == "FF")
        body.removeLast();
    QByteArray bytes;
    for (int i = 0; i < body.size(); ++i)
    {
        const char byte = static_cast<char>(body[i].toUInt(nullptr, 16));
        if (byte == '\xFF' && i + 1 < body.size())
            bytes.append(QByteArray(static_cast<int>(body[++i].toUInt(nullptr, 16)), '\xFF'));
        else
            bytes.append(byte);
    }
    return bytes.size() >= 2 ? bytes.left(bytes.size() - 2) : QByteArray();
}

std::vector<LogEntry> readLog(const QString& sLog)
{
    std::vector<LogEntry> entries;
    QFile file(sLog);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        LogEntry entry;
        if (fields[2] == "RX" || fields[2] == "TX")
        {
            entry.kind = fields[2] == "RX" ? LogEntry::Received : LogEntry::Sent;
            entry.packet = packetOf(fields.mid(3));
        }
        else if (fields[2] == "--")
        {
            entry.note = QString::fromUtf8(line.mid(line.indexOf(" -- ") + 4));
        }
        else
        {
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

// A request of the tool's boot protocol (kind 2D: address, counter, command, data) as the
// tool takes it, the bank and address it works on included: a select (1n) names bank n
// and the address, a read (2n: n bytes, 4n: 16 n bytes) or write (3n, 5n) works on what
// the last select named. The counter is left out: a request sent again is the same.
struct BankRequest
{
    enum Kind
    {
        Select,
        Read,
        Write,
        Other
    } kind = Other;
    int bank = -1;
    quint32 address = 0;
    int length = 0;
    QByteArray what; // command and data, with the bank and address for a read or write
};

std::vector<BankRequest> bankRequests(const std::vector<LogEntry>& log, std::vector<size_t>* pAt = nullptr)
{
    std::vector<BankRequest> requests;
    int bank = -1;
    quint32 address = 0;
    for (size_t i = 0; i < log.size(); ++i)
    {
        const QByteArray& p = log[i].packet;
        if (log[i].kind != LogEntry::Received || p.size() < 4 || static_cast<quint8>(p[0]) != 0x2D)
            continue;
        BankRequest r;
        const quint8 command = static_cast<quint8>(p[3]);
        const int low = command & 0x0F;
        switch (command & 0xF0)
        {
        case 0x10:
            if (p.size() >= 8)
            {
                r.kind = BankRequest::Select;
                bank = low;
                address = static_cast<quint8>(p[4]) | static_cast<quint8>(p[5]) << 8 |
                          static_cast<quint8>(p[6]) << 16 |
                          static_cast<quint32>(static_cast<quint8>(p[7])) << 24;
            }
            break;
        case 0x20:
        case 0x40:
            r.kind = BankRequest::Read;
            r.length = (command & 0xF0) == 0x20 ? low : 16 * low;
            break;
        case 0x30:
        case 0x50:
            r.kind = BankRequest::Write;
            r.length = (command & 0xF0) == 0x30 ? low : 16 * low;
            break;
        default:
            break;
        }
        r.bank = bank;
        r.address = address;
        r.what = p.mid(3);
        if (r.kind == BankRequest::Read || r.kind == BankRequest::Write)
            r.what += QByteArray::number(bank) + ':' + QByteArray::number(address, 16);
        requests.push_back(r);
        if (pAt != nullptr)
            pAt->push_back(i);
    }
    return requests;
}

// Where a Write's frames differ from a write read back: every byte written after the
// last write is read again; empty when it is.
QString differenceFromReadBack(const std::vector<LogEntry>& log)
{
    const std::vector<BankRequest> requests = bankRequests(log);
    size_t last = requests.size();
    std::set<std::pair<int, quint32>> written;
    for (size_t i = 0; i < requests.size(); ++i)
    {
        if (requests[i].kind == BankRequest::Write)
        {
            last = i;
            for (int k = 0; k < requests[i].length; ++k)
                written.insert({requests[i].bank, requests[i].address + static_cast<quint32>(k)});
        }
    }
    if (written.empty())
        return "it wrote nothing";
    for (size_t i = last + 1; i < requests.size(); ++i)
    {
        if (requests[i].kind == BankRequest::Read)
            for (int k = 0; k < requests[i].length; ++k)
                written.erase({requests[i].bank, requests[i].address + static_cast<quint32>(k)});
    }
    if (!written.empty())
        return QString("%1 bytes written were not read back after the last write, the first in bank %2 at %3")
            .arg(written.size())
            .arg(written.begin()->first)
            .arg(written.begin()->second, 0, 16);
    return QString();
}

// The firmware block of bank 0 the simulated tool is given (major, minor, a.b.c.d).
const quint8 kFirmware[4] = {3, 1, 0, 7};

// Where the document differs from the tool: its firmware version from bank 0, and every
// field it takes from the configuration memory (with `bSentOnly`, for the document of a
// Write, which reads back what it wrote, those a Write sends); empty when it holds them all.
QString differenceFromMemory(const QString& sDocument, const QByteArray& memory, bool bSentOnly = false)
{
    OvikTool doc;
    if (sDocument.isEmpty() || !doc.unserialize(sDocument))
        return "no document";
    const QString firmware =
        QString("%1.%2.%3.%4").arg(kFirmware[0]).arg(kFirmware[1]).arg(kFirmware[2]).arg(kFirmware[3]);
    if (doc.Tool_firmware_version != firmware)
        return QString("firmware block: the version is \"%1\", the tool holds \"%2\"")
            .arg(doc.Tool_firmware_version, firmware);
    return dockeddocument::differences(doc, memory, bSentOnly).join("; ");
}

// What the Write is given: the stored T1 with a comment and a maintenance counter of its
// own.
const QString kWrittenComment = "bench write";
const quint32 kWrittenMaintenance = 7777;

// Where the tool's memory after a Write differs from the document it was given, on every
// field the Write sends; empty when it holds them all.
QString differenceFromWritten(const QString& sWritten, const QByteArray& memory)
{
    OvikTool written;
    if (sWritten.isEmpty() || !written.unserialize(sWritten))
        return "no document was given";
    return dockeddocument::differences(written, memory, true).join("; ");
}

// The longest gap between the ticks of a 5 ms timer on the GUI thread while it lives, and
// the longest between those ticks or the paints that `drawn` is told of.
class HoldMeter
{
public:
    HoldMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             m_longest = std::max(m_longest, m_clock.nsecsElapsed());
                             m_clock.restart();
                             drawn();
                         });
        m_clock.start();
        m_drawnClock.start();
        m_timer.start();
    }
    void drawn()
    {
        m_longestUndrawn = std::max(m_longestUndrawn, m_drawnClock.nsecsElapsed());
        m_drawnClock.restart();
    }
    double longestSeconds() const { return std::max(m_longest, m_clock.nsecsElapsed()) / 1e9; }
    double longestUndrawnSeconds() const
    {
        return std::max(m_longestUndrawn, m_drawnClock.nsecsElapsed()) / 1e9;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_drawnClock;
    qint64 m_longest = 0;
    qint64 m_longestUndrawn = 0;
};

// The transfer strip's message as the window shows it during a transfer, with the
// window's indicator of a request that waits for the tool; its paints go to the meter.
class StripMessage : public QObject
{
public:
    StripMessage()
    {
        m_label.setText("Transfer from the tool");
        m_label.resize(400, 30);
        m_label.installEventFilter(this);
        m_label.show();
    }
    void measure(HoldMeter* pMeter) { m_pMeter = pMeter; }
    QString text() const { return m_label.text(); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && m_pMeter != nullptr)
            m_pMeter->drawn();
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QLabel m_label;
    DockWaitIndicator m_indicator{&m_label};
    HoldMeter* m_pMeter = nullptr;
};
StripMessage* strip = nullptr;

// The application folder of the run: the empty database with tool T1, the installed
// tool types and reference tables.
class BenchFolder
{
public:
    bool prepare()
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath("yarv"))
            return false;
        AppFolder::setPath(m_dir.path());
        for (const QString& table : QDir(OVIK_BIN_DIR "/yarv").entryList({"*.xml"}))
            QFile::copy(OVIK_BIN_DIR "/yarv/" + table, m_dir.path() + "/yarv/" + table);
        const QString sDatabase = m_dir.path() + "/database.db";
        if (!QFile::copy(OVIK_EMPTY_DATABASE, sDatabase))
            return false;
        QFile::setPermissions(sDatabase, QFile::ReadOwner | QFile::WriteOwner);
        if (!ToolDatabase::Instance(sDatabase)->load(sDatabase))
            return false;
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
        // The deceleration table the program loads at its start.
        if (!OVikConfigApp::instance()->getToolDeceleration()->load(OVIK_BIN_DIR "/toolconfig/" +
                                                                    kDecelerationTable))
            return false;
        Settings::Instance();
        OvikTool tool;
        tool.initDefault(kToolType);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kToolType;
        tool.Tool_comment_text = kWrittenComment;
        tool.Tool_maintenance_subcounter = kWrittenMaintenance;
        // Flags the tool's memory holds the other way, so that each of their bits changes with the Write.
        tool.Buzzer_enable = false;
        tool.Activate_unscrewing_angle_value = false;
        tool.Loosening_at_end_enable = true;
        tool.Tool_result_only_after_clutch = false;
        tool.Tool_maintenance_sub_counter_checked = true;
        tool.Tool_accessory_disabled_trigger_guard = true;
        // So that the Write sends the settings' times.
        tool.Acceleration_rampup_enable = true;
        tool.Rehit_prevent_enable = true;
        return ToolDatabase::Instance()->addToolID("T1", toolDocumentText(tool));
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

BenchFolder* folder = nullptr;

// Runs one transfer to the moment its outcome is seen; false when it did not succeed.
// What a transfer handed out: its last document and the reasons it gave for a failure.
struct Outcome
{
    QString document;
    QStringList reasons;
};

template <class Transfer>
bool runOnce(Transfer& transfer, double& seen, double& done, double& longestHold,
             double* pLongestUndrawn = nullptr, Outcome* pOutcome = nullptr)
{
    bool bFinished = false;
    if (pOutcome != nullptr)
    {
        QObject::connect(&transfer, &ToolTransfer::sg_failureReason,
                         [pOutcome](const QString& sId) { pOutcome->reasons << sId; });
    }
    bool bSeen = false;
    QEventLoop loop;
    QElapsedTimer clock;
    HoldMeter hold;
    strip->measure(&hold);
    QObject::connect(&transfer, &Transfer::sg_transferFinished,
                     [&]
                     {
                         bFinished = true;
                         done += clock.nsecsElapsed() / 1e9;
                     });
    QObject::connect(&transfer, &Transfer::sg_finalState,
                     [&]
                     {
                         // The user sees the outcome once the event loop runs again.
                         QTimer::singleShot(0, &loop,
                                            [&]
                                            {
                                                bSeen = true;
                                                loop.quit();
                                            });
                     });
    QObject::connect(&transfer, &Transfer::sg_transferError, [&] { done += clock.nsecsElapsed() / 1e9; });
    QTimer::singleShot(180000, &loop, &QEventLoop::quit);
    clock.start();
    transfer.onRunTask();
    if (!bSeen)
        loop.exec();
    seen += clock.nsecsElapsed() / 1e9;
    longestHold = std::max(longestHold, hold.longestSeconds());
    if (pLongestUndrawn != nullptr)
        *pLongestUndrawn = std::max(*pLongestUndrawn, hold.longestUndrawnSeconds());
    strip->measure(nullptr);
    return bFinished && bSeen;
}

// A simulated dock with `options`, once the last transfer's connection has ended in the
// background (the next starts after it); null when it did not start.
std::unique_ptr<Simulator> startDock(const QStringList& options)
{
    waitFor([] { return !OVikConfigApp::instance()->isKNestConnectionEnding(); }, 20000);
    auto sim = std::make_unique<Simulator>(options);
    if (sim->path().isEmpty())
        sim.reset();
    return sim;
}

// The docked tool's memory file, written afresh; empty (the run skipped) when it cannot be.
QString dockedMemory(benchmark::State& state)
{
    const QString sMemory = folder->path() + "/tool-memory.txt";
    QFile memory(sMemory);
    if (!memory.open(QIODevice::WriteOnly) ||
        memory.write(memoryFile(dockeddocument::patternedConfiguration())) <= 0)
    {
        state.SkipWithError("cannot write the tool's memory");
        return QString();
    }
    return sMemory;
}

// The acceleration and rehit-prevention times (ms) the program's settings hold in a folder
// whose settings file it wrote afresh, as the bench's is: their documented defaults.
constexpr int kDefaultAccelerationRampUp = 100;
constexpr int kDefaultRehitPrevention = 300;

// What the Write takes from the bench's tool type and the program's settings besides the
// document: the speeds read here from the readable source of the type's settings file (not
// through the program's reading of the file), the deceleration from the deceleration table,
// the settings' times as a fresh settings file gives them.
writtenimage::TypeValues typeValues()
{
    writtenimage::TypeValues type;
    const QString sSource = OVIK_SOURCE_DIR "/assets/toolconfig/" + kToolType + ".acf.ini";
    type.maxSpeed = writtenimage::typeKeyOf(sSource, "trame2", "Maximum tool speed");
    type.minSpeed = writtenimage::typeKeyOf(sSource, "trame4", "Minimum tool speed");
    type.unscrewingSpeed = writtenimage::typeKeyOf(sSource, "trame2", "Unscrewing speed");
    type.decelerationOn =
        writtenimage::decelerationOf(OVIK_BIN_DIR "/toolconfig/" + kDecelerationTable, kToolType);
    type.accelerationRampUp = kDefaultAccelerationRampUp;
    type.rehitPrevention = kDefaultRehitPrevention;
    return type;
}

// The bytes the first Write of each run changed, by field, printed at the end.
QStringList writeChanges[2]; // [paced]

// What a finished Read or Write did otherwise than it should, by the tool's memory file and
// the frame log; empty when it did what it should. A Write must leave the whole memory as
// `before` with the document given and its tool type written into it, byte for byte.
QString transferDifference(bool bWrite, const QString& sMemory, const QString& sLog, const Outcome& outcome,
                           const QString& sWritten, const QByteArray& before, QStringList* pChanged)
{
    const QByteArray memory = configurationOf(sMemory, PlantedMemory::SIZE);
    if (!bWrite)
    {
        const QString sRead = differenceFromMemory(outcome.document, memory);
        return sRead.isEmpty() ? QString() : "the document read is not the tool's memory: " + sRead;
    }
    OvikTool written;
    if (sWritten.isEmpty() || !written.unserialize(sWritten))
        return "no document was given to the Write";
    const writtenimage::TypeValues type = typeValues();
    if (type.maxSpeed <= 0 || type.minSpeed < 0 || type.unscrewingSpeed < 0 || type.decelerationOn < 0 ||
        written.Tool_accessory_type != OvikTool::ACCESSORY_NONE)
        return "the bench's tool type or document cannot be worked out";
    const writtenimage::Image expected = writtenimage::afterWrite(before, written, type);
    if (pChanged != nullptr && pChanged->isEmpty())
        *pChanged = expected.changedFrom(before);
    const QString sImage = writtenimage::differenceFrom(expected, memory);
    if (!sImage.isEmpty())
        return "the tool's memory after the Write is not the one expected: " + sImage;
    const QString sNotWritten = differenceFromWritten(sWritten, memory);
    if (!sNotWritten.isEmpty())
        return "the Write did not write the document: " + sNotWritten;
    const QString sReadBack = differenceFromReadBack(readLog(sLog));
    if (!sReadBack.isEmpty())
        return "the Write did not read back what it wrote: " + sReadBack;
    const QString sUpdated = differenceFromMemory(outcome.document, memory, true);
    return sUpdated.isEmpty() ? QString() : "the document of the Write is not the tool's memory: " + sUpdated;
}

void transferDockedTool(benchmark::State& state, bool bWrite, bool bPaced)
{
    const QString sMemory = dockedMemory(state);
    if (sMemory.isEmpty())
        return;
    const QString sLog = sMemory + ".log";
    double seen = 0;
    double done = 0;
    double longestHold = 0;
    qint64 exchanged = 0;
    std::vector<TransferFigures> figures;
    for (auto _ : state)
    {
        state.PauseTiming();
        TransferFigures figure;
        QStringList options = {"--memory", sMemory, "--log", sLog};
        if (bPaced)
            options << "--pace";
        auto sim = startDock(options);
        if (sim == nullptr)
        {
            state.SkipWithError("no dock simulator");
            break;
        }
        // The document the Write is given, as the database holds it now, and the tool's memory before.
        const QString sWritten = bWrite ? ToolDatabase::Instance()->getToolBlob("T1") : QString();
        const QByteArray before = configurationOf(sMemory, PlantedMemory::SIZE);
        state.ResumeTiming();

        bool bDone = false;
        Outcome outcome;
        if (bWrite)
        {
            ToolTransferWrite transfer("T1", sim->path(), QString());
            transfer.setTransferType(TRANSFER_FULL, QVariant());
            QObject::connect(&transfer, &ToolTransferWrite::sg_toolBlobUpdated,
                             [&outcome](const QString& sBlob) { outcome.document = sBlob; });
            bDone = runOnce(transfer, figure.seenSeconds, figure.doneSeconds, figure.holdSeconds);
        }
        else
        {
            ToolTransferRead transfer("T1", sim->path(), QString());
            QObject::connect(&transfer, &ToolTransferRead::sg_toolBlobRead,
                             [&outcome](const QString& sBlob) { outcome.document = sBlob; });
            bDone = runOnce(transfer, figure.seenSeconds, figure.doneSeconds, figure.holdSeconds);
        }

        state.PauseTiming();
        sim.reset();
        seen += figure.seenSeconds;
        done += figure.doneSeconds;
        longestHold = std::max(longestHold, figure.holdSeconds);
        const qint64 bytes = exchangedBytes(sLog);
        exchanged += bytes;
        figure.wireSeconds = static_cast<double>(bytes) * 10.0 / 57600.0;
        figures.push_back(figure);
        const QString sDifference = bDone ? transferDifference(bWrite, sMemory, sLog, outcome, sWritten,
                                                               before, &writeChanges[bPaced])
                                          : QString();
        state.ResumeTiming();
        if (!bDone)
        {
            state.SkipWithError("the transfer did not finish");
            break;
        }
        if (!sDifference.isEmpty())
        {
            const QByteArray text = sDifference.toUtf8();
            state.SkipWithError(text.constData());
            break;
        }
    }
    // The figures of a run that errored are none.
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && exchanged > 0 && !state.error_occurred())
    {
        std::vector<TransferFigures>& all = transfers[bWrite][bPaced];
        all.insert(all.end(), figures.begin(), figures.end());
        state.counters["done_ms"] = done / iterations * 1000.0;
        state.counters["wire_ms"] = static_cast<double>(exchanged) * 10.0 / 57600.0 / iterations * 1000.0;
        state.counters["hold_ms"] = longestHold * 1000.0;
        state.counters["bytes"] = static_cast<double>(exchanged) / iterations;
    }
}

// What a Read against a faulty tool must show to have met its fault, by the simulator's
// frame log, the tool's memory and the Read's outcome; empty when it did, else what it did
// instead.
using FaultMet = QString (*)(bool bRead, const Outcome& outcome, const std::vector<LogEntry>& log,
                             const QByteArray& memory);

// A paced Read of the docked tool with the simulator's `faults`, with the live stack: its
// time up to the done or error signal, and how long it held the window. A Read that did
// not meet its fault as `met` says is an error, with no figure.
void readFaultyTool(benchmark::State& state, const QStringList& faults, FaultMet met, RunTotals& run)
{
    const QString sMemory = dockedMemory(state);
    if (sMemory.isEmpty())
        return;
    const QString sLog = sMemory + ".log";
    double seen = 0;
    double done = 0;
    double longestHold = 0;
    double longestUndrawn = 0;
    bool bAllFinished = true;
    for (auto _ : state)
    {
        state.PauseTiming();
        QFile::remove(sLog);
        QStringList options = {"--memory", sMemory, "--pace", "--log", sLog};
        for (const QString& fault : faults)
            options << "--fault" << fault;
        auto sim = startDock(options);
        if (sim == nullptr)
        {
            state.SkipWithError("no dock simulator");
            break;
        }
        state.ResumeTiming();
        ToolTransferRead transfer("T1", sim->path(), QString());
        Outcome outcome;
        QObject::connect(&transfer, &ToolTransferRead::sg_toolBlobRead,
                         [&outcome](const QString& sBlob) { outcome.document = sBlob; });
        const bool bRead = runOnce(transfer, seen, done, longestHold, &longestUndrawn, &outcome);
        bAllFinished = bRead && bAllFinished;
        state.PauseTiming();
        sim.reset();
        const QString sMissed =
            met(bRead, outcome, readLog(sLog), configurationOf(sMemory, PlantedMemory::SIZE));
        state.ResumeTiming();
        if (!sMissed.isEmpty())
        {
            const QByteArray text = ("the Read did not meet its fault: " + sMissed).toUtf8();
            state.SkipWithError(text.constData());
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && !state.error_occurred())
    {
        run.seenSeconds = seen / iterations;
        run.doneSeconds = done / iterations;
        run.longestHoldSeconds = longestHold;
        run.longestUndrawnSeconds = longestUndrawn;
        run.bFinished = bAllFinished;
        state.counters["done_ms"] = run.doneSeconds * 1000.0;
        state.counters["hold_ms"] = run.longestHoldSeconds * 1000.0;
        state.counters["undrawn_ms"] = run.longestUndrawnSeconds * 1000.0;
    }
}

// Every request whose answer was lost is received again after the loss, and the Read
// gives the tool's memory.
QString lossyMet(bool bRead, const Outcome& outcome, const std::vector<LogEntry>& log,
                 const QByteArray& memory)
{
    std::vector<size_t> at;
    const std::vector<BankRequest> requests = bankRequests(log, &at);
    int iLosses = 0;
    for (size_t i = 0; i < log.size(); ++i)
    {
        if (!log[i].note.startsWith("fault: answer ") || !log[i].note.endsWith(" lost"))
            continue;
        ++iLosses;
        // The request answered by the lost answer is the last one received before it.
        size_t lost = requests.size();
        for (size_t k = 0; k < requests.size() && at[k] < i; ++k)
            lost = k;
        bool bAskedAgain = false;
        for (size_t k = lost + 1; lost < requests.size() && k < requests.size() && !bAskedAgain; ++k)
            bAskedAgain = requests[k].what == requests[lost].what;
        if (!bAskedAgain)
            return QString("the request of the lost answer (%1) was not asked again").arg(log[i].note.mid(7));
    }
    if (iLosses == 0)
        return "no answer was lost";
    if (!bRead)
        return QString("it failed (%1) after %2 lost answers").arg(outcome.reasons.join(", ")).arg(iLosses);
    const QString sRead = differenceFromMemory(outcome.document, memory);
    return sRead.isEmpty() ? QString() : "the document read is not the tool's memory: " + sRead;
}

// The tool falls silent after its 10th frame: the last request is sent as many times as
// the stack sends one request, none of them answered, and the Read fails saying that the
// tool did not answer reliably.
QString silentMet(bool bRead, const Outcome& outcome, const std::vector<LogEntry>& log, const QByteArray&)
{
    if (bRead)
        return "it read the tool";
    // The program's message for a docked tool whose answers fail.
    const QString sReason = "DCT_MOT_TOOL_DID_NOT_ANSWER_RELIABLY";
    if (!outcome.reasons.contains(sReason))
        return QString("it failed with the reasons \"%1\", not %2").arg(outcome.reasons.join(", "), sReason);
    std::vector<size_t> at;
    const std::vector<BankRequest> requests = bankRequests(log, &at);
    if (requests.empty())
        return "it sent no request";
    int iSends = 0;
    size_t first = requests.size();
    for (size_t k = requests.size(); k-- > 0 && requests[k].what == requests.back().what;)
    {
        ++iSends;
        first = k;
    }
    for (size_t i = at[first]; i < log.size(); ++i)
    {
        if (log[i].kind == LogEntry::Sent)
            return "its last request was answered";
    }
    const int iStackSends = kNestLib_ImplementationPkg::kNestLib::stackSettings().transactionRetries;
    if (iSends != iStackSends)
        return QString("its last request was sent %1 times, the stack sends one %2 times")
            .arg(iSends)
            .arg(iStackSends);
    return QString();
}

void BM_ReadLossyToolPaced(benchmark::State& state)
{
    readFaultyTool(state, {"drop-every:4"}, lossyMet, lossyRead);
}
void BM_ReadSilentToolPaced(benchmark::State& state)
{
    readFaultyTool(state, {"mute:10"}, silentMet, silentRead);
}

void BM_TransferReadPaced(benchmark::State& state)
{
    transferDockedTool(state, false, true);
}
void BM_TransferReadUnpaced(benchmark::State& state)
{
    transferDockedTool(state, false, false);
}
void BM_TransferWritePaced(benchmark::State& state)
{
    transferDockedTool(state, true, true);
}
void BM_TransferWriteUnpaced(benchmark::State& state)
{
    transferDockedTool(state, true, false);
}
BENCHMARK(BM_TransferReadPaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferReadUnpaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferWritePaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TransferWriteUnpaced)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadLossyToolPaced)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ReadSilentToolPaced)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "label, what: median M, slowest S of N transfers (times) (each transfer in the order run:
// a, b, ...)" of `ratio` over the transfers; `times` is given the median's and the slowest's.
template <class Ratio, class Times>
void printEach(const char* label, const char* what, const std::vector<TransferFigures>& all, Ratio ratio,
               Times times)
{
    std::vector<double> ratios;
    QStringList each;
    for (const TransferFigures& figure : all)
    {
        ratios.push_back(ratio(figure));
        each << QString::number(ratios.back(), 'f', 3);
    }
    const size_t slowest =
        static_cast<size_t>(std::max_element(ratios.begin(), ratios.end()) - ratios.begin());
    std::printf("%s, %s: median %.3f, slowest %.3f of %zu transfers %s (each, in the order run: %s)\n", label,
                what, median(ratios), ratios[slowest], all.size(), times(all[slowest]).toUtf8().constData(),
                each.join(", ").toUtf8().constData());
}

// A paced transfer's floor: the wire time of its bytes and the search delay (one link
// period) the stack waits after the link is up before its first request. Each figure is
// printed for every transfer, with the median of them all and the slowest.
void printRatio(const char* label, const std::vector<TransferFigures>& all, bool bPaced)
{
    if (all.empty())
        return;
    std::vector<double> seen, done, wire, hold;
    for (const TransferFigures& figure : all)
    {
        seen.push_back(figure.seenSeconds * 1000.0);
        done.push_back(figure.doneSeconds * 1000.0);
        wire.push_back(figure.wireSeconds * 1000.0);
        hold.push_back(figure.holdSeconds * 1000.0);
    }
    const double search = kNestLib_ImplementationPkg::kNestLib::stackSettings().linkPeriodMs / 1000.0;
    // "(M ms against F ms; the slowest S ms against its F' ms)"
    const auto against = [&wire](double floorAdded, double (*time)(const TransferFigures&),
                                 const std::vector<double>& medianOf)
    {
        const double medianMs = median(medianOf);
        const double floorMs = median(wire) + floorAdded * 1000.0;
        return [medianMs, floorMs, floorAdded, time](const TransferFigures& slowest)
        {
            return QString("(%1 ms against %2 ms; the slowest %3 ms against its %4 ms)")
                .arg(medianMs, 0, 'f', 1)
                .arg(floorMs, 0, 'f', 1)
                .arg(time(slowest) * 1000.0, 0, 'f', 1)
                .arg((slowest.wireSeconds + floorAdded) * 1000.0, 0, 'f', 1);
        };
    };
    const auto seenTime = [](const TransferFigures& f) { return f.seenSeconds; };
    const auto doneTime = [](const TransferFigures& f) { return f.doneSeconds; };
    if (bPaced)
    {
        printEach(
            label,
            QString("until its outcome is seen / its floor (wire time and %1 ms search delay)")
                .arg(search * 1000.0, 0, 'f', 0)
                .toUtf8()
                .constData(),
            all, [search](const TransferFigures& f) { return f.seenSeconds / (f.wireSeconds + search); },
            against(search, seenTime, seen));
    }
    printEach(
        label, "until its outcome is seen / wire time of its bytes", all,
        [](const TransferFigures& f) { return f.seenSeconds / f.wireSeconds; }, against(0, seenTime, seen));
    printEach(
        label, "up to its done signal / wire time of its bytes", all,
        [](const TransferFigures& f) { return f.doneSeconds / f.wireSeconds; }, against(0, doneTime, done));
    std::printf("%s, longest hold of the window: %.1f ms (median of the transfers %.1f ms)\n", label,
                *std::max_element(hold.begin(), hold.end()), median(hold));
}

void printFaulty(const char* label, const RunTotals& run)
{
    if (run.seenSeconds > 0)
    {
        std::printf("%s: %s in %.1f s (outcome seen after %.1f s)\n", label,
                    run.bFinished ? "read" : "failed", run.doneSeconds, run.seenSeconds);
        std::printf("%s, longest hold of the window: %.1f ms without the event loop, %.1f ms without the "
                    "event loop or a paint of the strip\n",
                    label, run.longestHoldSeconds * 1000.0, run.longestUndrawnSeconds * 1000.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int iAppArgc = 2;
    char sName[] = "ovik_bench_dock";
    char sNoLog[] = "-nolog";
    char* appArgv[] = {sName, sNoLog, nullptr};
    OVikConfigApp app(iAppArgc, appArgv);
    OXF::initialize(10, 100, true);
    // The strip's texts as the program shows them.
    QTranslator english;
    if (english.load(OVIK_BIN_DIR "/translations/en-US.qm"))
        QCoreApplication::installTranslator(&english);
    BenchFolder benchFolder;
    if (!benchFolder.prepare())
    {
        std::fprintf(stderr, "ovik_bench_dock: cannot prepare the application folder\n");
        return 1;
    }
    folder = &benchFolder;
    StripMessage stripMessage;
    strip = &stripMessage;
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio("full Read through the transfer, paced", transfers[0][1], true);
    printRatio("full Read through the transfer, unpaced", transfers[0][0], false);
    printRatio("full Write with its read-back through the transfer, paced", transfers[1][1], true);
    printRatio("full Write with its read-back through the transfer, unpaced", transfers[1][0], false);
    for (int paced = 1; paced >= 0; --paced)
        if (!writeChanges[paced].isEmpty())
            std::printf("the first %s Write changed the tool's memory in %lld places: %s\n",
                        paced ? "paced" : "unpaced", static_cast<long long>(writeChanges[paced].size()),
                        writeChanges[paced].join(", ").toUtf8().constData());
    printFaulty("full Read of a tool that loses every fourth answer, paced", lossyRead);
    printFaulty("full Read of a tool silent from its 10th frame, paced", silentRead);
    benchmark::Shutdown();
    app.deleteKNestConnection();
    Settings::deleteInstance();
    ToolDatabase::deleteInstance();
    AppFolder::setPath(QString());
    return reporter.exitStatus();
}
