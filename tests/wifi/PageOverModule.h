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
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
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
    bool open(const QString& module, Enum_Type_Board_Wifi kind)
    {
        if (!sim.start(module))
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
    // Clicks `button` and waits for the job's end and its thread's.
    bool runJob(const char* button)
    {
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
        return finished.wait(kJobLimitMs) &&
               waitUntil([this] { return page->findChild<WirelessControl*>()->runningJobs() == 0; });
    }
    int commandsSent() const { return sim.logCount("radio: AT command"); }

    JobsOfEachKind provider;
    SimulatedRadio sim;
    std::unique_ptr<WirelessWidget> page;
};
