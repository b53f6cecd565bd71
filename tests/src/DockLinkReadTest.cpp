#include "DockedToolFixture.h"
#include "OVikConfigApp.h"
#include "OXF.h"
#include "OvikTool.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "TransferSignalLog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace
{

const QString kSimulator = OVIK_BIN_DIR "/ovik-dock-sim";
const QString kType0A = "OVK-S 2.5 - 95 100 010 37";

// The simulated tool's memory file: its identity, the firmware block of bank 0 and the
// configuration memory in bank 1.
QByteArray memoryFile(const QByteArray& configuration)
{
    QByteArray text = "[tool]\ndevice-type=8001\ndevice-id=5678\naddress=02\nalp-version=0002\n"
                      "dlp-version=0604\nllp-version=1F83\nmax-gic-length=128\nboot-loader=1.2.3\n"
                      "hardware-type=05\nsync-options=0008\n[references]\n20 group=0: 0000\n"
                      "65 group=0: 0003\n199 group=0: 0010\n"
                      "201 group=0: 0004 0000 0007 0000 5700 0000 0000 0000\n[checksums]\n"
                      "[bank 0]\n0001FFF8: 03 01 00 07 00 00 00 00\n[bank 1]\n";
    for (int line = 0; line < configuration.size() / 16; ++line)
    {
        text += QByteArray::number(PlantedMemory::BASE + 16 * line, 16).toUpper() + ":";
        for (int i = 0; i < 16; ++i)
            text += ' ' + configuration.mid(16 * line + i, 1).toHex().toUpper();
        text += '\n';
    }
    return text;
}

// ovik-dock-sim as a child process; its first output line is its device path.
class Simulator
{
public:
    explicit Simulator(const QStringList& options)
    {
        std::vector<std::string> arguments = {kSimulator.toStdString()};
        for (const QString& option : options)
            arguments.push_back(option.toStdString());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char c = 0;
        pollfd ready = {out[0], POLLIN, 0};
        while (m_pid > 0 && poll(&ready, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
            m_path += c;
        m_out = out[0];
    }
    ~Simulator()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_out >= 0)
            close(m_out);
    }
    QString path() const { return m_path; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    QString m_path;
};

// A stored tool read through the real dock connection from the simulated dock.
class DockLinkRead : public DockedToolFixture
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(kSimulator))
            GTEST_SKIP() << "no dock simulator";
        DockedToolFixture::SetUp();
        static const bool runtime = OXF::initialize(10, 100, true);
        ASSERT_TRUE(runtime);
        // The real dock connection, with the installed reference tables.
        OVikConfigApp::setKNestConnectionFactory(nullptr);
        for (const QString& table : QDir(OVIK_BIN_DIR "/yarv").entryList({"*.xml"}))
            QFile::copy(OVIK_BIN_DIR "/yarv/" + table, m_appDir.path() + "/yarv/" + table);
    }
    void TearDown() override
    {
        transfer.reset();
        if (!IsSkipped())
            DockedToolFixture::TearDown();
    }

    // Stores T1 (no serial number yet) and starts the simulated dock with its tool.
    void startDock()
    {
        OvikTool tool;
        tool.initDefault(kType0A);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kType0A;
        storeTool(tool);

        QByteArray configuration = PlantedMemory::generation3();
        configuration[0x69] = 0x0A;
        PlantedMemory::fixChecksums(configuration);
        const QString memory = m_appDir.path() + "/tool-memory.txt";
        QFile file(memory);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(memoryFile(configuration));
        file.close();
        sim = std::make_unique<Simulator>(QStringList{"--memory", memory, "--log", memory + ".log"});
        ASSERT_FALSE(sim->path().isEmpty());
    }

    // Reads T1 from the dock; the document read, or an empty one when the read fails.
    OvikTool readTool()
    {
        transfer = std::make_unique<ToolTransferRead>("T1", sim->path(), QString());
        TransferSignalLog log(transfer.get());
        QSignalSpy blobs(transfer.get(), &ToolTransferRead::sg_toolBlobRead);
        transfer->onRunTask();
        OvikTool read;
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.count("sg_finalState") > 0; }, 60000))
            << log.names.join(",").toStdString();
        EXPECT_TRUE(log.names.contains("sg_transferFinished")) << log.names.join(",").toStdString();
        EXPECT_EQ(app()->getKNestConnection(), nullptr);
        EXPECT_EQ(blobs.count(), 1) << log.names.join(",").toStdString();
        if (blobs.count() == 1)
            EXPECT_TRUE(read.unserialize(blobs.at(0).at(0).toString()));
        transfer.reset();
        return read;
    }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<ToolTransferRead> transfer;
};

} // namespace

TEST_F(DockLinkRead, AStoredToolIsReadFromTheSimulatedDock)
{
    ASSERT_NO_FATAL_FAILURE(startDock());
    const OvikTool read = readTool();
    EXPECT_EQ(read.Tool_identifier, "T1");
    EXPECT_EQ(read.Tool_type, kType0A);
    EXPECT_EQ(read.Tool_serial_number, "0a1b2c3d");
    EXPECT_EQ(read.Tool_firmware_version, "3.1.0.7");
    EXPECT_EQ(read.Tool_comment_text, "hello");
}

TEST_F(DockLinkRead, AStoredToolWrittenToTheSimulatedDockReadsBack)
{
    ASSERT_NO_FATAL_FAILURE(startDock());
    OvikTool tool = readTool();
    ASSERT_EQ(tool.Tool_comment_text, "hello");
    tool.Tool_comment_text = "written";
    storeTool(tool);

    auto write = std::make_unique<ToolTransferWrite>("T1", sim->path(), QString());
    write->setTransferType(TRANSFER_FULL, QVariant());
    QSignalSpy finished(write.get(), &ToolTransferWrite::sg_transferFinished);
    QSignalSpy final(write.get(), &ToolTransferWrite::sg_finalState);
    write->onRunTask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return final.count() > 0; }, 60000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    write.reset();

    const OvikTool back = readTool();
    EXPECT_EQ(back.Tool_comment_text, "written");
    EXPECT_EQ(back.Tool_serial_number, "0a1b2c3d");
}
