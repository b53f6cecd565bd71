#include "ToolTransferRead.h"
#include "DockedToolFixture.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "TransferSignalLog.h"

#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace
{
const QString kType0C = "OVK-S 8 - 95 100 031 11";
constexpr quint32 APPLICATION_ZONE = PlantedMemory::BASE + 0x754;

// One stored tool "T1" in a database copy, a docked tool on a pseudo-terminal port
// served by the fake dock connection, and the installed tool types.
class ToolRead : public DockedToolFixture
{
protected:
    void SetUp() override
    {
        DockedToolFixture::SetUp();
        memory = PlantedMemory::generation3();
        memory[0x69] = 0x0A;
    }
    void TearDown() override
    {
        transfer.reset();
        DockedToolFixture::TearDown();
    }

    void storeTool(const QString& sType, const QString& sSerialNumber = QString())
    {
        OvikTool tool;
        tool.initDefault(sType);
        tool.Tool_identifier = "T1";
        tool.Tool_type = sType;
        tool.Tool_serial_number = sSerialNumber;
        DockedToolFixture::storeTool(tool);
    }

    // Plants the memory, runs a read of "T1" on the port and waits for its final state.
    void read(const QString& sPort, const QString& sId = "T1")
    {
        PlantedMemory::fixChecksums(memory);
        // The older layout's extended block (10 bytes at 0x4a0, its checksum over bytes 2-9).
        PlantedMemory::putChecksum(memory, 0x4A0 + 2, 8, 0x4A0);
        if (iSpoiledByte >= 0)
        {
            memory[iSpoiledByte] = static_cast<char>(memory.at(iSpoiledByte) ^ 0x01);
        }
        dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
        transfer = std::make_unique<ToolTransferRead>(sId, sPort, QString());
        log = std::make_unique<TransferSignalLog>(transfer.get());
        blobs = std::make_unique<QSignalSpy>(transfer.get(), &ToolTransferRead::sg_toolBlobRead);
        radio = std::make_unique<QSignalSpy>(transfer.get(), &ToolTransferRead::sg_wifiCardEnabled);
        transfer->onRunTask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return log->count("sg_finalState") > 0; }, 10000))
            << log->names.join(",").toStdString();
        // Nothing further is pending: events after the end are discarded.
        QCoreApplication::processEvents();
    }

    bool touched(quint32 uiAddress) const
    {
        for (const FakeDock::Request& request : dock.requests())
        {
            if (request.iBank == IKNestConnection::CONFIGURATION_BANK && request.uiAddress == uiAddress)
            {
                return true;
            }
        }
        return false;
    }

    QByteArray memory;
    // A byte changed after the checksums were made, or -1.
    int iSpoiledByte = -1;
    std::unique_ptr<ToolTransferRead> transfer;
    std::unique_ptr<TransferSignalLog> log;
    std::unique_ptr<QSignalSpy> blobs;
    std::unique_ptr<QSignalSpy> radio;
};
} // namespace

TEST_F(ToolRead, DockedToolIsReadIntoTheDocumentAndTheDockConnectionEnds)
{
    storeTool(kType0A);
    read(pty.slavePath());

    EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_toolVersionRead", "sg_wifiCardEnabled",
                                       "sg_startTransferRead", "sg_toolBlobRead", "sg_transferFinished",
                                       "sg_taskFinished", "sg_finalState"}));
    ASSERT_EQ(radio->count(), 1);
    EXPECT_TRUE(radio->at(0).at(0).toBool());
    EXPECT_EQ(installer.created, 1);
    // The connection ends after the outcome, without holding the window.
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return installer.last.isNull(); }, 10000));
    EXPECT_FALSE(app()->isKNestConnectionEnding());

    ASSERT_EQ(blobs->count(), 1);
    OvikTool read;
    ASSERT_TRUE(read.unserialize(blobs->at(0).at(0).toString()));
    EXPECT_EQ(read.Tool_identifier, "T1");
    EXPECT_EQ(read.Tool_type, kType0A);
    EXPECT_EQ(read.Tool_serial_number, "0a1b2c3d");
    EXPECT_EQ(read.Tool_firmware_version, "3.1.0.7");
    EXPECT_EQ(read.Tool_platform_revision, "QV05");
    EXPECT_EQ(read.Tool_comment_text, "hello");
    EXPECT_EQ(read.Tool_sub_counter, 42u);
    EXPECT_EQ(read.Tool_maintenance_subcounter, 5000u);
    EXPECT_DOUBLE_EQ(read.Tool_accessory_gear_ratio, 2.5);
}

TEST_F(ToolRead, FirmwareVersionDecidesWhichBlocksAreRead)
{
    storeTool(kType0A);
    const struct
    {
        int v[4];
        bool bExtended;
        bool bCountersAndZone;
    } cases[] = {
        {{2, 0, 1, 9}, false, false},
        {{2, 0, 2, 0}, true, false},
        {{2, 5, 0, 0}, true, false},
        {{3, 1, 0, 0}, true, true},
    };
    for (const auto& c : cases)
    {
        setFirmware(c.v[0], c.v[1], c.v[2], c.v[3]);
        dock.clearRequests();
        read(pty.slavePath());
        const QString sVersion = QString("%1.%2.%3.%4").arg(c.v[0]).arg(c.v[1]).arg(c.v[2]).arg(c.v[3]);
        // Generation 2 keeps its extended block at 0x4a0, later ones at 0x198.
        const quint32 uiExtended = PlantedMemory::BASE + (c.v[0] > 2 ? 0x198 : 0x4A0);
        EXPECT_EQ(touched(uiExtended), c.bExtended) << sVersion.toStdString();
        EXPECT_EQ(touched(APPLICATION_ZONE), c.bCountersAndZone) << sVersion.toStdString();
        // The document is built whatever was read.
        EXPECT_EQ(blobs->count(), 1) << sVersion.toStdString();
        EXPECT_EQ(log->count("sg_taskFinished"), 1) << sVersion.toStdString();
    }
}

TEST_F(ToolRead, FailedChecksAndDockFailuresEndThroughTheirOwnSignal)
{
    const struct
    {
        const char* pcCase;
        QString sDocumentType;
        quint8 ucTypeByte;
        int iSpoiledByte;
        int iStatus;
        int iFailingRequest;
        const char* pcSignal;
    } cases[] = {
        {"tool disconnected", kType0A, 0x0A, -1, 5, 0, "sg_noToolConnected"},
        {"invalid type", kType0A, 0x8A, -1, 1, 0, "sg_typeInvalid"},
        {"corrupted table", kType0A, 0x0A, 0x7F, 1, 0, "sg_toolConfigurationCorrupted"},
        // Every other block with a checksum: none of them is copied into a document.
        {"corrupted extended block", kType0A, 0x0A, 0x198 + 5, 1, 0, "sg_toolConfigurationCorrupted"},
        {"corrupted fastening counter", kType0A, 0x0A, 0x1A6 + 3, 1, 0, "sg_toolConfigurationCorrupted"},
        {"corrupted total counter", kType0A, 0x0A, 0x1C4, 1, 0, "sg_toolConfigurationCorrupted"},
        {"corrupted application zone", kType0A, 0x0A, 0x754 + 2, 1, 0, "sg_toolConfigurationCorrupted"},
        {"incompatible type", kType0C, 0x0A, -1, 1, 0, "sg_toolIncompatible"},
        // A dock error once the tool synchronised, at its first request as later: the tool
        // is docked and did not answer reliably.
        {"dock read failure at the first request", kType0A, 0x0A, -1, 1, 1, "sg_transferError"},
        {"dock read failure", kType0A, 0x0A, -1, 1, 3, "sg_transferError"},
    };
    for (const auto& c : cases)
    {
        db()->deleteTool("T1");
        storeTool(c.sDocumentType);
        memory = PlantedMemory::generation3();
        memory[0x69] = static_cast<char>(c.ucTypeByte);
        iSpoiledByte = c.iSpoiledByte;
        installer.script.iStatusOnStart = c.iStatus;
        if (c.iFailingRequest > 0)
        {
            dock.failRequest(c.iFailingRequest);
        }
        read(pty.slavePath());
        EXPECT_EQ(log->count(c.pcSignal), 1) << c.pcCase;
        EXPECT_TRUE(log->names.endsWith("sg_finalState")) << c.pcCase;
        EXPECT_EQ(log->names.mid(log->names.size() - 2), QStringList({"sg_taskFinished", "sg_finalState"}))
            << c.pcCase;
        EXPECT_EQ(log->count("sg_transferFinished"), 0) << c.pcCase;
        if (QByteArray(c.pcSignal) != "sg_transferError")
        {
            EXPECT_EQ(log->count("sg_transferError"), 0) << c.pcCase;
        }
        // A failed checksum is said with its block, another type with both types.
        const bool bReason = QByteArray(c.pcSignal) == "sg_transferError" ||
                             QByteArray(c.pcSignal) == "sg_toolConfigurationCorrupted" ||
                             QByteArray(c.pcSignal) == "sg_toolIncompatible";
        EXPECT_EQ(log->count("sg_failureReason"), bReason ? 1 : 0) << c.pcCase;
        EXPECT_EQ(blobs->count(), 0) << c.pcCase;
        EXPECT_EQ(app()->getKNestConnection(), nullptr) << c.pcCase;
    }
    // A failed read says the tool has no radio card.
    ASSERT_EQ(radio->count(), 1);
    EXPECT_FALSE(radio->at(0).at(0).toBool());
}

TEST_F(ToolRead, OtherSerialNumberOnlyWarnsAndTheReadCompletes)
{
    storeTool(kType0A, "00A1B2C3");
    read(pty.slavePath());
    EXPECT_EQ(log->count("sg_toolSerialNumberIncompatible"), 1);
    EXPECT_LT(log->names.indexOf("sg_toolSerialNumberIncompatible"),
              log->names.indexOf("sg_startTransferRead"));
    EXPECT_EQ(log->count("sg_transferFinished"), 1);
    ASSERT_EQ(blobs->count(), 1);
    OvikTool read;
    ASSERT_TRUE(read.unserialize(blobs->at(0).at(0).toString()));
    EXPECT_EQ(read.Tool_serial_number, "0a1b2c3d");
}

TEST_F(ToolRead, PortHeldElsewhereEndsWithoutADockConnection)
{
    storeTool(kType0A);
    const GuiThreadLog lines;
    read(m_appDir.path() + "/no-such-port");
    EXPECT_EQ(log->names,
              QStringList({"sg_initConnection", "sg_portAlreadyUsed", "sg_taskFinished", "sg_finalState"}));
    EXPECT_EQ(installer.created, 0);
    // The log says why the port did not open, which the user's text can only suggest.
    EXPECT_TRUE(lines.has(QtWarningMsg, "/no-such-port : " + qt_error_string(ENOENT)))
        << lines.texts(QtWarningMsg).join('\n').toStdString();
}

TEST_F(ToolRead, SerialLinkFailureEndsAsNoTool)
{
    storeTool(kType0A);
    installer.script.iStatusOnStart = -1;
    transfer = std::make_unique<ToolTransferRead>("T1", pty.slavePath(), QString());
    log = std::make_unique<TransferSignalLog>(transfer.get());
    transfer->onRunTask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return installer.created == 1; }, 10000));
    emit app()->sg_KNestSerialComFailed(pty.slavePath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->count("sg_finalState") > 0; }, 10000));
    EXPECT_EQ(log->names,
              QStringList({"sg_initConnection", "sg_noToolConnected", "sg_taskFinished", "sg_finalState"}));
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
}

TEST_F(ToolRead, NothingToReadIntoEndsThroughTheFailedStateWithoutTouchingTheDock)
{
    const struct
    {
        const char* pcCase;
        QString sId;
        QString sPort;
    } cases[] = {
        {"empty identifier", QString(), "ttyDock0"},
        {"empty port", "T1", QString()},
        {"no stored document", "UNKNOWN", "ttyDock0"},
    };
    storeTool(kType0A);
    for (const auto& c : cases)
    {
        ToolTransferRead reader(c.sId, c.sPort, QString());
        TransferSignalLog emitted(&reader);
        GuiThreadLog lines;
        reader.onRunTask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return emitted.count("sg_finalState") > 0; }, 10000)) << c.pcCase;
        QCoreApplication::processEvents();
        // The owner learns of the failure and of the task's end, as for any failed read.
        EXPECT_EQ(emitted.names, QStringList({"sg_transferError", "sg_taskFinished", "sg_finalState"}))
            << c.pcCase;
        EXPECT_TRUE(lines.has(QtCriticalMsg, "Assert failed")) << c.pcCase;
    }
    EXPECT_EQ(installer.created, 0);
}

// Each status report reads the tool again, whatever the machine's state. When such a read
// fails after the checks have passed, the image may hold part of it: no document is handed
// out to be stored, and the Read fails.
TEST_F(ToolRead, AFailedReadAgainBeforeTheDocumentIsBuiltHandsNothingOut)
{
    storeTool(kType0A);
    PlantedMemory::fixChecksums(memory);
    dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
    transfer = std::make_unique<ToolTransferRead>("T1", pty.slavePath(), QString());
    log = std::make_unique<TransferSignalLog>(transfer.get());
    blobs = std::make_unique<QSignalSpy>(transfer.get(), &ToolTransferRead::sg_toolBlobRead);
    // Emitted on entering the transfer state, before the document is built.
    QObject::connect(transfer.get(), &ToolTransferRead::sg_startTransferRead,
                     [this]
                     {
                         // The configuration's second chunk fails this time.
                         dock.failRequest(4, DEVICE_RW_ERROR);
                         emit app()->sg_updateDeviceStatus(1);
                     });
    transfer->onRunTask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->count("sg_finalState") > 0; }, 10000))
        << log->names.join(",").toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(blobs->count(), 0);
    EXPECT_TRUE(log->names.contains("sg_transferError")) << log->names.join(",").toStdString();
    EXPECT_FALSE(log->names.contains("sg_transferFinished"));
    EXPECT_EQ(dock.region(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE).toHex(), memory.toHex());
}
