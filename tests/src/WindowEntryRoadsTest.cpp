#include "MainWindow.h"

#include "../Ovik_Tool/PlantedMemory.h"

#include "../widgets/ModalAnswer.h"
#include "../widgets/TempAppFolder.h"
#include "FakeKNestConnection.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "OvikUndoStack.h"
#include "PseudoTerminal.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ShownValues.h"
#include "TableSeeds.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDocumentText.h"
#include "ToolListWidget.h"
#include "ToolTypeLoader.h"
#include "TransferWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

// The rule of an entry over the main window's own ways to end one: another tab, another
// tool in the list, a file button of the strip, closing the window. Whatever ends it,
// afterwards every page shows what a fresh display of the stored row shows, the stored
// row holds the text typed or the value from before, and the undo stack took one entry
// for a change, none otherwise; undoing it gives back the row from before. Entries from
// a fixed seed, edges by hand, one key per turn of the event loop.
namespace window_entry_roads
{
const char* const TYPE = "OVK-S 8 - 95 100 031 11";

enum class Road
{
    Tab,
    Tool,
    WriteSmot,
    WriteIni,
    ReadSmot,
    Close
};

// The fields of a tool are run in this many cases of the road: about three fields a case
// where an entry is quick, two where the road opens a dialog, one where it opens a window.
int sharesOf(Road eRoad)
{
    return eRoad == Road::Tab || eRoad == Road::Tool ? 6 : 12;
}

const char* nameOf(Road eRoad)
{
    static const char* const names[] = {"another tab", "another tool", "Write Smot", "Write Ini", "Read Smot",
                                        "closing the window"};
    return names[int(eRoad)];
}

// A key of an entry: a character, or Backspace, Delete, select-all.
struct Key
{
    enum Kind
    {
        Char,
        Backspace,
        Delete,
        SelectAll
    } eKind;
    QChar c;
};

QString nameOf(const QList<Key>& keys)
{
    QStringList names;
    for (const Key& k : keys)
    {
        static const char* const others[] = {"", "Backspace", "Delete", "SelectAll"};
        names << (k.eKind == Key::Char ? QString("'%1'").arg(k.c) : QString(others[k.eKind]));
    }
    return names.join(' ');
}

QList<Key> typed(const QString& sText)
{
    QList<Key> keys{{Key::SelectAll, {}}};
    for (const QChar c : sText)
    {
        keys.append(c == '\b' ? Key{Key::Backspace, {}} : Key{Key::Char, c});
    }
    return keys;
}

// Edges by hand: erased after passing through a value, refused, short, emptied, a speed
// taken, a leading zero; then iGenerated generated ones from each generator.
QList<QList<Key>> entriesFor(std::vector<std::mt19937>& rngs, int iGenerated)
{
    QList<QList<Key>> entries{typed("4500\b\b\b\b"), typed("5000"), typed("7"), typed("\b"), typed("836"),
                              typed("07")};
    const QString sChars = "0123456789.-a";
    for (std::mt19937& rng : rngs)
    {
        for (int i = 0; i < iGenerated; ++i)
        {
            QList<Key> keys{{Key::SelectAll, {}}};
            const int iLength = 1 + int(rng() % 6);
            for (int j = 0; j < iLength; ++j)
            {
                const quint32 uiPick = rng() % 20;
                if (uiPick < 13)
                    keys.append({Key::Char, sChars.at(int(uiPick))});
                else if (uiPick < 17)
                    keys.append({Key::Backspace, {}});
                else if (uiPick < 18)
                    keys.append({Key::Delete, {}});
                else
                    keys.append({Key::Char, sChars.at(int(rng() % 10))});
            }
            entries << keys;
        }
    }
    return entries;
}

bool sameText(const QString& a, const QString& b)
{
    bool bA = false;
    bool bB = false;
    const double dA = a.trimmed().toDouble(&bA);
    const double dB = b.trimmed().toDouble(&bB);
    return a == b || (bA && bB && dA == dB);
}

class WindowEntryFixture : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        SharedAppState::reset();
        ASSERT_TRUE(FakeDockInstaller::prepareAppFolder(appPath("")));
        ASSERT_TRUE(QFile::copy(OVIK_BIN_DIR "/empty/database.db", appPath("tools.db")));
        QFile::setPermissions(appPath("tools.db"), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(ToolDatabase::Instance()->load(appPath("tools.db")));
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
        Settings::Instance()->getQSettings()->setValue("Transfer/File_exports", "true");
        Settings::Instance()->load();
        SettingsCustom::createInstance();
        // One tool without an accessory, one with: the accessory page's fields show with it.
        for (const auto& tool : {std::make_pair("T1", int(OvikTool::ACCESSORY_NONE)),
                                 std::make_pair("T2", int(OvikTool::ACCESSORY_CLOSED_CROWFOOT))})
        {
            const QString sDocument = baseDocument(tool.first, tool.second);
            m_base[tool.first] = sDocument;
            ASSERT_TRUE(ToolDatabase::Instance()->addToolID(tool.first, sDocument));
        }
        openWindow();
    }
    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SharedAppState::reset();
        ToolDatabase::deleteInstance();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        TempAppFolder::TearDown();
    }

    static QString baseDocument(const QString& sId, int iAccessory, const QString& sType = TYPE)
    {
        OvikTool t;
        t.initDefault(sType);
        t.Tool_identifier = sId;
        t.Tool_type = sType;
        t.Tool_firmware_version = "3.1.0.7";
        t.Tool_serial_number = "SN" + sId;
        t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        t.Activate_unscrewing_angle_value = true;
        t.Unscrewing_angle_value = 360;
        t.Loosening_at_end_enable = true;
        t.Cross_thread_prevention_enable = true;
        t.Tool_comment = "kept";
        t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(iAccessory);
        t.Tool_accessory_gear_ratio = 3.25;
        return toolDocumentText(t);
    }

    void openWindow()
    {
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->resize(1180, 760);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // The cases read texts, the focus and the places of items, never pixels: the
        // window is laid out as shown but not painted.
        m_window->setUpdatesEnabled(false);
        QApplication::setActiveWindow(m_window.get());
        // The accessory page is in the window once the tool's version is known.
        emit frame()->sg_toolVersionRead("3.1.0.7");
    }

    ToolConfigurationWidget* frame() const { return m_window->findChild<ToolConfigurationWidget*>("wdgToolConfig"); }
    QListWidget* list() const { return m_window->findChild<QListWidget*>("ToolsListWdg"); }
    QTabWidget* tabs() const { return frame()->findChild<QTabWidget*>("tabWidget"); }
    OvikUndoStack* stack() const { return OVikConfigApp::instance()->getUndoStack(); }
    QAbstractButton* stripButton(const QString& sText) const
    {
        for (auto* pButton : m_window->findChild<TransferWidget*>("wdgTransfert")->findChildren<QPushButton*>())
        {
            if (pButton->text() == sText)
                return pButton;
        }
        return nullptr;
    }

    void clickTool(const QString& sId)
    {
        for (int i = 0; i < list()->count(); ++i)
        {
            if (list()->item(i)->data(Qt::UserRole).toString() == sId)
            {
                const QRect shown = list()->visualItemRect(list()->item(i));
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
            }
        }
        QCoreApplication::processEvents();
    }

    // The text fields of a page or of the frame's own rows, shown and enabled.
    static QList<QWidget*> textFields(QWidget* pRoot, bool bFrameRows)
    {
        QList<QWidget*> fields;
        for (QWidget* w : pRoot->findChildren<QWidget*>())
        {
            if (!w->isVisibleTo(pRoot) || !w->isEnabled() || w->objectName().isEmpty())
                continue;
            const bool bInPage = w->parentWidget()->objectName() != "frameContainer";
            if (bInPage == bFrameRows)
                continue;
            if (takesTypedText(w))
                fields << w;
        }
        return fields;
    }
    static QString textOf(QWidget* w)
    {
        if (auto* pSpin = qobject_cast<QAbstractSpinBox*>(w))
            return pSpin->text();
        return qobject_cast<QLineEdit*>(w)->text();
    }

    // What the frame and its pages show, by field, but for the Wi-Fi page and the
    // scroll bars.
    QMap<QString, QString> namedValues() const
    {
        QMap<QString, QString> values;
        for (const QString& sLine : shownValues(frame(), "m_wdgWifi"))
        {
            const int iEqual = sLine.indexOf(" = ");
            if (!sLine.contains("/ = "))
                values.insert(sLine.left(iEqual), sLine.mid(iEqual + 3));
        }
        return values;
    }
    // The field shows the typed value, or (a field that takes only its steps) the step next
    // above it, its maximum past the last step.
    static bool sameValue(QWidget* pField, const QString& sTyped)
    {
        const QString sShown = textOf(pField);
        auto* pSpin = qobject_cast<QSpinBox*>(pField);
        if (pSpin != nullptr && pSpin->singleStep() > 1)
        {
            const int iTyped = sTyped.toInt();
            const int iStep = pSpin->singleStep();
            const int iRest = iTyped % iStep;
            const int iNext = iRest == 0 ? iTyped : iTyped > 0 ? iTyped - iRest + iStep : iTyped - iRest;
            return sShown.toInt() == qBound(pSpin->minimum(), iTyped, pSpin->maximum()) ||
                   sShown.toInt() == qBound(pSpin->minimum(), iNext, pSpin->maximum());
        }
        return sameText(sShown, sTyped);
    }

    // Presses a file button and answers its dialog: a save dialog with a file of the
    // folder, an open dialog with Cancel; the box after a save is closed.
    void pressFileButton(const QString& sButton, const QString& sPath)
    {
        QAbstractButton* pButton = stripButton(sButton);
        ASSERT_NE(pButton, nullptr) << sButton.toStdString();
        bool bAnswered = false;
        answerFileDialog(sPath, bAnswered);
        QTest::mouseClick(pButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bAnswered && QApplication::activeModalWidget() == nullptr; },
                                    30000));
        QCoreApplication::processEvents();
    }

    // Ends the entry under way by the road.
    void endBy(Road eRoad, const QString& sOther, int iEntry)
    {
        switch (eRoad)
        {
        case Road::Tab:
        {
            auto* pBar = tabs()->findChild<QTabBar*>();
            const int iOther = (tabs()->currentIndex() + 1) % tabs()->count();
            QTest::mouseClick(pBar, Qt::LeftButton, Qt::NoModifier, pBar->tabRect(iOther).center());
            break;
        }
        case Road::Tool:
            clickTool(sOther);
            break;
        case Road::WriteSmot:
            pressFileButton("Write Smot", appPath(QString("entry%1.mot").arg(iEntry)));
            break;
        case Road::WriteIni:
            pressFileButton("Write Ini", appPath(QString("entry%1.ini").arg(iEntry)));
            break;
        case Road::ReadSmot:
            pressFileButton("Read Smot", QString());
            break;
        case Road::Close:
            m_window->close();
            QCoreApplication::processEvents();
            m_window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            openWindow();
            // The user picks the tool again.
            clickTool(subjectId(sOther));
            break;
        }
        QCoreApplication::processEvents();
    }

    // The subject's identifier now: the one that is not the other tool's.
    QString subjectId(const QString& sOther) const
    {
        QStringList ids = ToolDatabase::Instance()->getToolListID();
        ids.removeAll(sOther);
        return ids.size() == 1 ? ids.first() : QString();
    }

    // Shows the tool on the tab the field's page is on.
    void showTool(const QString& sId, int iTab)
    {
        m_window->findChild<ToolListWidget*>("wdgToolList")->selectToolFromId(sId);
        if (iTab >= 0)
            tabs()->setCurrentIndex(iTab);
        QCoreApplication::processEvents();
    }

    // Runs the entries on every text field of the pages and the frame's rows; the first
    // failure of each field.
    QStringList runRoad(Road eRoad, const QString& sSubject, int iShare, int iGenerated)
    {
        QStringList failures;
        const std::vector<std::uint32_t> seeds =
            tableSeeds(20261219u + quint32(eRoad) * 32u + quint32(iShare) * 2u + (sSubject == "T1" ? 0u : 1u));
        std::vector<std::mt19937> rngs(seeds.begin(), seeds.end());
        int iEntry = 0;
        // The places of the fields: a tab (or -1 for the frame's rows) and the field's name.
        {
            const QString sOther = sSubject == "T1" ? "T2" : "T1";
            QList<std::pair<int, QString>> places;
            showTool(sSubject, -1);
            for (QWidget* w : textFields(frame(), true))
                places.append({-1, w->objectName()});
            for (int iTab = 0; iTab < tabs()->count(); ++iTab)
            {
                tabs()->setCurrentIndex(iTab);
                QCoreApplication::processEvents();
                for (QWidget* w : textFields(tabs()->widget(iTab), false))
                    places.append({iTab, w->objectName()});
            }
            if (eRoad == Road::WriteSmot || eRoad == Road::WriteIni)
            {
                // The strip served the other tool first.
                showTool(sOther, -1);
                QApplication::setActiveWindow(m_window.get());
                endBy(eRoad, sSubject, 0);
            }
            for (int iPlace = iShare; iPlace < places.size(); iPlace += sharesOf(eRoad))
            {
                const auto& place = places[iPlace];
                const QString sField = QString("%1 %2").arg(sSubject, place.second);
                for (const QList<Key>& keys : entriesFor(rngs, iGenerated))
                {
                    const QString sFailure = runEntry(eRoad, sSubject, sOther, place.first, place.second, keys, ++iEntry);
                    if (!sFailure.isEmpty())
                    {
                        failures << QString("entry %1, %2 [%3] ended by %4: %5")
                                        .arg(iEntry)
                                        .arg(sField, nameOf(keys), nameOf(eRoad), sFailure);
                        break;
                    }
                }
            }
        }
        return failures;
    }

    QString runEntry(Road eRoad, const QString& sSubject, const QString& sOther, int iTab, const QString& sName,
                     const QList<Key>& keys, int iEntry)
    {
        // Both tools as they were, the subject shown.
        for (auto it = m_base.cbegin(); it != m_base.cend(); ++it)
        {
            if (!ToolDatabase::Instance()->toolExists(it.key()))
                return "the tool " + it.key() + " is gone";
            // An undo gave most rows back already: only a row that differs is written.
            if (ToolDatabase::Instance()->getToolBlob(it.key()) != it.value())
                ToolDatabase::Instance()->updateTool(it.key(), it.value());
        }
        showTool(sSubject, iTab);
        SharedAppState::clearUndoStack();
        QWidget* pRoot = iTab < 0 ? static_cast<QWidget*>(frame()) : tabs()->widget(iTab);
        auto* pField = pRoot->findChild<QWidget*>(sName);
        if (pField == nullptr || !pField->isVisible())
            return "the field is not in view";
        const QString sBefore = ToolDatabase::Instance()->getToolBlob(sSubject);
        // The user's window is the active one again once a dialog has gone.
        QApplication::setActiveWindow(m_window.get());
        pField->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        for (const Key& k : keys)
        {
            switch (k.eKind)
            {
            case Key::Char:
                QTest::keyClick(pField, k.c.toLatin1());
                break;
            case Key::Backspace:
                QTest::keyClick(pField, Qt::Key_Backspace);
                break;
            case Key::Delete:
                QTest::keyClick(pField, Qt::Key_Delete);
                break;
            case Key::SelectAll:
                QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
                break;
            }
            QCoreApplication::processEvents();
        }
        const QString sTyped = textOf(pField);
        if (!pField->hasFocus())
            return "the field has not the focus";
        endBy(eRoad, sOther, iEntry);

        QStringList found;
        const QString sId = subjectId(sOther);
        if (sId.isEmpty())
            return "the tool list is " + ToolDatabase::Instance()->getToolListID().join(", ");
        const QString sStored = ToolDatabase::Instance()->getToolBlob(sId);
        const bool bChanged = sId != sSubject || sStored != sBefore;
        const int iEntries = stack()->count();
        if (iEntries != (bChanged ? 1 : 0))
            found << QString("%1 undo entries for a stored row %2").arg(iEntries).arg(bChanged ? "changed" : "unchanged");
        // What no text field sets stays as it was.
        const OvikTool* pWas = readRow(sBefore);
        const OvikTool* pNow = readRow(sStored);
        if (pWas == nullptr || pNow == nullptr)
            found << "a row does not load";
        else if (pWas->Number_speed_enable != pNow->Number_speed_enable ||
                 pWas->Working_mode != pNow->Working_mode ||
                 pWas->Tool_accessory_type != pNow->Tool_accessory_type || pWas->Tool_type != pNow->Tool_type)
            found << QString("the speed count, working mode, accessory or type changed: %1 speeds, mode %2, "
                             "accessory %3, type %4")
                         .arg(pNow->Number_speed_enable)
                         .arg(int(pNow->Working_mode))
                         .arg(int(pNow->Tool_accessory_type))
                         .arg(pNow->Tool_type);
        if (ToolDatabase::Instance()->getToolBlob(sOther) != m_base.value(sOther))
            found << "the other tool's row changed";
        // What the window shows now, on the field's tab, then after a fresh display. The
        // road by another tool ends in one already: the user picks the subject again.
        if (eRoad == Road::Tool)
            clickTool(sId);
        if (frame()->getToolId() != sId)
            found << "the window shows " + frame()->getToolId();
        if (iTab >= 0)
            tabs()->setCurrentIndex(iTab);
        QCoreApplication::processEvents();
        QMap<QString, QString> shown = namedValues();
        if (eRoad != Road::Tool)
        {
            showTool(sOther, -1);
            showTool(sId, iTab);
        }
        const QMap<QString, QString> fresh = eRoad == Road::Tool ? shown : namedValues();
        // A field whose note says the stored value shows it.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        {
            const QString sField = it.key().chopped(int(strlen("StoredNote")));
            if (it.key().endsWith("StoredNote") && !it.value().isEmpty() &&
                fresh.value(sField).section(' ', 0, 0) == it.value().section(' ', -1))
            {
                shown[sField] = fresh.value(sField);
                shown[it.key()] = fresh.value(it.key());
            }
        }
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        {
            if (shown.value(it.key()) != it.value())
                found << QString("%1 shows \"%2\", stored \"%3\"").arg(it.key(), shown.value(it.key()), it.value());
        }
        // The window may be another one now.
        pRoot = iTab < 0 ? static_cast<QWidget*>(frame()) : tabs()->widget(iTab);
        pField = pRoot->findChild<QWidget*>(sName);
        if (bChanged && pField != nullptr && !sameValue(pField, sTyped))
            found << QString("stored \"%1\" for the typed \"%2\"").arg(textOf(pField), sTyped);
        if (bChanged && iEntries == 1)
        {
            stack()->undo();
            QCoreApplication::processEvents();
            if (ToolDatabase::Instance()->getToolBlob(sSubject) != sBefore)
                found << "the undo does not give back the row from before";
        }
        return found.join("; ");
    }

    // The tool a stored row reads as, or null; a row read once is not read again.
    const OvikTool* readRow(const QString& sRow)
    {
        auto it = m_read.find(sRow);
        if (it == m_read.end())
        {
            auto pTool = std::make_shared<OvikTool>();
            it = m_read.insert(sRow, pTool->unserialize(sRow) ? pTool : nullptr);
        }
        return it.value().get();
    }

    std::unique_ptr<MainWindow> m_window;
    QMap<QString, QString> m_base;
    QMap<QString, std::shared_ptr<OvikTool>> m_read;
};

class WindowEntryRoads : public WindowEntryFixture,
                         public ::testing::WithParamInterface<std::tuple<Road, const char*, int>>
{
};

// The parameter: the road, the tool (without an accessory, with one) and which share of
// the fields, so that no case runs long.
TEST_P(WindowEntryRoads, EveryEntryEndsOnTheStoredValue)
{
    const QStringList failures =
        runRoad(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()), 1);
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Road, const char*, int>>& info)
{
    static const char* const names[] = {"Tab", "Tool", "WriteSmot", "WriteIni", "ReadSmot", "Close"};
    return std::string(names[int(std::get<0>(info.param))]) + std::get<1>(info.param) + "Fields" +
           std::to_string(std::get<2>(info.param));
}

std::vector<std::tuple<Road, const char*, int>> roadShares()
{
    std::vector<std::tuple<Road, const char*, int>> shares;
    for (Road eRoad : {Road::Tab, Road::Tool, Road::WriteSmot, Road::WriteIni, Road::ReadSmot, Road::Close})
    {
        for (const char* pcTool : {"T1", "T2"})
        {
            for (int i = 0; i < sharesOf(eRoad); ++i)
                shares.emplace_back(eRoad, pcTool, i);
        }
    }
    return shares;
}

INSTANTIATE_TEST_SUITE_P(Roads, WindowEntryRoads, ::testing::ValuesIn(roadShares()), caseName);

// Entries other seeds found, each on its tool, field and road: a speed typed with a
// leading zero, and a ratio that moves the range of the disabled reindex speed.
TEST_F(WindowEntryFixture, EntriesFoundByOtherSeedsEndOnTheStoredValue)
{
    const struct
    {
        Road eRoad;
        const char* pcSubject;
        const char* pcField;
        const char* pcTyped;
    } rows[] = {
        {Road::ReadSmot, "T1", "mylEdt_TighteningSpeed_2", "0598"},
        {Road::ReadSmot, "T2", "mylEdt_TighteningSpeed_1", "0780"},
        {Road::ReadSmot, "T2", "spBxGearRatio", "3.6a"},
        {Road::ReadSmot, "T2", "mylEdtRunReverseSpeed", "058"},
    };
    int iEntry = 0;
    for (const auto& row : rows)
    {
        const QString sOther = QString(row.pcSubject) == "T1" ? "T2" : "T1";
        showTool(row.pcSubject, -1);
        int iTab = -1;
        for (int i = 0; i < tabs()->count() && iTab < 0; ++i)
        {
            if (tabs()->widget(i)->findChild<QWidget*>(row.pcField) != nullptr)
                iTab = i;
        }
        ASSERT_GE(iTab, 0) << row.pcField;
        EXPECT_EQ(runEntry(row.eRoad, row.pcSubject, sOther, iTab, row.pcField, typed(row.pcTyped), ++iEntry)
                      .toStdString(),
                  "")
            << row.pcSubject << " " << row.pcField << " [" << row.pcTyped << "] ended by " << nameOf(row.eRoad);
    }
}

// The strip's Read and Write over a docked tool, a small sample: an entry under way when
// Write is pressed is finished before the Write takes the document, so the tool gets the
// value the page shows, and a Read then gives it back without another entry.
TEST_F(WindowEntryFixture, WriteAndReadOnTheStripTakeTheEntryUnderWay)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    FakeDock dock;
    FakeDockInstaller installer(&dock);
    // An OVK-S 2.5 of firmware 3.1.0.7 and serial number 0a1b2c3d.
    QByteArray memory = PlantedMemory::generation3();
    memory[0x69] = 0x0A;
    PlantedMemory::fixChecksums(memory);
    dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
    dock.plant(IKNestConnection::FIRMWARE_BANK, 0x1FFF8, QByteArray("\x03\x01\x00\x07\x00\x00\x00\x00", 8));
    dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));
    m_window.reset();
    OvikTool docked;
    ASSERT_TRUE(docked.unserialize(baseDocument("T3", OvikTool::ACCESSORY_NONE, "OVK-S 2.5 - 95 100 010 37")));
    docked.Tool_serial_number = "0a1b2c3d";
    ASSERT_TRUE(ToolDatabase::Instance()->addToolID("T3", toolDocumentText(docked)));
    openWindow();
    auto* pStrip = m_window->findChild<TransferWidget*>("wdgTransfert");
    ASSERT_TRUE(
        QMetaObject::invokeMethod(pStrip, "onGetCOMPort", Q_ARG(QStringList, QStringList{pty.slavePath()})));
    const auto press = [pStrip](const char* pcButton)
    {
        QSignalSpy finished(pStrip, &TransferWidget::sg_finalState);
        QTest::mouseClick(pStrip->findChild<QAbstractButton*>(pcButton), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 30000)) << pcButton;
        QCoreApplication::processEvents();
    };
    // The tool holds what the entry holds, and the entry what the tool adds.
    showTool("T3", 0);
    press("pBtnWrite");
    press("pBtnRead");
    const struct
    {
        int iTab; // -1: the frame's rows
        const char* pcField;
        const char* pcTyped;
        const char* pcButton;
    } rows[] = {
        {0, "spBxRunReverseAngle", "720", "pBtnWrite"},
        {-1, "mylEdtToolComment", "docked", "pBtnWrite"},
        {1, "spBxTurnAtEnd", "270", "pBtnRead"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.pcField) + " ended by " + row.pcButton);
        showTool("T3", row.iTab);
        SharedAppState::clearUndoStack();
        QApplication::setActiveWindow(m_window.get());
        QWidget* pRoot = row.iTab < 0 ? static_cast<QWidget*>(frame()) : tabs()->widget(row.iTab);
        auto* pField = pRoot->findChild<QWidget*>(row.pcField);
        ASSERT_NE(pField, nullptr);
        pField->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
        for (const char* pc = row.pcTyped; *pc != 0; ++pc)
        {
            QTest::keyClick(pField, *pc);
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(pStrip->findChild<QAbstractButton*>(row.pcButton)->isEnabled());
        press(row.pcButton);
        if (QString(row.pcButton) == "pBtnWrite")
        {
            // The tool holds what was written: a Read stores nothing new.
            press("pBtnRead");
        }
        pRoot = row.iTab < 0 ? static_cast<QWidget*>(frame()) : tabs()->widget(row.iTab);
        pField = pRoot->findChild<QWidget*>(row.pcField);
        if (QString(row.pcButton) == "pBtnWrite")
        {
            EXPECT_TRUE(sameText(textOf(pField), row.pcTyped)) << textOf(pField).toStdString();
            EXPECT_EQ(stack()->count(), 1);
        }
        else
        {
            // The Read shows what the tool holds, and stores it.
            OvikTool stored;
            ASSERT_TRUE(stored.unserialize(ToolDatabase::Instance()->getToolBlob("T3")));
            EXPECT_EQ(textOf(pField).toStdString(), std::to_string(stored.Loosening_end_tightening_value));
        }
        const QMap<QString, QString> shown = namedValues();
        showTool("T1", -1);
        showTool("T3", row.iTab);
        EXPECT_EQ(shown, namedValues());
    }
    OVikConfigApp::instance()->deleteKNestConnection();
}
} // namespace window_entry_roads
