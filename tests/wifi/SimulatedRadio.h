#pragma once

#include "AbstractToolComWifi.h"
#include "BoardWifi.h"
#include "SanitizerReport.h"
#include "Wifi_config_data.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// The jobs' waits in the tests: a tenth of the program's.
constexpr double kJobTimeScale = 0.1;
// The jobs' fixed delays, which wait for nothing (a retry's delay, a command's delay before
// its answer is awaited, the restart's wait): shorter still. The time-outs and polls after
// them keep their own scale, so a late module is waited for as long.
constexpr double kJobDelayScale = 0.02;
// The simulated module's guard time, below the scaled delay around the escape sequence.
constexpr int kGuardMs = 20;

// The jobs' time-outs and polls at `dScale`, their fixed delays at `dDelayScale` (or
// `dScale` when shorter).
inline void setJobTimeScale(double dScale = kJobTimeScale, double dDelayScale = kJobDelayScale)
{
    AbstractToolComWifi::setTimeScale(dScale);
    AbstractToolComWifi::setDelayScale(std::min(dScale, dDelayScale));
}
// Generous limit for one whole job.
constexpr int kJobLimitMs = 60000;
// The status a job ends with when the module stopped answering.
inline const QString kTransferError = "/!\\ DCT_MOT_ERROR_DURING_TRANSFER /!\\";
// The status of a job whose module stopped answering.
inline const QString kNoAnswerError = "/!\\ DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER /!\\";

// Processes the events until `done` holds; false when the limit came first.
template <class Predicate> bool waitUntil(Predicate done, int iLimitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > iLimitMs)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// ovik-dock-sim with a radio module on a pseudo-terminal, in a folder of its own.
class SimulatedRadio
{
public:
    SimulatedRadio() = default;
    ~SimulatedRadio()
    {
        stop();
        releaseDevice();
    }

    // Starts the simulator with `module` ("odin" or "connectblue") and further options.
    bool start(const QString& module, const QStringList& more = {})
    {
        if (!m_dir.isValid())
        {
            return false;
        }
        releaseDevice();
        QStringList args{
            "--radio",  module,           "--guard-ms", QString::number(kGuardMs), "--restart-ms", "20",
            "--memory", path("tool.txt"), "--log",      path("frames.log")};
        args << more;
        m_process.setProgram(QStringLiteral(OVIK_DOCK_SIM));
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
        {
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < 10000)
        {
            m_process.waitForReadyRead(200);
        }
        m_sDevice = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return !m_sDevice.isEmpty();
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning)
        {
            // The line's number stays this case's until it ends: a job that still opens the
            // path meets a line without a module, never another case's simulator.
            if (m_iHeldDevice < 0 && !m_sDevice.isEmpty())
            {
                m_iHeldDevice = ::open(m_sDevice.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            }
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
            {
                m_process.kill();
                m_process.waitForFinished(10000);
            }
        }
        // Its messages are kept out of the case's output, but for a sanitizer's report.
        const std::string messages = m_process.readAllStandardError().toStdString();
        if (holdsSanitizerReport(messages))
        {
            ADD_FAILURE() << "the simulator's messages hold a sanitizer's report:\n" << messages;
        }
    }

    QString device() const { return m_sDevice; }
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    // Its files (the log, the module's store) hold everything it did so far: it writes
    // them behind its answers, so a job that has ended may not be in them yet.
    bool sync() const
    {
        if (m_process.state() != QProcess::Running || m_process.write("s", 1) != 1 ||
            !m_process.waitForBytesWritten(10000))
        {
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000)
        {
            while (m_process.canReadLine())
            {
                if (m_process.readLine().trimmed() == "synced")
                {
                    return true;
                }
            }
            m_process.waitForReadyRead(100);
        }
        return false;
    }
    QString log() const
    {
        sync();
        QFile file(path("frames.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The lines of the log that hold `text`.
    int logCount(const QString& text) const { return log().count(text); }
    bool waitForLog(const QString& text, int iLimitMs = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!log().contains(text))
        {
            if (clock.elapsed() > iLimitMs)
            {
                return false;
            }
            QThread::msleep(10);
        }
        return true;
    }
    // True when nothing else holds the line: a port of our own opens on it.
    bool portIsFree() const
    {
        QSerialPort port(m_sDevice);
        const bool bOpen = port.open(QIODevice::ReadWrite);
        port.close();
        return bOpen;
    }

private:
    void releaseDevice()
    {
        if (m_iHeldDevice >= 0)
        {
            ::close(m_iHeldDevice);
            m_iHeldDevice = -1;
        }
    }

    QTemporaryDir m_dir;
    mutable QProcess m_process;
    QString m_sDevice;
    // The pseudo-terminal held open once the simulator is stopped: the system gives its
    // number to no other simulator while it is open.
    int m_iHeldDevice = -1;
};

// The jobs' waits once the module has gone silent for good: nothing can answer in time or late.
constexpr double kDeadLineTimeScale = 0.02;

// While it lives: once the log of `radio` holds `text`, after which the module answers
// nothing more, the jobs' waits run at `dScale` (silence stays silence however short the
// wait). The wait then under way keeps the bound it started with.
class ShortWaitsOnceSilent
{
public:
    ShortWaitsOnceSilent(const SimulatedRadio& radio, const QString& text, double dScale = kDeadLineTimeScale)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
                         [this, &radio, text, dScale]
                         {
                             if (radio.log().contains(text))
                             {
                                 setJobTimeScale(dScale);
                                 m_bSilent = true;
                                 m_timer.stop();
                             }
                         });
        m_timer.start(10);
    }
    // The text came: the waits were shortened.
    bool silent() const { return m_bSilent; }

private:
    QTimer m_timer;
    bool m_bSilent = false;
};

// Every log line of every thread while it lives.
class ThreadLogCapture
{
public:
    ThreadLogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&ThreadLogCapture::handler);
    }
    ~ThreadLogCapture() { qInstallMessageHandler(m_previous); }
    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static QStringList& lines()
    {
        static QStringList s_lines;
        return s_lines;
    }
    static QMutex& mutex()
    {
        static QMutex s_mutex;
        return s_mutex;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker lock(&mutex());
        lines().append(text);
    }
    QtMessageHandler m_previous;
};

// What one job reported, gathered on the GUI thread.
struct JobReport
{
    bool bFinished = false;
    int iNbStep = -1;
    QList<QPair<QString, int>> progress;
    int iRecords = 0;
    Wifi_config_data record;

    QString lastStatus() const { return progress.isEmpty() ? QString() : progress.last().first; }
    bool sawStatus(const QString& text) const
    {
        for (const auto& p : progress)
        {
            if (p.first.contains(text))
            {
                return true;
            }
        }
        return false;
    }
    QString allStatus() const
    {
        QStringList texts;
        for (const auto& p : progress)
        {
            texts << p.first + " (" + QString::number(p.second) + ")";
        }
        return texts.join('\n');
    }
};

// Runs a job as the page's control does: on a thread of its own, reports queued to this
// thread, the job and the thread deleted after the end.
inline JobReport runJob(WifiJob* job, int iLimitMs = kJobLimitMs)
{
    JobReport report;
    auto* thread = new QThread();
    job->moveToThread(thread);
    QObject context;
    QObject::connect(thread, SIGNAL(started()), job, SLOT(start()));
    QObject::connect(job, SIGNAL(finished()), thread, SLOT(quit()));
    QObject::connect(thread, SIGNAL(finished()), job, SLOT(deleteLater()));
    QObject::connect(job, &WifiJob::sg_progress_initNbStep, &context, [&](int n) { report.iNbStep = n; });
    QObject::connect(job, &WifiJob::sg_progress, &context,
                     [&](QString s, int v) {
                         report.progress.append({s, v});
                     });
    QObject::connect(job, &WifiJob::sg_wifi_data, &context,
                     [&](Wifi_config_data* d)
                     {
                         ++report.iRecords;
                         if (d != nullptr)
                         {
                             report.record = *d;
                         }
                     });
    QObject::connect(job, &WifiJob::finished, &context, [&] { report.bFinished = true; });
    QSignalSpy ended(thread, SIGNAL(finished()));
    thread->start();
    EXPECT_TRUE(ended.wait(iLimitMs)) << "the job did not end:\n" << report.allStatus().toStdString();
    if (!ended.isEmpty())
    {
        thread->wait(10000);
        delete thread;
    }
    QCoreApplication::processEvents();
    return report;
}

// The record's fields, for a failure message.
inline std::string describe(const Wifi_config_data& r)
{
    QString s;
    QDebug(&s) << r.sManufacturer << r.sModel << r.sSoftwareVersion << r.iIpAssignment << r.sIpAddress
               << r.sSubnetMask << r.sGateway << r.sMacAddress << r.sRemotePeer << r.sPort << r.sServerOption
               << r.bServerPortFlag << r.sSsid << r.iSecurityType << r.iEncryptionMode
               << r.sPassPhrase.isEmpty() << r.iRegulatoryDomain << r.sUserName << r.sDomainName
               << r.iDataRate << r.bLinkAdaptation << r.sCertificatePath << r.bEraseCertificate
               << r.lstChannels << r.bServerMode << r.sHostname << r.iQualityOfService << r.iBlockAck
               << r.bRoamingThresholdEnabled << r.iRoamingThreshold;
    return s.toStdString();
}
