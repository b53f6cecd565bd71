#include "BatteryToolYarvDeviceManager.h"
#include "CKNestConnection.h"
#include "DockLogCapture.h"
#include "DockRequestSim.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace productiontest
{

// The connection with its file reading in reach.
class ProductionConnection : public CKNestConnection
{
public:
    ProductionConnection() : CKNestConnection(nullptr, "none", true, nullptr, DEVICE_TYPE_DOCK_CONNECTION) {}
    using CKNestConnection::readParametersFile;
};

// A text that stands for the HMI PSet and calibration passwords of a parameter text.
const char* const kSecretText = "<ToolParameters sHMIPassword=\"Swordfish-7731\"/>";

class DockProductionOverSimulator : public dockreq::DockRequestSimTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DockRequestSimTest::SetUp());
        // The tightening counter: 150.
        dockreq::writeToolMemory(m_memory, "63 group=5: 0000 0096 0000 0000\n");
    }
    // What the connection's API version request does once the tool side offers it: the
    // device manager takes the tool's reference table.
    void readApiVersion()
    {
        ASSERT_NE(m_pLib.load(), nullptr);
        auto* manager =
            dynamic_cast<BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager*>(
                m_pLib.load()->getItsIBatteryToolManager());
        ASSERT_NE(manager, nullptr);
        std::string sMain, sOptional;
        ASSERT_EQ(manager->readAPIVersion(sMain, sOptional), 0);
    }
};

} // namespace productiontest

using productiontest::DockProductionOverSimulator;
using productiontest::ProductionConnection;

// Without a tool side each request answers its failure value and sends nothing.
TEST(CKNestConnectionProductionWithoutToolSide, AnswersTheFailureValues)
{
    DockLogCapture log;
    ProductionConnection connection;
    bool ok = true;
    EXPECT_EQ(connection.ReadToolParameter(29, &ok), QString());
    EXPECT_FALSE(ok);
    bool error = false;
    EXPECT_EQ(connection.ReadTighteningCounter(&error), 0);
    EXPECT_TRUE(error);
    EXPECT_FALSE(connection.ReadNANDRelease());
    // No release read yet: only the empty reference matches.
    EXPECT_TRUE(connection.CheckNAND(QString()));
    EXPECT_FALSE(connection.CheckEEPROM("1.2"));
    EXPECT_TRUE(log.contains("CKNestConnection::CheckEEPROM() : nok - unexpected eeprom release: "));
    EXPECT_EQ(connection.ReadAllToolParameters(), -1);
    EXPECT_EQ(connection.getToolParameters(), nullptr);
    EXPECT_EQ(connection.getToolModel(), QString());
    EXPECT_EQ(connection.SetTorqueCheck(), -1);
    EXPECT_EQ(connection.SwitchLedOn(3), 0);
    EXPECT_EQ(connection.SwitchLedOff(3), 0);
    EXPECT_EQ(connection.WriteToolParameter(7, "SN-1"), -1);
    EXPECT_EQ(connection.sendInitSynchronisation(), -1);
    EXPECT_EQ(connection.GetApplicationVersion(), QString());
    EXPECT_TRUE(log.contains("CKNestConnection::GetApplicationVersion() ToolParameters not available"));
}

// The pending flag of a complete write stays set after a failed write; the backup is
// written back only when there is one, and its text reaches no log line.
TEST(CKNestConnectionProductionWithoutToolSide, TheCompleteWriteFlagAndTheBackup)
{
    DockLogCapture log;
    ProductionConnection connection;
    EXPECT_EQ(connection.RestoreToolParameters(), -2);
    EXPECT_FALSE(connection.isWritingAllParameters());
    std::string sText = productiontest::kSecretText;
    EXPECT_EQ(connection.WriteAllToolParameters(sText, true), -1);
    EXPECT_TRUE(connection.isWritingAllParameters());
    connection.setRestoreBuffer(productiontest::kSecretText);
    EXPECT_EQ(connection.RestoreToolParameters(), -1);
    EXPECT_TRUE(log.contains("CKNestConnection::WriteAllToolParameters() : begin..."));
    for (const QString& line : log.all())
        EXPECT_FALSE(line.contains("Swordfish")) << line.toStdString();
}

// A skipped step sends nothing, reports success once and is taken again the next time.
TEST(CKNestConnectionProductionWithoutToolSide, ASkippedStepIsTakenOnceAndThenSentAgain)
{
    DockLogCapture log;
    ProductionConnection connection;
    connection.setStepEnabled(false);
    EXPECT_EQ(connection.UpdateAllCheckSum(), 0);
    EXPECT_TRUE(connection.isStepEnabled());
    EXPECT_TRUE(log.contains("CKNestConnection::UpdateAllCheckSum() : - step not done"));
    EXPECT_EQ(log.count("CKNestConnection::UpdateAllCheckSum() : ok"), 1);
    // Now it is sent: without a tool side that fails.
    EXPECT_EQ(connection.UpdateAllCheckSum(), 1);
    EXPECT_TRUE(log.contains("CKNestConnection::UpdateAllCheckSum() : error: "));
}

TEST(CKNestConnectionActions, TheStepsAndTheActionsThatDoNothing)
{
    DockLogCapture log;
    ProductionConnection connection;
    QSignalSpy succeeded(&connection, &CKNestConnection::sig_kNestTmaSucceeded);

    const int before = log.all().size();
    connection.ProcessAction(5, "a", "b");
    connection.ProcessAction(0, QString(), QString());
    EXPECT_EQ(log.all().size(), before);

    // A firmware step found disabled: nothing sent, success at once, the flag set again.
    connection.setStepEnabled(false);
    connection.ProcessAction(3, "/no/file.tma", "2");
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_TRUE(connection.isStepEnabled());
    EXPECT_TRUE(log.contains("sendLoadTMAFile() - step not done for address =  2"));

    // An address that is no decimal number: nothing sent, no signal.
    connection.ProcessAction(3, "/no/file.tma", "2a");
    EXPECT_TRUE(log.contains("BankId error"));
    EXPECT_EQ(succeeded.count(), 1);
    // Without a tool side the load is refused.
    connection.ProcessAction(3, "/no/file.tma", "10");
    EXPECT_TRUE(log.contains("CKNestConnection::ProcessAction() : sendLoadTMAFile error"));

    // A parameters step found disabled clears the pending complete write.
    std::string sText;
    connection.WriteAllToolParameters(sText, true);
    ASSERT_TRUE(connection.isWritingAllParameters());
    connection.setStepEnabled(false);
    connection.ProcessAction(4, "/no/file.xml", QString());
    EXPECT_FALSE(connection.isWritingAllParameters());
    EXPECT_TRUE(connection.isStepEnabled());

    // Both boards into their boot loaders, the display board first.
    connection.ProcessAction(2, QString(), QString());
    const QStringList lines = log.all();
    int display = -1, main = -1;
    for (int i = 0; i < lines.size(); ++i)
    {
        if (lines[i].contains("GoToBootMode() : begin for  \"display board\"") && display < 0)
            display = i;
        if (lines[i].contains("GoToBootMode() : begin for  \"main board\"") && main < 0)
            main = i;
    }
    ASSERT_GE(display, 0);
    EXPECT_GT(main, display);
}

TEST(CKNestConnectionActions, AParametersFileReadsTheSameWithEitherLineEnd)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray text = "<ToolParameters>\n<A v=\"1\"/>\n</ToolParameters>\n";
    QFile lf(folder.path() + "/lf.xml");
    ASSERT_TRUE(lf.open(QIODevice::WriteOnly));
    lf.write(text);
    lf.close();
    QFile crlf(folder.path() + "/crlf.xml");
    ASSERT_TRUE(crlf.open(QIODevice::WriteOnly));
    crlf.write(QByteArray(text).replace("\n", "\r\n"));
    crlf.close();
    const std::string sLf = ProductionConnection::readParametersFile(lf.fileName());
    EXPECT_FALSE(sLf.empty());
    EXPECT_EQ(sLf, ProductionConnection::readParametersFile(crlf.fileName()));
    EXPECT_EQ(ProductionConnection::readParametersFile(folder.path() + "/none.xml"), std::string());
}

// The counter and the releases read from the tool, the releases kept for the checks.
TEST_F(DockProductionOverSimulator, TheCounterAndTheReleasesAreReadAndKept)
{
    ASSERT_NO_FATAL_FAILURE(start({}, DEVICE_TYPE_BATTERY_TOOL));
    ASSERT_NO_FATAL_FAILURE(readApiVersion());
    DockLogCapture log;
    bool error = true;
    EXPECT_EQ(m_connection->ReadTighteningCounter(&error), 150);
    EXPECT_FALSE(error);
    EXPECT_TRUE(log.contains("CKNestConnection::ReadTighteningCounter() : NbResult:  150"));
    EXPECT_TRUE(log.contains("CKNestConnection::ReadToolParameter() :  ok - paramId:  29"));

    bool ok = false;
    const QString sNand = m_connection->ReadToolParameter(82, &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(m_connection->ReadNANDRelease());
    EXPECT_TRUE(m_connection->CheckNAND(sNand));
    EXPECT_FALSE(m_connection->CheckNAND(sNand + "0"));

    // A parameter the tool does not have: a failure, so not ok.
    ok = true;
    EXPECT_EQ(m_connection->ReadToolParameter(9999, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("CKNestConnection::ReadToolParameter() : error - paramId:  9999") ||
                log.contains("CKNestConnection::ReadToolParameter() : NOK - Result: "));
}

// A complete write that the tool side refuses: the pending flag stays. The port is
// emptied by its own thread, also while another thread's requests are under way.
TEST_F(DockProductionOverSimulator, ARefusedCompleteWriteKeepsItsFlagAndThePortIsEmptiedByItsThread)
{
    ASSERT_NO_FATAL_FAILURE(start());
    DockLogCapture log;
    std::atomic<bool> bStop{false};
    std::atomic<int> iReads{0};
    std::thread reader(
        [&]
        {
            quint8 block[8];
            while (!bStop)
            {
                m_connection->ReadBank(2, 0, 0x1FFF8, 8, block);
                ++iReads;
            }
        });
    for (int i = 0; i < 3; ++i)
    {
        std::string sText = productiontest::kSecretText;
        EXPECT_EQ(m_connection->WriteAllToolParameters(sText, false), -1);
        EXPECT_TRUE(m_connection->isWritingAllParameters());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return iReads.load() > 0; }, kGenerousMs));
    bStop = true;
    reader.join();
    EXPECT_TRUE(log.contains("CKNestConnection::WriteAllToolParameters() : error") ||
                log.contains("CKNestConnection::WriteAllToolParameters() : NOK result: "));
    for (const QString& line : log.all())
        EXPECT_FALSE(line.contains("Swordfish")) << line.toStdString();
    // The tool still answers.
    quint8 block[8] = {};
    EXPECT_EQ(m_connection->ReadBank(2, 0, 0x1FFF8, 8, block), DEVICE_RW_OK);
}

// Outside production mode a battery tool is checked before it is reported: its API
// version (which gives the tool side its reference table) and its releases; one that
// fails a check is no usable tool.
TEST_F(DockProductionOverSimulator, OutsideProductionModeAToolThatFailsACheckIsNoUsableTool)
{
    m_sim.reset(new DockSimulatorProcess(
        {"--memory", m_memory, "--log", m_log, "--refuse-reference", "EEPROMRevision"}));
    ASSERT_FALSE(m_sim->path().isEmpty());
    auto* port = new QSerialPort(m_sim->path());
    m_connection.reset(new CKNestConnection(nullptr, m_sim->path(), false, port, DEVICE_TYPE_BATTERY_TOOL));
    port->moveToThread(m_connection.get());
    m_statuses.reset(
        new QSignalSpy(m_connection.get(), &CKNestConnection::sig_kNestYarvDeviceStatusReported));
    DockLogCapture log;
    m_connection->start();
    ASSERT_TRUE(waitStatusCount(0, 1));
    EXPECT_TRUE(log.contains("CKNestConnection::handleYarvDeviceStatus() : ReadEEPROMRelease NOK"));
}
