#include "OvikPSetWidget.h"
#include "OvikToolAccessoriesWidget.h"
#include "OvikToolMaintenanceWidget.h"
#include "OvikToolWidget.h"
#include "OvikUtils.h"
#include "PageFixture.h"
#include "StoredValueNote.h"
#include "TableSeeds.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <tuple>
#include <vector>
#include <cstring>

// The rule of an entry, on every editable field of the four pages of a tool: whatever
// ends an entry (Return, Tab, a click elsewhere, Escape, a step, a reload of the tool),
// the pages afterwards show what is stored, as the tool holds it (or the stored-value
// note says it), the document a Write sends is the stored one, and the undo stack took
// exactly one entry if the stored document changed, none otherwise; a key that ends
// nothing stores nothing. Event sequences per field from a fixed seed, edges by hand,
// one key per turn of the event loop as a user's keys come.
namespace finished_entry_rule
{
const char* const TYPE = "OVK-A 30-W"; // a Wi-Fi model of 30 N.m
const char* const ID = "T1";

enum class Kind
{
    Spin,  // a spin box that tells its steps as entries
    Date,  // a date edit: its steps end no entry
    Line,  // a line edit
    Choice // a list or a slider: each key or turn is a choice
};

enum class Ev
{
    Char,
    Backspace,
    Delete,
    SelectAll,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    Home,
    End,
    Wheel,
    Return,
    Tab,
    Escape,
    Elsewhere,
    Reload
};

struct Event
{
    Ev ev;
    QChar c;
};

QString nameOf(const Event& e)
{
    static const char* const names[] = {"",       "Backspace", "Delete", "SelectAll", "Up",        "Down",
                                        "Left",   "Right",     "PageUp", "Home",      "End",       "Wheel",
                                        "Return", "Tab",       "Escape", "Elsewhere", "Reload"};
    return e.ev == Ev::Char ? QStringLiteral("'%1'").arg(e.c) : QString(names[int(e.ev)]);
}

// A run of one key is written once with its count.
QString nameOf(const QList<Event>& events)
{
    QStringList names;
    for (int i = 0; i < events.size();)
    {
        int iRun = 1;
        while (i + iRun < events.size() && nameOf(events[i + iRun]) == nameOf(events[i]))
        {
            ++iRun;
        }
        names << (iRun > 3 ? QString("%1x%2").arg(nameOf(events[i])).arg(iRun) : nameOf(events[i]));
        if (iRun <= 3)
        {
            iRun = 1;
        }
        i += iRun;
    }
    return names.join(' ');
}

// A key that may end an entry of the field.
bool ends(Kind kind, Ev ev)
{
    switch (ev)
    {
    case Ev::Return:
    case Ev::Tab:
    case Ev::Escape:
    case Ev::Elsewhere:
    case Ev::Reload:
        return true;
    case Ev::Up:
    case Ev::Down:
    case Ev::PageUp:
    case Ev::Wheel:
        return kind == Kind::Spin || kind == Kind::Choice;
    default:
        return kind == Kind::Choice;
    }
}

Kind kindOf(QWidget* w)
{
    if (qobject_cast<QDateTimeEdit*>(w))
    {
        return Kind::Date;
    }
    if (qobject_cast<QAbstractSpinBox*>(w))
    {
        return Kind::Spin;
    }
    if (qobject_cast<QLineEdit*>(w))
    {
        return Kind::Line;
    }
    return Kind::Choice;
}

// The fields of a page the user can edit now: spin boxes, dates, line edits (not those
// inside a spin box), lists and sliders, shown and enabled.
QList<QWidget*> editableFields(QWidget* pPage)
{
    QList<QWidget*> fields;
    for (QWidget* w : pPage->findChildren<QWidget*>())
    {
        if (!w->isVisibleTo(pPage) || !w->isEnabled())
        {
            continue;
        }
        auto* pLine = qobject_cast<QLineEdit*>(w);
        const bool bLine = pLine != nullptr && !pLine->isReadOnly() &&
                           !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                           !qobject_cast<QComboBox*>(w->parentWidget());
        if (bLine || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSlider*>(w))
        {
            fields << w;
        }
    }
    return fields;
}

// The value a page gives for each of its named value widgets: what the widget shows, or
// the stored value its note gives. Lists that pop up are windows of their own.
QMap<QString, QString> shownValues(QWidget* pPage)
{
    QMap<QString, QString> values;
    QList<StoredValueNote*> notes;
    for (QWidget* w : pPage->findChildren<QWidget*>())
    {
        if (w->window() != pPage || w->objectName().isEmpty())
        {
            continue;
        }
        QString sValue;
        if (auto* pSpin = qobject_cast<QAbstractSpinBox*>(w))
        {
            sValue = pSpin->text();
        }
        else if (auto* pLine = qobject_cast<QLineEdit*>(w))
        {
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            {
                continue;
            }
            sValue = pLine->text();
        }
        else if (auto* pCombo = qobject_cast<QComboBox*>(w))
        {
            sValue = pCombo->currentText();
        }
        else if (auto* pSlider = qobject_cast<QAbstractSlider*>(w))
        {
            sValue = QString::number(pSlider->value());
        }
        else if (auto* pButton = qobject_cast<QAbstractButton*>(w))
        {
            if (!pButton->isCheckable())
            {
                continue;
            }
            sValue = pButton->isChecked() ? "on" : "off";
        }
        else
        {
            if (auto* pNote = qobject_cast<StoredValueNote*>(w))
            {
                notes << pNote;
            }
            continue;
        }
        values.insert(w->objectName(), sValue);
    }
    for (StoredValueNote* pNote : notes)
    {
        if (!pNote->differs())
        {
            continue;
        }
        QString sField = pNote->objectName().chopped(int(strlen("StoredNote")));
        if (!values.contains(sField))
        {
            // A note of a container stands for the value widget in it.
            for (auto* pInner : pPage->findChild<QWidget*>(sField)->findChildren<QAbstractSlider*>())
            {
                sField = pInner->objectName();
            }
        }
        values.insert(sField, pNote->storedText());
    }
    return values;
}

bool sameShown(const QString& a, const QString& b)
{
    if (a == b)
    {
        return true;
    }
    bool bA = false;
    bool bB = false;
    const double dA = a.toDouble(&bA);
    const double dB = b.toDouble(&bB);
    return bA && bB && dA == dB;
}

// The event sequences of a field: edges by hand, then iGenerated from each seed of the field's.
QList<QList<Event>> sequencesFor(Kind kind, quint32 uiSeed, int iGenerated)
{
    const auto chars = [](const QString& s)
    {
        QList<Event> events;
        for (const QChar c : s)
        {
            events.append({Ev::Char, c});
        }
        return events;
    };
    const Event selectAll{Ev::SelectAll, {}};
    const Event backspace{Ev::Backspace, {}};
    const Event tab{Ev::Tab, {}};
    QList<QList<Event>> sequences;
    if (kind == Kind::Choice)
    {
        sequences << QList<Event>{{Ev::Down, {}}, {Ev::Up, {}}, {Ev::Down, {}}, tab}
                  << QList<Event>{{Ev::Wheel, {}}, {Ev::End, {}}, {Ev::Return, {}}, {Ev::Home, {}}}
                  << QList<Event>{{Ev::Right, {}}, {Ev::Reload, {}}, {Ev::PageUp, {}}, {Ev::Elsewhere, {}}};
    }
    else
    {
        // Typed key by key, erased to nothing, left.
        sequences << (QList<Event>{selectAll} + chars("4500") +
                      QList<Event>{backspace, backspace, backspace, backspace, tab});
        sequences << (QList<Event>{selectAll} + chars("5000") + QList<Event>{{Ev::Return, {}}});
        sequences << QList<Event>{selectAll, {Ev::Delete, {}}, {Ev::Return, {}}};
        sequences << (QList<Event>{selectAll} + chars("4") + QList<Event>{{Ev::Escape, {}}, tab});
        sequences << (QList<Event>{selectAll} + chars("4") + QList<Event>{{Ev::Up, {}}, tab});
        sequences << (QList<Event>{selectAll} + chars("7") + QList<Event>{{Ev::Elsewhere, {}}});
        sequences << (QList<Event>{selectAll} + chars("3") + QList<Event>{{Ev::Reload, {}}, tab});
        // A step, then Escape: a date edit takes its steps only when left.
        sequences << QList<Event>{{Ev::Up, {}}, {Ev::Escape, {}}, tab};
        // A date's year typed past what the tool and the document keep, then a step and
        // Return (found by another seed).
        sequences << (QList<Event>{{Ev::Escape, {}}} + chars("-a6") + QList<Event>{{Ev::Delete, {}}} +
                      chars(QString::fromUtf8("635\u20AC")) +
                      QList<Event>{{Ev::Up, {}}, {Ev::Return, {}}, backspace, tab});
        // A step refused at the bound the typed text stands on, then typing on (found by
        // another seed).
        sequences << (QList<Event>{{Ev::Wheel, {}}, selectAll} + chars("2") + QList<Event>{{Ev::Down, {}}} +
                      chars("8") + QList<Event>{backspace, backspace} + chars("5") +
                      QList<Event>{{Ev::Down, {}}, backspace} + chars("3") + QList<Event>{{Ev::Escape, {}}, tab});
        // Steps a date edit takes at Return, then Escape and typing on (found by another
        // seed).
        sequences << (QList<Event>{{Ev::Up, {}}, {Ev::Right, {}}, selectAll, {Ev::Return, {}}, {Ev::Escape, {}},
                                   {Ev::Up, {}}} +
                      chars("a2") + QList<Event>{{Ev::Left, {}}} + chars("2") + QList<Event>{{Ev::Delete, {}}} +
                      chars("6") + QList<Event>{tab});
        // Characters a tool may not hold, and more of them than a field may hold.
        sequences << (QList<Event>{selectAll} + chars(QString::fromUtf8("\u20AC\u00E9") + QString(44, '7')) +
                      QList<Event>{tab});
    }

    struct Weighted
    {
        Event e;
        int iWeight;
    };
    QList<Weighted> table;
    if (kind == Kind::Choice)
    {
        table = {{{Ev::Up, {}}, 5},     {{Ev::Down, {}}, 5},   {{Ev::Left, {}}, 2},      {{Ev::Right, {}}, 2},
                 {{Ev::PageUp, {}}, 1}, {{Ev::Home, {}}, 1},   {{Ev::End, {}}, 1},       {{Ev::Wheel, {}}, 3},
                 {{Ev::Char, '1'}, 1},  {{Ev::Return, {}}, 2}, {{Ev::Tab, {}}, 2},       {{Ev::Escape, {}}, 1},
                 {{Ev::Elsewhere, {}}, 2}, {{Ev::Reload, {}}, 1}};
    }
    else
    {
        for (char c = '0'; c <= '9'; ++c)
        {
            table.append({{Ev::Char, QChar(c)}, 3});
        }
        table += QList<Weighted>{{{Ev::Char, '-'}, 3},       {{Ev::Char, '.'}, 4},
                                 {{Ev::Char, 'a'}, 2},       {{Ev::Char, QChar(0x20AC)}, 1},
                                 {{Ev::Backspace, {}}, 14},  {{Ev::Delete, {}}, 4},
                                 {{Ev::SelectAll, {}}, 6},   {{Ev::Up, {}}, 4},
                                 {{Ev::Down, {}}, 4},        {{Ev::Left, {}}, 2},
                                 {{Ev::Right, {}}, 2},       {{Ev::Wheel, {}}, 3},
                                 {{Ev::Return, {}}, 6},      {{Ev::Tab, {}}, 5},
                                 {{Ev::Escape, {}}, 4},      {{Ev::Elsewhere, {}}, 4},
                                 {{Ev::Reload, {}}, 1}};
    }
    int iTotal = 0;
    for (const Weighted& w : table)
    {
        iTotal += w.iWeight;
    }
    for (const std::uint32_t uiDrawn : tableSeeds(uiSeed))
    {
        std::mt19937 rng(uiDrawn);
        for (int i = 0; i < iGenerated; ++i)
        {
            QList<Event> events;
            for (int j = 0; j < 12; ++j)
            {
                int iPick = int(rng() % quint32(iTotal));
                for (const Weighted& w : table)
                {
                    if (iPick < w.iWeight)
                    {
                        events.append(w.e);
                        break;
                    }
                    iPick -= w.iWeight;
                }
            }
            events.append({Ev::Tab, {}});
            sequences << events;
        }
    }
    return sequences;
}

quint32 seedOf(const QString& s)
{
    quint32 h = 2166136261u;
    for (const QChar c : s)
    {
        h = (h ^ c.unicode()) * 16777619u;
    }
    return h;
}

// The parameter: a page and which half of its fields (even or odd places), so that no
// case runs long.
class FinishedEntryRule : public PageFixture, public ::testing::WithParamInterface<std::tuple<const char*, int>>
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        stack.clear();
        stack.setUndoLimit(0);
        qRegisterMetaType<Enum_TransferType>("Enum_TransferType");
        addPlainToolType(TYPE);
        makePages(live, tool, "");
        makePages(mirror, mirrorTool, "mirror");
        auto* pTool = qobject_cast<OvikToolWidget*>(live[0].get());
        auto* pPSet = qobject_cast<OvikPSetWidget*>(live[1].get());
        // As the frame does: the PSet page hears the run-reverse angle and the tool page
        // saves both; an accessory change is shown by the tool and PSet pages.
        QObject::connect(pTool, &OvikToolWidget::sg_RunReverseAngleValueChanged, pPSet,
                         [this, pPSet](int iValue)
                         {
                             m_bRelaying = true;
                             pPSet->onRunReverseAngleChange(iValue);
                             m_bRelaying = false;
                         });
        for (auto& page : live)
        {
            QObject::connect(page.get(), &OvikConfigPage::sg_configurationUpdated, page.get(),
                             [this] { pushIfChanged(); });
            page->show();
            // The cases read texts, the focus and the places of fields, never pixels: the
            // pages are laid out as shown but not painted.
            page->setUpdatesEnabled(false);
        }
        QObject::connect(live[3].get(), &OvikConfigPage::sg_configurationUpdated, pTool,
                         [pTool, pPSet]
                         {
                             pTool->displayConfiguration();
                             pPSet->displayConfiguration();
                         });
    }
    void TearDown() override
    {
        live.clear();
        mirror.clear();
        PageFixture::TearDown();
    }

    static void makePages(std::vector<std::unique_ptr<OvikConfigPage>>& pages, OvikTool& t, const QString& sPrefix)
    {
        pages.emplace_back(new OvikToolWidget(&t));
        pages.back()->setObjectName(sPrefix + "wdgOvikTool");
        pages.emplace_back(new OvikPSetWidget(&t));
        pages.back()->setObjectName(sPrefix + "wdgOvikPset");
        pages.emplace_back(new OvikToolMaintenanceWidget(&t));
        pages.back()->setObjectName(sPrefix + "wdgOvikToolMaintenance");
        pages.emplace_back(new OvikToolAccessoriesWidget(&t));
        pages.back()->setObjectName(sPrefix + "wdgOvikToolAccessory");
    }

    // The frame's save: a document equal to the stored one makes no entry.
    void pushIfChanged()
    {
        if (m_bRelaying || documentOf(tool) == storedRow())
        {
            return;
        }
        // The saves one user input causes fold into its entry.
        auto* pTop = stack.index() > 0 ? stack.command(stack.index() - 1) : nullptr;
        if (m_bPushedThisTurn && pTop != nullptr)
        {
            auto* cmd = new CmdUndoOvikConfigModifyTool("wdgOvikTool");
            cmd->setValue(tool.Tool_identifier, documentOf(tool));
            bool bResult = false;
            EXPECT_TRUE(stack.foldIntoLastEntry(pTop, cmd, bResult));
            return;
        }
        pushModify("wdgOvikTool");
        m_bPushedThisTurn = true;
    }
    // The row as the tool database gives it, on its own connection.
    QString storedRow() const { return db()->getToolBlob(ID); }

    static OvikTool baseTool(int iAccessory)
    {
        OvikTool t;
        t.Tool_type = TYPE;
        t.Tool_firmware_version = "3.1.0.0";
        t.Tool_platform_revision = "QV05";
        t.Tool_serial_number = "SN1";
        t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        t.Activate_unscrewing_angle_value = true;
        t.Unscrewing_angle_value = 360;
        t.Run_reverse_speed_value = 600;
        t.Loosening_at_end_enable = true;
        t.Loosening_end_tightening_value = 180;
        t.Number_speed_enable = 3;
        t.First_speed_value = 400;
        t.Second_speed_value = 800;
        t.Third_speed_value = 300;
        t.First_turn_count = 2;
        t.Second_turn_count = 3;
        t.Cross_thread_prevention_enable = true;
        t.Nb_turns_cross_thread_prevention_value = 2;
        t.Tool_lock_at_disconnection = true;
        t.Tool_maintenance_alert = true;
        t.Tool_maintenance_next_date_checked = true;
        t.Tool_maintenance_next_date = QDate(2030, 5, 1);
        t.Tool_maintenance_sub_counter_checked = true;
        t.Tool_maintenance_subcounter = 3000;
        t.Tool_comment_text = "kept";
        t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(iAccessory);
        t.Tool_accessory_gear_ratio = 3.25;
        t.Tool_accessory_reindex_speed = 50;
        t.Tool_accessory_reindex_power = 2;
        return t;
    }

    // The base tool with this accessory stored, and the pages showing it.
    void showBase(int iAccessory)
    {
        OvikTool base = baseTool(iAccessory);
        base.Tool_identifier = ID;
        if (db()->toolExists(ID))
        {
            ASSERT_TRUE(db()->updateTool(ID, documentOf(base)));
        }
        else
        {
            store(ID, base);
        }
        showStored();
    }

    void showStored()
    {
        for (auto& page : live)
        {
            page->onLoadConfigurationFromToolUID(ID);
        }
        QCoreApplication::processEvents();
    }

    // What the pages would show of the stored row, as the tool holds it: the comment in
    // the characters and length the tool keeps. The mirror pages show the row of the last
    // call again as they did: they are displayed again only for another row.
    QStringList differences() { return differences(storedRow(), documentOf(tool)); }
    QStringList differences(const QString& sStored, const QString& sSent)
    {
        QStringList found;
        if (sSent != sStored)
        {
            found << "the document a Write sends is not the stored one";
        }
        if (sStored != m_sMirrored || m_mirrored.size() != live.size())
        {
            m_sMirrored.clear();
            m_mirrored.clear();
            if (!mirrorTool.unserialize(sStored))
            {
                return found << "stored row unreadable";
            }
            mirrorTool.Tool_comment_text =
                QString::fromLatin1(OvikUtils::commentBytes(mirrorTool.Tool_comment_text));
            for (auto& page : mirror)
            {
                page->displayConfiguration();
                m_mirrored.push_back(shownValues(page.get()));
            }
            m_sMirrored = sStored;
        }
        for (size_t i = 0; i < live.size(); ++i)
        {
            const auto shown = shownValues(live[i].get());
            const auto& stored = m_mirrored[i];
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            {
                if (!sameShown(shown.value(it.key()), it.value()))
                {
                    found << QString("%1/%2 shows \"%3\", stored \"%4\"")
                                 .arg(live[i]->objectName(), it.key(), shown.value(it.key()), it.value());
                }
            }
        }
        return found;
    }

    static void turnWheel(QWidget* w)
    {
        const QPoint centre = w->rect().center();
        QWheelEvent event(QPointF(centre), QPointF(w->mapToGlobal(centre)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    }
    static void typeChar(QWidget* w, QChar c)
    {
        if (c.unicode() < 0x80)
        {
            QTest::keyClick(w, c.toLatin1());
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }

    void apply(const Event& e, QWidget* pField, QWidget* pElsewhere)
    {
        if (e.ev != Ev::Elsewhere && e.ev != Ev::Reload && !pField->hasFocus())
        {
            // The user clicks into the field first.
            pField->setFocus(Qt::MouseFocusReason);
        }
        const Qt::Key keys[] = {Qt::Key_unknown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A,
                                Qt::Key_Up,      Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                                Qt::Key_PageUp,  Qt::Key_Home,      Qt::Key_End};
        switch (e.ev)
        {
        case Ev::Char:
            typeChar(pField, e.c);
            break;
        case Ev::SelectAll:
            QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
            break;
        case Ev::Wheel:
            turnWheel(pField);
            break;
        case Ev::Return:
            QTest::keyClick(pField, Qt::Key_Return);
            break;
        case Ev::Tab:
            QTest::keyClick(pField, Qt::Key_Tab);
            break;
        case Ev::Escape:
            QTest::keyClick(pField, Qt::Key_Escape);
            break;
        case Ev::Elsewhere:
            pElsewhere->setFocus(Qt::MouseFocusReason);
            break;
        case Ev::Reload:
            showStored();
            break;
        default:
            QTest::keyClick(pField, keys[int(e.ev)]);
            break;
        }
        QCoreApplication::processEvents();
    }

    // Runs the sequences of every editable field of the page on each document; gives
    // the first sequence of each field that breaks the rule.
    QStringList runPage(int iPage, int iShare, int iShares, const QList<int>& accessories, int iGenerated)
    {
        QStringList failures;
        QStringList driven;
        for (int iAccessory : accessories)
        {
            OvikTool base = baseTool(iAccessory);
            base.Tool_identifier = ID;
            const QString sBase = documentOf(base);
            if (!db()->toolExists(ID))
            {
                store(ID, base);
            }
            QWidget* pPage = live[size_t(iPage)].get();
            EXPECT_TRUE(db()->updateTool(ID, sBase));
            showStored();
            const QList<QWidget*> fields = editableFields(pPage);
            for (int iField = iShare; iField < fields.size(); iField += iShares)
            {
                QWidget* pField = fields[iField];
                QWidget* pElsewhere = fields.size() > 1 ? fields[(iField + 1) % fields.size()] : pPage;
                const Kind kind = kindOf(pField);
                const QString sField = QString("%1/%2 (accessory %3)")
                                           .arg(pPage->objectName(), pField->objectName())
                                           .arg(iAccessory);
                driven << pField->objectName();
                const auto sequences = sequencesFor(kind, seedOf(sField), iGenerated);
                for (const QList<Event>& events : sequences)
                {
                    // Only a row that differs from the base is written back.
                    if (storedRow() != sBase)
                    {
                        EXPECT_TRUE(db()->updateTool(ID, sBase));
                    }
                    showStored();
                    stack.clear();
                    QApplication::setActiveWindow(pPage);
                    pPage->setFocus();
                    QString sFailure;
                    // The row and the document after one event are those before the next.
                    QString sBefore = storedRow();
                    QString sSentBefore = documentOf(tool);
                    for (int i = 0; i < events.size() && sFailure.isEmpty(); ++i)
                    {
                        const int iEntries = stack.count();
                        m_bPushedThisTurn = false;
                        apply(events[i], pField, pElsewhere);
                        const QString sStored = storedRow();
                        const QString sSent = documentOf(tool);
                        const bool bChanged = sStored != sBefore;
                        const int iNew = stack.count() - iEntries;
                        QStringList found;
                        // Tab moves between the sections of a date before it leaves.
                        const bool bEnds = events[i].ev == Ev::Tab ? !pField->hasFocus() : ends(kind, events[i].ev);
                        if (!bEnds)
                        {
                            if (bChanged || iNew != 0 || sSent != sSentBefore)
                            {
                                found << QString("a key that ends nothing changed the document (%1 new entries)")
                                             .arg(iNew);
                            }
                        }
                        else
                        {
                            if (iNew != (bChanged ? 1 : 0))
                            {
                                found << QString("%1 new entries for a stored document %2")
                                             .arg(iNew)
                                             .arg(bChanged ? "changed" : "unchanged");
                            }
                            found += differences(sStored, sSent);
                        }
                        sBefore = sStored;
                        sSentBefore = sSent;
                        if (!found.isEmpty())
                        {
                            sFailure = QString("%1: [%2] after %3: %4")
                                           .arg(sField, nameOf(events), nameOf(events.mid(0, i + 1)),
                                                found.join("; "));
                        }
                    }
                    if (!sFailure.isEmpty())
                    {
                        failures << sFailure;
                        break;
                    }
                }
            }
        }
        driven.removeDuplicates();
        EXPECT_FALSE(driven.isEmpty());
        std::cout << "fields: " << driven.join(", ").toStdString() << std::endl;
        return failures;
    }

    std::vector<std::unique_ptr<OvikConfigPage>> live;
    std::vector<std::unique_ptr<OvikConfigPage>> mirror;
    OvikTool mirrorTool;
    // The row the mirror pages show, and their values for it.
    QString m_sMirrored;
    std::vector<QMap<QString, QString>> m_mirrored;
    bool m_bRelaying = false;
    bool m_bPushedThisTurn = false;
};

// The pages, each with the accessory its fields are run under (the accessory page's are
// there with one, the other pages hide theirs under one) and the number of cases they are
// shared out to: about one field a case, so that no case runs long.
const struct
{
    const char* pcCase;
    int iPage;
    int iAccessory;
    int iShares;
} pages[] = {{"wdgOvikTool", 0, OvikTool::ACCESSORY_NONE, 6},
             {"wdgOvikPset", 1, OvikTool::ACCESSORY_NONE, 8},
             {"wdgOvikToolMaintenance", 2, OvikTool::ACCESSORY_NONE, 3},
             {"wdgOvikToolAccessoryClosedCrowfoot", 3, OvikTool::ACCESSORY_CLOSED_CROWFOOT, 1},
             {"wdgOvikToolAccessoryOpenCrowfoot", 3, OvikTool::ACCESSORY_OPEN_CROWFOOT, 3}};

// Twelve generated sequences a field from each seed; OVIK_TABLE_SEEDS=N draws from N seeds.
TEST_P(FinishedEntryRule, EveryEntryEndsOnTheStoredValue)
{
    for (const auto& page : pages)
    {
        if (QString(page.pcCase) == std::get<0>(GetParam()))
        {
            const QStringList failures =
                runPage(page.iPage, std::get<1>(GetParam()), page.iShares, {page.iAccessory}, 12);
            EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
        }
    }
}

std::vector<std::tuple<const char*, int>> pageShares()
{
    std::vector<std::tuple<const char*, int>> shares;
    for (const auto& page : pages)
    {
        for (int i = 0; i < page.iShares; ++i)
        {
            shares.emplace_back(page.pcCase, i);
        }
    }
    return shares;
}

// An entry the field refuses ends on the stored value with the field's rule as the last
// word the window got: it stays in view after the focus-out hid the focus information.
TEST_F(FinishedEntryRule, ARefusedEntryEndsOnTheStoredValueWithTheRuleInView)
{
    QStringList heard;
    QObject::connect(&m_window, &PageTestWindow::sg_displayInfo, &m_window,
                     [&heard](const QString& sText) { heard << sText; });
    QObject::connect(&m_window, &PageTestWindow::sg_hideInfo, &m_window, [&heard] { heard << "(hidden)"; });
    const auto typed = [](const QString& sText, Ev finish)
    {
        QList<Event> events{{Ev::SelectAll, {}}};
        for (const QChar c : sText)
        {
            events.append({c == '\b' ? Ev::Backspace : Ev::Char, c});
        }
        events.append({finish, {}});
        return events;
    };
    const struct
    {
        int iPage;
        const char* pcField;
        int iAccessory;
        QList<Event> events;
        const char* pcShown;
    } rows[] = {
        {0, "spBxRunReverseAngle", OvikTool::ACCESSORY_NONE, typed("4500\b\b\b\b", Ev::Tab), "360"},
        {0, "mylEdtRunReverseSpeed", OvikTool::ACCESSORY_NONE, typed("5000", Ev::Return), "600"},
        {1, "spBxTurnAtEnd", OvikTool::ACCESSORY_NONE, typed("4", Ev::Elsewhere), "180"},
        {1, "myLedtNbTurnsCrossThreadPrevention", OvikTool::ACCESSORY_NONE, typed("0", Ev::Tab), "2"},
        {3, "spBxGearRatio", OvikTool::ACCESSORY_CLOSED_CROWFOOT, typed("4\b", Ev::Tab), "3.25"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pcField);
        ASSERT_NO_FATAL_FAILURE(showBase(row.iAccessory));
        const QString sStored = storedRow();
        QWidget* pPage = live[size_t(row.iPage)].get();
        QApplication::setActiveWindow(pPage);
        auto* pField = pPage->findChild<QWidget*>(row.pcField);
        ASSERT_NE(pField, nullptr);
        QWidget* pElsewhere = editableFields(pPage).constFirst() != pField ? editableFields(pPage).constFirst()
                                                                          : editableFields(pPage).constLast();
        heard.clear();
        for (const Event& e : row.events)
        {
            apply(e, pField, pElsewhere);
        }
        ASSERT_FALSE(heard.isEmpty());
        EXPECT_TRUE(heard.last().contains("DCT_MOT_MUST_BE_GREATER_OR_EQUAL")) << heard.join(" | ").toStdString();
        EXPECT_TRUE(heard.contains("(hidden)"));
        const auto shown = shownValues(pPage);
        EXPECT_EQ(shown.value(row.pcField).toStdString(), row.pcShown);
        EXPECT_EQ(storedRow().toStdString(), sStored.toStdString());
        EXPECT_EQ(stack.count(), 0);
        EXPECT_TRUE(differences().isEmpty()) << differences().join("\n").toStdString();
    }
}

// A step the field refuses at a bound ends an entry typed in a text the field takes as
// Return would, and drops one it does not take: either way the field shows what is
// stored, and no entry stays open.
TEST_F(FinishedEntryRule, ARefusedStepFromTypedTextEndsTheEntry)
{
    const auto keys = [](const QString& sKeys)
    {
        // '*' selects all, '<' erases, '|' is Return, 'v' steps down, 'w' turns the wheel up.
        QList<Event> events;
        for (const QChar c : sKeys)
        {
            const Ev ev = c == '*'   ? Ev::SelectAll
                          : c == '<' ? Ev::Backspace
                          : c == '|' ? Ev::Return
                          : c == 'v' ? Ev::Down
                          : c == 'w' ? Ev::Wheel
                                     : Ev::Char;
            events.append({ev, c});
        }
        return events;
    };
    const struct
    {
        int iPage;
        const char* pcField;
        int iAccessory;
        const char* pcKeys;
        const char* pcShown;
        int iEntries;
    } rows[] = {
        // The ratio stands at its least, 2, once "2" is typed; 500 is its most.
        {3, "spBxGearRatio", OvikTool::ACCESSORY_CLOSED_CROWFOOT, "w*2v", "2", 2},
        {3, "spBxGearRatio", OvikTool::ACCESSORY_CLOSED_CROWFOOT, "*500w", "500", 1},
        {3, "spBxGearRatio", OvikTool::ACCESSORY_CLOSED_CROWFOOT, "*2<v", "3.25", 0},
        // Its value follows no typing: the step is refused from the value entered before.
        {1, "spBxTurnAtEnd", OvikTool::ACCESSORY_NONE, "*45|*90v", "90", 2},
        {1, "spBxTurnAtEnd", OvikTool::ACCESSORY_NONE, "*45|*1v", "45", 1},
        // 65535, the maximum, stays as typed: the wheel's step up from it is refused and
        // ends the entry of 90 typed over it, as Return would.
        {1, "spBxTurnAtEnd", OvikTool::ACCESSORY_NONE, "*65535|*90w", "90", 2},
        // Off the step below the maximum, it goes to the step above: a step up from there
        // goes from the typed 90.
        {1, "spBxTurnAtEnd", OvikTool::ACCESSORY_NONE, "*65400|*90w", "135", 2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.pcField) + " " + row.pcKeys);
        ASSERT_NO_FATAL_FAILURE(showBase(row.iAccessory));
        stack.clear();
        QWidget* pPage = live[size_t(row.iPage)].get();
        QApplication::setActiveWindow(pPage);
        auto* pField = pPage->findChild<QWidget*>(row.pcField);
        ASSERT_NE(pField, nullptr);
        for (const Event& e : keys(row.pcKeys))
        {
            m_bPushedThisTurn = false;
            apply(e, pField, pPage);
        }
        const QString sShown = shownValues(pPage).value(row.pcField);
        EXPECT_TRUE(sameShown(sShown, row.pcShown)) << sShown.toStdString();
        EXPECT_EQ(stack.count(), row.iEntries);
        EXPECT_TRUE(differences().isEmpty()) << differences().join("\n").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, FinishedEntryRule, ::testing::ValuesIn(pageShares()),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info)
                         { return std::string(std::get<0>(info.param)) + "Share" + std::to_string(std::get<1>(info.param)); });
} // namespace finished_entry_rule
