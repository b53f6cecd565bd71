#include "../widgets/MessageCapture.h"
#include "DisplayCountdown.h"
#include "DockLinkFixture.h"
#include "DockWaitIndicator.h"
#include "EnglishTexts.h"
#include "MainWindow.h"
#include "OvikUndoStack.h"
#include "ScanComPorts.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ShownValues.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDeceleration.h"
#include "ToolWriteChanges.h"
#include "TransferWidget.h"
#include "WindowOverSimulator.h"
#include "myLabelDisplayInfo.h"

#include "GenericDataBase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <set>

#include <sqlite3.h>

using namespace docklink;

namespace
{

// The window as `scripts/run --sim` starts it: the sample tool type docked on the
// simulated dock, its port named by OVIKCONFIG_DOCK_PORTS, an empty tool list. The port
// list is scanned when a case waits for the port to come or go, and each dock connection
// ends without waiting for the tool's reset timer. The dock moves its bytes as fast as
// the terminal takes them, and the stacks run the short link period; the cases of
// SimRunWindowOnThePacedLine pace them as the dock's line does.
class SimRunWindow : public DockLinkFixture
{
protected:
    void SetUp() override
    {
        DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        endConnectionsAtOnce();
        useSimulatorLink();
        SettingsCustom::createInstance();
        ASSERT_NO_FATAL_FAILURE(fillDatabase());
        ASSERT_NO_FATAL_FAILURE(startSimulatedDock(
            QStringList{"--from-tool-type", OVIK_SOURCE_DIR "/assets/toolconfig/" + dockedTypeFile(),
                        "--serial", "00001234"} +
            dockFaults()));
        window = std::make_unique<MainWindow>(nullptr);
        window->show();
        page = window->findChild<TransferWidget*>("wdgTransfert");
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        endWindowOverSimulator(window, IsSkipped());
        DockLinkFixture::TearDown();
    }

    // The tools stored before the window starts: none.
    virtual void fillDatabase() {}
    // The dock's bytes paced at the line's 57600 baud.
    virtual bool pacedLine() const { return false; }
    // The faults the first dock starts with: none.
    virtual QStringList dockFaults() const { return {}; }
    // The docked tool's type source.
    virtual QString dockedTypeFile() const { return "OVK-S 8 - 95 100 031 11.acf.ini"; }

    // The simulated dock on the tool's memory file, named to the port scanner by a
    // link of its own: a pseudo-terminal's path freed here can be taken at once by another
    // test's, and the strip would never see the port go.
    void startSimulatedDock(const QStringList& options)
    {
        const QString sFormer = m_sPort;
        sim.reset();
        // The strip lets the former port go before the next one is offered.
        if (page != nullptr)
        {
            auto* ports = page->findChild<QComboBox*>("cboCOMPort");
            ASSERT_TRUE(waitForPortList([&] { return ports->findText(sFormer) < 0; }, 30000));
        }
        m_sPort = QFileInfo(memoryPath()).path() + QString("/dock%1").arg(++m_iStarts);
        QStringList arguments{"--memory", memoryPath(), "--log", framesPath(), "--link", m_sPort};
        if (pacedLine())
            arguments << "--pace";
        sim = std::make_unique<Simulator>(arguments + options);
        ASSERT_FALSE(sim->path().isEmpty());
        qputenv("OVIKCONFIG_DOCK_PORTS", m_sPort.toLocal8Bit());
    }
    // Waits until the strip offers the simulator's port.
    void waitForPort()
    {
        auto* ports = page->findChild<QComboBox*>("cboCOMPort");
        ASSERT_TRUE(waitForPortList([&] { return ports->currentText() == m_sPort; }, 30000));
    }

    // The lines of the simulated tool's memory file but for its configuration memory.
    QStringList memoryOutsideConfiguration() const
    {
        QFile file(memoryPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines;
        bool bInConfiguration = false;
        for (const QString& line : QString::fromLatin1(file.readAll()).split('\n'))
        {
            if (line.startsWith('['))
                bInConfiguration = line.trimmed() == "[bank 1]";
            if (!bInConfiguration)
                lines << line;
        }
        return lines;
    }

    // The entry DOCKED of the docked tool's type and serial number, as a Read would make it.
    void storeTheDockedToolsEntry()
    {
        OvikTool tool;
        tool.initDefault(kDockedType);
        tool.Tool_identifier = "DOCKED";
        tool.Tool_serial_number = kDockedSerial;
        ASSERT_TRUE(db()->addToolID("DOCKED", toolDocumentText(tool)));
    }

    QAbstractButton* button(const char* sName) const { return page->findChild<QAbstractButton*>(sName); }
    // Presses a button of the strip and waits for the end of the transfer phase; the
    // documents the page hands to the tool pages.
    QStringList press(const char* sButton)
    {
        QSignalSpy finalState(page, &TransferWidget::sg_finalState);
        QSignalSpy toolRead(page, &TransferWidget::sg_ToolRead);
        EXPECT_TRUE(button(sButton)->isEnabled()) << sButton;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button(sButton), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS)) << sButton;
        std::printf("%s: %lld ms\n", sButton, static_cast<long long>(clock.elapsed()));
        // The window is usable again.
        EXPECT_TRUE(window->findChild<QWidget*>("wdgToolList")->isEnabled()) << sButton;
        QStringList documents;
        for (const QList<QVariant>& arguments : toolRead)
            documents << arguments.at(1).toString();
        return documents;
    }

    // The lines of `a` that `b` does not hold at the same place, with their numbers.
    static QStringList differingLines(const QString& a, const QString& b)
    {
        const QStringList la = a.split('\n');
        const QStringList lb = b.split('\n');
        QStringList differing;
        for (int i = 0; i < qMax(la.size(), lb.size()); ++i)
        {
            const QString sa = la.value(i);
            const QString sb = lb.value(i);
            if (sa != sb)
                differing << QString::number(i + 1) + ": " + sa.trimmed() + " | " + sb.trimmed();
        }
        return differing;
    }

    // The bytes of the tool's memory `after` a Write that differ from `expected`, each
    // with what it was `before`.
    static QString differingBytes(const QByteArray& before, const QByteArray& after,
                                  const QByteArray& expected)
    {
        QStringList differing;
        for (int i = 0; i < PlantedMemory::SIZE; ++i)
        {
            if (after.at(i) != expected.at(i))
                differing << QString("0x%1: was %2, written %3, expected %4")
                                 .arg(i, 3, 16, QChar('0'))
                                 .arg(PlantedMemory::byteAt(before, i), 2, 16, QChar('0'))
                                 .arg(PlantedMemory::byteAt(after, i), 2, 16, QChar('0'))
                                 .arg(PlantedMemory::byteAt(expected, i), 2, 16, QChar('0'));
        }
        return differing.join('\n');
    }

    // From here on a request to a tool that falls silent is sent `iSends` times, each send
    // waited for `iBootTimeoutMs`, before it is given up, in place of 14 of 1.5 s: the
    // silence ends the link after their product. With the simulator's link period the
    // link stays up through `iSends` times 150 ms without an answer. The cases keep both at
    // 600 ms or more, past the 500 ms a busy machine may hold an answer back.
    static void sendToAToolThatFallsSilent(int iSends, int iBootTimeoutMs)
    {
        kNestLib::StackSettings settings = kNestLib::stackSettings();
        settings.transactionRetries = iSends;
        settings.bootTimeoutMs = iBootTimeoutMs;
        kNestLib::setStackSettings(settings);
    }

    // Shows a tab of the tool configuration frame as a user does.
    void showTab(QWidget* pPage)
    {
        auto* tabs = window->findChild<QWidget*>("wdgToolConfig")->findChild<QTabWidget*>("tabWidget");
        ASSERT_NE(tabs, nullptr);
        const int iTab = tabs->indexOf(pPage->parentWidget());
        ASSERT_GE(iTab, 0);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(iTab).center());
        ASSERT_EQ(tabs->currentIndex(), iTab);
    }

    std::unique_ptr<MainWindow> window;
    TransferWidget* page = nullptr;
    static inline const QString kDockedType = "OVK-S 8 - 95 100 031 11";
    static inline const QString kDockedSerial = "00001234";
    QString m_sPort;
    int m_iStarts = 0;
};

// The window over a tool database of 10,000 tools, most of another model, and the
// tools of the docked one carrying other serial numbers but for those of
// `admittedWithoutSerial` (none) and, when the case has it, TOOL05000 (the docked tool's).
class SimRunWindowOf10000Tools : public SimRunWindow
{
protected:
    static constexpr int TOOL_COUNT = 10000;
    static inline const QStringList admittedWithoutSerial{"TOOL00007", "TOOL04321", "TOOL09998"};
    static inline const QString kTheDockedOne = "TOOL05000";

    virtual bool storesTheDockedSerial() const = 0;

    void fillDatabase() override
    {
        // Documents from two written ones, the identifier and serial number put in as text:
        // serialising 10,000 tools would take longer than the case.
        const auto documentOf = [](const QString& sType)
        {
            OvikTool tool;
            tool.initDefault(sType);
            tool.Tool_identifier = "@ID@";
            tool.Tool_type = sType;
            tool.Tool_serial_number = "@SN@";
            tool.Tool_firmware_version = "0.0.0.1";
            return toolDocumentText(tool);
        };
        const QString sDocked = documentOf(kDockedType);
        const QString sOther = documentOf(kType0A);
        ASSERT_TRUE(sDocked.contains("@SN@") && sOther.contains("@ID@"));
        // Each document's stored form put together from the stored forms of its pieces
        // (the form of a text is that of its pieces one after another).
        struct Pieces
        {
            QList<QByteArray> encoded; // the text between the marks, encoded
            QStringList marks;         // the marks in the order they come
        };
        const auto piecesOf = [](const QString& sDocument)
        {
            static const QRegularExpression mark("@ID@|@SN@");
            Pieces pieces;
            int iFrom = 0;
            for (QRegularExpressionMatchIterator it = mark.globalMatch(sDocument); it.hasNext();)
            {
                const QRegularExpressionMatch match = it.next();
                pieces.encoded << GenericDataBase::encodeBlob(
                    sDocument.mid(iFrom, match.capturedStart() - iFrom));
                pieces.marks << match.captured();
                iFrom = match.capturedEnd();
            }
            pieces.encoded << GenericDataBase::encodeBlob(sDocument.mid(iFrom));
            return pieces;
        };
        const Pieces docked = piecesOf(sDocked);
        const Pieces other = piecesOf(sOther);
        const auto stored = [](const Pieces& pieces, const QString& sId, const QString& sSerial)
        {
            QByteArray blob = pieces.encoded.first();
            for (int i = 0; i < pieces.marks.size(); ++i)
                blob += GenericDataBase::encodeBlob(pieces.marks.at(i) == "@ID@" ? sId : sSerial) +
                        pieces.encoded.at(i + 1);
            return blob;
        };
        // The pieces give the document's own stored form.
        QString sCheck = sDocked;
        ASSERT_EQ(stored(docked, "TOOL1", "SN1"),
                  GenericDataBase::encodeBlob(sCheck.replace("@ID@", "TOOL1").replace("@SN@", "SN1")));
        QSqlDatabase& base = db()->getDataBase();
        ASSERT_TRUE(base.transaction());
        QSqlQuery insert(base);
        ASSERT_TRUE(insert.prepare("INSERT INTO Tools VALUES(?, ?)"));
        for (int i = 0; i < TOOL_COUNT; ++i)
        {
            const QString sId = QString("TOOL%1").arg(i, 5, 10, QChar('0'));
            QString sSerial;
            const Pieces* pDocument = &other;
            if (admittedWithoutSerial.contains(sId))
                pDocument = &docked;
            else if (sId == kTheDockedOne)
                pDocument = &docked, sSerial = storesTheDockedSerial() ? kDockedSerial : "00F05000";
            else if (i % 10 == 0)
                pDocument = &docked, sSerial = QString("%1").arg(0x100000 + i, 8, 16, QChar('0')).toUpper();
            else if (i % 3 == 0)
                sSerial = kDockedSerial; // another model with the docked tool's number
            else if (i % 3 == 1)
                sSerial = QString("%1").arg(0x200000 + i, 8, 16, QChar('0')).toUpper();
            insert.bindValue(0, sId);
            insert.bindValue(1, stored(*pDocument, sId, sSerial));
            ASSERT_TRUE(insert.exec()) << sId.toStdString();
        }
        ASSERT_TRUE(base.commit());
    }

    // Presses Read and answers the choice of entries, if one is offered, with `sChoice`;
    // the entries offered, in their order, and the stored documents read meanwhile.
    struct ReadRecord
    {
        bool bOffered = false;
        QStringList offered;
        QStringList documentsRead; // the tools whose stored document was read, one by one
    };
    ReadRecord readAnswering(const QString& sChoice)
    {
        ReadRecord record;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout,
                         [&]
                         {
                             auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                             auto* pChoice =
                                 pDialog ? pDialog->findChild<QComboBox*>("cBxToolsIdentifier") : nullptr;
                             if (pChoice == nullptr || !pDialog->isVisible())
                                 return;
                             record.bOffered = true;
                             for (int i = 0; i < pChoice->count(); ++i)
                                 record.offered << pChoice->itemText(i);
                             pChoice->setCurrentText(sChoice);
                             pDialog->accept();
                         });
        answerer.start(10);
        sqlite3* pHandle = *static_cast<sqlite3* const*>(db()->getDataBase().driver()->handle().data());
        sqlite3_trace_v2(
            pHandle, SQLITE_TRACE_STMT,
            [](unsigned, void* pRead, void* pStatement, void* pSql)
            {
                if (!QByteArray(static_cast<const char*>(pSql)).startsWith("SELECT TLS_BLOB"))
                    return 0;
                // "... where TLS_ID = 'TOOL04321'"
                char* pExpanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(pStatement));
                const QString sStatement = QString::fromUtf8(pExpanded);
                sqlite3_free(pExpanded);
                static_cast<QStringList*>(pRead)->append(sStatement.section('\'', 1, 1));
                return 0;
            },
            &record.documentsRead);
        // The identification, the choice, then the read into the chosen entry.
        const int iReads = press("pBtnRead").size();
        sqlite3_trace_v2(pHandle, 0, nullptr, nullptr);
        EXPECT_EQ(iReads, 1);
        return record;
    }
    // The tools whose documents were read, each once, sorted.
    static QStringList readTools(const ReadRecord& record)
    {
        QStringList tools = record.documentsRead;
        tools.removeDuplicates();
        tools.sort();
        return tools;
    }
    QString serialOf(const QString& sId)
    {
        OvikTool tool;
        EXPECT_TRUE(tool.unserialize(db()->getToolBlob(sId))) << sId.toStdString();
        return tool.Tool_serial_number;
    }
};

class SimRunWindowOf10000ToolsWithoutTheDockedOne : public SimRunWindowOf10000Tools
{
    bool storesTheDockedSerial() const override { return false; }
};
class SimRunWindowOf10000ToolsWithTheDockedOne : public SimRunWindowOf10000Tools
{
    bool storesTheDockedSerial() const override { return true; }
};

} // namespace

TEST_F(SimRunWindowOf10000ToolsWithoutTheDockedOne, AReadOffersOnlyTheModelsToolsWithoutSerialNumber)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    const ReadRecord record = readAnswering("TOOL04321");
    EXPECT_TRUE(record.bOffered);
    EXPECT_EQ(record.offered, admittedWithoutSerial);
    // Only the documents of the entries offered are read, not every stored one.
    EXPECT_EQ(readTools(record), admittedWithoutSerial);
    EXPECT_EQ(db()->getToolListID().size(), TOOL_COUNT);
    EXPECT_EQ(serialOf("TOOL04321"), kDockedSerial);
    EXPECT_EQ(serialOf("TOOL00007"), "");
}

TEST_F(SimRunWindowOf10000ToolsWithTheDockedOne, AReadGoesIntoTheToolOfTheSerialNumberWithoutAChoice)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    const ReadRecord record = readAnswering(QString());
    EXPECT_FALSE(record.bOffered) << record.offered.join(',').toStdString();
    // Only its document is read, not every stored one.
    EXPECT_EQ(readTools(record), QStringList{kTheDockedOne});
    EXPECT_EQ(db()->getToolListID().size(), TOOL_COUNT);
    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), kTheDockedOne);
    // The read went into it: it holds the docked tool's firmware version now.
    OvikTool tool;
    ASSERT_TRUE(tool.unserialize(db()->getToolBlob(kTheDockedOne)));
    EXPECT_NE(tool.Tool_firmware_version, "0.0.0.1");
    EXPECT_FALSE(tool.Tool_firmware_version.isEmpty());
    for (const QString& sId : admittedWithoutSerial)
        EXPECT_EQ(serialOf(sId), "") << sId.toStdString();
}

namespace
{
// The window's first road on the dock's line as it is paced.
class SimRunWindowOnThePacedLine : public SimRunWindow
{
protected:
    bool pacedLine() const override { return true; }

    // The user turns the buzzer of the only entry over on the tool page, the entry selected
    // in the tool list, and the page stores it: an undo command and the database entry.
    // The buzzer as it is now stored.
    void turnTheBuzzerOver(const QString& sTool, bool& bBuzzer)
    {
        OvikTool stored;
        ASSERT_TRUE(stored.unserialize(db()->getToolBlob(sTool)));
        auto* list = window->findChild<QListWidget*>("ToolsListWdg");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        if (list->currentItem() != list->item(0))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
        ASSERT_EQ(list->currentItem(), list->item(0));
        auto* toolPage = window->findChild<QWidget*>("wdgOvikTool");
        ASSERT_NE(toolPage, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(toolPage));
        bBuzzer = !stored.Buzzer_enable;
        auto* radio = toolPage->findChild<QAbstractButton*>(bBuzzer ? "rbtnBuzzerOn" : "rbtnBuzzerOff");
        ASSERT_NE(radio, nullptr);
        ASSERT_TRUE(radio->isVisible());
        ASSERT_TRUE(radio->isEnabled());
        ASSERT_FALSE(radio->isChecked());
        const int iUndoBefore = OVikConfigApp::instance()->getUndoStack()->count();
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked());
        EXPECT_EQ(OVikConfigApp::instance()->getUndoStack()->count(), iUndoBefore + 1);
        OvikTool edited;
        ASSERT_TRUE(edited.unserialize(db()->getToolBlob(sTool)));
        EXPECT_EQ(edited.Buzzer_enable, bBuzzer);
    }
};
// The same, the docked tool's entry stored before the window starts, with the one speed
// the docked tool runs.
class SimRunWindowOnThePacedLineOfAStoredTool : public SimRunWindowOnThePacedLine
{
protected:
    void fillDatabase() override
    {
        OvikTool tool;
        tool.initDefault(kDockedType);
        tool.Tool_identifier = "DOCKED";
        tool.Tool_serial_number = kDockedSerial;
        tool.Number_speed_enable = 1;
        ASSERT_TRUE(db()->addToolID("DOCKED", toolDocumentText(tool)));
    }
};
} // namespace

TEST_F(SimRunWindowOnThePacedLine, ANewUserReadsTheDockedToolIntoANewEntryAndEditsIt)
{
    // The port scanner offers the simulated dock's port.
    ASSERT_NO_FATAL_FAILURE(waitForPort());

    // Read identifies the docked tool, makes its entry and reads it into the database.
    const QStringList first = press("pBtnRead");
    ASSERT_EQ(first.size(), 1);
    const QStringList tools = db()->getToolListID();
    ASSERT_EQ(tools.size(), 1);
    OvikTool stored;
    ASSERT_TRUE(stored.unserialize(db()->getToolBlob(tools.first())));
    EXPECT_EQ(stored.Tool_type, "OVK-S 8 - 95 100 031 11");
    EXPECT_EQ(stored.Tool_serial_number, "00001234");
    EXPECT_FALSE(stored.Tool_firmware_version.isEmpty());

    bool bBuzzer = false;
    ASSERT_NO_FATAL_FAILURE(turnTheBuzzerOver(tools.first(), bBuzzer));
}

TEST_F(SimRunWindowOnThePacedLineOfAStoredTool, AnEditIsWrittenToTheDockedToolAndReadsBackIntoItsEntry)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    const QStringList tools = db()->getToolListID();
    ASSERT_EQ(tools, QStringList{"DOCKED"});
    const QString sTool = tools.first();

    // Write puts the edit into the docked tool's memory: the buzzer flag, bit 2 of byte
    // 0x33 in the program's image, is bit 5 there (the tool keeps its flag bytes in the
    // opposite bit order).
    const auto buzzerInMemory = [this]
    {
        const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
        return memory.size() > 0x33 && (static_cast<quint8>(memory.at(0x33)) >> 5 & 1) != 0;
    };
    // The entry's default may be the tool's value: then the user turns it over twice.
    bool bBuzzer = false;
    ASSERT_NO_FATAL_FAILURE(turnTheBuzzerOver(sTool, bBuzzer));
    if (buzzerInMemory() == bBuzzer)
    {
        ASSERT_NO_FATAL_FAILURE(turnTheBuzzerOver(sTool, bBuzzer));
    }
    ASSERT_NE(buzzerInMemory(), bBuzzer);
    const QStringList written = press("pBtnWrite");
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(buzzerInMemory(), bBuzzer);

    // A Read finds the same entry and gives the same document.
    const QStringList second = press("pBtnRead");
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(db()->getToolListID(), tools);
    // The same document, but for the first-turn count: a one-speed tool keeps none, so
    // the Write put 0 in its place.
    OvikTool sent;
    ASSERT_TRUE(sent.unserialize(written.first()));
    ASSERT_EQ(sent.Number_speed_enable, 1u);
    sent.First_turn_count = 0;
    EXPECT_EQ(differingLines(second.first(), toolDocumentText(sent)).join('\n').toStdString(), "");
    OvikTool back;
    ASSERT_TRUE(back.unserialize(db()->getToolBlob(sTool)));
    EXPECT_EQ(back.Buzzer_enable, bBuzzer);
}

TEST_F(SimRunWindow, AReadTheDockCutsShortLeavesTheEntryAsStoredAndTheWindowUsable)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QStringList tools = db()->getToolListID();
    ASSERT_EQ(tools.size(), 1);
    const QString sStored = db()->getToolBlob(tools.first());

    // The line goes dead in the read's bank reads (frames 1-7 identify the tool, the
    // read begins at frame 8).
    ASSERT_NO_FATAL_FAILURE(startSimulatedDock({"--fault", "hangup:20"}));
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    // The tool answered, then fell silent: when the phase ends the window's warning line
    // says that it did not answer reliably (the port, gone with the line, leaves the list
    // afterwards).
    QString sShown;
    QObject::connect(page, &TransferWidget::sg_finalState, page,
                     [&] { sShown = window->findChild<QLabel*>("lblDisplayWarning")->text(); });
    EXPECT_TRUE(press("pBtnRead").isEmpty());
    // Its first line; what the entry's Write would change may stand under it.
    EXPECT_EQ(sShown.section('\n', 0, 0),
              QCoreApplication::translate("QObject", ToolTransfer::kReasonUnreliableTool));
    EXPECT_EQ(db()->getToolListID(), tools);
    EXPECT_EQ(db()->getToolBlob(tools.first()), sStored);

    // Once the dock is sound again the next Read goes through.
    ASSERT_NO_FATAL_FAILURE(startSimulatedDock({}));
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    EXPECT_EQ(press("pBtnRead").size(), 1);
    EXPECT_EQ(db()->getToolListID(), tools);
}

namespace
{
// A phase of a transfer and the dock's boot request from which the tool answers "busy".
// Boot requests counted from the dock's start: the identification synchronises (1) and
// reads the configuration block from 2 on; the Read after it synchronises (8) and reads
// the firmware version from 9 on; a Write synchronises (1) and reads from 2 on.
struct BusyPhase
{
    const char* pcPhase;
    const char* pcFault;
    const char* pcButton;
    bool bReadStarted;
};

void PrintTo(const BusyPhase& phase, std::ostream* os)
{
    *os << phase.pcPhase;
}

const BusyPhase kBusyPhases[] = {
    {"identification", "busy:2", "pBtnRead", false},
    {"read", "busy:9", "pBtnRead", true},
    {"write", "busy:2", "pBtnWrite", false},
};

class SimRunWindowOfABusyTool : public SimRunWindow, public ::testing::WithParamInterface<BusyPhase>
{
};
} // namespace

// A tool that answers "busy" from the start of a phase, though the dock reported it and it
// synchronised: the identification's read, the Read's own reads, a Write's reads. The strip
// says that it did not answer reliably, not that no tool is docked; the tool list, the
// stored document and the tool's memory stay as they were.
TEST_P(SimRunWindowOfABusyTool, AToolBusyFromTheStartOfAPhaseIsSaidNotToAnswerReliably)
{
    const BusyPhase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QStringList tools = db()->getToolListID();
    ASSERT_EQ(tools.size(), 1);
    const QString sStored = db()->getToolBlob(tools.first());
    const auto memoryFile = [this]
    {
        QFile file(memoryPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray memory = memoryFile();
    ASSERT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).size(), PlantedMemory::SIZE);

    // From the busy dock on, two sends of each request: the busy tool is given up on
    // sooner than with the live 14. The rows count the dock's boot requests, so none is
    // sent again for a late answer: each answer is waited for 5 s, not the live 1.5 s (a
    // busy answer comes at once). The live link period: with two sends the link still
    // goes only after 600 ms of silence.
    kNestLib::StackSettings settings = kNestLib::stackSettings();
    settings.transactionRetries = 2;
    settings.bootTimeoutMs = 5000;
    settings.linkPeriodMs = kNestLib::StackSettings().linkPeriodMs;
    kNestLib::setStackSettings(settings);

    // The texts as a user reads them.
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QString sUnreliable = QCoreApplication::translate("QObject", ToolTransfer::kReasonUnreliableTool);
    ASSERT_NE(sUnreliable, QString(ToolTransfer::kReasonUnreliableTool));
    ASSERT_NO_FATAL_FAILURE(startSimulatedDock({"--fault", row.pcFault}));
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    QString sShown;
    QString sRejection;
    const QMetaObject::Connection shown =
        QObject::connect(page, &TransferWidget::sg_finalState, page,
                         [&]
                         {
                             sShown = window->findChild<QLabel*>("lblDisplayWarning")->text();
                             auto* wrongTool = page->findChild<QLabel*>("lblWrongTool");
                             sRejection = wrongTool->isVisible() ? wrongTool->text() : QString();
                         });
    QSignalSpy readStarted(page, &TransferWidget::sg_startReading);
    EXPECT_TRUE(press(row.pcButton).isEmpty());
    QObject::disconnect(shown);
    // The phase the row means: the identification ends before the Read begins.
    EXPECT_EQ(readStarted.count() > 0, row.bReadStarted);
    // Its first line; what the entry's Write would change may stand under it.
    EXPECT_EQ(sShown.section('\n', 0, 0), sUnreliable);
    EXPECT_EQ(sRejection, QString());
    EXPECT_EQ(db()->getToolListID(), tools);
    EXPECT_EQ(db()->getToolBlob(tools.first()), sStored);
    EXPECT_EQ(memoryFile(), memory);
}

INSTANTIATE_TEST_SUITE_P(Phase, SimRunWindowOfABusyTool, ::testing::ValuesIn(kBusyPhases),
                         [](const ::testing::TestParamInfo<BusyPhase>& info)
                         { return std::string(info.param.pcPhase); });

namespace
{
// Watches the GUI thread's waits for the tool on their way to the strip's indicator
// (passed on to it when `bIndicator`, else to nothing, as without one), every event
// delivered during them, and the texts of the strip's message painted meanwhile. Once a
// wait has gone on past the indicator's threshold it posts a key press and a mouse press
// to the message, as input that arrives while the window waits.
class WaitProbe : public QObject, public BaseClassesPkg::IWaitObserver
{
public:
    WaitProbe(QLabel* pMessage, bool bIndicator) : m_pMessage(pMessage)
    {
        m_pWindowIndicator = BaseClassesPkg::setWaitObserver(this);
        m_pIndicator = bIndicator ? m_pWindowIndicator : nullptr;
        qApp->installEventFilter(this);
    }
    ~WaitProbe() override
    {
        qApp->removeEventFilter(this);
        BaseClassesPkg::setWaitObserver(m_pWindowIndicator);
    }

    void waiting(std::chrono::milliseconds waited, std::chrono::milliseconds longest) override
    {
        if (!m_bInWait)
            paintedByWait.append(QStringList());
        m_bInWait = true;
        if (m_pIndicator != nullptr)
            m_pIndicator->waiting(waited, longest);
        if (!bPosted && waited.count() > DockWaitIndicator::SHOW_AFTER_MS)
        {
            bPosted = true;
            QCoreApplication::postEvent(m_pMessage,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            const QPointF at(2, 2);
            QCoreApplication::postEvent(m_pMessage,
                                        new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
        }
    }
    void waitEnded() override
    {
        if (m_pIndicator != nullptr)
            m_pIndicator->waitEnded();
        m_bInWait = false;
    }

    bool bPosted = false;
    std::set<int> typesInWait;        // the types of the events delivered during a wait
    QStringList paintedInWait;        // the message's texts painted during a wait, once each
    QList<QStringList> paintedByWait; // per wait, the texts painted in order, a repeat once
    int iInputInWait = 0;
    int iInputAfterWait = 0; // the posted presses, delivered once the wait ended

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const bool bInput = pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::MouseButtonPress;
        if (m_bInWait)
        {
            typesInWait.insert(pEvent->type());
            iInputInWait += bInput ? 1 : 0;
            if (pWatched == m_pMessage && pEvent->type() == QEvent::Paint)
            {
                if (!paintedInWait.contains(m_pMessage->text()))
                    paintedInWait << m_pMessage->text();
                QStringList& painted = paintedByWait.last();
                if (painted.isEmpty() || painted.last() != m_pMessage->text())
                    painted << m_pMessage->text();
            }
        }
        else if (bInput && pWatched == m_pMessage)
        {
            ++iInputAfterWait;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QLabel* m_pMessage;
    BaseClassesPkg::IWaitObserver* m_pWindowIndicator = nullptr;
    BaseClassesPkg::IWaitObserver* m_pIndicator = nullptr;
    bool m_bInWait = false;
};
} // namespace

namespace
{
// A Read against a tool that falls silent in the read's bank reads (frames 1-7 identify
// it), into the entry stored for its serial number, with the strip's wait indicator or
// without it.
class SimRunWindowOfASilentTool : public SimRunWindow
{
protected:
    struct Run
    {
        QString sShown; // the warning line at the final state
        QStringList documents;
        std::set<int> typesInWait;
        QStringList paintedInWait;
        QList<QStringList> paintedByWait;
    };

    void fillDatabase() override { storeTheDockedToolsEntry(); }
    QStringList dockFaults() const override { return {"--fault", "mute:20"}; }

    void readSilentTool(bool bIndicator, Run& run)
    {
        ASSERT_TRUE(english.loaded());
        tools = db()->getToolListID();
        ASSERT_EQ(tools, QStringList{"DOCKED"});
        sStored = db()->getToolBlob(tools.first());
        memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
        ASSERT_EQ(memory.size(), PlantedMemory::SIZE);
        // The silence ends the wait after 1.08 s, 580 ms past the indicator's threshold and
        // the count of 1 it must show.
        sendToAToolThatFallsSilent(kSends, kBootTimeoutMs);
        auto* pMessage = page->findChild<QLabel*>("lblTransferMessage");
        ASSERT_NE(pMessage, nullptr);
        ASSERT_NO_FATAL_FAILURE(waitForPort());
        WaitProbe probe(pMessage, bIndicator);
        // The cause shows in the window's warning line.
        auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
        ASSERT_NE(pWarning, nullptr);
        const QMetaObject::Connection shown = QObject::connect(
            page, &TransferWidget::sg_finalState, page, [&run, pWarning] { run.sShown = pWarning->text(); });
        run.documents = press("pBtnRead");
        QObject::disconnect(shown);
        ASSERT_TRUE(probe.bPosted);
        // What arrived during the wait reaches the window after it, not during it.
        EXPECT_EQ(probe.iInputInWait, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return probe.iInputAfterWait == 2; }, 30000));
        run.typesInWait = probe.typesInWait;
        run.paintedInWait = probe.paintedInWait;
        run.paintedByWait = probe.paintedByWait;
    }

    // The read ends as it does without the indicator: the tool did not answer reliably,
    // nothing is stored, the tool keeps its memory.
    void expectUnreliableAndNothingStored(const Run& run)
    {
        EXPECT_EQ(run.sShown, QCoreApplication::translate("QObject", ToolTransfer::kReasonUnreliableTool));
        EXPECT_TRUE(run.documents.isEmpty());
        EXPECT_EQ(db()->getToolListID(), tools);
        EXPECT_EQ(db()->getToolBlob(tools.first()), sStored);
        EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), memory);
    }

    static constexpr int kSends = 6;
    static constexpr int kBootTimeoutMs = 180;
    const EnglishTexts english;
    QStringList tools;
    QString sStored;
    QByteArray memory;
};
} // namespace

// A Read of a tool that falls silent in its identification (frames 1-7 identify it), after
// a sound Read made its entry: from the click to the outcome Read and Write stay off,
// whichever phase runs, and clicks on them meanwhile start no other transfer.
TEST_F(SimRunWindow, ReadAndWriteStayOffFromTheStartOfTheIdentificationToTheOutcome)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QStringList tools = db()->getToolListID();
    ASSERT_EQ(tools.size(), 1);
    const QString sStored = db()->getToolBlob(tools.first());
    const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    // The silence ends the identification after 600 ms.
    sendToAToolThatFallsSilent(6, 100);
    ASSERT_NO_FATAL_FAILURE(startSimulatedDock({"--fault", "mute:2"}));
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    QAbstractButton* pRead = button("pBtnRead");
    QAbstractButton* pWrite = button("pBtnWrite");
    ASSERT_TRUE(pRead->isEnabled() && pWrite->isEnabled());

    QSignalSpy finalState(page, &TransferWidget::sg_finalState);
    QSignalSpy readStarted(page, &TransferWidget::sg_startReading);
    QSignalSpy writeStarted(page, &TransferWidget::sg_startWriting);
    QSignalSpy identified(page, &TransferWidget::sg_newToolDiscovered);
    QStringList onDuringTransfer;
    int iTurns = 0;
    // Each turn of the event loop until the outcome: the buttons' state, then a click on each.
    const auto clickBoth = [&]
    {
        ++iTurns;
        if (pRead->isEnabled())
            onDuringTransfer << QString("turn %1: Read").arg(iTurns);
        if (pWrite->isEnabled())
            onDuringTransfer << QString("turn %1: Write").arg(iTurns);
        QTest::mouseClick(pWrite, Qt::LeftButton);
        QTest::mouseClick(pRead, Qt::LeftButton);
    };
    QTest::mouseClick(pRead, Qt::LeftButton);
    clickBoth();
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            if (finalState.count() > 0)
                return true;
            clickBoth();
            return false;
        },
        TRANSFER_LIMIT_MS));
    EXPECT_TRUE(onDuringTransfer.isEmpty()) << onDuringTransfer.join(", ").toStdString();
    // The identification alone ran, and ended as the silent tool's.
    EXPECT_EQ(identified.count(), 0);
    EXPECT_EQ(readStarted.count(), 0);
    EXPECT_EQ(writeStarted.count(), 0);
    EXPECT_EQ(finalState.count(), 1);
    EXPECT_EQ(window->findChild<QLabel*>("lblDisplayWarning")->text().section('\n', 0, 0),
              QCoreApplication::translate("QObject", ToolTransfer::kReasonUnreliableTool));
    // The outcome gives the buttons back; the entry and the tool are as they were.
    EXPECT_TRUE(pRead->isEnabled());
    EXPECT_TRUE(pWrite->isEnabled());
    EXPECT_EQ(db()->getToolListID(), tools);
    EXPECT_EQ(db()->getToolBlob(tools.first()), sStored);
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), memory);
}

// A port scan that misses the dock between the identification and the read proper (the
// transfer holds the port): the read goes to the dock the identification found.
TEST_F(SimRunWindow, AReadGoesOnAtTheIdentifiedDockWhenAScanListsNoPortMeanwhile)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    const QMetaObject::Connection scan = QObject::connect(
        page, &TransferWidget::sg_newToolDiscovered, page,
        [this] { QMetaObject::invokeMethod(page, "onGetCOMPort", Q_ARG(QStringList, QStringList())); });
    MessageCapture capture;
    const QStringList documents = press("pBtnRead");
    QObject::disconnect(scan);
    EXPECT_EQ(documents.size(), 1);
    EXPECT_EQ(db()->getToolListID().size(), 1);
    EXPECT_TRUE(capture.texts(QtCriticalMsg).filter("Assert failed").isEmpty())
        << capture.texts(QtCriticalMsg).join("\n").toStdString();
}

TEST_F(SimRunWindowOfASilentTool, WithoutTheIndicatorNothingHappensInTheWindowWhileARequestWaits)
{
    Run run;
    ASSERT_NO_FATAL_FAILURE(readSilentTool(false, run));
    EXPECT_TRUE(run.typesInWait.empty());
    EXPECT_TRUE(run.paintedInWait.isEmpty());
    expectUnreliableAndNothingStored(run);
}

TEST_F(SimRunWindowOfASilentTool, TheStripSaysHowLongItWaitsTakesNoInputAndTheReadEndsAsWithoutIt)
{
    Run run;
    ASSERT_NO_FATAL_FAILURE(readSilentTool(true, run));
    // The message says that it waits for the tool, for how long since the transfer began,
    // and by when the request ends at the latest: each of its sends of the bank's
    // selection and of the read after it waited for up to a boot request's time-out, so
    // the bound lies that far past the count at least.
    const QString sWaiting =
        QCoreApplication::translate("QObject", DockWaitIndicator::kTransferWaitingUpToText);
    ASSERT_TRUE(sWaiting.contains("%1") && sWaiting.contains("%2"));
    const int iLongestSeconds = kSends * 2 * kBootTimeoutMs / 1000;
    QString sTemplate = sWaiting;
    sTemplate.replace("%1", "ARGONE").replace("%2", "ARGTWO");
    QString sPattern = QRegularExpression::escape(sTemplate);
    sPattern.replace("ARGONE", "(\\d+)").replace("ARGTWO", "(\\d+)");
    const QRegularExpression waitingText("^" + sPattern + "$");
    const auto countOf = [&](const QString& sText)
    {
        const QRegularExpressionMatch match = waitingText.match(sText);
        if (!match.hasMatch())
            return -1;
        const int iCount = match.captured(1).toInt();
        const int iBound = match.captured(2).toInt();
        EXPECT_GE(iBound, iCount) << sText.toStdString();
        EXPECT_GE(iBound, iLongestSeconds) << sText.toStdString();
        return iCount;
    };
    const QString sPainted = run.paintedInWait.join(" | ");
    ASSERT_FALSE(run.paintedByWait.isEmpty()) << sPainted.toStdString();
    // One wait for the request that the tool left unanswered, its sends included: the
    // painted counts never go down, and go on past one send's wait (a count of 1).
    int iLongestWait = 0;
    for (const QStringList& painted : run.paintedByWait)
    {
        QList<int> counts;
        for (const QString& sText : painted)
        {
            const int iCount = countOf(sText);
            // Every text painted in a wait is the waiting count with the request's bound.
            EXPECT_NE(iCount, -1) << sText.toStdString();
            EXPECT_TRUE(counts.isEmpty() || iCount >= counts.last()) << painted.join(" | ").toStdString();
            counts << iCount;
        }
        if (!counts.isEmpty())
            iLongestWait = std::max(iLongestWait, counts.last());
    }
    // Past one send's wait, rounded to the nearest second as the count is: the count did
    // not start again at the request's resend.
    EXPECT_GT(iLongestWait, (kBootTimeoutMs + 500) / 1000) << sPainted.toStdString();
    // Only paints are delivered: no timer, queued signal, deferred delete or input.
    for (int iType : run.typesInWait)
        EXPECT_TRUE(iType == QEvent::Paint || iType == QEvent::UpdateRequest) << iType;
    expectUnreliableAndNothingStored(run);
}

TEST_F(SimRunWindow, AReadWrittenBackUneditedChangesOnlyTheSettingsTimesAndTheUnusedTurnCount)
{
    // Settings that differ from what the docked tool holds (acceleration 0x0032, time
    // between two tightenings 0x0001).
    Settings::deleteInstance();
    {
        QSettings ini(m_appDir.path() + "/Configuration.ini", QSettings::IniFormat);
        ini.setValue("Tool/Acceleration_Time", 250);
        ini.setValue("Tool/Time_Between_Two_Tightenings", 777);
    }
    ASSERT_EQ(Settings::Instance()->getAccelerationRampUp(), 250);
    ASSERT_EQ(Settings::Instance()->getRehitPreventionValue(), 777);
    // The deceleration table, loaded as the program loads it at its start (the binary's
    // application object has none otherwise); the case hands the next one an empty table.
    struct DecelerationTable
    {
        ToolDeceleration saved = *app()->getToolDeceleration();
        ~DecelerationTable() { *app()->getToolDeceleration() = saved; }
    } table;
    ASSERT_TRUE(
        app()->getToolDeceleration()->load(OVIK_BIN_DIR "/toolconfig/Unscrew Strategy Decelerations.csv"));

    ASSERT_NO_FATAL_FAILURE(waitForPort());
    const QStringList read = press("pBtnRead");
    ASSERT_EQ(read.size(), 1);
    OvikTool stored;
    ASSERT_TRUE(stored.unserialize(read.first()));
    ASSERT_TRUE(stored.Acceleration_rampup_enable);
    ASSERT_TRUE(stored.Rehit_prevent_enable);
    ASSERT_EQ(stored.Number_speed_enable, 1u);
    const QByteArray before = configurationOf(memoryPath(), PlantedMemory::SIZE);
    const QStringList restBefore = memoryOutsideConfiguration();
    ASSERT_EQ(before.size(), PlantedMemory::SIZE);
    // The sample tool type's pretightening turns.
    ASSERT_EQ(PlantedMemory::byteAt(before, 0x74), 3);

    ASSERT_EQ(press("pBtnWrite").size(), 1);
    const QByteArray after = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(after.size(), PlantedMemory::SIZE);

    // What the Write must change, in the tool's own layout, and nothing else.
    QByteArray expected = before;
    PlantedMemory::putBE16(expected, 0x4A, 250); // acceleration time, from the settings
    // Deceleration time: the table's time for a tool whose ramp-down is off (neither
    // loosening at the end nor the unscrewing angle), 30 for every model the table lists.
    ASSERT_FALSE(stored.Loosening_at_end_enable || stored.Activate_unscrewing_angle_value);
    PlantedMemory::putBE16(expected, 0x4E, 30);
    PlantedMemory::putBE16(expected, 0x50, 777); // time between two tightenings, from the settings
    expected[0x74] = 0;                          // a one-speed tool keeps no first-turn count
    PlantedMemory::putChecksum(expected, 0x000, 126, 0x07E);
    EXPECT_EQ(differingBytes(before, after, expected).toStdString(), "");
    // The tool's identity, references and other banks are as they were.
    EXPECT_EQ(memoryOutsideConfiguration(), restBefore);
}

TEST_F(SimRunWindow, ReadsOneAfterAnotherLeaveNoStatementHeldOnTheToolDatabase)
{
    // Every statement the database keeps prepared holds its memory, and its last bound
    // document, while the program runs.
    const auto preparedStatements = [this]
    {
        sqlite3* pHandle = *static_cast<sqlite3* const*>(db()->getDataBase().driver()->handle().data());
        int iCount = 0;
        for (sqlite3_stmt* pStatement = sqlite3_next_stmt(pHandle, nullptr); pStatement != nullptr;
             pStatement = sqlite3_next_stmt(pHandle, pStatement))
            ++iCount;
        return iCount;
    };
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    // The first makes the entry; the next find it and read into it.
    ASSERT_EQ(press("pBtnRead").size(), 1);
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const int iAfterOne = preparedStatements();
    ASSERT_EQ(press("pBtnRead").size(), 1);
    EXPECT_EQ(preparedStatements(), iAfterOne);
    EXPECT_EQ(db()->getToolListID().size(), 1);
}

namespace
{
// The docked tool is a Wi-Fi model: its maintenance page shows the comment and the alert.
class SimRunWindowOfAWifiTool : public SimRunWindow
{
protected:
    QString dockedTypeFile() const override { return "OVK-S 8-W - 95 100 134 81.acf.ini"; }

    // The configuration memory's bytes that differ between `a` and `b` outside the
    // ranges [first, end) of `allowed`.
    static QStringList changedOutside(const QByteArray& a, const QByteArray& b,
                                      const QList<QPair<int, int>>& allowed)
    {
        QStringList changed;
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        {
            bool bAllowed = false;
            for (const auto& range : allowed)
                bAllowed = bAllowed || (range.first <= i && i < range.second);
            if (!bAllowed && a.at(i) != b.at(i))
                changed << QString("0x%1").arg(i, 3, 16, QChar('0'));
        }
        return changed;
    }
};
} // namespace

// The tool's next maintenance date stands while its date trigger is off (the page shows
// today in the hidden-for-none date edit). Changing the comment and setting it, then a
// Write, change the comment alone in the database and in the tool; both write the
// comment's letters outside ASCII as the same Latin-1 bytes.
TEST_F(SimRunWindowOfAWifiTool, ACommentEditChangesTheCommentAloneInTheDatabaseAndTheTool)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QStringList tools = db()->getToolListID();
    ASSERT_EQ(tools.size(), 1);
    const QString sTool = tools.first();

    // The tool is given the date 01/01/25 without its trigger, through a Write; the
    // database then holds what the tool holds, as after a Read.
    {
        OvikTool planted;
        ASSERT_TRUE(planted.unserialize(db()->getToolBlob(sTool)));
        planted.Tool_maintenance_alert = true;
        planted.Tool_maintenance_next_date_checked = false;
        planted.Tool_maintenance_next_date = QDate(2025, 1, 1);
        planted.Tool_comment_text = "before";
        ASSERT_TRUE(db()->updateTool(sTool, toolDocumentText(planted)));
    }
    ASSERT_EQ(press("pBtnWrite").size(), 1);
    OvikTool before;
    ASSERT_TRUE(before.unserialize(db()->getToolBlob(sTool)));
    ASSERT_EQ(before.Tool_maintenance_next_date, QDate(2025, 1, 1));
    ASSERT_FALSE(before.Tool_maintenance_next_date_checked);
    ASSERT_EQ(before.Tool_comment_text, "before");
    const QByteArray memoryBefore = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(memoryBefore.size(), PlantedMemory::SIZE);
    const QByteArray dateBytes = memoryBefore.mid(0x754 + 0x3D, 3);
    ASSERT_NE(dateBytes, QByteArray(3, '\0'));

    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    ASSERT_EQ(list->count(), 1);
    if (list->currentItem() != list->item(0))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    auto* maintenance = window->findChild<QWidget*>("wdgOvikToolMaintenance");
    ASSERT_NE(maintenance, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTab(maintenance));
    auto* comment = maintenance->findChild<QLineEdit*>("myLedtToolComment");
    auto* setComment = maintenance->findChild<QAbstractButton*>("btnSetComment");
    ASSERT_TRUE(comment != nullptr && setComment != nullptr);
    ASSERT_TRUE(comment->isVisible() && comment->isEnabled());
    ASSERT_EQ(comment->text(), "before");
    ASSERT_FALSE(maintenance->findChild<QAbstractButton*>("cbxNextMaintenanceDate")->isChecked());

    // The user types the comment and presses Set comment: the field's end of edit saves
    // the page, the button sends the comment to the tool.
    QTest::mouseClick(comment, Qt::LeftButton);
    comment->selectAll();
    const QString sTyped = QString::fromUtf8("Getriebe gepr\u00fcft \u00e0 l'\u00e9t\u00e9");
    const QByteArray typedBytes =
        QByteArray("Getriebe gepr") + '\xfc' + "ft " + '\xe0' + " l'" + '\xe9' + 't' + '\xe9' + '\0';
    // Key by key with its text: the test keyboard maps ASCII letters only.
    for (const QChar c : sTyped)
        QTest::sendKeyEvent(QTest::Click, comment, Qt::Key_unknown, QString(c), Qt::NoModifier);
    ASSERT_EQ(comment->text(), sTyped);
    QSignalSpy finalState(page, &TransferWidget::sg_finalState);
    QTest::mouseClick(setComment, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS));

    OvikTool expected = before;
    expected.Tool_comment_text = sTyped;
    expected.Tool_comment_date = QDate::currentDate();
    OvikTool stored;
    ASSERT_TRUE(stored.unserialize(db()->getToolBlob(sTool)));
    expected.Last_modification = stored.Last_modification;
    EXPECT_EQ(differingLines(toolDocumentText(stored), toolDocumentText(expected)).join('\n').toStdString(),
              "");
    // The tool took the comment area and the zone's checksum, nothing else.
    const QByteArray memorySet = configurationOf(memoryPath(), PlantedMemory::SIZE);
    const QList<QPair<int, int>> commentArea{{0x754, 0x754 + 50}, {0x754 + 74, 0x754 + 76}};
    EXPECT_EQ(changedOutside(memoryBefore, memorySet, commentArea).join(' ').toStdString(), "");
    EXPECT_EQ(memorySet.mid(0x754, 25).toHex(), typedBytes.toHex());
    EXPECT_EQ(memorySet.mid(0x754 + 0x3D, 3), dateBytes);

    // The next Write writes what the database holds: the date stays in the tool.
    ASSERT_EQ(press("pBtnWrite").size(), 1);
    const QByteArray memoryWritten = configurationOf(memoryPath(), PlantedMemory::SIZE);
    EXPECT_EQ(changedOutside(memoryBefore, memoryWritten, commentArea).join(' ').toStdString(), "");
    EXPECT_EQ(memoryWritten.mid(0x754 + 0x3D, 3), dateBytes);
    EXPECT_EQ(memoryWritten.mid(0x754, 41).toHex(), memorySet.mid(0x754, 41).toHex());
    OvikTool after;
    ASSERT_TRUE(after.unserialize(db()->getToolBlob(sTool)));
    EXPECT_EQ(after.Tool_maintenance_next_date, QDate(2025, 1, 1));
    EXPECT_FALSE(after.Tool_maintenance_next_date_checked);
    EXPECT_EQ(after.Tool_comment_text, sTyped);
}

namespace
{
// The window's undo after Reads of the docked tool: every step shows on the frame and on
// every page what is stored, and a Write sends it.
class SimRunWindowUndo : public SimRunWindow
{
protected:
    ToolConfigurationWidget* frame() const
    {
        return window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    }
    static OvikUndoStack* stack() { return OVikConfigApp::instance()->getUndoStack(); }
    // Clicks the undo button of the tool bar when it is offered; whether it was.
    bool clickUndo()
    {
        auto* pAction = window->findChild<QAction*>("UndoButton");
        EXPECT_NE(pAction, nullptr);
        QWidget* pButton = nullptr;
        for (QWidget* pWidget : pAction->associatedWidgets())
            if (qobject_cast<QToolButton*>(pWidget) != nullptr)
                pButton = pWidget;
        EXPECT_NE(pButton, nullptr);
        if (!pAction->isEnabled())
            return false;
        QTest::mouseClick(pButton, Qt::LeftButton);
        return true;
    }
    // Clicks a button of a page in view, as the user does.
    void click(const char* pcName)
    {
        auto* pButton = frame()->findChild<QAbstractButton*>(pcName);
        ASSERT_NE(pButton, nullptr) << pcName;
        auto* tabs = frame()->findChild<QTabWidget*>("tabWidget");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(pButton))
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        ASSERT_TRUE(pButton->isVisible() && pButton->isEnabled()) << pcName;
        QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(pButton->height() / 2, pButton->height() / 2));
    }
    QString theTool() const
    {
        const QStringList tools = db()->getToolListID();
        EXPECT_EQ(tools.size(), 1);
        return tools.value(0);
    }
    // The stored document as the program writes it out.
    QString stored() const
    {
        OvikTool tool;
        EXPECT_TRUE(tool.unserialize(db()->getToolBlob(theTool())));
        return toolDocumentText(tool);
    }
    static QString normalised(const QString& sDocument)
    {
        OvikTool tool;
        EXPECT_TRUE(tool.unserialize(sDocument));
        return toolDocumentText(tool);
    }
    // The frame and every page show the stored document, as a fresh load of it shows it,
    // and the tool they edit is that document.
    void expectShowsStored(const char* pcStep)
    {
        SCOPED_TRACE(pcStep);
        EXPECT_EQ(differingLines(toolDocumentText(*frame()->getTool()), stored()).join('\n').toStdString(),
                  "");
        const QStringList shown = shownValues(frame(), "m_wdgWifi");
        const int iEntries = stack()->count();
        frame()->onToolSelected(theTool());
        EXPECT_EQ(differingValues(shown, shownValues(frame(), "m_wdgWifi")).join('\n').toStdString(), "");
        EXPECT_EQ(stack()->count(), iEntries);
    }
    // The buzzer flag in the tool's memory: bit 5 of byte 0x33.
    bool buzzerInMemory() const
    {
        const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
        return memory.size() > 0x33 && (static_cast<quint8>(memory.at(0x33)) >> 5 & 1) != 0;
    }
    bool buzzerShown() const { return frame()->findChild<QAbstractButton*>("rbtnBuzzerOn")->isChecked(); }
};

// Watches a button: each time it turns enabled, what `check` says then.
class EnabledWatch : public QObject
{
public:
    EnabledWatch(QWidget* pButton, std::function<QString()> check)
        : m_pButton(pButton), m_check(std::move(check))
    {
        pButton->installEventFilter(this);
    }
    QStringList seen;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == m_pButton && pEvent->type() == QEvent::EnabledChange && m_pButton->isEnabled())
            seen << m_check();
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QWidget* m_pButton;
    std::function<QString()> m_check;
};
} // namespace

// A first Read fills the new entry below the undo stack: no undo brings back the entry's
// template, Write is never offered before the Read stored, and a Write then leaves the
// tool as it was but for the unused turn count.
TEST_F(SimRunWindowUndo, AFirstReadIsBelowTheStackAndAWriteAfterUndoLeavesTheToolAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    const QByteArray before = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(before.size(), PlantedMemory::SIZE);
    const QStringList restBefore = memoryOutsideConfiguration();
    // Write offered while the entry holds no Read: its serial number is still empty.
    EnabledWatch watch(button("pBtnWrite"),
                       [this]
                       {
                           const QStringList tools = db()->getToolListID();
                           OvikTool tool;
                           if (tools.size() == 1 && tool.unserialize(db()->getToolBlob(tools.first())))
                               return tool.Tool_serial_number;
                           return QString("no entry");
                       });
    // The port list is polled in the gap between the identification and the Read.
    const QMetaObject::Connection poll = QObject::connect(
        page, &TransferWidget::sg_newToolDiscovered, page,
        [this]
        { QMetaObject::invokeMethod(page, "onGetCOMPort", Q_ARG(QStringList, QStringList{m_sPort})); });
    const int iEntries = stack()->count();
    const QStringList read = press("pBtnRead");
    QObject::disconnect(poll);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(watch.seen.join(',').toStdString(), kDockedSerial.toStdString());
    const QString sRead = stored();
    EXPECT_EQ(sRead.toStdString(), normalised(read.first()).toStdString());
    EXPECT_EQ(stack()->count(), iEntries);

    QSignalSpy saved(OVikConfigApp::instance(), &OVikConfigApp::sg_DisplayInfoSaved);
    int iUndone = 0;
    while (iUndone < 20 && clickUndo())
        ++iUndone;
    EXPECT_EQ(iUndone, iEntries);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(stored().toStdString(), sRead.toStdString());
    expectShowsStored("undone to the bottom");

    ASSERT_EQ(press("pBtnWrite").size(), 1);
    // What a Write of the Read changes: the times from the settings and the turn count.
    QByteArray expected = before;
    PlantedMemory::putBE16(expected, 0x4A,
                           static_cast<quint16>(Settings::Instance()->getAccelerationRampUp()));
    PlantedMemory::putBE16(expected, 0x50,
                           static_cast<quint16>(Settings::Instance()->getRehitPreventionValue()));
    expected[0x74] = 0; // a one-speed tool keeps no first-turn count
    PlantedMemory::putChecksum(expected, 0x000, 126, 0x07E);
    const QByteArray after = configurationOf(memoryPath(), PlantedMemory::SIZE);
    QStringList differing;
    for (int i = 0; i < qMin(after.size(), expected.size()); ++i)
        if (after.at(i) != expected.at(i))
            differing << QString("0x%1").arg(i, 3, 16, QChar('0'));
    EXPECT_EQ(differing.join(' ').toStdString(), "");
    EXPECT_EQ(memoryOutsideConfiguration(), restBefore);
}

namespace
{
// The docked tool has its entry already, with the default values of its type.
class SimRunWindowUndoOfAStoredTool : public SimRunWindowUndo
{
protected:
    void fillDatabase() override { storeTheDockedToolsEntry(); }
};
} // namespace

// An edit, then a Read of the tool that holds the other value: each undo and redo moves
// one entry, stores a change, and the window shows what is stored; a Write after an undo
// sends what the pages show.
TEST_F(SimRunWindowUndoOfAStoredTool, EachUndoAndRedoAfterAnEditAndAReadShowsWhatIsStoredAndAWriteSendsIt)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    ASSERT_EQ(list->count(), 1);
    if (list->currentItem() != list->item(0))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(frame()->getToolId(), "DOCKED");
    // The entry holds the tool's buzzer flag, as after a Read.
    const bool bInTool = buzzerInMemory();
    {
        OvikTool tool;
        ASSERT_TRUE(tool.unserialize(db()->getToolBlob("DOCKED")));
        tool.Buzzer_enable = bInTool;
        ASSERT_TRUE(db()->updateTool("DOCKED", toolDocumentText(tool)));
        frame()->onToolSelected("DOCKED");
    }
    const QString sBefore = stored();
    ASSERT_NO_FATAL_FAILURE(click(bInTool ? "rbtnBuzzerOff" : "rbtnBuzzerOn"));
    const QString sEdited = stored();
    ASSERT_NE(sEdited, sBefore);
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QString sSecondRead = stored();
    ASSERT_EQ(buzzerShown(), bInTool);
    const int iEntries = stack()->count();

    QSignalSpy saved(OVikConfigApp::instance(), &OVikConfigApp::sg_DisplayInfoSaved);
    const struct
    {
        const char* pcStep;
        bool bUndo;
        const QString& sStored;
    } steps[] = {
        {"read undone", true, sEdited},       {"edit undone", true, sBefore},
        {"edit redone", false, sEdited},      {"read redone", false, sSecondRead},
        {"read undone again", true, sEdited},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.pcStep);
        const int iSaved = saved.count();
        if (step.bUndo)
            ASSERT_TRUE(clickUndo());
        else
            stack()->setIndex(stack()->index() + 1); // as the command list window does
        EXPECT_EQ(stored().toStdString(), step.sStored.toStdString());
        EXPECT_EQ(saved.count(), iSaved + 1);
        expectShowsStored(step.pcStep);
        EXPECT_EQ(stack()->count(), iEntries);
    }
    ASSERT_EQ(buzzerShown(), !bInTool);
    ASSERT_EQ(press("pBtnWrite").size(), 1);
    EXPECT_EQ(buzzerInMemory(), buzzerShown());
}

// Two edits one after the other: one undo takes back the second alone.
TEST_F(SimRunWindowUndo, TwoEditsInARowAreTwoStepsOfUndo)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QString sRead = stored();
    const int iEntries = stack()->count();
    ASSERT_NO_FATAL_FAILURE(click(buzzerShown() ? "rbtnBuzzerOff" : "rbtnBuzzerOn"));
    const QString sFirst = stored();
    auto* pTrigger = frame()->findChild<QAbstractButton*>("rbtnUseTriggerOn");
    ASSERT_NE(pTrigger, nullptr);
    ASSERT_NO_FATAL_FAILURE(click(pTrigger->isChecked() ? "rbtnUseTriggerOff" : "rbtnUseTriggerOn"));
    ASSERT_NE(stored(), sFirst);
    EXPECT_EQ(stack()->count(), iEntries + 2);

    ASSERT_TRUE(clickUndo());
    EXPECT_EQ(stored().toStdString(), sFirst.toStdString());
    expectShowsStored("second edit undone");
    ASSERT_TRUE(clickUndo());
    EXPECT_EQ(stored().toStdString(), sRead.toStdString());
    expectShowsStored("first edit undone");
}

// The accessory chosen on the read tool (no accessory, gear ratio 0 in the tool): the
// stored document holds what the accessory page shows, every page shows the stored
// document, and the Write puts the shown ratio, reindex speed and power into the tool's
// extended configuration, whose other bytes and every byte outside the two configuration
// blocks stay as they were; a Read back shows and stores the same.
TEST_F(SimRunWindowUndo, AnAccessoryChosenAfterAReadIsStoredAndWrittenAsThePageShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    const QByteArray before = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(before.size(), PlantedMemory::SIZE);
    ASSERT_EQ(PlantedMemory::be16(before, 0x19C), 0) << "the sample tool's gear ratio";

    ASSERT_NO_FATAL_FAILURE(click("rBtnCrowfoot"));
    auto* pRatio = frame()->findChild<QDoubleSpinBox*>("spBxGearRatio");
    auto* pSpeed = frame()->findChild<QSpinBox*>("spBxReindexSpeed");
    auto* pPower = frame()->findChild<QSlider*>("hSldReindexPower");
    ASSERT_TRUE(pRatio && pSpeed && pPower);
    OvikTool chosen;
    ASSERT_TRUE(chosen.unserialize(db()->getToolBlob(theTool())));
    EXPECT_EQ(chosen.Tool_accessory_type, OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    EXPECT_DOUBLE_EQ(chosen.Tool_accessory_gear_ratio, pRatio->value());
    EXPECT_EQ(int(chosen.Tool_accessory_reindex_speed), pSpeed->value());
    EXPECT_EQ(int(chosen.Tool_accessory_reindex_power), pPower->value());
    expectShowsStored("accessory chosen");
    const QString sChosen = stored();

    ASSERT_EQ(press("pBtnWrite").size(), 1);
    const QByteArray after = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(after.size(), PlantedMemory::SIZE);
    QByteArray expected = before;
    expected.replace(0x000, 0x80, after.mid(0x000, 0x80)); // the speeds, converted
    PlantedMemory::putBE16(expected, 0x19C, quint16(std::lround(pRatio->value() * 100)));
    expected[0x19E] = char(pSpeed->value());
    expected[0x19F] = char(pPower->value());
    expected[0x1A1] = char(PlantedMemory::byteAt(before, 0x1A1) | 0x01); // closed crowfoot
    PlantedMemory::putChecksum(expected, 0x19A, 12, 0x198);
    EXPECT_EQ(differingBytes(before, after, expected).toStdString(), "");
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(after));

    const QStringList back = press("pBtnRead");
    ASSERT_EQ(back.size(), 1);
    // The same document, but for the first-turn count a one-speed tool keeps none of.
    OvikTool sent;
    ASSERT_TRUE(sent.unserialize(sChosen));
    sent.First_turn_count = 0;
    EXPECT_EQ(differingLines(normalised(back.first()), toolDocumentText(sent)).join('\n').toStdString(), "");
    EXPECT_DOUBLE_EQ(pRatio->value(), chosen.Tool_accessory_gear_ratio);
    expectShowsStored("read back");
}

namespace
{
// Two stored entries of the docked type: the docked tool's and another one.
class SimRunWindowToolState : public SimRunWindowUndoOfAStoredTool
{
protected:
    void fillDatabase() override
    {
        SimRunWindowUndoOfAStoredTool::fillDatabase();
        OvikTool other;
        other.initDefault(kDockedType);
        other.Tool_identifier = "OTHER";
        ASSERT_TRUE(db()->addToolID("OTHER", toolDocumentText(other)));
    }
    void select(const QString& sEntry)
    {
        auto* list = window->findChild<QListWidget*>("ToolsListWdg");
        const QList<QListWidgetItem*> items = list->findItems(sEntry, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << sEntry.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        ASSERT_EQ(frame()->getToolId(), sEntry);
    }
    // Write is offered exactly when the shown tool's speeds fit, and while it is not the
    // strip says why, in words: the tool's own reason.
    void expectWriteFollowsTheTool(const char* pcStep, bool bValid)
    {
        SCOPED_TRACE(pcStep);
        const OvikTool& shown = *frame()->getTool();
        EXPECT_EQ(shown.bToolValid, bValid);
        EXPECT_EQ(button("pBtnWrite")->isEnabled(), bValid);
        auto* pReason = window->findChild<QLabel*>("lblDisplayWarning");
        ASSERT_NE(pReason, nullptr);
        if (!bValid)
        {
            EXPECT_TRUE(pReason->isVisible());
            EXPECT_EQ(pReason->text(), shown.stateReason());
            EXPECT_FALSE(pReason->text().startsWith("DCT_MOT_")) << pReason->text().toStdString();
        }
        else
        {
            // At the most what the Write sends otherwise than stored.
            EXPECT_TRUE(!pReason->isVisible() ||
                        pReason->text() == ToolWriteChanges::line(ToolWriteChanges::of(shown), true))
                << pReason->text().toStdString();
        }
    }
};
} // namespace

// A gear ratio that takes the speeds out of the tool's range turns Write off, and the
// strip names the value and its page; every reload of another state (undo, redo, the
// selection of an entry, a Read) turns it back as that state says, and a new port list
// leaves it so.
TEST_F(SimRunWindowToolState, WriteFollowsTheShownToolAfterEveryReloadAndTheStripSaysWhyItIsOff)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_NO_FATAL_FAILURE(select("DOCKED"));
    ASSERT_EQ(press("pBtnRead").size(), 1);
    expectWriteFollowsTheTool("read", true);

    ASSERT_NO_FATAL_FAILURE(click("rBtnCrowfoot"));
    expectWriteFollowsTheTool("crowfoot fitted", true);
    const int iFitted = stack()->index();
    auto* pRatio = frame()->findChild<QDoubleSpinBox*>("spBxGearRatio");
    ASSERT_NE(pRatio, nullptr);
    ASSERT_TRUE(pRatio->isVisible() && pRatio->isEnabled());
    pRatio->setFocus();
    QTest::keyClick(pRatio, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pRatio, "5");
    QTest::keyClick(pRatio, Qt::Key_Return);
    const int iTyped = stack()->index();
    ASSERT_GT(iTyped, iFitted);
    expectWriteFollowsTheTool("ratio typed", false);
    const QString sReason = frame()->getTool()->stateReason();
    EXPECT_TRUE(sReason.contains("gear ratio 5 ")) << sReason.toStdString();
    EXPECT_TRUE(sReason.contains(QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY")))
        << sReason.toStdString();

    stack()->setIndex(iFitted);
    expectWriteFollowsTheTool("ratio undone", true);
    stack()->setIndex(iTyped);
    expectWriteFollowsTheTool("ratio redone", false);
    QMetaObject::invokeMethod(page, "onGetCOMPort", Q_ARG(QStringList, QStringList{m_sPort}));
    expectWriteFollowsTheTool("ports listed again", false);
    ASSERT_NO_FATAL_FAILURE(select("OTHER"));
    expectWriteFollowsTheTool("other entry selected", true);
    ASSERT_NO_FATAL_FAILURE(select("DOCKED"));
    expectWriteFollowsTheTool("entry selected again", false);
    // The tool holds the speeds of its last Write, which fit.
    ASSERT_EQ(press("pBtnRead").size(), 1);
    expectWriteFollowsTheTool("read again", true);
}

namespace
{
// Beside the docked tool's entry, one of its type that holds another serial number.
class SimRunWindowOfAnotherSerialNumber : public SimRunWindowToolState
{
protected:
    void fillDatabase() override
    {
        SimRunWindowToolState::fillDatabase();
        OvikTool other;
        other.initDefault(kDockedType);
        other.Tool_identifier = "ANOTHER";
        other.Tool_serial_number = "00009999";
        ASSERT_TRUE(db()->addToolID("ANOTHER", toolDocumentText(other)));
    }
};
} // namespace

// A Write into a tool of the same type with another serial number warns of it, and the
// warning stays past the strip's "Transfer done" until the user's next transfer.
TEST_F(SimRunWindowOfAnotherSerialNumber, TheOtherSerialNumbersWarningStaysUntilTheNextTransfer)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
    auto* pStrip = page->findChild<myLabelDisplayInfo*>("lblTransferMessage");
    ASSERT_TRUE(pWarning != nullptr && pStrip != nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_NO_FATAL_FAILURE(select("ANOTHER"));
    QSignalSpy warned(page, &TransferWidget::sg_displayInfoWarning);
    press("pBtnWrite");
    ASSERT_FALSE(warned.isEmpty());
    // in the strip's own words
    const QString sWarning = warned.first().at(0).toString();
    EXPECT_TRUE(sWarning.contains(page->tr("DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT")))
        << sWarning.toStdString();
    // and what it means: the entry is the docked tool's now, the other tool gets its own.
    EXPECT_TRUE(sWarning.contains("The entry ANOTHER now holds this tool's serial number"))
        << sWarning.toStdString();
    EXPECT_TRUE(sWarning.contains("gets an entry of its own at its next Read")) << sWarning.toStdString();
    EXPECT_EQ(pStrip->text(), QCoreApplication::translate("QObject", "DCT_MOT_TRANSFER_DONE"));
    EXPECT_TRUE(pWarning->isVisible());
    EXPECT_EQ(pWarning->text(), sWarning);
    // The strip's outcome goes after its short display's delay; the warning stays.
    EXPECT_EQ(displayCountdownOf(*pStrip)->interval(), 1500);
    ASSERT_TRUE(endDisplayCountdown(*pStrip));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pStrip->isVisible(); }, 10000));
    EXPECT_TRUE(pWarning->isVisible());
    EXPECT_EQ(pWarning->text(), sWarning);

    // The entry now holds the docked tool's serial number: the next Write warns of nothing.
    OvikTool written;
    ASSERT_TRUE(written.unserialize(db()->getToolBlob("ANOTHER")));
    EXPECT_EQ(written.Tool_serial_number, kDockedSerial);
    press("pBtnWrite");
    EXPECT_FALSE(pWarning->isVisible()) << pWarning->text().toStdString();
}

// A run-reverse angle typed in the window is one entry per finished entry: the digits on
// the way (216 of 2160) round no loosening angle; one off the step rounds it up; a Write
// sends both as stored.
TEST_F(SimRunWindowUndo, ATypedRunReverseAngleIsOneEntryAndAWriteSendsWhatItStored)
{
    ASSERT_NO_FATAL_FAILURE(waitForPort());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    auto* pMode = frame()->findChild<QComboBox*>("mycboWorkingMode");
    ASSERT_NE(pMode, nullptr);
    if (pMode->currentData().toInt() == OvikTool::WORKING_MODE_TIGHTENING_ONLY)
        pMode->setCurrentIndex(pMode->findData(OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE));
    auto* pAngle = frame()->findChild<QSpinBox*>("spBxRunReverseAngle");
    ASSERT_NE(pAngle, nullptr);
    if (!pAngle->isEnabled())
    {
        ASSERT_NO_FATAL_FAILURE(click("rbtnActivateUnscrewAngleOn"));
    }
    ASSERT_TRUE(pAngle->isEnabled());
    OvikTool start;
    ASSERT_TRUE(start.unserialize(stored()));
    const quint32 uiLoosening = start.Loosening_end_tightening_value;
    const int iEntries = stack()->count();
    QSignalSpy saved(OVikConfigApp::instance(), &OVikConfigApp::sg_DisplayInfoSaved);

    const auto typeOver = [pAngle](const char* pcText, Qt::Key eFinish)
    {
        pAngle->setFocus();
        pAngle->selectAll();
        // Each key in its own turn of the event loop, as a user's keys come.
        for (const char* pc = pcText; *pc != 0; ++pc)
        {
            QTest::keyClick(pAngle, *pc);
            QCoreApplication::processEvents();
        }
        QTest::keyClick(pAngle, eFinish);
    };
    typeOver(pAngle->value() == 2160 ? "2115" : "2160", Qt::Key_Return);
    OvikTool after;
    ASSERT_TRUE(after.unserialize(stored()));
    EXPECT_EQ(after.Loosening_end_tightening_value, uiLoosening);
    EXPECT_EQ(stack()->count(), iEntries + 1);
    EXPECT_EQ(saved.count(), 1);

    typeOver("500", Qt::Key_Tab);
    ASSERT_TRUE(after.unserialize(stored()));
    EXPECT_EQ(after.Unscrewing_angle_value, 500u);
    // The loosening angle follows at the next step above.
    EXPECT_EQ(after.Loosening_end_tightening_value, 540u);
    EXPECT_EQ(stack()->count(), iEntries + 2);
    EXPECT_EQ(saved.count(), 2);
    expectShowsStored("entered");

    ASSERT_EQ(press("pBtnWrite").size(), 1);
    const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(memory.size(), PlantedMemory::SIZE);
    const auto be16 = [&memory](int iAt)
    { return static_cast<quint8>(memory.at(iAt)) << 8 | static_cast<quint8>(memory.at(iAt + 1)); };
    EXPECT_EQ(be16(0x6A), 500);
    EXPECT_EQ(be16(0x7A), 540);
}

namespace
{
// The docked tool's memory holding codes that no item of a page offers, or that no entry
// can hold: planted in the simulated tool, then read and written through the window.
class SimRunWindowCodes : public SimRunWindowUndo
{
protected:
    // Restarts the simulated dock on its memory file with `change` made to the
    // configuration memory (its checksums made sound); the memory as planted.
    QByteArray plant(const std::function<void(QByteArray&)>& change)
    {
        sim.reset();
        QByteArray configuration = configurationOf(memoryPath(), PlantedMemory::SIZE);
        EXPECT_EQ(configuration.size(), PlantedMemory::SIZE);
        change(configuration);
        PlantedMemory::fixChecksums(configuration);
        QFile file(memoryPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text;
        bool bInConfiguration = false;
        for (const QByteArray& line : file.readAll().split('\n'))
        {
            if (line.startsWith('['))
                bInConfiguration = line.trimmed() == "[bank 1]";
            if (!bInConfiguration && !line.isEmpty())
                text += line + '\n';
        }
        file.close();
        // The configuration memory last, as the fixture's files hold it.
        const QByteArray planted = memoryFile(configuration);
        text += planted.mid(planted.indexOf("[bank 1]"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        startSimulatedDock({});
        waitForPort();
        EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), configuration);
        return configuration;
    }
    // The strip's warning once the transfer of `pcButton` ended, and the documents it read.
    QStringList pressNoting(const char* pcButton, QString& sShown)
    {
        const QMetaObject::Connection shown =
            QObject::connect(page, &TransferWidget::sg_finalState, page,
                             [&] { sShown = window->findChild<QLabel*>("lblDisplayWarning")->text(); });
        const QStringList documents = press(pcButton);
        QObject::disconnect(shown);
        return documents;
    }
    template <class W> W* field(const char* pcName) const
    {
        W* pField = frame()->findChild<W*>(pcName);
        EXPECT_NE(pField, nullptr) << pcName;
        return pField;
    }
};

// The tool's mode bits 7-6 of byte 0x3A and the accessory bits 7-6 of the extended byte
// 0x1A1, as the tool stores them: flag bytes bit-reversed, the accessory's pair swapped back.
void putModeCode(QByteArray& memory, int iCode)
{
    memory[0x3A] = static_cast<char>((PlantedMemory::byteAt(memory, 0x3A) & ~0x03) | ((iCode >> 1) & 1) |
                                     ((iCode & 1) << 1));
}
void putAccessoryCode(QByteArray& memory, int iCode)
{
    memory[0x1A1] = static_cast<char>((PlantedMemory::byteAt(memory, 0x1A1) & ~0x03) | (iCode & 0x03));
}
} // namespace

// An OVK-S 8 (no Wi-Fi) holding the mode code no mode names and three speeds: the Tool page
// shows the code as read, the PSet page three speeds as read with their fields, the entry
// holds both; a second Read adds no entry, and a Write with no edit gives the tool back
// every byte but those the settings give.
TEST_F(SimRunWindowCodes, AModeCodeAndThreeSpeedsNoItemOffersAreShownAsReadAndWrittenBackAsTheToolHeldThem)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QByteArray planted = plant(
        [](QByteArray& memory)
        {
            putModeCode(memory, 2);
            memory[0x33] =
                static_cast<char>(PlantedMemory::byteAt(memory, 0x33) | 0x04); // more than one speed
            memory[0x75] = 4;                                                  // second turn count
        });
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(press("pBtnRead").size(), 1);
    ASSERT_EQ(press("pBtnRead").size(), 1);
    OvikTool entry;
    ASSERT_TRUE(entry.unserialize(db()->getToolBlob(theTool())));
    EXPECT_EQ(entry.Working_mode, OvikTool::WORKING_MODE_UNKNOWN);
    EXPECT_EQ(entry.Number_speed_enable, 3u);
    EXPECT_EQ(entry.Second_turn_count, 4u);

    const QString sNotOffered = QCoreApplication::translate("QObject", "DCT_MOT_STORED_VALUE_NOT_OFFERED");
    auto* mode = field<QComboBox>("mycboWorkingMode");
    auto* speeds = field<QComboBox>("cBxMotorControlSpeedControl");
    EXPECT_EQ(mode->currentText(), "2 - " + sNotOffered);
    EXPECT_EQ(speeds->currentText(),
              QCoreApplication::translate("OvikPSetWidget", "DCT_MOT_OVIK_3_SPEEDS") + " - " + sNotOffered);
    EXPECT_FALSE(field<QLineEdit>("mylEdt_TighteningSpeed_3")->isHidden());
    EXPECT_EQ(field<QLineEdit>("myLedtNbTurns_Tightening_Speed")->text(), "4");
    EXPECT_FALSE(field<QLineEdit>("myLedtNbTurns_Tightening_Speed")->isHidden());
    expectShowsStored("after the Reads");

    const QByteArray before = configurationOf(memoryPath(), PlantedMemory::SIZE);
    EXPECT_EQ(before, planted);
    ASSERT_EQ(press("pBtnWrite").size(), 1);
    const QByteArray after = configurationOf(memoryPath(), PlantedMemory::SIZE);
    // Acceleration, deceleration and the time between two tightenings come from the settings.
    QByteArray expected = before;
    for (int iAt : {0x4A, 0x4E, 0x50})
        expected.replace(iAt, 2, after.mid(iAt, 2));
    PlantedMemory::putChecksum(expected, 0x000, 126, 0x07E);
    EXPECT_EQ(differingBytes(before, after, expected).toStdString(), "");
    EXPECT_EQ(db()->getToolListID().size(), 1);
}

// An accessory code no accessory has: the Read stores nothing and the strip names the value,
// a second Read neither; the tool keeps its memory.
TEST_F(SimRunWindowCodes, AnAccessoryCodeNoEntryHoldsIsReadIntoNothingAndNamed)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QByteArray planted = plant([](QByteArray& memory) { putAccessoryCode(memory, 3); });
    ASSERT_FALSE(HasFailure());
    const QString sReason = QCoreApplication::translate("QObject", ToolTransfer::kReasonValueNoEntryHolds)
                                .arg(QCoreApplication::translate("QObject", "DCT_MOT_TOOL_ACCESSORY") + " 3");
    ASSERT_FALSE(sReason.startsWith("DCT_MOT_"));
    for (int iRead = 0; iRead < 2; ++iRead)
    {
        QString sShown;
        EXPECT_TRUE(pressNoting("pBtnRead", sShown).isEmpty()) << iRead;
        EXPECT_EQ(sShown, sReason) << iRead;
        EXPECT_EQ(db()->getToolListID(), QStringList()) << iRead;
        EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), planted) << iRead;
    }
}
