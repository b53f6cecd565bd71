#include "DockLinkFixture.h"
#include "MainWindow.h"
#include "OvikConfigPage.h"
#include "OvikUndoStack.h"
#include "PageFields.h"
#include "ReadSmotOracle.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "ShownValues.h"
#include "SimulatedDockProcess.h"
#include "SmotFileFixture.h"
#include "StoredValueNote.h"
#include "TableSeeds.h"
#include "ThreadCpuTime.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolListWidget.h"
#include "TransferWidget.h"
#include "WindowOverSimulator.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/ModalAnswer.h"


#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <functional>
#include <random>

// The window's state after every step of generated sequences of user actions, over the
// simulated dock: a Read of any memory the tool may hold, typed entries, undo, another
// entry, Delete, a new entry, another tab or language, the file roads with the file
// exports on and off, Write, another database. After each step: Write off with an entry
// selected says why in view, and the field it names is in view; Write on shows no such
// reason; a file button on has an entry to serve; a form without an entry has no
// stored-value note; every field shows its stored value or a note of it; an undo gives
// back the entries from before; what a Write would send otherwise than stored is said in
// the message bar and, on the accessory page, in view at 1024 x 768 (and nowhere once it
// would send every value as stored), and a Write right after a Read changed in the tool
// exactly the rows it named. A fixed seed a case, edges by hand, the failing sequence
// printed whole.
namespace window_sequences
{
const QString kType = "OVK-S 8 - 95 100 031 11";
const QString kSerial = "00001234";
constexpr quint32 kSeed = 20261229;
// Cases of generated sequences, each short enough to stay under 2 s.
constexpr int kCases = 16;
constexpr int kSteps = 5;

enum class Act
{
    Read,
    Type,
    Undo,
    Select,
    Delete,
    NewEntry,
    Tab,
    Language,
    FileExports,
    ReadSmot,
    WriteSmot,
    WriteIni,
    Write,
    LoadDatabase,
    Accessory,
    // Steps of the entries' table below.
    ReadOther,
    LoadEmptyDatabase,
    UndoMany,
    UndoUnstored,
    // Steps of the refusals' table below.
    Refuse,
    Accept,
    Copy,
    Paste,
    Rename,
    TypeSpeed,
    // Steps of the dock's table below.
    ReadCancelled,
    DockAway,
    Count
};
// The acts the first table draws from.
constexpr int kFirstTableActs = int(Act::Accessory) + 1;

const char* nameOf(Act eAct)
{
    static const char* const names[] = {"Read",
                                        "type",
                                        "undo",
                                        "select",
                                        "Delete",
                                        "new entry",
                                        "tab",
                                        "language",
                                        "exports",
                                        "Read Smot",
                                        "Write Smot",
                                        "Write Ini",
                                        "Write",
                                        "load database",
                                        "accessory",
                                        "Read of another tool of the type",
                                        "load an empty database",
                                        "undo many",
                                        "undo while the database stores nothing",
                                        "the database stops taking changes",
                                        "the database takes changes again",
                                        "Copy",
                                        "Paste",
                                        "rename",
                                        "type a speed",
                                        "Read whose choice of entry is cancelled",
                                        "the tool taken off the dock"};
    return names[int(eAct)];
}

// The acts that run a transfer with the dock.
bool isTransfer(Act eAct)
{
    return eAct == Act::Read || eAct == Act::ReadOther || eAct == Act::Write || eAct == Act::ReadCancelled;
}

// Host bytes of the flag fields are stored bit-reversed in the tool's memory.
quint8 reversed(quint8 b)
{
    quint8 r = 0;
    for (int i = 0; i < 8; ++i)
        r = static_cast<quint8>(r | (((b >> i) & 1) << (7 - i)));
    return r;
}

// The values a tool memory of the sample type is drawn with: every code of its two-bit
// fields, speeds at and past the ends of the ranges the type and its accessories give, 0
// and 65535, and values between.
struct Memory
{
    int iMode = 0;
    int iAccessory = 0;
    int iSpeeds = 1;
    bool bReverse = false;
    bool bLooseningAtEnd = false;
    quint16 usAngle = 360;
    quint16 speeds[4] = {}; // first, second, third, run-reverse
    quint16 usRatio = 100;  // hundredths
    quint8 ucSecondTurns = 0;
    quint32 uiSerial = 0; // 0: the sample's own

    QString text() const
    {
        return QString("mode %1, accessory %2, %3 speeds, reverse %4, loosening at end %5, angle %6, "
                       "speeds %7 %8 %9, run reverse %10, ratio %11")
                   .arg(iMode)
                   .arg(iAccessory)
                   .arg(iSpeeds)
                   .arg(bReverse)
                   .arg(bLooseningAtEnd)
                   .arg(usAngle)
                   .arg(speeds[0])
                   .arg(speeds[1])
                   .arg(speeds[2])
                   .arg(speeds[3])
                   .arg(usRatio / 100.0) +
               (uiSerial != 0 ? QString(", serial number %1").arg(uiSerial, 8, 16, QChar('0')) : QString());
    }

    // Over the sample's factory memory, its checksums made valid.
    QByteArray planted(QByteArray memory) const
    {
        const auto host = [&](int iOffset, quint8 ucMask, bool bSet)
        {
            quint8 h = reversed(quint8(memory.at(iOffset)));
            h = bSet ? quint8(h | ucMask) : quint8(h & ~ucMask);
            memory[iOffset] = char(reversed(h));
        };
        // A two-bit code: its low bit at host bit 7, its high bit at host bit 6.
        const auto pair = [&](int iOffset, int iCode)
        {
            host(iOffset, 0x80, (iCode & 1) != 0);
            host(iOffset, 0x40, (iCode & 2) != 0);
        };
        pair(0x3A, iMode);
        pair(0x198 + 9, iAccessory);
        host(0x33, 0x20, iSpeeds > 1);
        host(0x31, 0x04, bReverse);
        host(0x3B, 0x01, bLooseningAtEnd);
        memory[0x75] = char(iSpeeds == 3 ? (ucSecondTurns == 0 ? 1 : ucSecondTurns) : 0);
        PlantedMemory::putBE16(memory, 0x6A, usAngle);
        const int speedOffsets[] = {0x44, 0x46, 0x42, 0x66};
        for (int i = 0; i < 4; ++i)
            PlantedMemory::putBE16(memory, speedOffsets[i], speeds[i]);
        PlantedMemory::putBE16(memory, 0x19C, usRatio);
        if (uiSerial != 0)
        {
            PlantedMemory::putBE16(memory, 0x76, quint16(uiSerial >> 16));
            PlantedMemory::putBE16(memory, 0x78, quint16(uiSerial));
        }
        PlantedMemory::fixChecksums(memory);
        return memory;
    }
};

const quint16 kSpeedEdges[] = {0, 1, 16, 17, 79, 80, 139, 140, 295, 296, 600, 1200, 1201, 5000, 65535};
const quint16 kAngleEdges[] = {0, 44, 45, 46, 90, 359, 360, 361, 7650, 65535};
const quint16 kRatioEdges[] = {0, 100, 200, 300, 861, 9950, 65535};

Memory drawMemory(std::mt19937& rng)
{
    Memory m;
    const auto pick = [&rng](const auto& edges)
    { return edges[rng() % (sizeof(edges) / sizeof(edges[0]))]; };
    m.iMode = int(rng() % 4);
    // The accessories more often than the fourth code, which no entry holds.
    m.iAccessory = int(rng() % 7) % 4;
    m.iSpeeds = 1 + int(rng() % 3);
    m.bReverse = rng() % 2 != 0;
    m.bLooseningAtEnd = rng() % 2 != 0;
    m.usAngle = rng() % 3 == 0 ? quint16(rng() % 65536) : pick(kAngleEdges);
    for (quint16& s : m.speeds)
        s = rng() % 4 == 0 ? pick(kSpeedEdges) : quint16(80 + rng() % 1121);
    m.usRatio = rng() % 3 == 0 ? quint16(100 + rng() % 900) : pick(kRatioEdges);
    m.ucSecondTurns = quint8(rng() % 256);
    return m;
}

// Memories by hand: each turns Write off through a value the pages show, or sits at an
// edge the generated ones may miss.
Memory handMemory(int i)
{
    Memory m;
    m.speeds[0] = 300;
    m.speeds[1] = 600;
    m.speeds[2] = 600;
    m.speeds[3] = 600;
    switch (i % 4)
    {
    case 0:
        // The run-reverse speed past the tool's range.
        m.speeds[3] = 5000;
        break;
    case 1:
        // A closed crowfoot without a gear ratio.
        m.iAccessory = 1;
        m.usRatio = 0;
        break;
    case 2:
        // Speeds past the range a gear ratio of 3 leaves.
        m.iAccessory = 1;
        m.usRatio = 300;
        m.iSpeeds = 2;
        break;
    default:
        // An open crowfoot with one speed: its hidden second and run-reverse speeds past
        // the geared range.
        m.iAccessory = 2;
        m.usRatio = 861;
        m.speeds[0] = 100;
        m.speeds[1] = 65535;
        m.speeds[3] = 0;
        break;
    }
    return m;
}

struct Step
{
    Act eAct;
    quint32 uiPick; // which field, entry, tab or text
    Memory memory;  // for a Read and a Read Smot
};

class WindowSequences : public docklink::DockLinkFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        docklink::DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        useQuickWindowDock();
        // The program's translations, English and a second language for the menu.
        QDir().mkpath(m_appDir.path() + "/translations");
        for (const QString& qm : {QStringLiteral(OVIK_BIN_DIR "/translations/en-US.qm"),
                                  QStringLiteral(OVIK_TEST_TRANSLATIONS "/fr-FR.qm")})
            ASSERT_TRUE(QFile::copy(qm, m_appDir.path() + "/translations/" + QFileInfo(qm).fileName()));
        Settings::deleteInstance();
        Settings::Instance();
        // Another database to load, with an entry of its own.
        m_sOtherDatabase = copyOfTemplate("other.db");
        ASSERT_TRUE(db()->load(m_sOtherDatabase));
        ASSERT_TRUE(db()->addToolID("ELSEWHERE", entryDocument("ELSEWHERE", "00007777")));
        m_sEmptyDatabase = copyOfTemplate("empty.db");
        ASSERT_TRUE(db()->load(m_sFile));
        ASSERT_TRUE(db()->addToolID("OTHER", entryDocument("OTHER", "00005678")));
        m_sPort = QFileInfo(memoryPath()).path() + "/dock-sequences";
        sim = std::make_unique<docklink::Simulator>(
            QStringList{"--memory", memoryPath(), "--log", framesPath(), "--link", m_sPort, "--from-tool-type",
                        OVIK_SOURCE_DIR "/assets/toolconfig/" + kType + ".acf.ini", "--serial", kSerial});
        ASSERT_FALSE(sim->path().isEmpty());
        m_factoryMemory = docklink::configurationOf(memoryPath(), PlantedMemory::SIZE);
        ASSERT_EQ(m_factoryMemory.size(), PlantedMemory::SIZE);
        setFileExports(GetParam() % 2 == 0);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    void TearDown() override
    {
        endWindowOverSimulator(window, IsSkipped());
        docklink::DockLinkFixture::TearDown();
    }

    static QString entryDocument(const QString& sId, const QString& sSerial)
    {
        OvikTool tool;
        tool.initDefault(kType);
        tool.Tool_identifier = sId;
        tool.Tool_type = kType;
        tool.Tool_serial_number = sSerial;
        return toolDocumentText(tool);
    }
    void setFileExports(bool bOn)
    {
        m_bExports = bOn;
        Settings::Instance()->getQSettings()->setValue("Transfer/File_exports", bOn ? "true" : "false");
        Settings::Instance()->load();
    }
    void openWindow()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        strip = openWindowOverSimulator(window, m_sPort);
        ASSERT_NE(strip, nullptr);
        // The cases read texts and states, never pixels.
        window->setUpdatesEnabled(false);
        QApplication::setActiveWindow(window.get());
    }

    ToolConfigurationWidget* frame() const { return window->findChild<ToolConfigurationWidget*>("wdgToolConfig"); }
    QListWidget* list() const { return window->findChild<QListWidget*>("ToolsListWdg"); }
    QTabWidget* tabs() const { return frame()->findChild<QTabWidget*>("tabWidget"); }
    QAbstractButton* stripButton(const QString& sName) const
    {
        for (auto* pButton : strip->findChildren<QAbstractButton*>())
            if (pButton->objectName() == sName || pButton->text() == sName)
                return pButton;
        return nullptr;
    }
    QList<QPushButton*> fileButtons() const
    {
        QList<QPushButton*> buttons;
        for (const char* pcText : {"Read Smot", "Write Smot", "Write Ini"})
            if (auto* pButton = qobject_cast<QPushButton*>(stripButton(pcText)))
                buttons << pButton;
        return buttons;
    }
    QMap<QString, QString> entries() const
    {
        QMap<QString, QString> rows;
        for (const QString& sId : db()->getToolListID())
            rows.insert(sId, db()->getToolBlob(sId));
        return rows;
    }

    // The modals of one step, answered by `answer` from inside their event loops for as
    // long as the step runs (a dialog, then the box after it); none outlives its step.
    class StepModals
    {
    public:
        explicit StepModals(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
        {
            QObject::connect(&m_timer, &QTimer::timeout,
                             [this]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 if (modal != nullptr && modal->isVisible() && modal != m_pAnswered)
                                 {
                                     m_pAnswered = modal;
                                     m_answer(modal);
                                 }
                             });
            m_timer.start(10);
        }
        // A file dialog with the path (Cancel for none), the box after it closed.
        static std::function<void(QWidget*)> file(const QString& sPath)
        {
            return [sPath](QWidget* modal) { answerWithFile(modal, sPath); };
        }

    private:
        std::function<void(QWidget*)> m_answer;
        QTimer m_timer;
        QPointer<QWidget> m_pAnswered;
    };

    // Any box a step opens that the step does not answer itself: the default answer, noted.
    void answerBoxes()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        m_log << QString("    (a %1 was answered)").arg(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal))
        {
            box->close();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }

    // Presses a strip button whose transfer runs to its outcome.
    bool press(QAbstractButton* pButton)
    {
        // A button that is off starts nothing: there is no outcome to wait for.
        if (!pButton->isEnabled())
            return false;
        QSignalSpy finalState(strip, &TransferWidget::sg_finalState);
        const StepModals modals([this](QWidget*) { answerBoxes(); });
        QTest::mouseClick(pButton, Qt::LeftButton);
        const bool bEnded = QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS);
        QCoreApplication::processEvents();
        return bEnded;
    }

    // A Read's outcome in view: the strip's outcome or rejection, or the message line's
    // warning.
    bool readOutcomeShown() const
    {
        for (const char* pcLabel : {"lblWrongTool", "lblTransferMessage"})
            if (auto* pLabel = strip->findChild<QLabel*>(pcLabel);
                pLabel != nullptr && pLabel->isVisible() && !pLabel->text().trimmed().isEmpty())
                return true;
        auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
        return pWarning->isVisible() && !pWarning->text().trimmed().isEmpty();
    }

    // Presses a file button and answers its dialog with `sPath`, then closes the box; a
    // button that is on ends in a box that says how it went.
    void pressFileButton(QAbstractButton* pButton, const QString& sPath)
    {
        QStringList boxes;
        const StepModals modals(
            [sPath, &boxes](QWidget* modal)
            {
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    boxes << box->text();
                answerWithFile(modal, sPath);
            });
        QTest::mouseClick(pButton, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr && !boxes.isEmpty(); },
                             30000))
            m_writeFaults << pButton->text() + " ended with no box that says how it went";
        else if (boxes.last().trimmed().isEmpty())
            m_writeFaults << pButton->text() + " ended with a box that says nothing: \"" + boxes.last() +
                                 "\"";
        QCoreApplication::processEvents();
    }

    // The text fields in view on the current tab and the frame's rows, enabled.
    QList<QWidget*> typableFields() const
    {
        QList<QWidget*> fields;
        for (QWidget* w : frame()->findChildren<QWidget*>())
        {
            if (!w->isVisible() || !w->isEnabled() || w->objectName().isEmpty() ||
                w->objectName().startsWith("qt_"))
                continue;
            if (takesTypedText(w))
                fields << w;
        }
        return fields;
    }

    // The dialog of a new entry (or a pasted one) answered with the identifier and the
    // sample's type; any other modal closed.
    static void nameTheEntry(QWidget* dialog, const QString& sId)
    {
        if (dialog->findChild<QLineEdit*>("mylEdToolIdentification") == nullptr)
        {
            dialog->close();
            return;
        }
        QTest::keyClicks(dialog->findChild<QLineEdit*>("mylEdToolIdentification"), sId);
        auto* type = dialog->findChild<QComboBox*>("cBxToolType");
        if (type != nullptr && type->isVisible())
        {
            type->setCurrentIndex(qMax(0, type->findText(kType)));
            emit type->textActivated(type->currentText());
        }
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }

    // Runs one step; its line in the sequence's log.
    void run(const Step& step)
    {
        QString sLine = QString("%1. %2").arg(m_log.size() + 1).arg(nameOf(step.eAct));
        // A Write right after a Read writes the document just read, unedited.
        m_bReadBefore = m_bJustRead;
        m_bJustRead = false;
        m_bWroteAfterRead = false;
        m_bWrote = false;
        m_writeFaults.clear();
        switch (step.eAct)
        {
        case Act::ReadCancelled:
            sLine += pasteSecondEntry();
            [[fallthrough]];
        case Act::Read:
        case Act::ReadOther:
        {
            Memory memory = step.memory;
            // Another tool of the same type: another serial number, never the stored entry's.
            if (step.eAct == Act::ReadOther)
                memory.uiSerial = 0x9870u + step.uiPick % 4;
            sLine += ": " + memory.text();
            if (!dockHolds(memory.planted(m_factoryMemory)))
            {
                sLine += " (the dock did not start)";
                break;
            }
            QAbstractButton* pRead = stripButton("pBtnRead");
            if (!pRead->isEnabled())
            {
                sLine += " (Read is off)";
                break;
            }
            QSignalSpy read(strip, &TransferWidget::sg_ToolRead);
            const QMap<QString, QString> before = storedEntries();
            // Why nothing was read, as shown when the Read ends.
            bool bSaidWhy = false;
            const QMetaObject::Connection ended =
                QObject::connect(strip, &TransferWidget::sg_finalState, strip,
                                 [&] { bSaidWhy = bSaidWhy || readOutcomeShown(); });
            const int iLogBefore = m_log.size();
            const bool bEnded = press(pRead);
            QObject::disconnect(ended);
            if (!bEnded)
            {
                sLine += " (the Read did not end)";
                m_writeFaults << "the Read did not end";
            }
            // Nothing read and no choice of entry the user cancelled: the window says why.
            const bool bChoiceCancelled = step.eAct == Act::ReadCancelled ||
                                          m_log.mid(iLogBefore).join('\n').contains("ToolSelectDialog");
            if (bEnded && read.isEmpty() && !bChoiceCancelled && !bSaidWhy)
                m_writeFaults << "the Read read nothing and nothing says why";
            // A first Read stores its new entry below the undo stack: no undo takes it away.
            for (const QString& sId : storedEntries().keys())
                if (!before.contains(sId))
                    m_belowStack.insert(sId);
            // The entry holds what the tool holds only when the Read gave its document.
            m_bJustRead = !read.isEmpty() && !refusing();
            if (!m_bJustRead)
                sLine += " (refused)";
            m_readMemory = docklink::configurationOf(memoryPath(), PlantedMemory::SIZE);
            m_readAs = memory;
            break;
        }
        case Act::Type:
        {
            const QList<QWidget*> fields = typableFields();
            if (fields.isEmpty())
            {
                sLine += " (no field in view)";
                break;
            }
            QWidget* pField = fields.at(int(step.uiPick % quint32(fields.size())));
            static const char* const texts[] = {"0", "1", "45", "46", "80", "300", "1200", "1201",
                                                "5000", "65535", "2.5", "-1", "a", "", "07"};
            const QString sText = texts[(step.uiPick / 7) % (sizeof(texts) / sizeof(texts[0]))];
            sLine += QString(": \"%1\" in %2").arg(sText, pField->objectName());
            // An identifier another entry holds ends in a warning box.
            const StepModals modals([this](QWidget*) { answerBoxes(); });
            // The window is the active one again once a dialog or a transfer has gone.
            QApplication::setActiveWindow(window.get());
            pField->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            if (!pField->hasFocus())
            {
                sLine += " (the field takes no focus)";
                break;
            }
            QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
            if (sText.isEmpty())
                QTest::keyClick(pField, Qt::Key_Backspace);
            QTest::keyClicks(pField, sText);
            QTest::keyClick(pField, Qt::Key_Return);
            // The entry ends where the user goes next: the tool list.
            list()->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            if (pField->hasFocus())
                sLine += " (the entry is still under way)";
            break;
        }
        case Act::Undo:
            if (!stack()->canUndo())
            {
                sLine += " (nothing to undo)";
                break;
            }
            if (refusing())
            {
                m_unstored = {true, stack()->index(), storedEntries(), frame()->holdsUnsavedEdit()};
                app()->onUndo();
                break;
            }
            // At the stack's limit the oldest entry goes with each new one: the entries
            // before the last one are known only below it.
            m_iUndoneTo = stack()->undoLimit() > 0 && stack()->count() >= stack()->undoLimit() ? -1
                                                                                                : stack()->index() - 1;
            app()->onUndo();
            break;
        case Act::Select:
        {
            if (list()->count() == 0)
            {
                sLine += " (the list is empty)";
                break;
            }
            QListWidgetItem* pItem = list()->item(int(step.uiPick % quint32(list()->count())));
            sLine += ": " + pItem->text();
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(pItem).center());
            break;
        }
        case Act::Delete:
        {
            if (frame()->getToolId().isEmpty())
            {
                sLine += " (no entry)";
                break;
            }
            sLine += ": " + frame()->getToolId();
            const StepModals modals(
                [](QWidget* modal)
                {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (box != nullptr && box->button(QMessageBox::Yes) != nullptr)
                        box->button(QMessageBox::Yes)->click();
                    else
                        modal->close();
                });
            list()->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list(), Qt::Key_Delete);
            QCoreApplication::processEvents();
            break;
        }
        case Act::NewEntry:
        {
            const QString sId = QString("NEW%1").arg(++m_iNew);
            sLine += ": " + sId;
            const StepModals modals([sId](QWidget* dialog) { nameTheEntry(dialog, sId); });
            window->findChild<ToolListWidget*>("wdgToolList")->findChild<QPushButton*>("pBtnAddTool")->click();
            QCoreApplication::processEvents();
            break;
        }
        case Act::Tab:
        {
            auto* pBar = tabs()->findChild<QTabBar*>();
            const int iTab = int(step.uiPick % quint32(tabs()->count()));
            sLine += ": " + tabs()->tabText(iTab);
            QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(iTab).center());
            break;
        }
        case Act::Language:
        {
            QAction* pFrench = window->findChild<QAction*>("fr-FR");
            QAction* pEnglish = window->findChild<QAction*>("en-US");
            if (pFrench == nullptr || pEnglish == nullptr)
            {
                sLine += " (no language menu)";
                break;
            }
            QAction* pOther = pEnglish->isChecked() ? pFrench : pEnglish;
            sLine += ": " + pOther->objectName();
            pOther->trigger();
            // Qt posts the change to every widget.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            QCoreApplication::processEvents();
            break;
        }
        case Act::FileExports:
        {
            // The strip takes the setting when the window opens: the user starts it again,
            // and picks the entry that was shown.
            const QString sShown = frame()->getToolId();
            setFileExports(!m_bExports);
            sLine += m_bExports ? ": on" : ": off";
            window->close();
            openWindow();
            if (!sShown.isEmpty())
                window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId(sShown);
            break;
        }
        case Act::ReadSmot:
        case Act::WriteSmot:
        case Act::WriteIni:
        {
            const char* pcButton = step.eAct == Act::ReadSmot    ? "Read Smot"
                                   : step.eAct == Act::WriteSmot ? "Write Smot"
                                                                 : "Write Ini";
            QAbstractButton* pButton = stripButton(pcButton);
            if (pButton == nullptr || !pButton->isEnabled())
            {
                sLine += pButton == nullptr ? " (no file buttons)" : " (off)";
                break;
            }
            // A file of its own for each step: a save never meets one it would replace.
            const QString sPath = QString("%1/file%2.%3")
                                      .arg(m_appDir.path())
                                      .arg(++m_iFiles)
                                      .arg(step.eAct == Act::WriteIni ? "ini" : "mot");
            if (step.eAct == Act::ReadSmot)
            {
                // A file of the generated memory, or of a part of it.
                const QByteArray memory = step.memory.planted(m_factoryMemory);
                const int iFrom = step.uiPick % 2 == 0 ? 0 : int(step.uiPick % 8) * 0x10;
                const int iLength = step.uiPick % 2 == 0 ? PlantedMemory::SIZE : 0x80;
                QByteArray text;
                for (int i = iFrom; i < iFrom + iLength; i += 16)
                    text += s3Record(PlantedMemory::BASE + quint32(i), memory.mid(i, 16));
                QFile file(sPath);
                file.open(QIODevice::WriteOnly);
                file.write(text);
                file.close();
                sLine += QString(": %1, bytes 0x%2 to 0x%3")
                             .arg(step.memory.text())
                             .arg(iFrom, 0, 16)
                             .arg(iFrom + iLength, 0, 16);
            }
            pressFileButton(pButton, sPath);
            break;
        }
        case Act::Write:
        {
            QAbstractButton* pWrite = stripButton("pBtnWrite");
            if (!pWrite->isEnabled())
            {
                sLine += " (Write is off)";
                break;
            }
            const QString sEntry = frame()->getToolId();
            const QMap<QString, QString> shown = page_fields::pageFields(frame());
            const QString sStored = db()->getToolBlob(sEntry);
            OvikTool stored;
            const QStringList otherwise =
                stored.unserialize(sStored) ? shownOtherwise(stored) : QStringList();
            if (!press(pWrite))
                m_writeFaults << "the Write did not end";
            else
            {
                m_bWrote = true;
                m_writeFaults << sentOtherwiseThanShown(otherwise, shown, sStored);
            }
            if (m_bWrote && m_writeFaults.isEmpty() && m_bReadBefore)
            {
                m_writeFaults = bytesNotSet(m_readAs, m_readMemory, docklink::configurationOf(memoryPath(), PlantedMemory::SIZE));
                m_bWroteAfterRead = true;
            }
            break;
        }
        case Act::LoadDatabase:
        case Act::LoadEmptyDatabase:
        {
            QString sPath = m_sEmptyDatabase;
            if (step.eAct == Act::LoadDatabase)
            {
                sPath = m_bOtherLoaded ? m_sFile : m_sOtherDatabase;
                m_bOtherLoaded = !m_bOtherLoaded;
            }
            sLine += ": " + QFileInfo(sPath).fileName();
            const StepModals modals(StepModals::file(sPath));
            window->findChild<QAction*>("actionOpenDB")->trigger();
            if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 30000))
                sLine += " (the dialog did not close)";
            QCoreApplication::processEvents();
            break;
        }
        case Act::UndoMany:
        {
            if (!stack()->canUndo())
            {
                sLine += " (nothing to undo)";
                break;
            }
            const bool bAtLimit = stack()->undoLimit() > 0 && stack()->count() >= stack()->undoLimit();
            if (refusing())
                m_unstored = {true, stack()->index(), storedEntries(), frame()->holdsUnsavedEdit()};
            int iUndone = 0;
            while (stack()->canUndo())
            {
                const int iBefore = stack()->index();
                app()->onUndo();
                QCoreApplication::processEvents();
                if (stack()->index() == iBefore)
                    break;
                ++iUndone;
            }
            sLine += QString(": %1 undone").arg(iUndone);
            m_iUndoneTo = bAtLimit || refusing() ? -1 : stack()->index();
            break;
        }
        case Act::UndoUnstored:
            if (!stack()->canUndo())
            {
                sLine += " (nothing to undo)";
                break;
            }
            sLine += ": " + stack()->text(stack()->index() - 1);
            m_unstored = {true, stack()->index(), storedEntries(), frame()->holdsUnsavedEdit()};
            if (!refusing() && !storesNothing(true))
            {
                sLine += " (the database file took no trigger)";
                m_unstored.bUnder = false;
                break;
            }
            app()->onUndo();
            QCoreApplication::processEvents();
            if (!refusing())
                storesNothing(false);
            break;
        case Act::Accessory:
        {
            // The accessory page brought forward, one of its three choices clicked.
            QWidget* pPage = frame()->findChild<QWidget*>("tabOvikToolAccessory");
            const int iTab = tabs()->indexOf(pPage);
            if (iTab < 0)
            {
                sLine += " (no accessory page)";
                break;
            }
            auto* pBar = tabs()->findChild<QTabBar*>();
            QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(iTab).center());
            QCoreApplication::processEvents();
            const char* const choices[] = {"rBtnNone", "rBtnCrowfoot", "rBtnTubenut"};
            auto* pChoice = pPage->findChild<QAbstractButton*>(choices[step.uiPick % 3]);
            sLine += QString(": %1").arg(choices[step.uiPick % 3]);
            if (pChoice == nullptr || !pChoice->isEnabled() || !pChoice->isVisible())
            {
                sLine += " (off)";
                break;
            }
            QTest::mouseClick(pChoice, Qt::LeftButton);
            break;
        }
        case Act::Refuse:
        case Act::Accept:
        {
            const QString sFile = db()->getDataBaseFileName();
            const bool bOn = step.eAct == Act::Refuse;
            if (bOn == refusing())
            {
                sLine += bOn ? " (it refuses already)" : " (it takes them already)";
                break;
            }
            if (!refuseChanges(sFile, bOn))
            {
                sLine += " (the database file took no trigger)";
                break;
            }
            if (bOn)
                m_refusing.insert(sFile);
            else
                m_refusing.remove(sFile);
            break;
        }
        case Act::Copy:
        case Act::Paste:
        {
            auto* pAction = window->findChild<ToolListWidget*>("wdgToolList")
                                ->findChild<QAction*>(step.eAct == Act::Copy ? "actionCopy" : "actionPaste");
            if (!pAction->isEnabled())
            {
                sLine += " (off)";
                break;
            }
            if (step.eAct == Act::Copy)
            {
                sLine += ": " + frame()->getToolId();
                pAction->trigger();
                break;
            }
            const QString sId = QString("PASTE%1").arg(++m_iNew);
            sLine += ": " + sId;
            const StepModals modals([sId](QWidget* dialog) { nameTheEntry(dialog, sId); });
            pAction->trigger();
            QCoreApplication::processEvents();
            break;
        }
        case Act::Rename:
        case Act::TypeSpeed:
        {
            const bool bRename = step.eAct == Act::Rename;
            if (!bRename)
                bringForward("tabOvikPSet");
            auto* pField =
                frame()->findChild<QLineEdit*>(bRename ? "mylEdtToolIdent" : "mylEdt_TighteningSpeed_1");
            // One rename in eight empties the name, which the frame refuses.
            const QString sText = !bRename               ? QString::number(80 + step.uiPick % 1121)
                                  : step.uiPick % 8 == 7 ? QString()
                                                         : QString("REN%1").arg(++m_iNew);
            sLine += ": " + sText;
            if (pField == nullptr || !pField->isVisible() || !pField->isEnabled())
            {
                sLine += " (no field in view)";
                break;
            }
            const StepModals modals([this](QWidget*) { answerBoxes(); });
            typeText(pField, sText);
            break;
        }
        case Act::DockAway:
            sLine += dockAway();
            break;
        case Act::Count:
            break;
        }
        QCoreApplication::processEvents();
        answerBoxes();
        m_log << sLine + QString(" [undo %1 of %2]").arg(stack()->index()).arg(stack()->count());
    }

    // The bytes a no-edit Write of the document read from `read` changed in the tool's
    // memory that no rule makes it set: the type's own values (speeds, acceleration,
    // deceleration, time between two tightenings), the extended block's
    // length, the turn count and third speed the speed count leaves unused, and with an
    // accessory the speeds it converts, its angle, loosening at the end, the open
    // crowfoot's mode and reverse; the checksums follow.
    static QStringList bytesNotSet(const Memory& read, const QByteArray& before, const QByteArray& after)
    {
        if (before.size() != PlantedMemory::SIZE || after.size() != PlantedMemory::SIZE)
            return {"the tool's memory cannot be read"};
        QByteArray expected = before;
        const auto set = [&](int iFrom, int iCount) { expected.replace(iFrom, iCount, after.mid(iFrom, iCount)); };
        const auto setBits = [&](int iOffset, quint8 ucHostMask)
        {
            const quint8 ucMask = reversed(ucHostMask);
            expected[iOffset] = char((quint8(before.at(iOffset)) & ~ucMask) | (quint8(after.at(iOffset)) & ucMask));
        };
        for (int iWord : {0x3C, 0x70, 0x38, 0x4A, 0x4E, 0x50, 0x19A})
            set(iWord, 2);
        if (read.iSpeeds == 1)
            set(0x74, 1);
        if (read.iSpeeds == 2)
            set(0x42, 2);
        if (read.iAccessory == 1 || read.iAccessory == 2)
        {
            set(0x00, 0x7E);
            set(0x6A, 2);
            setBits(0x3B, 0x01);
        }
        if (read.iAccessory == 2)
        {
            setBits(0x3A, 0xC0);
            setBits(0x31, 0x04);
        }
        PlantedMemory::fixChecksums(expected);
        QStringList found;
        for (int i = 0; i < PlantedMemory::SIZE; ++i)
            if (after.at(i) != expected.at(i))
                found << QString("the no-edit Write set 0x%1 from %2 to %3")
                             .arg(i, 3, 16, QChar('0'))
                             .arg(quint8(before.at(i)), 2, 16, QChar('0'))
                             .arg(quint8(after.at(i)), 2, 16, QChar('0'));
        return found;
    }

    // What the window breaks of its rules now.
    QStringList broken()
    {
        QStringList found = m_writeFaults;
        const bool bEntry = !frame()->getToolId().isEmpty();
        QAbstractButton* pWrite = stripButton("pBtnWrite");
        auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
        const QString sReason = frame()->writeOffReason();
        const bool bEnglish = window->findChild<QAction*>("fr-FR") == nullptr ||
                              !window->findChild<QAction*>("fr-FR")->isChecked();
        // Write is off without a dock port too (a port list that came before the dock
        // started again): the tool's reason is the one asked for.
        const bool bPort = strip->findChild<QComboBox*>("cboCOMPort")->count() > 0;
        if (bEntry && bPort && !pWrite->isEnabled())
        {
            if (sReason.isEmpty())
                found << "Write is off for no reason the shown tool gives";
            else if (!pWarning->isVisible() || !pWarning->text().contains(sReason))
                found << "Write is off and its reason is not in view: \"" + sReason + "\"";
            else if (bEnglish && !frame()->getTool()->stateReason().isEmpty())
            {
                // The reason names its page and field in words, and the field's row is in
                // view on its page: a value the user cannot see is none to mend.
                const QRegularExpressionMatch match =
                    QRegularExpression("^Write is off: (.+?) on the (Tool|PSet|Tool accessory) page is ").match(sReason);
                if (!QRegularExpression("^Write is off: .+ the (Tool|PSet|Tool accessory) page").match(sReason).hasMatch())
                    found << "the reason does not name its page in words: " + sReason;
                else if (match.hasMatch() && !labelInView(match.captured(1), match.captured(2)))
                    found << "the reason names a row the " + match.captured(2) + " page does not show: " + sReason;
            }
        }
        if (pWrite->isEnabled() && (!sReason.isEmpty() || (pWarning->isVisible() &&
                                                           (pWarning->text().contains("Write is off") ||
                                                            pWarning->text().contains("DCT_MOT_WRITE_OFF")))))
            found << "Write is on and a reason to turn it off shows: \"" + pWarning->text() + "\"";
        for (QPushButton* pButton : fileButtons())
            if (pButton->isEnabled() && !bEntry)
                found << pButton->text() + " is on with no entry selected";
        for (const StoredValueNote* pNote : frame()->findChildren<StoredValueNote*>())
        {
            if (!bEntry && !pNote->isHidden())
                found << pNote->objectName() + " shows \"" + pNote->text() + "\" with no entry";
        }
        // An edit the database refused stays shown, with Write off and its reason in view.
        if (bEntry && !frame()->holdsUnsavedEdit())
        {
            OvikTool stored;
            if (!stored.unserialize(db()->getToolBlob(frame()->getToolId())))
                found << "the shown entry does not load";
            else
                found << shownOtherwise(stored);
        }
        if (m_iUndoneTo >= 0)
        {
            const QMap<QString, QString> now = entries();
            const QMap<QString, QString> was = m_atIndex.value(m_iUndoneTo);
            if (m_atIndex.contains(m_iUndoneTo) && now != was)
            {
                // The entries a first Read made since stay beside those given back.
                QStringList differing;
                for (const QString& sId : QSet<QString>(now.keyBegin(), now.keyEnd()) |
                                              QSet<QString>(was.keyBegin(), was.keyEnd()))
                    if (now.value(sId) != was.value(sId) &&
                        !(m_belowStack.contains(sId) && !was.contains(sId)))
                        differing << (now.contains(sId) ? was.contains(sId) ? sId + " changed" : sId + " added"
                                                        : sId + " gone");
                if (!differing.isEmpty())
                    found << "the undo does not give back the entries from before: " + differing.join(", ");
            }
            m_iUndoneTo = -1;
        }
        // The entries at this point of the undo stack; the entries past it are gone with it.
        for (auto it = m_atIndex.begin(); it != m_atIndex.end();)
            it = it.key() > stack()->index() ? m_atIndex.erase(it) : std::next(it);
        m_atIndex.insert(stack()->index(), entries());
        return found + writeChangesBroken();
    }

    // Whether the widget shows whole in its window: mapped, no ancestor (the scroll area's
    // viewport, the tabs) cutting it, and a label as high as its text at its width.
    static QString notInView(const QWidget* pWidget, bool bSizedToText = true)
    {
        if (!pWidget->isVisible())
            return "not shown";
        const QWidget* pWindow = pWidget->window();
        const QRect rect(pWidget->mapTo(pWindow, QPoint(0, 0)), pWidget->size());
        for (const QWidget* p = pWidget->parentWidget(); p != nullptr; p = p->parentWidget())
        {
            const QRect shown(p->mapTo(pWindow, QPoint(0, 0)), p->size());
            if (!shown.contains(rect))
                return QString("x %1 to %2, y %3 to %4, cut by %5 \"%6\" at x %7 to %8, y %9 to %10")
                    .arg(rect.left())
                    .arg(rect.right())
                    .arg(rect.top())
                    .arg(rect.bottom())
                    .arg(p->metaObject()->className(), p->objectName())
                    .arg(shown.left())
                    .arg(shown.right())
                    .arg(shown.top())
                    .arg(shown.bottom());
            if (p == pWindow)
                break;
        }
        if (const auto* pLabel = bSizedToText ? qobject_cast<const QLabel*>(pWidget) : nullptr)
        {
            // The label's own height for a width counts its least height in.
            const QRect text = pLabel->fontMetrics().boundingRect(
                QRect(0, 0, pLabel->contentsRect().width() - 2 * pLabel->margin(), 1 << 20),
                int(pLabel->alignment()) | Qt::TextWordWrap, pLabel->text());
            const QMargins margins = pLabel->contentsMargins();
            const int iNeeded = text.height() + 2 * pLabel->margin() + margins.top() + margins.bottom();
            if (pLabel->height() < iNeeded ||
                pLabel->height() > iNeeded + pLabel->fontMetrics().lineSpacing())
                return QString("%1 px high where its text takes %2").arg(pLabel->height()).arg(iNeeded);
        }
        return QString();
    }

    // The parts of the tool's memory a Write sets from an entry's fields, by the texts of the
    // rows that hold them (the label of each speed count) and the page of the rows.
    struct MemoryField
    {
        int iOffset;
        int iSize;         // bytes, or 1 with a mask
        quint8 ucHostMask; // 0: the whole bytes
        QStringList labelIds;
        const char* pcPageId;
    };
    static const QList<MemoryField>& memoryFields()
    {
        static const QList<MemoryField> fields = {
            {0x44,
             2,
             0,
             {"DCT_MOT_SPEED", "DCT_MOT_RUNDOWN_SPEED", "DCT_MOT_START_UP_SPEED"},
             "DCT_MOT_PSET"},
            {0x46, 2, 0, {"DCT_MOT_DOWNSHIFT_SPEED", "DCT_MOT_RUNDOWN_SPEED"}, "DCT_MOT_PSET"},
            {0x42, 2, 0, {"DCT_MOT_THIRD_SPEED", "DCT_MOT_DOWNSHIFT_SPEED"}, "DCT_MOT_PSET"},
            {0x66, 2, 0, {"DCT_MOT_RUN_REVERSE_SPEED"}, "DCT_MOT_TOOL"},
            {0x6A, 2, 0, {"DCT_MOT_UNSCREW_ANGLE_MAX"}, "DCT_MOT_TOOL"},
            {0x7A, 2, 0, {"DCT_MOT_LOOSENING_END_TIGHTENING, DCT_MOT_ANGLE"}, "DCT_MOT_PSET"},
            {0x74, 1, 0, {"DCT_MOT_NB_TURNS", "DCT_MOT_START_UP_NB_TURNS"}, "DCT_MOT_PSET"},
            {0x75, 1, 0, {"DCT_MOT_RUNDOWN_NB_TURNS", "DCT_MOT_SPEED_CONTROL"}, "DCT_MOT_PSET"},
            {0x33, 1, 0x20, {"DCT_MOT_SPEED_CONTROL"}, "DCT_MOT_PSET"},
            {0x3A, 1, 0xC0, {"DCT_MOT_WORKING_MODE"}, "DCT_MOT_TOOL"},
            {0x31, 1, 0x04, {"DCT_MOT_REVERSE_MODE"}, "DCT_MOT_TOOL"},
            {0x3B, 1, 0x01, {"DCT_MOT_LOOSENING_END_TIGHTENING"}, "DCT_MOT_PSET"},
            {0x19C, 2, 0, {"DCT_MOT_GEAR_RATIO"}, "DCT_MOT_TOOL_ACCESSORY"},
        };
        return fields;
    }

    // A field a Write changed in the tool's memory: the texts of its row and its page, and
    // whether the tool uses it at the speed count the Write left (a tool of one speed has no
    // first-turn count).
    struct ChangedField
    {
        const MemoryField* pField;
        QStringList labels;
        QString sPage;
        bool bUsed;
    };
    static QList<ChangedField> changedFields(const QByteArray& before, const QByteArray& after,
                                             bool bEvery = false)
    {
        QList<ChangedField> changed;
        const bool bOneSpeed = (reversed(quint8(after.at(0x33))) & 0x20) == 0;
        for (const MemoryField& field : memoryFields())
        {
            bool bChanged = false;
            for (int i = field.iOffset; i < field.iOffset + field.iSize; ++i)
            {
                const quint8 ucMask = field.ucHostMask != 0 ? reversed(field.ucHostMask) : quint8(0xFF);
                bChanged = bChanged || ((quint8(before.at(i)) ^ quint8(after.at(i))) & ucMask) != 0;
            }
            if (!bChanged && !bEvery)
                continue;
            QStringList labels;
            for (const QString& sIds : field.labelIds)
            {
                QStringList parts;
                for (const QString& sId : sIds.split(", "))
                    parts << QCoreApplication::translate("QObject", sId.toLatin1().constData());
                labels << parts.join(", ");
            }
            changed << ChangedField{&field, labels, QCoreApplication::translate("QObject", field.pcPageId),
                                    !(field.iOffset == 0x74 && bOneSpeed)};
        }
        return changed;
    }

    // The rows a no-edit Write changed in the tool's memory that the accessory page's note
    // before it did not name, and the rows it named that the Write left as the tool held them.
    static QStringList namedOtherwise(const QString& sNote, const QByteArray& before, const QByteArray& after)
    {
        QStringList found;
        if (before.size() != PlantedMemory::SIZE || after.size() != PlantedMemory::SIZE)
            return {"the tool's memory cannot be read"};
        // The rows the note names, under its heading: "row (page) value to value" a line.
        QStringList namedLabels;
        for (const QString& sItem : sNote.split('\n', Qt::SkipEmptyParts).mid(1))
            namedLabels << sItem.left(sItem.indexOf(" ("));
        const auto named = [&namedLabels](const QString& sLabel) { return namedLabels.contains(sLabel); };
        QStringList changedLabels;
        for (const ChangedField& field : changedFields(before, after))
        {
            changedLabels << field.labels;
            if (std::none_of(field.labels.begin(), field.labels.end(), named))
                found << QString("the Write changed 0x%1 (%2), which the note before it did not name: \"%3\"")
                             .arg(field.pField->iOffset, 3, 16, QChar('0'))
                             .arg(field.labels.join(" or "), sNote);
        }
        // Each row the line names is one the Write changed.
        for (const QString& sLabel : namedLabels)
            if (!changedLabels.contains(sLabel))
                found << "the note before the Write named a row the Write left as the tool held it: " +
                             sLabel;
        return found;
    }

    // The rows the message bar's line of what a Write changes names, each as its label and
    // its page; empty for another line.
    static QList<QPair<QString, QString>> barRows(const QString& sLine)
    {
        QList<QPair<QString, QString>> rows;
        for (const char* pcId :
             {"DCT_MOT_WRITE_SENDS_OTHER_VALUES_SEE_PAGE", "DCT_MOT_WRITE_SENDS_OTHER_VALUES"})
        {
            const QString sText = QCoreApplication::translate("QObject", pcId);
            const QString sBefore = sText.section("%1", 0, 0);
            const QString sAfter = sText.section("%1", 1).section("%2", 0, 0);
            if (!sLine.startsWith(sBefore) || sLine.lastIndexOf(sAfter) < sBefore.size())
                continue;
            QString sRows = sLine.mid(sBefore.size(), sLine.lastIndexOf(sAfter) - sBefore.size());
            sRows.remove(QRegularExpression(" and \\d+ more$"));
            for (const QString& sItem : sRows.split("; "))
            {
                const QRegularExpressionMatch match =
                    QRegularExpression("^(.+?) \\((.+?) page(, hidden)?\\)").match(sItem);
                rows << (match.hasMatch() ? qMakePair(match.captured(1), match.captured(2))
                                          : qMakePair(sItem, QString()));
            }
            break;
        }
        return rows;
    }

    // What the tool's memory holds at a field, decoded as the field's value in the entry.
    static int memoryValue(const MemoryField& field, const QByteArray& memory)
    {
        const auto byte = [&memory](int iAt) { return quint8(memory.at(iAt)); };
        // The speed count: its bit, then the rundown turns (none with two speeds).
        if (field.iOffset == 0x33)
            return (reversed(byte(0x33)) & 0x20) == 0 ? 1 : byte(0x75) == 0 ? 2 : 3;
        if (field.iSize == 2)
            return byte(field.iOffset) << 8 | byte(field.iOffset + 1);
        if (field.ucHostMask == 0)
            return byte(field.iOffset);
        const quint8 ucHost = reversed(byte(field.iOffset));
        // The two-bit mode code: its low bit at host bit 7, its high bit at host bit 6.
        if (field.iOffset == 0x3A)
            return ((ucHost >> 7) & 1) | (((ucHost >> 6) & 1) << 1);
        return (ucHost & field.ucHostMask) != 0 ? 1 : 0;
    }

    // What the field would hold, decoded as memoryValue does, had the Write sent the entry's
    // value as stored; -1 where the entry holds a value the field cannot carry as it is.
    static int sentAsStored(const MemoryField& field, const OvikTool& e)
    {
        const auto whole = [](double value, double max)
        { return value >= 0 && value <= max && value == std::floor(value) ? int(value) : -1; };
        switch (field.iOffset)
        {
        case 0x44:
            return whole(e.First_speed_value, 65535);
        case 0x46:
            return whole(e.Second_speed_value, 65535);
        case 0x42:
            return whole(e.Third_speed_value, 65535);
        case 0x66:
            return whole(e.Run_reverse_speed_value, 65535);
        case 0x6A:
            return whole(e.Unscrewing_angle_value, 65535);
        case 0x7A:
            return whole(e.Loosening_end_tightening_value, 65535);
        case 0x74:
            return whole(e.First_turn_count, 255);
        case 0x75:
            return e.Number_speed_enable == 3 ? whole(e.Second_turn_count, 255) : -1;
        case 0x33:
            return e.Number_speed_enable >= 1 && e.Number_speed_enable <= 3 ? int(e.Number_speed_enable) : -1;
        case 0x3A:
        {
            // Tightening only sets host bit 6 alone, run reverse only both; the fourth code
            // is the one no mode names.
            const int codes[] = {0, 2, 3};
            return e.Working_mode >= 0 && e.Working_mode <= 2 ? codes[e.Working_mode] : 1;
        }
        case 0x31:
            return e.Reverse_mode ? 1 : 0;
        case 0x3B:
            return e.Loosening_at_end_enable ? 1 : 0;
        case 0x19C:
            return whole(std::round(e.Tool_accessory_gear_ratio * 100.0), 65535);
        default:
            return -1;
        }
    }

    // The fields a Write of the entry left in the tool's memory otherwise than the entry
    // holds them.
    static QList<ChangedField> sentOtherwise(const OvikTool& entry, const QByteArray& after)
    {
        QList<ChangedField> changed;
        for (const ChangedField& field : changedFields(QByteArray(after.size(), '\0'), after, true))
        {
            const int iStored = sentAsStored(*field.pField, entry);
            if (iStored >= 0 && memoryValue(*field.pField, after) != iStored)
                changed << field;
        }
        return changed;
    }

    // The message bar's line before a Write against what the Write sent otherwise than the
    // entry holds: there exactly when it sent a field the tool uses otherwise, and each row
    // it names is such a field, with its page.
    static QStringList barOtherwise(const QString& sLine, const QList<ChangedField>& changed, bool bRows)
    {
        QList<ChangedField> used;
        for (const ChangedField& field : changed)
            if (field.bUsed)
                used << field;
        QStringList found;
        if (used.isEmpty() && !sLine.isEmpty())
            found << "the message bar said before the Write that it changes values, and it sent none the "
                     "tool uses otherwise than stored: " +
                         sLine;
        if (!used.isEmpty() && sLine.isEmpty())
            found << QString(
                         "the Write sent 0x%1 (%2) otherwise than stored, and the message bar did not say "
                         "it before")
                         .arg(used.first().pField->iOffset, 3, 16, QChar('0'))
                         .arg(used.first().labels.join(" or "));
        for (const auto& row : bRows ? barRows(sLine) : QList<QPair<QString, QString>>())
            if (std::none_of(used.begin(), used.end(),
                             [&row](const ChangedField& field)
                             { return field.labels.contains(row.first) && field.sPage == row.second; }))
                found << QString(
                             "the message bar named %1 on the %2 page, which the Write sent as stored: %3")
                             .arg(row.first, row.second.isEmpty() ? QString("(no)") : row.second, sLine);
        return found;
    }

    // What a Write of the shown entry sends otherwise than stored is said where the user is
    // before a Write: a line of the message bar whatever page is open, with an entry Write
    // takes, and on the accessory page beside the choice, in view at 1024 x 768, naming
    // every row the line names. After every Write, judged by the tool's memory after it
    // through the offset map: the line before it stood exactly when the Write sent a field
    // the tool uses otherwise than the entry shown held it, naming such rows on their pages.
    // Right after a Write of an entry just read, by the memory before and after it: the
    // accessory page's note had named exactly the rows the Write changed, and nothing is
    // said any more.
    QStringList writeChangesBroken()
    {
        QStringList found;
        if (window->size() != QSize(1024, 768))
            window->resize(1024, 768);
        QCoreApplication::processEvents();
        const bool bEnglish = window->findChild<QAction*>("fr-FR") == nullptr ||
                              !window->findChild<QAction*>("fr-FR")->isChecked();
        const bool bEntry = !frame()->getToolId().isEmpty();
        const OvikTool& shown = *frame()->getTool();
        auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
        auto* pNote = frame()->findChild<QLabel*>("lblHiddenValuesWritten");
        QString sLine;
        for (const QString& sText : pWarning->isVisible() ? pWarning->text().split('\n') : QStringList())
            for (const char* pcId :
                 {"DCT_MOT_WRITE_SENDS_OTHER_VALUES_SEE_PAGE", "DCT_MOT_WRITE_SENDS_OTHER_VALUES"})
                if (sText.startsWith(QCoreApplication::translate("QObject", pcId).section("%1", 0, 0)))
                    sLine = sText;
        if (m_bWroteAfterRead)
        {
            const QByteArray after = docklink::configurationOf(memoryPath(), PlantedMemory::SIZE);
            if (bEnglish)
                found << namedOtherwise(m_sNoteBefore, m_readMemory, after);
            // The entry handed back holds what the tool holds: a second Write changes nothing.
            if (!sLine.isEmpty())
                found << "after the Write its line still stands: " + sLine;
            if (!pNote->text().isEmpty())
                found << "after the Write the accessory page still names: " + pNote->text();
        }
        if (m_bWrote)
        {
            const QByteArray after = docklink::configurationOf(memoryPath(), PlantedMemory::SIZE);
            if (after.size() != PlantedMemory::SIZE)
                found << "the tool's memory cannot be read";
            else
                // (A language without the texts shows their ids alone: the rows are read in
                // English.)
                found << barOtherwise(m_sLineBefore, sentOtherwise(m_shownBefore, after), bEnglish);
        }
        if (!sLine.isEmpty() && !notInView(pWarning, false).isEmpty())
            found << "the message bar's line of what the Write changes is not in view: " +
                         notInView(pWarning, false);
        if ((!bEntry || !shown.stateReason().isEmpty()) && !sLine.isEmpty())
            found << "the message bar says the Write changes values where no Write runs: " + sLine;
        if (!bEntry && pNote->isVisible())
            found << "with no entry the accessory page names values a Write changes: " + pNote->text();
        if (tabs()->currentWidget() == frame()->findChild<QWidget*>("tabOvikToolAccessory") && bEntry &&
            !sLine.isEmpty())
        {
            // In view for a Write to come: with Write off no Write changes anything yet.
            const QString sWhy = frame()->writeOffReason().isEmpty() ? notInView(pNote) : QString();
            if (!sWhy.isEmpty())
            {
                // What the message bar under the page takes of the window's height.
                QString sBar;
                for (QLabel* pLabel : window->findChild<QWidget*>("messageStatus")->findChildren<QLabel*>())
                    if (pLabel->isVisible())
                        sBar += QString(" [%1, %2 px high: %3]")
                                    .arg(pLabel->objectName())
                                    .arg(pLabel->height())
                                    .arg(pLabel->text());
                found << "the accessory page's note of what the Write changes is not in view: " + sWhy +
                             "; the message bar shows" + sBar;
            }
            for (const auto& row : bEnglish ? barRows(sLine) : QList<QPair<QString, QString>>())
                if (!pNote->text().contains("\n" + row.first + " (" + row.second + " page"))
                    found << "the accessory page's note does not give " + row.first +
                                 ", which the bar names: " + pNote->text();
        }
        m_sNoteBefore = pNote->text();
        m_sLineBefore = sLine;
        m_shownBefore.copyFrom(shown);
        return found;
    }

    // A label of the text in view on the named page, were its tab brought forward; a
    // page not in the window yet (the accessory page before a Read) is one the reason
    // says how to reach.
    bool labelInView(const QString& sText, const QString& sPage) const
    {
        bool bPage = false;
        for (int i = 0; i < tabs()->count(); ++i)
            bPage = bPage || tabs()->tabText(i) == sPage;
        if (!bPage)
            return true;
        for (int i = 0; i < tabs()->count(); ++i)
        {
            if (tabs()->tabText(i) != sPage)
                continue;
            for (const QLabel* pLabel : tabs()->widget(i)->findChildren<QLabel*>())
                if (pLabel->text().remove(':').trimmed() == sText.trimmed() && pLabel->isVisibleTo(tabs()->widget(i)))
                    return true;
        }
        return false;
    }

    // The rules of the entries, whatever the state: the list is the database, nothing of
    // an entry that is gone stays, no step logs an assertion or a critical line.
    QStringList entryFaults()
    {
        // Every reason Write was off for the entry shown, in any language.
        const QString sReason = frame()->getTool()->stateReason();
        if (!frame()->getToolId().isEmpty() && !sReason.isEmpty())
            m_reasonsShown.insert(sReason);
        for (int i = 0; i < list()->count(); ++i)
            m_idsShown.insert(list()->item(i)->data(Qt::UserRole).toString());
        return listAgainstDatabase() + withoutEntry() + goneEntryNamed() + unstoredUndoFaults();
    }

    // The message lines name no entry that the database no longer holds.
    QStringList goneEntryNamed() const
    {
        const QMap<QString, QString> stored = storedEntries();
        QStringList found;
        for (const char* pcLine : {"lblDisplayWarning", "lblDisplayInfo"})
        {
            auto* pLine = window->findChild<QLabel*>(pcLine);
            if (!pLine->isVisible())
                continue;
            // An identifier that reads as a word or a number of the texts is no name there.
            for (const QString& sId : m_idsShown)
                if (!stored.contains(sId) && sId.size() >= 4 && sId != sId.toLower() &&
                    QRegularExpression("\\b" + QRegularExpression::escape(sId) + "\\b")
                        .match(pLine->text())
                        .hasMatch())
                    found << QString("%1 names the entry %2, gone: \"%3\"").arg(pcLine, sId, pLine->text());
        }
        return found;
    }

    // What the database file holds, read with plain SQL: identifier to document.
    QMap<QString, QString> storedEntries() const { return documentsOf(db()->getDataBaseFileName()); }

    // The list shows exactly the entries the database file holds, each once.
    QStringList listAgainstDatabase() const
    {
        QStringList shown;
        for (int i = 0; i < list()->count(); ++i)
            shown << list()->item(i)->data(Qt::UserRole).toString();
        const QStringList stored = storedEntries().keys();
        QStringList found;
        for (const QString& sId : QSet<QString>(shown.begin(), shown.end()))
        {
            if (shown.count(sId) > 1)
                found << QString("the list shows %1 %2 times").arg(sId).arg(shown.count(sId));
            if (!stored.contains(sId))
                found << "the list shows " + sId + ", which the database does not hold";
        }
        for (const QString& sId : stored)
            if (!shown.contains(sId))
                found << "the list lacks " + sId + ", which the database holds";
        return found;
    }

    // With no entry selected: no reason of an entry in the warning line, and no button on
    // that acts on an entry (the file buttons and the notes are judged with the rest).
    QStringList withoutEntry() const
    {
        if (!frame()->getToolId().isEmpty())
            return {};
        QStringList found;
        auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
        if (pWarning->isVisible())
        {
            QStringList kept;
            for (const QString& sReason : m_reasonsShown)
                if (pWarning->text().contains(sReason))
                    kept << sReason;
            if (!kept.isEmpty() || pWarning->text().contains("Write is off") ||
                pWarning->text().contains("DCT_MOT_WRITE_OFF"))
                found << "with no entry the warning line keeps a reason Write is off: \"" + pWarning->text() +
                             "\"";
        }
        if (stripButton("pBtnWrite")->isEnabled())
            found << "Write is on with no entry selected";
        if (frame()->isEnabled())
            found << "the pages take entries with no entry selected";
        auto* pList = window->findChild<ToolListWidget*>("wdgToolList");
        for (const char* pcAction : {"actionDelete", "actionCopy"})
            if (pList->findChild<QAction*>(pcAction)->isEnabled())
                found << QString(pcAction) + " is on with no entry selected";
        return found;
    }

    // An undo while the database stores nothing changes nothing: its command stays where it
    // was, the file holds what it held, and the user is told.
    QStringList unstoredUndoFaults()
    {
        if (!m_unstored.bUnder)
            return {};
        m_unstored.bUnder = false;
        QStringList found;
        if (stack()->index() != m_unstored.iIndex)
            found << QString("the undo that stored nothing moved the stack from %1 to %2")
                         .arg(m_unstored.iIndex)
                         .arg(stack()->index());
        if (storedEntries() != m_unstored.entries)
            found << "the undo that stored nothing changed the database";
        auto* pError = window->findChild<QLabel*>("lblDisplayInfoError");
        const QString sFailed =
            QCoreApplication::translate("OVikConfigApp", "DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE");
        bool bWhy = pError->text() == sFailed;
        for (const char* pcRefusal : {"DCT_MOT_UNDO_REFUSED_PERCENT1_HELD_BY_ANOTHER_ENTRY",
                                      "DCT_MOT_UNDO_REFUSED_NO_DOCUMENT_OF_PERCENT1"})
            bWhy = bWhy || pError->text().startsWith(
                               QCoreApplication::translate("QObject", pcRefusal).section("%1", 0, 0));
        if (!pError->isVisible())
            found << "the undo that stored nothing says nothing";
        else if (!bWhy)
            found << "the undo that stored nothing says another reason: " + pError->text();
        if (m_unstored.bPending && !frame()->holdsUnsavedEdit())
            found << "the undo that stored nothing took away the edit the database had not stored";
        return found;
    }

    // The database file refuses every change of a row while `bOn`; false when the
    // statements fail.
    bool storesNothing(bool bOn) const { return refuseChanges(db()->getDataBaseFileName(), bOn); }
    // The database file in use refuses changes since a step made it.
    bool refusing() const { return m_refusing.contains(db()->getDataBaseFileName()); }

    // Types the text over the field's and ends the entry, as a user does.
    void typeText(QWidget* pField, const QString& sText)
    {
        QApplication::setActiveWindow(window.get());
        pField->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
        if (sText.isEmpty())
            QTest::keyClick(pField, Qt::Key_Backspace);
        QTest::keyClicks(pField, sText);
        QTest::keyClick(pField, Qt::Key_Return);
        list()->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    void bringForward(const char* pcTabPage)
    {
        const int iTab = tabs()->indexOf(frame()->findChild<QWidget*>(pcTabPage));
        ASSERT_GE(iTab, 0) << pcTabPage;
        auto* pBar = tabs()->findChild<QTabBar*>();
        QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(iTab).center());
        QCoreApplication::processEvents();
    }

    // The fields the pages show otherwise than `stored` holds (page_fields::shownOtherwise).
    QStringList shownOtherwise(const OvikTool& stored) const
    {
        QStringList found;
        for (const QString& sDifference : page_fields::shownOtherwise(frame(), stored, true))
        {
            // Run reverse only reverses alternately: the page shows it so, greyed, whatever
            // the entry holds.
            if (stored.Working_mode == OvikTool::WORKING_MODE_RUNREVERSE_ONLY &&
                sDifference.startsWith("field Reverse_mode "))
                continue;
            found << sDifference;
        }
        return found;
    }

    // After a Write that says "Transfer done": each field the page showed otherwise than
    // stored (shownOtherwise's lines) that the tool's memory holds otherwise
    // than shown.
    QStringList sentOtherwiseThanShown(const QStringList& otherwise, const QMap<QString, QString>& shown,
                                       const QString& sStored) const
    {
        auto* pMessage = strip->findChild<QLabel*>("lblTransferMessage");
        if (otherwise.isEmpty() || pMessage == nullptr ||
            pMessage->text() != QCoreApplication::translate("QObject", "DCT_MOT_TRANSFER_DONE"))
            return {};
        OvikTool sent;
        if (!sent.unserialize(read_smot::layoutDocument(
                sStored, docklink::configurationOf(memoryPath(), PlantedMemory::SIZE))))
            return {"the tool's memory cannot be read"};
        QStringList found;
        for (const QString& sLine : otherwise)
            for (const TransferDocumentTable::Field& f : TransferDocumentTable::fields())
                if (sLine.section(' ', 1, 1) == QLatin1String(f.name) && f.text(sent) != shown.value(f.name))
                    found << QString("under \"Transfer done\" the tool holds %1 for %2, which the page "
                                     "showed as %3")
                                 .arg(f.text(sent), f.name, shown.value(f.name));
        return found;
    }

    // The log lines of a step that no road of the window may write. While the database
    // refuses changes the tool list reports each refused change so.
    static QStringList logFaults(const MessageCapture& capture, bool bRefusing = false)
    {
        static const QRegularExpression refusal("\\nsrc/toollistwidget: (deletion|paste|new tool) refused$");
        QStringList found;
        for (const MessageCapture::Message& m : capture.all())
            if ((m.type == QtCriticalMsg || m.type == QtFatalMsg || m.text.contains("Assert failed")) &&
                !(bRefusing && refusal.match(m.text).hasMatch()))
                found << "the log has: " + m.text.left(400);
        return found;
    }

    // Runs the steps, checking the rules after each; the sequence whole when one breaks.
    QString runSequence(quint32 uiSeed, const QList<Step>& steps)
    {
        m_log.clear();
        m_atIndex.clear();
        m_iUndoneTo = -1;
        // Each sequence starts its own undo history.
        SharedAppState::clearUndoStack();
        // A box no step answers (one a step did not expect) is answered once it has stood
        // for 5 s, and noted: the sequence goes on.
        QTimer watch;
        QPointer<QWidget> pStanding;
        int iTicks = 0;
        QObject::connect(&watch, &QTimer::timeout,
                         [&]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             iTicks = modal != nullptr && modal == pStanding ? iTicks + 1 : 0;
                             pStanding = modal;
                             if (iTicks >= 50)
                                 answerBoxes();
                         });
        watch.start(100);
        m_reasonsShown.clear();
        m_idsShown.clear();
        m_belowStack.clear();
        m_unstored = {};
        // Each sequence starts on files that take changes.
        for (const QString& sFile : qAsConst(m_refusing))
            refuseChanges(sFile, false);
        m_refusing.clear();
        const QStringList atStart = broken() + entryFaults();
        if (!atStart.isEmpty())
            return QString("seed %1, at the start: %2").arg(uiSeed).arg(atStart.join("; "));
        for (const Step& step : steps)
        {
            const MessageCapture capture;
            run(step);
            QStringList found = broken() + entryFaults() + logFaults(capture, refusing()) + dockFaults(step.eAct);
            if (m_bJustRead && !found.isEmpty())
                found.prepend("after the Read");
            if (!found.isEmpty())
                return QString("seed %1, file exports %2 at the start:\n%3\n  broken: %4")
                    .arg(uiSeed)
                    .arg(GetParam() % 2 == 0 ? "on" : "off")
                    .arg(m_log.join('\n'))
                    .arg(found.join("\n  broken: "));
        }
        return QString();
    }

    // The sequences `draw` gives from each seed of the table; the first failure, empty for none.
    QString runDrawnSequences(quint32 uiFixedSeed, const std::function<QList<Step>(std::mt19937&)>& draw)
    {
        for (const std::uint32_t uiSeed : tableSeeds(uiFixedSeed))
        {
            std::mt19937 rng(uiSeed);
            const QString sFailure = runSequence(uiSeed, draw(rng));
            if (!sFailure.isEmpty())
                return sFailure;
        }
        return QString();
    }

    // Before a Read whose question of which entry holds the docked tool is cancelled (as a
    // step's boxes are): with one entry of the tool only, and that one shown, a copy of it is
    // pasted (the list's Copy and Paste), so that there are two to choose from.
    QString pasteSecondEntry()
    {
        const QString sShown = frame()->getToolId();
        int iOfTheTool = 0;
        bool bShownIsOfTheTool = false;
        const QMap<QString, QString> stored = storedEntries();
        for (auto it = stored.begin(); it != stored.end(); ++it)
        {
            OvikTool tool;
            const bool bOfTheTool = tool.unserialize(it.value()) && tool.Tool_serial_number == kSerial;
            iOfTheTool += bOfTheTool ? 1 : 0;
            bShownIsOfTheTool = bShownIsOfTheTool || (bOfTheTool && it.key() == sShown);
        }
        if (iOfTheTool != 1 || !bShownIsOfTheTool)
            return QString(" (%1 entries of the tool)").arg(iOfTheTool);
        const QString sCopy = QString("COPY%1").arg(++m_iNew);
        auto* pList = window->findChild<ToolListWidget*>("wdgToolList");
        pList->findChild<QAction*>("actionCopy")->trigger();
        const StepModals modals([sCopy](QWidget* dialog) { nameTheEntry(dialog, sCopy); });
        pList->findChild<QAction*>("actionPaste")->trigger();
        QCoreApplication::processEvents();
        return " (" + sShown + " pasted as " + sCopy + ")";
    }

    // The docked tool taken off: the simulated dock goes, its line hung up, and the strip lets
    // its port go.
    QString dockAway()
    {
        sim.reset();
        auto* ports = strip->findChild<QComboBox*>("cboCOMPort");
        return waitForPortList([&] { return ports->findText(m_sPort) < 0; }, 30000)
                   ? QString()
                   : " (the port stays listed)";
    }

    // After a transfer, whatever its end, no dock connection stays open; while the program
    // waits for the user or the dock (after a cancelled choice, with the tool off the
    // dock), no thread spins.
    QStringList dockFaults(Act eAct) const
    {
        QStringList found;
        if (isTransfer(eAct) &&
            !QTest::qWaitFor(
                [] { return app()->getKNestConnection() == nullptr && !app()->isKNestConnectionEnding(); },
                TRANSFER_LIMIT_MS))
            found << "the transfer ended and its dock connection stays open";
        if (eAct == Act::ReadCancelled || eAct == Act::DockAway)
            found << thread_cpu::spinningThreads(150);
        return found;
    }

    // The dock again, at the port the strip lists, its tool holding `memory` as its
    // configuration; false when the strip does not list the port again.
    bool dockHolds(const QByteArray& memory)
    {
        const QString sPath = memoryPath();
        sim.reset();
        // The strip lets the port go before it is offered again: a scan made while no dock
        // stood would otherwise reach the strip after the new dock is offered, and take
        // the port from it.
        auto* ports = strip->findChild<QComboBox*>("cboCOMPort");
        if (!waitForPortList([&] { return ports->findText(m_sPort) < 0; }, 30000))
            return false;
        QFile file(sPath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray text;
        bool bInBank = false;
        for (const QByteArray& line : file.readAll().split('\n'))
        {
            if (line.startsWith('['))
                bInBank = line.trimmed() == "[bank 1]";
            else if (bInBank && line.contains(':'))
            {
                // The configuration's lines go, the bank's other regions stay.
                const quint32 uiAt = line.left(line.indexOf(':')).trimmed().toUInt(nullptr, 16);
                if (uiAt >= PlantedMemory::BASE && uiAt < PlantedMemory::BASE + PlantedMemory::SIZE)
                    continue;
            }
            text += line + '\n';
            if (line.trimmed() == "[bank 1]")
                for (int i = 0; i < memory.size(); i += 16)
                {
                    text += QByteArray::number(PlantedMemory::BASE + quint32(i), 16).toUpper() + ":";
                    for (int j = 0; j < 16; ++j)
                        text += ' ' + memory.mid(i + j, 1).toHex().toUpper();
                    text += '\n';
                }
        }
        file.close();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(text.trimmed() + '\n');
        file.close();
        sim = std::make_unique<docklink::Simulator>(
            QStringList{"--memory", sPath, "--log", framesPath(), "--link", m_sPort});
        return !sim->path().isEmpty() && waitForPortList([&] { return ports->currentText() == m_sPort; }, 30000);
    }

    std::unique_ptr<MainWindow> window;
    TransferWidget* strip = nullptr;
    QString m_sPort;
    QString m_sOtherDatabase;
    QByteArray m_factoryMemory;
    bool m_bExports = true;
    bool m_bOtherLoaded = false;
    bool m_bJustRead = false;
    // The step was a Write of the document just read, unedited; the accessory page's note of
    // what the Write changes as the last check found it.
    bool m_bWroteAfterRead = false;
    QString m_sNoteBefore;
    // The step was a Write; the message bar's line of what a Write changes and the entry
    // shown, as the last check found them.
    bool m_bWrote = false;
    QString m_sLineBefore;
    OvikTool m_shownBefore;
    bool m_bReadBefore = false;
    QByteArray m_readMemory;
    Memory m_readAs;
    QStringList m_writeFaults;
    int m_iNew = 0;
    int m_iFiles = 0;
    int m_iUndoneTo = -1;
    QMap<int, QMap<QString, QString>> m_atIndex;
    QStringList m_log;
    QString m_sEmptyDatabase;
    QSet<QString> m_reasonsShown;
    QSet<QString> m_idsShown;
    QSet<QString> m_belowStack;
    // The database files a step made refuse changes.
    QSet<QString> m_refusing;
    // An undo while the database stores nothing: the stack's index and the file before it.
    struct Unstored
    {
        bool bUnder = false;
        int iIndex = 0;
        QMap<QString, QString> entries;
        bool bPending = false;
    } m_unstored;
};

// A sequence of kSteps steps, a Read first, as a technician starts, then the acts `draw`
// gives (from the steps so far); `iMaxTransfers` transfers at the most, each a few tenths
// of a second: the case stays short.
QList<Step> drawnSteps(std::mt19937& rng, int iMaxTransfers,
                       const std::function<Act(const QList<Step>&)>& draw, int iSteps = kSteps)
{
    QList<Step> steps{{Act::Read, quint32(rng()), drawMemory(rng)}};
    int iTransfers = 1;
    while (steps.size() < iSteps)
    {
        const Act eAct = draw(steps);
        const bool bTransfer = isTransfer(eAct);
        if (bTransfer && iTransfers == iMaxTransfers)
            continue;
        iTransfers += bTransfer ? 1 : 0;
        steps << Step{eAct, quint32(rng()), drawMemory(rng)};
    }
    return steps;
}

// A generated sequence of any action.
QList<Step> generatedSteps(std::mt19937& rng)
{
    return drawnSteps(rng, 3,
                      [&rng](const QList<Step>& steps)
                      {
                          // Reads and entries more often than the rest.
                          const quint32 uiDraw = rng() % (kFirstTableActs + 4);
                          Act eAct = uiDraw >= quint32(kFirstTableActs)
                                         ? (uiDraw % 2 == 0 ? Act::Read : Act::Type)
                                         : Act(uiDraw);
                          // A Write of the document just read, unedited, one time in three.
                          if (steps.last().eAct == Act::Read && rng() % 3 == 0)
                              eAct = Act::Write;
                          return eAct;
                      });
}

TEST_P(WindowSequences, EveryStepLeavesTheWindowSayingWhyWriteIsOffAndShowingWhatIsStored)
{
    for (const std::uint32_t uiSeed : tableSeeds(kSeed + 1000u * quint32(GetParam())))
    {
        std::mt19937 rng(uiSeed);
        const QString sFailure = runSequence(uiSeed, generatedSteps(rng));
        ASSERT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, WindowSequences, ::testing::Range(0, kCases),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

class WindowSequencesByHand : public WindowSequences
{
};

// Sequences by hand: the Read of a tool whose shown value turns Write off, then the roads
// that ended on a hidden reason; the last entry deleted with the file exports on.
TEST_P(WindowSequencesByHand, EveryStepLeavesTheWindowSayingWhyWriteIsOffAndShowingWhatIsStored)
{
    const Memory m = handMemory(GetParam());
    const QList<Step> steps = {
        {Act::Read, 0, m},        {Act::Select, 1, m}, {Act::Select, 0, m}, {Act::Tab, quint32(GetParam()), m},
        {Act::Language, 0, m},    {Act::Language, 0, m}, {Act::Undo, 0, m}, {Act::Read, 0, m},
        {Act::LoadDatabase, 0, m}, {Act::LoadDatabase, 0, m},
    };
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hand, WindowSequencesByHand, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "Memory" + std::to_string(info.param); });

// The last entry deleted, then a new one: the file buttons follow the selection, and the
// empty form has no note of a value.
TEST_P(WindowSequencesByHand, TheLastEntryDeletedLeavesNoButtonOnAndNoNote)
{
    Memory m = handMemory(GetParam());
    const QList<Step> steps = {
        {Act::Read, 0, m},   {Act::Write, 0, m},  {Act::Select, 0, m},   {Act::Delete, 0, m}, {Act::Select, 0, m},
        {Act::Delete, 0, m},
        {Act::Tab, 2, m},    {Act::Undo, 0, m},   {Act::NewEntry, 0, m}, {Act::Write, 0, m},
    };
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

// Memories whose Write changes values the pages hide, read and written unedited: the closed
// crowfoot at 2.00 with one speed and a hidden second speed of 65535; the open crowfoot at
// 8.61 with a run-reverse speed of 0; the open crowfoot on a tool that tightens only and
// reverses alternately; a tool whose Write changes nothing; and the sample's one speed,
// whose Write clears only the first-turn count the tool does not use (no line on the bar).
Memory writeChangesMemory(int i)
{
    Memory m;
    m.speeds[0] = 300;
    m.speeds[1] = 600;
    m.speeds[2] = 600;
    m.speeds[3] = 600;
    switch (i)
    {
    case 0:
        m.iAccessory = 1;
        m.usRatio = 200;
        m.speeds[0] = 200;
        m.speeds[1] = 65535;
        break;
    case 1:
        m.iAccessory = 2;
        m.usRatio = 861;
        m.speeds[0] = 30;
        m.speeds[3] = 0;
        break;
    case 2:
        m.iAccessory = 2;
        m.usRatio = 2000;
        m.speeds[0] = 30;
        m.speeds[1] = 30;
        m.speeds[3] = 30;
        // Tightening only (the code's low bit at host bit 6), reversing alternately.
        m.iMode = 2;
        m.bReverse = true;
        m.iSpeeds = 2;
        break;
    case 3:
        m.iSpeeds = 2;
        break;
    default:
        break;
    }
    return m;
}

class WindowWriteChanges : public WindowSequences
{
protected:
    // Types the text into the named field of the frame and ends the entry, as a user does.
    void typeInto(const char* pcName, const QString& sText)
    {
        auto* pField = frame()->findChild<QWidget*>(pcName);
        ASSERT_NE(pField, nullptr) << pcName;
        ASSERT_TRUE(pField->isVisible() && pField->isEnabled()) << pcName;
        typeText(pField, sText);
    }
    QString barLine() const
    {
        auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
        return pWarning->isVisible() ? pWarning->text() : QString();
    }
};

// Read, the accessory page brought forward (its choice clicked as it stands), Read again
// and Write unedited, the accessory page again, another page: after each step the rules of
// the table, the line of what the Write changes among them, hold.
TEST_P(WindowWriteChanges, TheWriteSaysBeforehandWhatItChangesAndThenChangesNothingMore)
{
    const Memory m = writeChangesMemory(GetParam());
    const QList<Step> steps = {
        {Act::Read, 0, m},  {Act::Accessory, quint32(m.iAccessory), m}, {Act::Read, 0, m},
        {Act::Write, 0, m}, {Act::Accessory, quint32(m.iAccessory), m}, {Act::Tab, 0, m},
    };
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
    // The Write ran: the memory's own values are writable.
    EXPECT_FALSE(m_log.join('\n').contains("(Write is off)")) << m_log.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hand, WindowWriteChanges, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Memory" + std::to_string(info.param); });

// The closed crowfoot at 2.00, two speeds 200 and 300 typed, then the ratio 5: the geared
// range ends at 240 rpm, and with two speeds the Write sends the second speed in the third's
// place too. The line names both before the Write, and the tool then holds 240 for each.
class WindowWriteChangesTyped : public WindowWriteChanges
{
};

TEST_P(WindowWriteChangesTyped, ARatioTypedAfterTheSpeedsNamesTheHiddenThirdSpeedTheWriteSends)
{
    Memory m;
    m.iAccessory = 1;
    m.usRatio = 200;
    m.speeds[0] = 100;
    m.speeds[1] = 150;
    m.speeds[2] = 75;
    m.speeds[3] = 100;
    SharedAppState::clearUndoStack();
    run({Act::Read, 0, m});
    ASSERT_TRUE(m_bJustRead);
    bringForward("tabOvikPSet");
    auto* pCount = frame()->findChild<QComboBox*>("cBxMotorControlSpeedControl");
    ASSERT_NE(pCount, nullptr);
    pCount->setCurrentIndex(pCount->findData(1));
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(typeInto("mylEdt_TighteningSpeed_1", "200"));
    ASSERT_NO_FATAL_FAILURE(typeInto("mylEdt_TighteningSpeed_2", "300"));
    bringForward("tabOvikToolAccessory");
    ASSERT_NO_FATAL_FAILURE(typeInto("spBxGearRatio", "5"));
    OvikTool stored;
    ASSERT_TRUE(stored.unserialize(db()->getToolBlob(frame()->getToolId())));
    EXPECT_EQ(stored.Number_speed_enable, 2u);
    EXPECT_EQ(stored.Second_speed_value, 300.0);
    EXPECT_EQ(stored.Third_speed_value, 75.0);
    EXPECT_DOUBLE_EQ(stored.Tool_accessory_gear_ratio, 5.0);
    const QStringList broke = writeChangesBroken();
    EXPECT_TRUE(broke.isEmpty()) << broke.join("\n").toStdString();
    // The bar names the rows with their pages, the accessory page gives the values.
    EXPECT_TRUE(barLine().contains(
        ": Downshift speed (PSet page); Third speed (PSet page, hidden); see the Tool accessory page."))
        << barLine().toStdString();
    auto* pNote = frame()->findChild<QLabel*>("lblHiddenValuesWritten");
    EXPECT_TRUE(pNote->text().contains("Downshift speed (PSet page) 300 rpm to 240 rpm\n"
                                       "Third speed (PSet page, hidden) 75 rpm to 240 rpm"))
        << pNote->text().toStdString();

    ASSERT_TRUE(press(stripButton("pBtnWrite")));
    const QByteArray after = docklink::configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(after.size(), PlantedMemory::SIZE);
    const auto be16 = [&after](int iAt)
    { return int(quint8(after.at(iAt))) << 8 | int(quint8(after.at(iAt + 1))); };
    EXPECT_EQ(be16(0x44), 200);
    EXPECT_EQ(be16(0x46), 240);
    EXPECT_EQ(be16(0x42), 240);
    EXPECT_TRUE(barLine().isEmpty() || !barLine().contains("Third speed")) << barLine().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hand, WindowWriteChangesTyped, ::testing::Range(0, 1));
} // namespace window_sequences

namespace window_sequences
{
class WindowSequencesOfEntries : public WindowSequences
{
};

// Sequences of the entries: Reads of the tool and of others of its type, into entries
// made below the undo stack, Delete, undo once and many times, an undo the database does
// not store, new entries and other databases, the empty one too.
QList<Step> entrySteps(std::mt19937& rng)
{
    static const Act acts[] = {
        Act::Read,         Act::ReadOther,    Act::Delete, Act::Delete,   Act::Undo,
        Act::Undo,         Act::UndoMany,     Act::Select, Act::NewEntry, Act::LoadEmptyDatabase,
        Act::LoadDatabase, Act::UndoUnstored, Act::Type};
    return drawnSteps(rng, 2,
                      [&rng](const QList<Step>&) { return acts[rng() % (sizeof(acts) / sizeof(acts[0]))]; });
}

TEST_P(WindowSequencesOfEntries, TheListIsTheDatabaseAndNothingOfAGoneEntryStays)
{
    const QString sFailure = runDrawnSequences(kSeed + 7u + 1000u * quint32(GetParam()), entrySteps);
    ASSERT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

std::string seedName(const ::testing::TestParamInfo<int>& info)
{
    return "Seed" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Generated, WindowSequencesOfEntries, ::testing::Range(0, 12), seedName);

// By hand: a Delete, then a Read of the same tool (row 0) or of another of its type (row
// 1) into a new entry, then undo once and many times; the tool's Write off (its
// run-reverse speed past the range) or on by the row's memory.
TEST_P(WindowSequencesByHand, ADeleteUndoneAfterAReadGivesTheEntryBackBesideTheNewOne)
{
    const Memory m = handMemory(GetParam());
    const Act eSecond = GetParam() % 2 == 0 ? Act::Read : Act::ReadOther;
    const QList<Step> steps = {
        {Act::Read, 0, m}, {Act::Delete, 0, m}, {eSecond, 1, m}, {Act::Undo, 0, m}, {Act::UndoMany, 0, m},
    };
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

// By hand: the other entry deleted, then the Read one, the last, its Write off by the
// row's memory; an undo the database does not store; an empty database loaded.
TEST_P(WindowSequencesByHand, NoEntryLeftLeavesNothingOfTheEntriesGone)
{
    const Memory m = handMemory(GetParam());
    const QList<Step> steps = {
        {Act::Select, 0, m},
        {Act::Delete, 0, m},
        {Act::Read, 0, m},
        {Act::Delete, 0, m},
        {Act::UndoUnstored, 0, m},
        {Act::Undo, 0, m},
        {Act::LoadEmptyDatabase, 0, m},
    };
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

// By hand: an empty database loaded while the Read entry is shown, its Write off by the
// row's memory.
TEST_P(WindowSequencesByHand, AnEmptyDatabaseLeavesNothingOfTheEntryShown)
{
    const Memory m = handMemory(GetParam());
    const QList<Step> steps = {{Act::Read, 0, m}, {Act::LoadEmptyDatabase, 0, m}};
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}
} // namespace window_sequences

namespace window_sequences
{
class WindowLanguage : public WindowSequences
{
};

// Keeps the language changes from the objects it filters.
class LanguageChangeEater : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* pEvent) override { return pEvent->type() == QEvent::LanguageChange; }
};

// The standing reason Write is off follows a change of language, there and back, whatever
// page is open.
TEST_P(WindowLanguage, TheReasonWriteIsOffFollowsTheLanguage)
{
    SharedAppState::clearUndoStack();
    const Memory m = handMemory(0);
    run({Act::Read, 0, m});
    auto* pWarning = window->findChild<QLabel*>("lblDisplayWarning");
    const QString sEnglish = frame()->getTool()->stateReason();
    ASSERT_TRUE(sEnglish.startsWith("Write is off: ")) << sEnglish.toStdString();
    EXPECT_TRUE(pWarning->isVisible());
    EXPECT_EQ(pWarning->text(), sEnglish);
    EXPECT_FALSE(stripButton("pBtnWrite")->isEnabled());
    // On each page in turn: a page may store the entry again on the change (and so judge
    // it anew), or not.
    run({Act::Tab, quint32(GetParam()), m});

    run({Act::Language, 0, m});
    ASSERT_TRUE(window->findChild<QAction*>("fr-FR")->isChecked());
    EXPECT_TRUE(pWarning->isVisible());
    EXPECT_TRUE(pWarning->text().startsWith(QString::fromUtf8("Écriture coupée : ")))
        << pWarning->text().toStdString();
    EXPECT_TRUE(pWarning->text().contains("5000")) << pWarning->text().toStdString();
    EXPECT_FALSE(pWarning->text().contains("Write is off")) << pWarning->text().toStdString();

    run({Act::Language, 0, m});
    EXPECT_EQ(pWarning->text(), sEnglish);

    // The frame says the reason anew by itself: here no page takes the change (the PSet
    // page, which stores the entry again on it, would judge the tool anew too).
    LanguageChangeEater eater;
    for (QWidget* pPage : frame()->findChildren<OvikConfigPage*>())
        pPage->installEventFilter(&eater);
    run({Act::Language, 0, m});
    EXPECT_TRUE(pWarning->text().startsWith(QString::fromUtf8("Écriture coupée : ")))
        << pWarning->text().toStdString();
    run({Act::Language, 0, m});
    EXPECT_EQ(pWarning->text(), sEnglish);
}

INSTANTIATE_TEST_SUITE_P(Hand, WindowLanguage, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Tab" + std::to_string(info.param); });
} // namespace window_sequences

namespace window_sequences
{
class WindowSequencesOfRefusals : public WindowSequences
{
};

// Sequences where the database stops taking changes at any step and takes them again:
// edits, speeds and accessories chosen, renames, Copy and Paste, Delete, other entries
// selected, Reads, Writes, undos and another database among them. After every step the
// list is the database file, an undo that could not store changed nothing, and after a
// Write the tool holds what the page showed.
QList<Step> refusalSteps(std::mt19937& rng)
{
    static const Act acts[] = {Act::Refuse,      Act::Refuse, Act::Accept, Act::Type,     Act::TypeSpeed,
                               Act::TypeSpeed,   Act::Rename, Act::Copy,   Act::Paste,    Act::Paste,
                               Act::Delete,      Act::Select, Act::Undo,   Act::Undo,     Act::UndoMany,
                               Act::Write,       Act::Write,  Act::Read,   Act::NewEntry, Act::Accessory,
                               Act::LoadDatabase};
    return drawnSteps(
        rng, 3, [&rng](const QList<Step>&) { return acts[rng() % (sizeof(acts) / sizeof(acts[0]))]; }, 8);
}

TEST_P(WindowSequencesOfRefusals, TheListIsTheDatabaseUndoGoesPastWhatWasRefusedAndAWriteSendsWhatIsShown)
{
    const QString sFailure = runDrawnSequences(kSeed + 11u + 1000u * quint32(GetParam()), refusalSteps);
    ASSERT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Generated, WindowSequencesOfRefusals, ::testing::Range(0, 12), seedName);

// By hand, the roads the rules were first broken on, each with the four memories by hand
// (the Write's road with the four whose Write is on): a rename, then a Delete the database
// refused; a rename refused, then an undo refused too, which says why and leaves the new
// name shown; Copy, Paste, a Paste refused; each followed by the undos once the database
// takes changes again; a rename undone after a click on another entry or a Read of another
// tool; a speed typed while the database refuses, then an empty name the frame refuses;
// a speed typed while the database refuses, then Write, and again once it takes changes.
struct RefusalRoad
{
    const char* name;
    bool bWriteOn;
    QList<QPair<Act, quint32>> steps;
};

// A Read step's pick on a road: the tool holds the accessory code no entry holds.
constexpr quint32 kUnheldAccessory = 3;

const QList<RefusalRoad>& refusalRoads()
{
    static const QList<RefusalRoad> roads = {
        {"RefusedDelete",
         false,
         {{Act::Read, 0},
          {Act::Rename, 0},
          {Act::Refuse, 0},
          {Act::Delete, 0},
          {Act::Accept, 0},
          {Act::Undo, 0},
          {Act::Undo, 0}}},
        {"RefusedUndo",
         false,
         {{Act::Read, 0},
          {Act::Rename, 0},
          {Act::Refuse, 0},
          {Act::Rename, 0},
          {Act::Undo, 0},
          {Act::Accept, 0},
          {Act::Undo, 0}}},
        {"RefusedPaste",
         false,
         {{Act::Read, 0},
          {Act::Copy, 0},
          {Act::Paste, 0},
          {Act::Refuse, 0},
          {Act::Paste, 0},
          {Act::Accept, 0},
          {Act::UndoMany, 0}}},
        {"RenameThenClick",
         false,
         {{Act::Read, 0}, {Act::Rename, 0}, {Act::Select, 1}, {Act::Select, 0}, {Act::Undo, 0}}},
        {"RenameThenReadOfAnother",
         false,
         {{Act::Read, 0}, {Act::Rename, 0}, {Act::ReadOther, 0}, {Act::Undo, 0}}},
        {"UnstoredSpeedThenRefusedName",
         true,
         {{Act::Read, 0},
          {Act::Refuse, 0},
          {Act::TypeSpeed, 170},
          {Act::Rename, 7},
          {Act::Accept, 0},
          {Act::Write, 0}}},
        // A docked tool no entry fits, while the database takes no new entry: the Read says
        // why, with no entry left (after a first Read refused for an accessory code no entry
        // holds, and a Delete) and beside another; a Read after it, and once the database
        // takes changes.
        {"ReadIntoANewEntryRefused",
         false,
         {{Act::Read, kUnheldAccessory},
          {Act::Delete, 0},
          {Act::Refuse, 0},
          {Act::Read, 0},
          {Act::Accept, 0},
          {Act::Read, 0}}},
        {"ReadIntoANewEntryRefusedBesideAnother", false, {{Act::Refuse, 0}, {Act::Read, 0}, {Act::Read, 0}}},
        {"WriteOfAnUnstoredSpeed",
         true,
         {{Act::Read, 0},
          {Act::Refuse, 0},
          {Act::TypeSpeed, 170},
          {Act::Write, 0},
          {Act::Accept, 0},
          {Act::Write, 0},
          {Act::TypeSpeed, 171},
          {Act::Write, 0}}},
    };
    return roads;
}

class WindowRefusalRoads : public WindowSequences
{
};

TEST_P(WindowRefusalRoads, TheListIsTheDatabaseUndoGoesPastWhatWasRefusedAndAWriteSendsWhatIsShown)
{
    const RefusalRoad& road = refusalRoads().at(GetParam() / 4);
    const Memory m = road.bWriteOn ? writeChangesMemory(GetParam() % 4) : handMemory(GetParam() % 4);
    QList<Step> steps;
    for (const auto& step : road.steps)
    {
        Memory stepMemory = m;
        if (step.first == Act::Read && step.second == kUnheldAccessory)
            stepMemory.iAccessory = 3;
        steps << Step{step.first, step.second, stepMemory};
    }
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hand, WindowRefusalRoads, ::testing::Range(0, 4 * int(refusalRoads().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(refusalRoads().at(info.param / 4).name) + "Memory" +
                                    std::to_string(info.param % 4);
                         });

class WindowDockAway : public WindowSequences
{
};

// Read; a copy of the entry pasted and the Read's choice of entry cancelled; the tool taken
// off the dock; then a Read with the dock back (its choice cancelled too) and a Write. After each transfer no
// dock connection stays; while the program waits for the user or the dock, no thread spins.
TEST_P(WindowDockAway, ACancelledChoiceLetsTheDockGoAndNothingSpins)
{
    const Memory m = handMemory(GetParam());
    const QList<Step> steps = {
        {Act::Read, 0, m}, {Act::ReadCancelled, 0, m}, {Act::DockAway, 0, m},
        {Act::Read, 0, m}, {Act::Write, 0, m},
    };
    const QString sFailure = runSequence(kSeed, steps);
    EXPECT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
    // The choice was asked, and cancelled.
    EXPECT_TRUE(m_log.join('\n').contains("(a ToolSelectDialog was answered)"))
        << m_log.join('\n').toStdString();
}

// The tool taken off the dock while the Read asks which entry holds it: nothing spins while
// the question waits, the cancel lets the dock go, and the entries stay as they were.
TEST_P(WindowDockAway, TheToolTakenOffWhileTheChoiceIsAskedLeavesNothingSpinning)
{
    const Memory m = handMemory(GetParam());
    run({Act::Read, 0, m});
    ASSERT_TRUE(m_bJustRead);
    const QString sPasted = pasteSecondEntry();
    ASSERT_TRUE(sPasted.contains(" pasted as ")) << sPasted.toStdString();
    ASSERT_TRUE(dockHolds(m.planted(m_factoryMemory)));
    const QMap<QString, QString> before = storedEntries();
    QStringList spinning;
    QString sAway = "(no choice was asked)";
    QSignalSpy finalState(strip, &TransferWidget::sg_finalState);
    QSignalSpy read(strip, &TransferWidget::sg_ToolRead);
    {
        const StepModals modals(
            [&](QWidget* modal)
            {
                auto* dialog = qobject_cast<QDialog*>(modal);
                if (dialog == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr)
                {
                    modal->close();
                    return;
                }
                sAway = dockAway();
                spinning = thread_cpu::spinningThreads(150);
                dialog->reject();
            });
        QTest::mouseClick(stripButton("pBtnRead"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS));
    }
    EXPECT_TRUE(sAway.isEmpty()) << sAway.toStdString();
    EXPECT_TRUE(spinning.isEmpty()) << spinning.join("; ").toStdString();
    EXPECT_TRUE(read.isEmpty());
    const QStringList after = dockFaults(Act::ReadCancelled) + listAgainstDatabase();
    EXPECT_TRUE(after.isEmpty()) << after.join("; ").toStdString();
    EXPECT_EQ(storedEntries(), before);
}

INSTANTIATE_TEST_SUITE_P(Hand, WindowDockAway, ::testing::Range(0, 2),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Memory" + std::to_string(info.param); });

// Generated sequences of Reads (some of them cancelled at the choice of entry), the tool
// taken off the dock, Writes, undo, other entries and typed values.
QList<Step> dockSteps(std::mt19937& rng)
{
    static const Act acts[] = {Act::Read,     Act::ReadCancelled, Act::ReadCancelled, Act::DockAway,
                               Act::DockAway, Act::Write,         Act::Select,        Act::Undo,
                               Act::Type,     Act::ReadOther};
    return drawnSteps(rng, 2,
                      [&rng](const QList<Step>&) { return acts[rng() % (sizeof(acts) / sizeof(acts[0]))]; });
}

class WindowDockSequences : public WindowSequences
{
};

TEST_P(WindowDockSequences, EveryTransferLetsTheDockGoAndNothingSpinsWhileTheProgramWaits)
{
    const QString sFailure = runDrawnSequences(kSeed + 29u + 1000u * quint32(GetParam()), dockSteps);
    ASSERT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Generated, WindowDockSequences, ::testing::Range(0, 6), seedName);

class WindowSequencesOfRefusalsAndTheDock : public WindowSequences
{
};

// The two tables' roads together: the database refusing and taking changes again, Copy,
// Paste and renames, among cancelled choices and the tool taken off the dock.
QList<Step> refusalAndDockSteps(std::mt19937& rng)
{
    static const Act acts[] = {Act::Refuse, Act::Accept,   Act::Accept,        Act::Type,     Act::TypeSpeed,
                               Act::Rename, Act::Copy,     Act::Paste,         Act::Delete,   Act::Select,
                               Act::Undo,   Act::UndoMany, Act::ReadCancelled, Act::DockAway, Act::Read,
                               Act::Write};
    return drawnSteps(
        rng, 3, [&rng](const QList<Step>&) { return acts[rng() % (sizeof(acts) / sizeof(acts[0]))]; }, 8);
}

TEST_P(WindowSequencesOfRefusalsAndTheDock, EveryStepKeepsTheListTheDatabaseLetsTheDockGoAndNothingSpins)
{
    const QString sFailure = runDrawnSequences(kSeed + 37u + 1000u * quint32(GetParam()), refusalAndDockSteps);
    ASSERT_TRUE(sFailure.isEmpty()) << sFailure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Generated, WindowSequencesOfRefusalsAndTheDock, ::testing::Range(0, 8), seedName);
} // namespace window_sequences
