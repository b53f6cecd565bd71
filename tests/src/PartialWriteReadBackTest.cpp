#include "EnglishTexts.h"
#include "OvikToolMaintenanceWidget.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "ToolTransferWriteFixture.h"
#include "TransferSignalLog.h"

#include "../widgets/QtPrinters.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
constexpr int ZONE = 0x754;

// The maintenance page's buttons on the stored tool "T1", each partial write they ask
// for run against the docked tool, and the tool read back into the database.
class PartialWriteReadBack : public ToolTransferWriteFixture
{
protected:
    template <class Transfer> bool run(Transfer& transfer)
    {
        TransferSignalLog log(&transfer);
        transfer.onRunTask();
        const bool bEnded = QTest::qWaitFor([&] { return log.count("sg_finalState") > 0; }, 20000);
        QCoreApplication::processEvents();
        return bEnded && log.count("sg_transferError") == 0;
    }
    bool read(OvikTool& out)
    {
        ToolTransferRead transfer("T1", pty.slavePath(), QString());
        QSignalSpy documents(&transfer, &ToolTransferRead::sg_toolBlobRead);
        return run(transfer) && documents.count() == 1 && out.unserialize(documents.at(0).at(0).toString());
    }
    // Runs the write that the page asked for with sg_updatePartial.
    bool writeAsked(const QSignalSpy& asked)
    {
        if (asked.count() != 1)
        {
            return false;
        }
        ToolTransferWrite transfer("T1", pty.slavePath(), QString());
        transfer.setTransferType(asked.at(0).at(0).value<Enum_TransferType>(), asked.at(0).at(1));
        return run(transfer);
    }
    template <class T> T* child(OvikToolMaintenanceWidget& page, const char* pName)
    {
        T* pWidget = page.findChild<T*>(pName);
        EXPECT_NE(pWidget, nullptr) << pName;
        return pWidget;
    }
};
} // namespace

// Set alert trigger puts the alert and its triggers where the Read finds them.
TEST_F(PartialWriteReadBack, AlertTriggerReadsBackAsSet)
{
    struct Case
    {
        const char* pcName;
        bool bDateOn;
        bool bCounterOn;
    };
    const Case cases[] = {{"date off, counter on", false, true},
                          {"date on, counter off", true, false},
                          {"both on", true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // The tool holds the alert on with the opposite triggers.
        tool.Tool_maintenance_alert = true;
        tool.Tool_maintenance_next_date_checked = !c.bDateOn;
        tool.Tool_maintenance_next_date = QDate(2026, 2, 3);
        tool.Tool_maintenance_sub_counter_checked = !c.bCounterOn;
        tool.Tool_maintenance_subcounter = 7000;
        storeTool();
        ToolTransferWrite full("T1", pty.slavePath(), QString());
        full.setTransferType(TRANSFER_FULL, QVariant());
        ASSERT_TRUE(run(full));
        OvikTool before;
        ASSERT_TRUE(read(before));
        ASSERT_TRUE(before.Tool_maintenance_alert);
        ASSERT_EQ(before.Tool_maintenance_next_date_checked, !c.bDateOn);
        ASSERT_EQ(before.Tool_maintenance_sub_counter_checked, !c.bCounterOn);

        OvikToolMaintenanceWidget page(&tool);
        page.onLoadConfigurationFromToolUID("T1");
        QSignalSpy asked(&page, &OvikToolMaintenanceWidget::sg_updatePartial);
        if (c.bDateOn != tool.Tool_maintenance_next_date_checked)
        {
            child<QCheckBox>(page, "cbxNextMaintenanceDate")->click();
        }
        if (c.bCounterOn != tool.Tool_maintenance_sub_counter_checked)
        {
            child<QCheckBox>(page, "cbxMaintenanceSubCounter")->click();
        }
        QLineEdit* pThreshold = child<QLineEdit>(page, "myLedtToolMaintenanceSubCounter");
        const QString sThreshold = pThreshold->text();
        const QDate nextDate = child<QDateEdit>(page, "dEdtToolNextMaintenanceDate")->date();
        child<QPushButton>(page, "btnSetAlertTrigger")->click();
        ASSERT_TRUE(writeAsked(asked));

        OvikTool after;
        ASSERT_TRUE(read(after));
        EXPECT_TRUE(after.Tool_maintenance_alert);
        EXPECT_EQ(after.Tool_maintenance_next_date_checked, c.bDateOn);
        EXPECT_EQ(after.Tool_maintenance_next_date, nextDate);
        EXPECT_EQ(after.Tool_maintenance_sub_counter_checked, c.bCounterOn);
        EXPECT_EQ(QString::number(after.Tool_maintenance_subcounter), sThreshold);
    }
}

// Set comment writes the comment and the date the page shows with it, in the bytes of the
// whole Write, and nothing else; the Read gives what the page showed. A page that shows no
// date shows today's at Set comment, and writes it.
TEST_F(PartialWriteReadBack, SetCommentWritesTheBytesOfTheWholeWrite)
{
    struct Case
    {
        const char* pcName;
        QString sTyped;
        QString sReadBack;
        QByteArray field; // A 0x00-0x28
    };
    const QString sFortyE(40, QChar(0xE9));
    const Case cases[] = {
        {"ascii", "gear box checked", "gear box checked",
         QByteArray("gear box checked").leftJustified(41, '\0')},
        {"latin-1", QString::fromUtf8("Pr\u00fcfung \u00d6l"), QString::fromUtf8("Pr\u00fcfung \u00d6l"),
         (QByteArray("Pr") + '\xfc' + "fung " + '\xd6' + 'l').leftJustified(41, '\0')},
        {"forty latin-1 letters", sFortyE, sFortyE, QByteArray(40, '\xe9') + QByteArray(1, '\0')},
        // The field holds 40 characters: a longer stored text is cut before the NUL.
        {"forty-one letters", QString(41, 'k'), QString(40, 'k'), QByteArray(40, 'k') + QByteArray(1, '\0')},
        {"outside latin-1", QString::fromUtf8("Z\u0142 5\u20ac"), "Z? 5?",
         QByteArray("Z? 5?").leftJustified(41, '\0')},
    };
    auto plantOldComment = [this]
    {
        planted.replace(ZONE, 41, QByteArray("hello").leftJustified(41, '\0'));
        planted.replace(ZONE + 0x29, 8, QByteArray("31/12/23"));
        PlantedMemory::fixChecksums(planted);
        plantMemory(planted);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // The whole Write of the same comment.
        plantOldComment();
        tool.Tool_comment_text = c.sTyped;
        tool.Tool_comment_date = QDate(2024, 2, 29);
        storeTool();
        ToolTransferWrite full("T1", pty.slavePath(), QString());
        full.setTransferType(TRANSFER_FULL, QVariant());
        ASSERT_TRUE(run(full));
        EXPECT_EQ(memory().mid(ZONE, 41).toHex().toStdString(), c.field.toHex().toStdString());

        const QByteArray whole = memory();

        for (const QDate& storedDate : {QDate(2024, 2, 29), QDate()})
        {
            SCOPED_TRACE(storedDate.toString().toStdString());
            plantOldComment();
            tool.Tool_comment_text = "hello";
            tool.Tool_comment_date = storedDate;
            storeTool();
            OvikToolMaintenanceWidget page(&tool);
            page.onLoadConfigurationFromToolUID("T1");
            QSignalSpy asked(&page, &OvikToolMaintenanceWidget::sg_updatePartial);
            QLineEdit* pComment = child<QLineEdit>(page, "myLedtToolComment");
            pComment->setText(c.sTyped);
            asked.clear();
            child<QPushButton>(page, "btnSetComment")->click();
            const QDate shown = child<QDateEdit>(page, "dEdtToolCommentDate")->date();
            EXPECT_EQ(shown, storedDate.isValid() ? storedDate : QDate::currentDate());
            const QByteArray before = memory();
            ASSERT_TRUE(writeAsked(asked));

            const QByteArray after = memory();
            QByteArray expected = before;
            expected.replace(ZONE, 41, c.field);
            expected.replace(ZONE + 0x29, 8, shown.toString("dd/MM/yy").toLatin1());
            // Only the comment, its date and the zone checksum that covers them changed,
            // byte for byte.
            expected.replace(ZONE + 74, 2, after.mid(ZONE + 74, 2));
            EXPECT_EQ(after.toHex().toStdString(), expected.toHex().toStdString());
            EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(after));
            // The whole Write of the same text and date gives the same bytes.
            if (storedDate.isValid())
            {
                EXPECT_EQ(after.mid(ZONE, 0x31).toHex(), whole.mid(ZONE, 0x31).toHex());
            }

            OvikTool back;
            ASSERT_TRUE(read(back));
            EXPECT_EQ(back.Tool_comment_text, c.sReadBack);
            EXPECT_EQ(back.Tool_comment_date, shown);
        }
    }
}

// The comment field takes only what the tool can hold, as it is typed: a character outside
// Latin-1 becomes '?', nothing past the 40th character is taken, each with its message;
// after Set comment the field, the document and the tool hold the same text.
TEST_F(PartialWriteReadBack, TheCommentFieldTakesOnlyWhatTheToolCanHold)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const struct
    {
        const char* pcName;
        QString sTyped;
        QString sTaken;
        QString sMessage; // empty: none
    } cases[] = {
        {"outside latin-1", QString::fromUtf8("Z\u0142 5\u20ac\u0100"), "Z? 5??",
         QCoreApplication::translate("QObject", "DCT_MOT_COMMENT_CHARACTER_REPLACED")},
        {"forty-one letters", QString(41, 'k'), QString(40, 'k'),
         QCoreApplication::translate("QObject", "DCT_MOT_COMMENT_TOO_LONG").arg(40)},
        {"latin-1", QString::fromUtf8("Pr\u00fcfung \u00d6l \u00ff"),
         QString::fromUtf8("Pr\u00fcfung \u00d6l \u00ff"), QString()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        plantMemory(planted);
        tool.Tool_comment_text = "hello";
        storeTool();
        OvikToolMaintenanceWidget page(&tool);
        page.onLoadConfigurationFromToolUID("T1");
        QSignalSpy shown(&page, &OvikToolMaintenanceWidget::sg_DisplayInfo);
        QSignalSpy asked(&page, &OvikToolMaintenanceWidget::sg_updatePartial);
        QLineEdit* pComment = child<QLineEdit>(page, "myLedtToolComment");
        pComment->selectAll();
        // Typed one character at a time, as a keyboard with these letters sends them.
        for (const QChar ch : c.sTyped)
        {
            QTest::sendKeyEvent(QTest::Press, pComment, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, pComment, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        // The user leaves the field: the entry is finished.
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(pComment, &leave);
        EXPECT_EQ(pComment->text(), c.sTaken);
        EXPECT_EQ(tool.Tool_comment_text, c.sTaken);
        QStringList messages;
        for (const QList<QVariant>& arguments : shown)
            messages << arguments.at(0).toString();
        if (!c.sMessage.isEmpty())
        {
            EXPECT_FALSE(c.sMessage.startsWith("DCT_MOT_"));
            EXPECT_TRUE(messages.contains(c.sMessage)) << messages.join('|').toStdString();
        }
        else
        {
            EXPECT_FALSE(messages.contains(
                QCoreApplication::translate("QObject", "DCT_MOT_COMMENT_CHARACTER_REPLACED")));
        }

        asked.clear();
        child<QPushButton>(page, "btnSetComment")->click();
        ASSERT_TRUE(writeAsked(asked));
        EXPECT_EQ(memory().mid(ZONE, 41), c.sTaken.toLatin1().leftJustified(41, '\0'));
        OvikTool back;
        ASSERT_TRUE(read(back));
        EXPECT_EQ(back.Tool_comment_text, pComment->text());
    }
}
