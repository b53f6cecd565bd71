#pragma once
// The Wi-Fi page with the program's real jobs on a simulated radio module.

#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "FramePage.h"
#include "SimulatedRadio.h"
#include "ToolImportExportWifi.h"
#include "ToolReadWifi.h"
#include "ToolWriteWifi.h"
#include "ToolWriteWifiFromFile.h"
#include "WifiJobProvider.h"
#include "WifiTypes.h"
#include "WirelessControl.h"
#include "WirelessWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

// The page as the frame sets it up, on the dock's line `sPort`.
inline std::unique_ptr<WirelessWidget> makePage(Enum_Type_Board_Wifi kind, const QString& sPort = QString())
{
    auto page = makeFramePage(kind);
    page->SetPortName(sPort);
    return page;
}

// The program's jobs, each on a command set of the page's module kind: the process's one
// command set is the first kind asked for, which would give a connectBlue page ODIN's.
class JobsOfEachKind : public WifiJobProvider
{
public:
    WifiJob* createReadJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                           bool bServerMode, bool bBootLoader) override
    {
        return new ToolReadWifi(port, portName, board, nullptr, bServerMode, bBootLoader, boardOf(board));
    }
    WifiJob* createWriteJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                            bool bServerMode, bool bBootLoader, const Wifi_config_data& data) override
    {
        auto* job =
            new ToolWriteWifi(port, portName, board, nullptr, bServerMode, bBootLoader, boardOf(board));
        job->setWifiConfigData(data);
        return job;
    }
    WifiJob* createWriteFromFileJob(QSerialPort* port, const QString& portName, Enum_Type_Board_Wifi board,
                                    bool bServerMode, bool bBootLoader, const QString& sCmdFilePath) override
    {
        auto* job = new ToolWriteWifiFromFile(port, portName, board, nullptr, bServerMode, bBootLoader,
                                              boardOf(board));
        job->setCmdFilePath(sCmdFilePath);
        return job;
    }
    AbstractImportExportWifi* createImportExport(Enum_Type_Board_Wifi board, QObject* parent,
                                                 bool bServerMode) override
    {
        return new ToolImportExportWifi(board, parent, bServerMode, boardOf(board));
    }
    void setTimeScale(double dScale)
    {
        odin.setTimeScale(dScale);
        blue.setTimeScale(dScale);
    }

private:
    BoardWifi* boardOf(Enum_Type_Board_Wifi kind)
    {
        if (kind == CONNECTBLUE)
        {
            return &blue;
        }
        return &odin;
    }
    BoardODIN odin;
    BoardCONNECTBLUE blue;
};

// The longest a job of the page may report nothing while it runs: its longest wait is
// some hundreds of milliseconds at the tests' scale.
constexpr int kJobQuietMs = 15000;

// The page with its real jobs on a simulated module.
class WifiPageOverModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        setJobTimeScale();
        provider.setTimeScale(kJobDelayScale);
        WifiJobProvider::setInstance(&provider);
    }
    void TearDown() override
    {
        page.reset();
        WifiJobProvider::setInstance(nullptr);
    }
    bool open(const QString& module, Enum_Type_Board_Wifi kind, const QStringList& more = {})
    {
        if (!sim.start(module, more))
        {
            return false;
        }
        page = makePage(kind, sim.device());
        QApplication::setActiveWindow(page.get());
        return true;
    }
    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString status() const { return child<QLabel>("lbl_statusMessage")->text(); }
    // Clicks `button` and waits for the job's end and its thread's; false at once when the
    // click started no job.
    bool runJob(const char* button)
    {
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
        auto* control = page->findChild<WirelessControl*>();
        if (finished.isEmpty() && control->runningJobs() == 0)
        {
            ADD_FAILURE() << button << " started no job: " << status().toStdString();
            return false;
        }
        return waitWhileJobsReport([&] { return !finished.isEmpty() && control->runningJobs() == 0; });
    }
    // Processes the events until `ended` holds, for as long as the page's jobs keep
    // reporting their steps: false once they have reported nothing for kJobQuietMs (a job
    // that stopped moving), or after kJobLimitMs in all.
    template <class Predicate> bool waitWhileJobsReport(Predicate ended)
    {
        QSignalSpy reports(page->findChild<WirelessControl*>(), SIGNAL(sig_progressCom(QString, int)));
        QElapsedTimer all;
        all.start();
        QElapsedTimer quiet;
        quiet.start();
        int iSeen = 0;
        bool bStuck = false;
        // An event loop, not sleeps between looks: each step of a job goes to this thread
        // and back, and is handled as it comes.
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop,
                         [&]
                         {
                             if (reports.size() != iSeen)
                             {
                                 iSeen = reports.size();
                                 quiet.restart();
                             }
                             bStuck = quiet.elapsed() > kJobQuietMs || all.elapsed() > kJobLimitMs;
                             if (ended() || bStuck)
                             {
                                 loop.quit();
                             }
                         });
        look.start(5);
        if (!ended())
        {
            loop.exec();
        }
        EXPECT_FALSE(bStuck && !ended()) << "the job did not end: " << quiet.elapsed() << " ms since its last report, "
                                         << all.elapsed() << " ms in all; its last status: "
                                         << status().toStdString();
        return ended();
    }
    int commandsSent() const { return sim.logCount("radio: AT command"); }

    JobsOfEachKind provider;
    SimulatedRadio sim;
    std::unique_ptr<WirelessWidget> page;
};
