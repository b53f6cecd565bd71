#include "DockLinkFixture.h"
#include "EnglishTexts.h"
#include "MainWindow.h"
#include "ScanComPorts.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "TransferWidget.h"
#include "UnfinishedWrites.h"
#include "WindowOverSimulator.h"
#include "myLabelDisplayInfo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <utility>

using namespace docklink;

namespace
{

// Set for the child process that runs the Write the parent case kills: the dock's port.
const char* const kChildPortVariable = "OVIK_TEST_UNFINISHED_WRITE_PORT";

// Transfers of T1 through the real dock connection; the child's list of unfinished
// Writes is its parent's (DockedToolFixture).
class UnfinishedWrite : public DockLinkFixture
{
protected:
    void SetUp() override
    {
        DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        useSimulatorLink();
        endConnectionsAtOnce();
    }
    // T1 stored, `original` (the planted memory) in the tool, and a dock that refuses as
    // `pcFault` says, a request tried twice.
    void dockRefusing(const char* pcFault, QByteArray& original)
    {
        storeWrittenT1();
        original = dockedConfiguration();
        ASSERT_NO_FATAL_FAILURE(writeMemory(original));
        kNestLib::StackSettings settings = kNestLib::stackSettings();
        settings.transactionRetries = 2;
        kNestLib::setStackSettings(settings);
        ASSERT_NO_FATAL_FAILURE(restartDock({"--fault", pcFault}));
    }
    // A Write of T1 cut between the zone's chunks: the zone fails its checksum, the tool
    // stays listed; the tool's memory then.
    void cutInsideTheZone(QByteArray& mixed)
    {
        QByteArray original;
        ASSERT_NO_FATAL_FAILURE(dockRefusing("busy:26", original));
        const TransferOutcome cut = writeTool();
        ASSERT_TRUE(cut.bEnded) << cut.text().toStdString();
        ASSERT_EQ(cut.reasons, QStringList{ToolTransfer::kReasonZoneCut});
        mixed = configurationOf(memoryPath(), PlantedMemory::SIZE);
        ASSERT_FALSE(PlantedMemory::zoneChecksumHolds(mixed));
        ASSERT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));
    }
    // T1 as a first Read finds it: its type's defaults alone.
    OvikTool storeBlankT1()
    {
        OvikTool blank;
        blank.initDefault(kType0A);
        blank.Tool_identifier = "T1";
        blank.Tool_type = kType0A;
        storeTool(blank);
        return blank;
    }
    void storeWrittenT1()
    {
        OvikTool tool;
        tool.initDefault(kType0A);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kType0A;
        tool.Tool_comment_text = "written";
        storeTool(tool);
    }
    // A Write of T1 in a child process, killed (SIGKILL) as the program would die once the
    // new configuration block landed whole, while it waits for the tool's answer to the
    // selection of the extended block; the tool's memory then.
    QByteArray killWriteAfterConfigurationBlock(const QByteArray& original)
    {
        // No boot request is answered from the selection of the extended block's write on
        // (the 22nd boot request of a Write): the Write waits there for its time-out.
        restartDock({"--fault", "boot-mute:22"});
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildPortVariable, sim->path());
        // The child lists the Write in this case's data folder.
        environment.insert("OVIK_TEST_KEEP_DATA_HOME", "1");
        // The kill leaves the child's temporary folders behind: they lie in this case's.
        const QString sChildTemp = m_appDir.path() + "/child-temp";
        EXPECT_TRUE(QDir().mkpath(sChildTemp));
        environment.insert("TMPDIR", sChildTemp);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=UnfinishedWriteChild.WritesT1UntilKilled"});
        EXPECT_TRUE(child.waitForStarted(30000));

        // The configuration block lands whole (its checksum holds over the new bytes).
        QByteArray memory;
        const bool bLanded = QTest::qWaitFor(
            [&]
            {
                memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
                return memory.size() == PlantedMemory::SIZE && memory.left(0x80) != original.left(0x80) &&
                       PlantedMemory::toolCfgChecksumHolds(memory);
            },
            TRANSFER_LIMIT_MS);
        if (child.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        EXPECT_TRUE(child.waitForFinished(30000));
        EXPECT_TRUE(bLanded) << child.readAllStandardOutput().toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        return configurationOf(memoryPath(), PlantedMemory::SIZE);
    }
};

class UnfinishedWriteChild : public UnfinishedWrite
{
};

} // namespace

// The program dies (SIGKILL) while a Write waits for the tool after its configuration
// block landed: the tool holds the new block and the old application zone, each sound.
// A Read in a program started afterwards does not take that for the tool's document; a
// Write that then ends takes the mark away.
TEST_F(UnfinishedWrite, AWriteKilledAfterTheConfigurationBlockIsNotReadBackAsDone)
{
    const QByteArray original = dockedConfiguration();
    ASSERT_NO_FATAL_FAILURE(writeMemory(original));
    QByteArray memory = killWriteAfterConfigurationBlock(original);
    ASSERT_FALSE(HasFailure());

    // The mix the Read would take for a sound tool: the new block, the old zone.
    EXPECT_EQ(memory.mid(0x754, 76).toHex(), original.mid(0x754, 76).toHex());
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(memory));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(memory));
    EXPECT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));

    // This process stands for the program started again: it knows of the Write only
    // through the list.
    storeWrittenT1();
    const QString sStored = db()->getToolBlob("T1");
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const TransferOutcome read = readTool();
    ASSERT_TRUE(read.bEnded);
    EXPECT_TRUE(read.names.contains("sg_transferError")) << read.text().toStdString();
    EXPECT_FALSE(read.finished());
    EXPECT_TRUE(read.blobs.isEmpty());
    EXPECT_EQ(read.reasons, QStringList{ToolTransfer::kReasonLastWriteUnfinished});
    {
        const EnglishTexts english;
        ASSERT_TRUE(english.loaded());
        EXPECT_FALSE(QCoreApplication::translate("QObject", ToolTransfer::kReasonLastWriteUnfinished)
                         .startsWith("DCT_MOT_"));
    }
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), memory);

    // Writing the tool again ends the Write, and the next Read is the tool's.
    const TransferOutcome write = writeTool();
    ASSERT_TRUE(write.finished()) << write.text().toStdString();
    EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d"));
    const TransferOutcome again = readTool();
    EXPECT_TRUE(again.finished()) << again.text().toStdString();
    ASSERT_EQ(again.blobs.size(), 1);
    OvikTool back;
    ASSERT_TRUE(back.unserialize(again.blobs.first()));
    EXPECT_EQ(back.Tool_comment_text, "written");
}

namespace
{

// The window of a program started after the killed Write, over a tool database without
// the tool's entry; the dock's port named to the port scanner by a link of its own, the
// stacks at the short link period.
class UnfinishedWriteWindow : public UnfinishedWrite
{
protected:
    void SetUp() override
    {
        UnfinishedWrite::SetUp();
        if (IsSkipped())
            return;
        SettingsCustom::createInstance();
    }
    void TearDown() override
    {
        endWindowOverSimulator(window, IsSkipped());
        UnfinishedWrite::TearDown();
    }
    void openWindow()
    {
        const QString sLink = QFileInfo(memoryPath()).path() + "/dock";
        useSimulatorLink();
        sim.reset();
        sim = std::make_unique<Simulator>(
            QStringList{"--memory", memoryPath(), "--log", framesPath(), "--link", sLink});
        ASSERT_FALSE(sim->path().isEmpty());
        qputenv("OVIKCONFIG_DOCK_PORTS", sLink.toLocal8Bit());
        window = std::make_unique<MainWindow>(nullptr);
        window->show();
        page = window->findChild<TransferWidget*>("wdgTransfert");
        ASSERT_NE(page, nullptr);
        auto* ports = page->findChild<QComboBox*>("cboCOMPort");
        ASSERT_TRUE(waitForPortList([&] { return ports->currentText() == sLink; }, 30000));
    }
    QAbstractButton* button(const char* sName) const { return page->findChild<QAbstractButton*>(sName); }
    bool shown(const char* sLabel) const { return !page->findChild<myLabelDisplayInfo*>(sLabel)->isHidden(); }

    // What one press of a strip button led to, once its phase ended.
    struct Press
    {
        QStringList documents; // handed to the pages to be stored
        QStringList warnings;  // shown in the main window's warning line, still shown at the end
        bool bDone = false;    // the strip shows the success icon
    };
    Press press(const char* sButton)
    {
        Press result;
        QSignalSpy finalState(page, &TransferWidget::sg_finalState);
        QSignalSpy toolRead(page, &TransferWidget::sg_ToolRead);
        QStringList warnings;
        const QMetaObject::Connection shownWarning =
            QObject::connect(window.get(), &MainWindow::sg_DisplayInfoWarning,
                             [&warnings](const QString& sText, int) { warnings << sText; });
        const QMetaObject::Connection hiddenWarning = QObject::connect(
            window.get(), &MainWindow::sg_HideInfoWarning, [&warnings] { warnings.clear(); });
        EXPECT_TRUE(button(sButton)->isEnabled()) << sButton;
        QTest::mouseClick(button(sButton), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS)) << sButton;
        QObject::disconnect(shownWarning);
        QObject::disconnect(hiddenWarning);
        for (const QList<QVariant>& arguments : toolRead)
            result.documents << arguments.at(1).toString();
        result.warnings = warnings;
        result.bDone = shown("lblTransferDone");
        return result;
    }

    // Read of the listed tool, whose memory is `memory`, into a new entry: stored with what
    // was read, no "done", the failure icon and `pcReason`'s warning, the tool unchanged;
    // the entry (empty when there is none) and its document.
    std::pair<QString, OvikTool> readIntoNewEntry(const char* pcReason, const QByteArray& memory,
                                                  const QStringList& argumentIds = {})
    {
        const EnglishTexts english;
        EXPECT_TRUE(english.loaded());
        const Press read = press("pBtnRead");
        EXPECT_EQ(read.documents.size(), 1);
        EXPECT_FALSE(read.bDone);
        EXPECT_TRUE(shown("lblTransferFailed"));
        QString sWarning = QCoreApplication::translate("QObject", pcReason);
        for (const QString& sId : argumentIds)
            sWarning = sWarning.arg(QCoreApplication::translate("QObject", sId.toLatin1().constData()));
        EXPECT_FALSE(sWarning.startsWith("DCT_MOT_"));
        EXPECT_EQ(read.warnings, QStringList{sWarning});
        const QStringList entries = db()->getToolListID();
        EXPECT_EQ(entries.size(), 1);
        if (entries.size() != 1 || read.documents.size() != 1)
            return {};
        EXPECT_EQ(db()->getToolBlob(entries.first()), read.documents.first());
        EXPECT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));
        EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).toHex(), memory.toHex());
        OvikTool stored;
        EXPECT_TRUE(stored.unserialize(db()->getToolBlob(entries.first())));
        EXPECT_EQ(stored.Tool_serial_number, "0a1b2c3d");
        return {entries.first(), stored};
    }
    // Write of that entry: done, no warning, the mark off, both checksums holding; the
    // tool's memory then.
    QByteArray repairingWrite()
    {
        EXPECT_TRUE(button("pBtnWrite")->isEnabled());
        const Press write = press("pBtnWrite");
        EXPECT_TRUE(write.bDone);
        EXPECT_TRUE(write.warnings.isEmpty()) << write.warnings.join('\n').toStdString();
        EXPECT_EQ(write.documents.size(), 1);
        EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d"));
        const QByteArray repaired = configurationOf(memoryPath(), PlantedMemory::SIZE);
        EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(repaired));
        EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(repaired));
        return repaired;
    }
    // The next Read: done, no warning, into the same entry, the tool unchanged; the
    // document stored.
    OvikTool readAgain(const QString& sEntry, const QByteArray& memory)
    {
        const Press again = press("pBtnRead");
        EXPECT_TRUE(again.bDone);
        EXPECT_TRUE(again.warnings.isEmpty()) << again.warnings.join('\n').toStdString();
        EXPECT_EQ(again.documents.size(), 1);
        EXPECT_EQ(db()->getToolListID(), QStringList{sEntry});
        EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).toHex(), memory.toHex());
        OvikTool back;
        EXPECT_TRUE(back.unserialize(db()->getToolBlob(sEntry)));
        return back;
    }

    std::unique_ptr<MainWindow> window;
    TransferWidget* page = nullptr;
};

} // namespace

// After a killed Write, in a program whose tool list has no entry of the tool: Read makes
// the entry and fills it with what the tool holds, saying that the last Write did not
// finish (no "done"); Write is then offered, writes the entry back whole and takes the mark
// off, and the next Read is the tool's as any other.
TEST_F(UnfinishedWriteWindow, AReadWithoutTheToolsEntryFillsANewOneThatAWriteRepairsTheToolWith)
{
    // A tool without accessory: the new configuration block's speeds fit its range beside
    // the former extended block, and Write is offered.
    QByteArray original = dockedConfiguration();
    original[0x198 + 9] = 0;
    PlantedMemory::fixChecksums(original);
    ASSERT_NO_FATAL_FAILURE(writeMemory(original));
    const QByteArray mixed = killWriteAfterConfigurationBlock(original);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));
    ASSERT_TRUE(db()->getToolListID().isEmpty());
    ASSERT_NO_FATAL_FAILURE(openWindow());

    // The entry stays, with what the tool holds: the new block's serial number beside the
    // old zone's comment.
    const auto [sEntry, stored] = readIntoNewEntry(ToolTransfer::kReasonReadAfterUnfinishedWrite, mixed);
    ASSERT_FALSE(sEntry.isEmpty());
    EXPECT_NE(stored.Tool_comment_text, "written");

    // The user is not stuck: Write sends the entry, and the tool is sound again; the old
    // zone's comment went back as the entry shows it.
    const QByteArray repaired = repairingWrite();
    EXPECT_EQ(repaired.mid(0x754, 50).toHex(), original.mid(0x754, 50).toHex());

    const OvikTool back = readAgain(sEntry, repaired);
    EXPECT_EQ(back.Tool_serial_number, "0a1b2c3d");
    EXPECT_EQ(back.Tool_comment_text, stored.Tool_comment_text);
}

// A Write cut between the application zone's chunks leaves the zone failing its checksum;
// in a program whose tool list then has no entry of the tool, Read fills a new entry with
// what the tool holds, the type's default for a zone value out of its range, with a warning
// naming it and no "done"; Write repairs the zone and its checksum and takes the mark off;
// the next Read is the tool's as any other.
TEST_F(UnfinishedWriteWindow, AReadWithoutTheToolsEntryAfterAZoneCutLeavesTheZoneToTheWrite)
{
    QByteArray mixed;
    ASSERT_NO_FATAL_FAILURE(cutInsideTheZone(mixed));
    ASSERT_TRUE(db()->deleteTool("T1"));
    ASSERT_TRUE(db()->getToolListID().isEmpty());
    ASSERT_NO_FATAL_FAILURE(openWindow());

    // The planted cross-thread turns, in the zone's last chunk, lie outside their range.
    const auto [sEntry, stored] =
        readIntoNewEntry(ToolTransfer::kReasonReadAfterUnfinishedWriteZoneDamagedDefaults, mixed,
                         {"DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING"});
    ASSERT_FALSE(sEntry.isEmpty());
    // The half-written zone's values as the tool holds them: the new comment of its first
    // chunk; the out-of-range turns are the type's default.
    OvikTool blank;
    blank.initDefault(stored.Tool_type);
    EXPECT_EQ(stored.Tool_comment_text, "written");
    EXPECT_EQ(stored.Nb_turns_cross_thread_prevention_value, blank.Nb_turns_cross_thread_prevention_value);

    // Outside the zone the tool keeps its bytes; in it, the entry's comment.
    const QByteArray repaired = repairingWrite();
    const int iZone = 0x754;
    const int iZoneSize = 76;
    EXPECT_EQ(repaired.left(iZone).toHex(), mixed.left(iZone).toHex());
    EXPECT_EQ(repaired.mid(iZone + iZoneSize).toHex(), mixed.mid(iZone + iZoneSize).toHex());
    EXPECT_EQ(repaired.mid(iZone, 41), stored.Tool_comment_text.toLatin1().leftJustified(41, '\0'));

    EXPECT_EQ(readAgain(sEntry, repaired).Tool_comment_text, stored.Tool_comment_text);
}

// A Write takes its tool off the list once its outcome is out when it ended well, or when
// it failed before any block went to the tool; other tools' marks stay.
TEST_F(UnfinishedWrite, AWriteThatEndsWellOrBeforeItsFirstBlockLeavesNoMark)
{
    ASSERT_TRUE(UnfinishedWrites::begin("00F05000"));
    storeWrittenT1();
    ASSERT_NO_FATAL_FAILURE(writeMemory(dockedConfiguration()));
    // busy:10 stops the Write in its own reads of the tool.
    for (const QStringList& faults : {QStringList(), QStringList{"--fault", "busy:10"}})
    {
        kNestLib::StackSettings settings = kNestLib::stackSettings();
        settings.transactionRetries = 2;
        kNestLib::setStackSettings(settings);
        ASSERT_NO_FATAL_FAILURE(restartDock(faults));
        bool bListedAtOutcome = false;
        ToolTransferWrite transfer("T1", sim->path(), QString());
        transfer.setTransferType(TRANSFER_FULL, QVariant());
        QObject::connect(&transfer, &ToolTransferWrite::sg_transferFinished,
                         [&] { bListedAtOutcome = UnfinishedWrites::isListed("0a1b2c3d"); });
        const TransferOutcome outcome = run(&transfer, &ToolTransferWrite::sg_toolBlobUpdated);
        ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
        EXPECT_EQ(outcome.finished(), faults.isEmpty()) << outcome.text().toStdString();
        // Listed while the outcome is shown, off the list once the Write has ended.
        EXPECT_EQ(bListedAtOutcome, faults.isEmpty()) << faults.join(' ').toStdString();
        EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d")) << faults.join(' ').toStdString();
        EXPECT_TRUE(UnfinishedWrites::isListed("00F05000"));
    }
}

namespace
{

// A Write that the tool stops taking on its way: how it ends, and how the next Read of that
// tool ends.
struct CutWrite
{
    const char* name;
    const char* fault;       // the simulator's --fault argument
    const char* writeReason; // the Write's failure reason
    const char* readReason;  // the next Read's; none when it finds the tool as it was
    const char* readEnd;     // the Read's end signal
    bool bBlockLanded;       // the new configuration block is in the tool
};

void PrintTo(const CutWrite& c, std::ostream* os)
{
    *os << c.name;
}

// Boot requests of a Write (see the fault table of DockLinkFaultTest): 16 selects the
// first chunk of the configuration block, 17 writes it, 22 selects the extended block, 24
// the application zone, 26 writes the zone's second part, which holds its checksum.
const CutWrite kCutWrites[] = {
    {"FirstSelectionRefused", "busy:16", ToolTransfer::kReasonUnreliableTool, nullptr, "sg_transferFinished",
     false},
    {"FirstChunkRefused", "busy:17", ToolTransfer::kReasonUnreliableTool, nullptr, "sg_transferFinished",
     false},
    {"ExtendedBlockRefused", "busy:22", ToolTransfer::kReasonConfigurationOnly,
     ToolTransfer::kReasonLastWriteUnfinished, "sg_transferError", true},
    {"ZoneSelectionRefused", "busy:24", ToolTransfer::kReasonZoneCut,
     ToolTransfer::kReasonLastWriteUnfinished, "sg_transferError", true},
    {"ZoneCutBetweenItsChunks", "busy:26", ToolTransfer::kReasonZoneCut, ToolTransfer::kReasonChecksumZone,
     "sg_toolConfigurationCorrupted", true},
};

class UnfinishedWriteCut : public UnfinishedWrite, public ::testing::WithParamInterface<CutWrite>
{
};

} // namespace

// The tool stops answering on the way of a Write: the Write fails with what the tool now
// holds, the tool stays listed, and the next Read stores nothing and says why, until a Write
// that ends well; unless that Read finds the tool as it was before the Write, which it then
// reads as any other.
TEST_P(UnfinishedWriteCut, TheMarkStaysAndTheNextReadStoresNothing)
{
    const CutWrite& c = GetParam();
    ASSERT_TRUE(UnfinishedWrites::begin("00F05000"));
    QByteArray original;
    ASSERT_NO_FATAL_FAILURE(dockRefusing(c.fault, original));

    const TransferOutcome write = writeTool();
    ASSERT_TRUE(write.bEnded) << write.text().toStdString();
    EXPECT_TRUE(write.names.contains("sg_transferError")) << write.text().toStdString();
    EXPECT_EQ(write.reasons, QStringList{c.writeReason});
    EXPECT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));
    EXPECT_TRUE(UnfinishedWrites::isListed("00F05000"));
    const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(memory.size(), original.size());
    // The configuration block: the new one (its checksum over the new bytes), or the old.
    EXPECT_EQ(memory.left(0x80) != original.left(0x80), c.bBlockLanded);
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(memory));
    if (std::string(c.fault) == "busy:26")
    {
        // The zone's first chunk (64 bytes) is the new one, with the comment; its second
        // (12 bytes) keeps the old checksum.
        EXPECT_EQ(memory.mid(0x754, 8), QByteArray("written\0", 8));
        EXPECT_EQ(memory.mid(0x794, 12).toHex(), original.mid(0x794, 12).toHex());
        EXPECT_FALSE(PlantedMemory::zoneChecksumHolds(memory));
    }
    else
    {
        EXPECT_EQ(memory.mid(0x754, 76).toHex(), original.mid(0x754, 76).toHex());
    }

    const QString sStored = db()->getToolBlob("T1");
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const TransferOutcome read = readTool();
    ASSERT_TRUE(read.bEnded);
    EXPECT_TRUE(read.names.contains(c.readEnd)) << read.text().toStdString();
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), memory);
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    EXPECT_FALSE(QCoreApplication::translate("QObject", c.writeReason).startsWith("DCT_MOT_"));
    if (c.readReason == nullptr)
    {
        // The tool's own document, and no mark left.
        EXPECT_TRUE(read.reasons.isEmpty()) << read.reasons.join(',').toStdString();
        ASSERT_EQ(read.blobs.size(), 1);
        OvikTool back;
        ASSERT_TRUE(back.unserialize(read.blobs.first()));
        EXPECT_EQ(back.Tool_serial_number, "0a1b2c3d");
        EXPECT_NE(back.Tool_comment_text, "written");
        EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d"));
        EXPECT_TRUE(UnfinishedWrites::isListed("00F05000"));
        return;
    }
    EXPECT_FALSE(read.finished());
    EXPECT_TRUE(read.blobs.isEmpty());
    EXPECT_EQ(read.reasons, QStringList{c.readReason});
    EXPECT_FALSE(QCoreApplication::translate("QObject", c.readReason).startsWith("DCT_MOT_"));

    const TransferOutcome again = writeTool();
    ASSERT_TRUE(again.finished()) << again.text().toStdString();
    EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d"));
    EXPECT_TRUE(UnfinishedWrites::isListed("00F05000"));
    EXPECT_TRUE(readTool().finished());
}

INSTANTIATE_TEST_SUITE_P(Simulator, UnfinishedWriteCut, ::testing::ValuesIn(kCutWrites),
                         [](const ::testing::TestParamInfo<CutWrite>& info)
                         { return std::string(info.param.name); });

namespace
{
// The application zone's fields of a document.
struct ZoneFields
{
    QString sComment;
    QDate commentDate;
    quint32 uiSubCounter = 0;
    QDate resetDate;
    QDate nextDate;
    quint32 uiThreshold = 0;
    bool bCrossThread = false;
    quint32 uiCrossThreadTurns = 0;

    explicit ZoneFields(const OvikTool& tool)
        : sComment(tool.Tool_comment_text), commentDate(tool.Tool_comment_date),
          uiSubCounter(tool.Tool_sub_counter), resetDate(tool.Tool_reset_date),
          nextDate(tool.Tool_maintenance_next_date), uiThreshold(tool.Tool_maintenance_subcounter),
          bCrossThread(tool.Cross_thread_prevention_enable),
          uiCrossThreadTurns(tool.Nb_turns_cross_thread_prevention_value)
    {
    }
    std::string text() const
    {
        return QString(
                   "comment '%1' of %2, sub-counter %3 reset %4, next %5, threshold %6, cross-thread %7 %8")
            .arg(sComment, commentDate.toString(Qt::ISODate))
            .arg(uiSubCounter)
            .arg(resetDate.toString(Qt::ISODate), nextDate.toString(Qt::ISODate))
            .arg(uiThreshold)
            .arg(bCrossThread)
            .arg(uiCrossThreadTurns)
            .toStdString();
    }
};

// A Write cut at a boundary of the zone's chunks: before the zone, at its first chunk
// (64 bytes), between its first and its last chunk (12 bytes, with the checksum).
struct ZoneCut
{
    const char* name;
    const char* fault;
    bool bFirstChunkLanded;
};

void PrintTo(const ZoneCut& c, std::ostream* os)
{
    *os << c.name;
}

const ZoneCut kZoneCuts[] = {
    {"BeforeTheZone", "busy:24", false},
    {"AtItsFirstChunk", "busy:25", false},
    {"BetweenItsChunks", "busy:26", true},
};

class UnfinishedWriteZoneCut : public UnfinishedWrite, public ::testing::WithParamInterface<ZoneCut>
{
protected:
    // A Read of T1 with the reasons it gave and their arguments.
    TransferOutcome readWithArguments(QList<QStringList>& arguments)
    {
        ToolTransferRead transfer("T1", sim->path(), QString());
        QObject::connect(&transfer, &ToolTransfer::sg_failureReason,
                         [&arguments](const QString&, const QStringList& args) { arguments << args; });
        return run(&transfer, &ToolTransferRead::sg_toolBlobRead);
    }
};

} // namespace

// A Write cut at a boundary of the zone's chunks, then a Read into an entry that holds
// nothing of its own: each zone field is what the tool holds, the Write's new value or the
// former one by the chunk it lies in, but for a value out of its range in a half-written
// zone, which keeps the type's default and is named; the Write of the entry makes the
// zone whole, and a Read then gives the entry's fields.
TEST_P(UnfinishedWriteZoneCut, AReadIntoANewEntryTakesTheZoneAsTheToolHoldsItAndTheWriteMakesItWhole)
{
    const ZoneCut& c = GetParam();
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    // The former fields: a Read of the tool before the Write.
    storeWrittenT1();
    const QByteArray planted = dockedConfiguration();
    ASSERT_NO_FATAL_FAILURE(writeMemory(planted));
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const ZoneFields former(readBack());
    ASSERT_FALSE(HasFailure());
    // The planted turns lie outside the 1 to 99 the page takes.
    ASSERT_GT(former.uiCrossThreadTurns, 99U);

    QByteArray original;
    ASSERT_NO_FATAL_FAILURE(dockRefusing(c.fault, original));
    ASSERT_EQ(original, planted);
    OvikTool written;
    ASSERT_TRUE(written.unserialize(db()->getToolBlob("T1")));
    const ZoneFields fresh(written);
    const TransferOutcome cut = writeTool();
    ASSERT_TRUE(cut.bEnded) << cut.text().toStdString();
    ASSERT_FALSE(cut.finished()) << cut.text().toStdString();
    const QByteArray mixed = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(PlantedMemory::zoneChecksumHolds(mixed), !c.bFirstChunkLanded);
    ASSERT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));

    const OvikTool blank = storeBlankT1();
    ASSERT_NO_FATAL_FAILURE(restartDock());
    QList<QStringList> arguments;
    const TransferOutcome read = readWithArguments(arguments);
    ASSERT_TRUE(read.bEnded);
    EXPECT_FALSE(read.finished());
    ASSERT_EQ(read.blobs.size(), 1) << read.text().toStdString();
    OvikTool entry;
    ASSERT_TRUE(entry.unserialize(read.blobs.first()));

    // The zone's first chunk holds the comment and its date, the counters and the dates;
    // the last one the cross-thread prevention.
    ZoneFields expected = c.bFirstChunkLanded ? fresh : former;
    expected.bCrossThread = former.bCrossThread;
    expected.uiCrossThreadTurns = former.uiCrossThreadTurns;
    if (c.bFirstChunkLanded)
    {
        expected.uiCrossThreadTurns = blank.Nb_turns_cross_thread_prevention_value;
        EXPECT_EQ(read.reasons,
                  QStringList{ToolTransfer::kReasonReadAfterUnfinishedWriteZoneDamagedDefaults});
        EXPECT_EQ(arguments, QList<QStringList>{{QCoreApplication::translate(
                                 "QObject", "DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING")}});
        EXPECT_FALSE(QCoreApplication::translate(
                         "QObject", ToolTransfer::kReasonReadAfterUnfinishedWriteZoneDamagedDefaults)
                         .startsWith("DCT_MOT_"));
    }
    else
    {
        EXPECT_EQ(read.reasons, QStringList{ToolTransfer::kReasonReadAfterUnfinishedWrite});
    }
    EXPECT_EQ(ZoneFields(entry).text(), expected.text());
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), mixed);

    // The entry as the window stores it, then its Write: the zone whole again, and what the
    // entry holds.
    storeTool(entry);
    const TransferOutcome repair = writeTool();
    ASSERT_TRUE(repair.finished()) << repair.text().toStdString();
    EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d"));
    const QByteArray repaired = configurationOf(memoryPath(), PlantedMemory::SIZE);
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(repaired));
    EXPECT_EQ(ZoneFields(readBack()).text(), expected.text());
}

INSTANTIATE_TEST_SUITE_P(Simulator, UnfinishedWriteZoneCut, ::testing::ValuesIn(kZoneCuts),
                         [](const ::testing::TestParamInfo<ZoneCut>& info)
                         { return std::string(info.param.name); });

// A Write cut inside the zone, and another block failing its checksum besides: the Read
// into a new entry is refused for that block, and stores nothing.
TEST_F(UnfinishedWrite, AReadAfterAZoneCutIsRefusedWhenAnotherBlockFailsItsChecksumToo)
{
    QByteArray damaged;
    ASSERT_NO_FATAL_FAILURE(cutInsideTheZone(damaged));
    // A byte of the extended block changed under its checksum.
    damaged[0x198 + 6] = static_cast<char>(damaged.at(0x198 + 6) ^ 0x01);
    ASSERT_NO_FATAL_FAILURE(writeMemory(damaged));

    storeBlankT1();
    const QString sStored = db()->getToolBlob("T1");
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const TransferOutcome read = readTool();
    ASSERT_TRUE(read.bEnded);
    EXPECT_TRUE(read.names.contains("sg_toolConfigurationCorrupted")) << read.text().toStdString();
    EXPECT_TRUE(read.blobs.isEmpty());
    EXPECT_EQ(read.reasons, QStringList{ToolTransfer::kReasonChecksumExtended});
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    EXPECT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), damaged);
}

// After a whole Write killed on its way (its mark left in the list as the program writes
// it), Set comment, the sub-counter reset and the maintenance alert are refused before they
// write anything and leave the mark; a whole Write that ends well takes it off, and a
// partial Write then goes through.
TEST_F(UnfinishedWrite, APartialWriteAfterAKilledWholeWriteIsRefusedAndLeavesTheMark)
{
    storeWrittenT1();
    const QByteArray original = dockedConfiguration();
    ASSERT_NO_FATAL_FAILURE(writeMemory(original));
    ASSERT_NO_FATAL_FAILURE(restartDock());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(UnfinishedWrites::filePath()).absolutePath()));
    const QByteArray marks = "serial=00F05000\nserial=0a1b2c3d\n";
    {
        QFile list(UnfinishedWrites::filePath());
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        ASSERT_EQ(list.write(marks), marks.size());
    }
    const QByteArray comment = QByteArray("partial").leftJustified(50, '\0');
    const QVariantList alert{true, true, QDate(2031, 5, 6), true, 777};
    const struct
    {
        Enum_TransferType eType;
        QVariant value;
    } partials[] = {
        {TRANSFER_COMMENT, comment},
        {TRANSFER_RESET_SUB_COUNTER, 7},
        {TRANSFER_MAINTENANCE_ALERT, alert},
    };
    const QString sStored = db()->getToolBlob("T1");
    auto writePartial = [this](Enum_TransferType eType, const QVariant& value)
    {
        ToolTransferWrite transfer("T1", sim->path(), QString());
        transfer.setTransferType(eType, value);
        return run(&transfer, &ToolTransferWrite::sg_toolBlobUpdated);
    };
    auto marksNow = []
    {
        QFile list(UnfinishedWrites::filePath());
        return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
    };
    for (const auto& partial : partials)
    {
        const TransferOutcome outcome = writePartial(partial.eType, partial.value);
        ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.blobs.isEmpty());
        EXPECT_EQ(outcome.reasons, QStringList{ToolTransfer::kReasonWholeWriteFirst}) << partial.eType;
        EXPECT_EQ(marksNow(), marks) << partial.eType;
        EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).toHex(), original.toHex())
            << partial.eType;
    }
    {
        const EnglishTexts english;
        ASSERT_TRUE(english.loaded());
        EXPECT_FALSE(QCoreApplication::translate("QObject", ToolTransfer::kReasonWholeWriteFirst)
                         .startsWith("DCT_MOT_"));
    }
    // The Read still says that the last Write did not finish.
    const TransferOutcome read = readTool();
    EXPECT_EQ(read.reasons, QStringList{ToolTransfer::kReasonLastWriteUnfinished});
    EXPECT_TRUE(read.blobs.isEmpty());
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);

    ASSERT_TRUE(writeTool().finished());
    EXPECT_EQ(marksNow(), QByteArray("serial=00F05000\n"));
    const TransferOutcome comment2 = writePartial(TRANSFER_COMMENT, comment);
    EXPECT_TRUE(comment2.finished()) << comment2.text().toStdString();
    EXPECT_EQ(marksNow(), QByteArray("serial=00F05000\n"));
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).mid(0x754, 8), QByteArray("partial\0", 8));
}

// A Write whose mark cannot be stored is refused before it writes anything: the data
// folder cannot be made (a file stands in its place), or the list cannot be replaced (a
// folder stands in its place), for a whole Write and for a partial one.
// Stores handed to a thread of their own (a Write's mark while the tool answers, its note
// during the writes, its end once the outcome is drawn) keep their order, and the next use
// of the list, read from its file, sees every one of them.
TEST_F(UnfinishedWrite, StoresOnTheirOwnThreadAreSeenInTheirOrderByTheNextUseOfTheList)
{
    QFile::remove(UnfinishedWrites::filePath());
    ASSERT_TRUE(UnfinishedWrites::begin("00F05000"));
    for (int i = 0; i < 20; ++i)
    {
        const QString sSerial = QString("0a1b%1").arg(i, 4, 10, QChar('0'));
        const std::shared_future<bool> mark = UnfinishedWrites::beginInBackground(sSerial);
        UnfinishedWrites::noteHeldBeforeInBackground(sSerial, "before" + QString::number(i));
        EXPECT_EQ(UnfinishedWrites::heldBefore(sSerial), "before" + QString::number(i)) << i;
        EXPECT_TRUE(mark.get()) << i;
        // A note comes after the mark it belongs to, never over an earlier Write's note.
        UnfinishedWrites::noteHeldBeforeInBackground(sSerial, "later");
        UnfinishedWrites::endInBackground(sSerial);
        EXPECT_FALSE(UnfinishedWrites::isListed(sSerial)) << i;
        UnfinishedWrites::beginInBackground(sSerial + "b");
        UnfinishedWrites::endInBackground(sSerial + "b");
    }
    UnfinishedWrites::beginInBackground("ffff0001");
    QFile list(UnfinishedWrites::filePath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("serial=00F05000\nserial=ffff0001\n"));
}

TEST_F(UnfinishedWrite, AWriteWhoseMarkCannotBeStoredIsRefused)
{
    storeWrittenT1();
    const QByteArray original = dockedConfiguration();
    ASSERT_NO_FATAL_FAILURE(writeMemory(original));
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const QString sList = UnfinishedWrites::filePath();
    const QString sFolder = QFileInfo(sList).absolutePath();
    const QString sStored = db()->getToolBlob("T1");
    enum Blocker
    {
        FolderIsAFile,
        ListIsAFolder
    };
    for (const Blocker eBlocker : {FolderIsAFile, ListIsAFolder})
    {
        QDir(sFolder).removeRecursively();
        QFile::remove(sFolder);
        if (eBlocker == FolderIsAFile)
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(sFolder).absolutePath()));
            QFile blocker(sFolder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        else
        {
            ASSERT_TRUE(QDir().mkpath(sList));
        }
        for (const Enum_TransferType eType : {TRANSFER_FULL, TRANSFER_COMMENT})
        {
            ToolTransferWrite transfer("T1", sim->path(), QString());
            transfer.setTransferType(eType, QByteArray("refused").leftJustified(50, '\0'));
            QList<QStringList> arguments;
            QObject::connect(&transfer, &ToolTransfer::sg_failureReason,
                             [&arguments](const QString&, const QStringList& list) { arguments << list; });
            const TransferOutcome outcome = run(&transfer, &ToolTransferWrite::sg_toolBlobUpdated);
            // The text names the folder.
            EXPECT_EQ(arguments, QList<QStringList>{{QDir::toNativeSeparators(sFolder)}});
            ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
            EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
            EXPECT_FALSE(outcome.bConnectionLeft);
            EXPECT_EQ(outcome.reasons, QStringList{ToolTransfer::kReasonMarkNotStored}) << eType;
            EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).toHex(), original.toHex()) << eType;
            EXPECT_EQ(db()->getToolBlob("T1"), sStored);
        }
        EXPECT_EQ(QFileInfo(sFolder).isFile(), eBlocker == FolderIsAFile);
        EXPECT_EQ(QFileInfo(sList).isDir(), eBlocker != FolderIsAFile);
    }
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    EXPECT_FALSE(
        QCoreApplication::translate("QObject", ToolTransfer::kReasonMarkNotStored).startsWith("DCT_MOT_"));
}

// The child's side of the first case: the Write of T1, on waits long enough that only
// the parent's kill ends it.
TEST_F(UnfinishedWriteChild, WritesT1UntilKilled)
{
    const QString sPort = qEnvironmentVariable(kChildPortVariable);
    if (sPort.isEmpty())
        GTEST_SKIP() << "run by UnfinishedWrite.AWriteKilledAfterTheConfigurationBlockIsNotReadBackAsDone";
    kNestLib::StackSettings settings;
    settings.linkPeriodMs = yarvtest::kSimulatorLinkPeriod;
    settings.transactionRetries = 1000;
    settings.bootTimeoutMs = 600000;
    settings.bootWriteTimeoutMs = 600000;
    kNestLib::setStackSettings(settings);
    storeWrittenT1();
    ToolTransferWrite transfer("T1", sPort, QString());
    transfer.setTransferType(TRANSFER_FULL, QVariant());
    TransferSignalLog log(&transfer);
    transfer.onRunTask();
    const bool ended = QTest::qWaitFor([&] { return log.count("sg_finalState") > 0; }, 600000);
    ADD_FAILURE() << (ended ? "the Write ended before the kill: " : "the kill never came: ")
                  << log.names.join(',').toStdString();
}
