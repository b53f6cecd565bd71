#pragma once

#include "BatteryToolYarvDeviceManager.h"
#include "CKNestConnection.h"
#include "CKNestLib.h"
#include "DockAppTest.h"
#include "DockSimulatorProcess.h"
#include "kNestLib.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One dock connection on the simulator's pty, for the requests of the connection: the
// simulator's memory file and frame log live in the test's application folder.
namespace dockreq
{

constexpr quint32 kImageBase = 0x00200000;

// A tool of model 42, variant 3, boot loader 0.3.1, with an image bank 2 of 512 bytes;
// `references` are further lines of its [references] part.
inline void writeToolMemory(const QString& path, const std::string& references = std::string())
{
    std::ofstream out(path.toStdString());
    out << "[tool]\ndevice-type=8001\ndevice-id=5678\naddress=02\nalp-version=0002\ndlp-version=0604\n"
           "llp-version=1F83\nmax-gic-length=128\nboot-loader=0.3.1\nhardware-type=05\nsync-options=0008\n"
           "[references]\n20 group=0: 0000\n201 group=0: 0004 0000 0007 0000 5700 0000 0000 0000\n"
        << references << "[checksums]\n[bank 0]\n0001FFF8: 04 00 07 00 2A 00 03 00\n[bank 1]\n";
    const auto zeros = [&out](quint32 base, int size)
    {
        for (int line = 0; line < size / 16; ++line)
        {
            char text[16];
            std::snprintf(text, sizeof text, "%08X:", base + 16 * line);
            out << text;
            for (int i = 0; i < 16; ++i)
                out << " 00";
            out << "\n";
        }
    };
    zeros(kConfiguration, 2048);
    out << "[bank 2]\n";
    zeros(kImageBase, 512);
}

class DockRequestSimTest : public DockAppTest
{
protected:
    // The simulator's own tool, its references replaced by these memory-file lines.
    bool seedDefaultTool(const std::string& references)
    {
        return yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, m_memory.toStdString(), references);
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DockAppTest::SetUp());
        for (const QString& table : QDir(OVIK_ASSETS "/yarv").entryList({"*.xml"}))
            QFile::copy(OVIK_ASSETS "/yarv/" + table, m_app.path() + "/yarv/" + table);
        m_memory = m_app.path() + "/tool-memory.txt";
        m_log = m_memory + ".log";
        // The connection ends without waiting out the tool's reset timer.
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings;
        settings.linkTimeoutMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
    }
    void TearDown() override
    {
        if (m_connection)
        {
            m_connection->quit();
            m_connection->wait(kGenerousMs);
        }
        m_statuses.reset();
        m_connection.reset();
        m_sim.reset();
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(
            kNestLib_ImplementationPkg::kNestLib::StackSettings());
        DockAppTest::TearDown();
    }

    // The simulator with these options and a connection on it, once the tool is reported;
    // a battery-tool connection (as the programming station makes) reaches the tool's
    // references, the dock's own one its banks and boot loader only.
    void start(const QStringList& options = {}, Enum_DeviceType eDeviceType = DEVICE_TYPE_DOCK_CONNECTION,
               bool bProductionMode = true)
    {
        m_sim.reset(new DockSimulatorProcess(
            QStringList{"--memory", m_memory, "--log", m_log, "--restart-ms", "50"} + options));
        ASSERT_FALSE(m_sim->path().isEmpty());
        auto* port = new QSerialPort(m_sim->path());
        m_connection.reset(new CKNestConnection(nullptr, m_sim->path(), bProductionMode, port, eDeviceType));
        m_connection->setToolSideSetup(
            [this](CKNestLib* pLib)
            {
                m_pLib = pLib;
                auto* manager = dynamic_cast<
                    BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager*>(
                    pLib->getItsIBatteryToolManager());
                if (manager != nullptr && m_checkPeriodMs > 0)
                    manager->setAlpRefCheckPeriod(static_cast<uint32_t>(m_checkPeriodMs));
                if (manager != nullptr && m_retryPauseMs >= 0)
                    manager->setSessionRetryPauseMs(m_retryPauseMs);
                if (m_toolSideSetup)
                    m_toolSideSetup(pLib);
            });
        port->moveToThread(m_connection.get());
        m_statuses.reset(
            new QSignalSpy(m_connection.get(), &CKNestConnection::sig_kNestYarvDeviceStatusReported));
        m_connection->start();
        ASSERT_TRUE(waitStatusCount(1, 1));
    }
    // Until `status` has been reported `count` times in all.
    bool waitStatusCount(int status, int count)
    {
        return QTest::qWaitFor(
            [&]
            {
                int seen = 0;
                for (const QList<QVariant>& signal : *m_statuses)
                    seen += signal.at(0).toInt() == status ? 1 : 0;
                return seen >= count;
            },
            kGenerousMs);
    }
    // The simulator's frame log as it stands.
    QString simLog() const
    {
        QFile file(m_log);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // The reference writes the simulated tool took, in order, from its memory file's
    // journal: "<reference> <word offset>: <words>" each.
    std::vector<std::string> journal() const
    {
        // The simulator writes its memory file behind its answers.
        if (m_sim)
            m_sim->sync();
        QFile file(m_memory);
        std::vector<std::string> writes;
        if (!file.open(QIODevice::ReadOnly))
            return writes;
        bool inJournal = false;
        for (const QByteArray& raw : file.readAll().split('\n'))
        {
            const QString line = QString::fromLatin1(raw);
            if (line.startsWith('['))
                inJournal = line == "[journal]";
            else if (inJournal && line.startsWith("kind="))
                writes.push_back(line.mid(line.indexOf("ref=") + 4).replace(" at=", " ").toStdString());
        }
        return writes;
    }
    bool waitSimLog(const QString& part, int count = 1) const
    {
        return QTest::qWaitFor([&] { return simLog().count(part) >= count; }, kGenerousMs);
    }

    // The tool side's waits, shortened for the sessions made from then on when set before
    // start(): the check of a sealed checksum group (1300 ms live) and the pause before a
    // refused reference access is tried again (250 ms live).
    int m_checkPeriodMs = 0;
    int m_retryPauseMs = -1;

    QString m_memory;
    QString m_log;
    std::unique_ptr<DockSimulatorProcess> m_sim;
    std::unique_ptr<CKNestConnection> m_connection;
    std::unique_ptr<QSignalSpy> m_statuses;
    // The connection's tool side, once its thread has made it.
    std::atomic<CKNestLib*> m_pLib{nullptr};
    // Run on the connection's thread with its tool side before the tool registers.
    std::function<void(CKNestLib*)> m_toolSideSetup;
};

} // namespace dockreq
