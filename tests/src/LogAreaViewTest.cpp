/*
 * Drives a LogAreaView through its calls and its button and reads the result back from the child
 * widgets. Notes go in through displayInfoLog() and come out as the plain text of the browser. The
 * children are found by object name, so renaming one in the form makes the lookups return null.
 * Debug messages are checked through a MessageCapture, which has to exist before the call it
 * observes.
 */
#include "LogAreaView.h"

#include "../widgets/MessageCapture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace
{
QTextBrowser* textArea(LogAreaView& view)
{
    return view.findChild<QTextBrowser*>("tBrwInfo");
}

QPushButton* clearButton(LogAreaView& view)
{
    return view.findChild<QPushButton*>("pBtnClearInfoLog");
}

// Answers every id of the log area's context with "<id>!".
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string makes Qt go on to the next translator and in the end to the source text,
        // so other contexts keep their wording.
        return QByteArray(context) == "LogAreaView" ? QString::fromLatin1(sourceText) + "!" : QString();
    }
};
} // namespace

TEST(LogAreaView, BuildsItsForm)
{
    MessageCapture capture;
    LogAreaView view;
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList{"LogAreaView::LogAreaView()"});

    EXPECT_EQ(view.objectName(), "LogAreaView");
    EXPECT_EQ(view.size(), QSize(571, 166));
    EXPECT_EQ(view.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(view.windowTitle(), "Form");
    ASSERT_NE(view.findChild<QFrame*>("frame"), nullptr);
    QTextBrowser* area = textArea(view);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isReadOnly());
    EXPECT_EQ(area->styleSheet(), "background: white;");
    QPushButton* button = clearButton(view);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "DCT_MOT_CLEAR");
    EXPECT_EQ(button->property("pBtnType").toString(), "DialogButton");
}

TEST(LogAreaView, NotesCarryTheirArrivalTimeAndAreSeparatedByABlankLine)
{
    LogAreaView view;
    // The stamp holds whole seconds: a note written at 10:00:05.700 reads back as 10:00:05.000,
    // earlier than a start taken at 10:00:05.600. The extra second keeps it inside the window.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    MessageCapture capture;
    view.displayInfoLog("abc");
    view.displayInfoLog("<b>bold</b> & co");
    view.displayInfoLog("");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(capture.texts(QtDebugMsg).first(), "LogAreaView::displayInfoLog() : abc");

    const QStringList lines = textArea(view)->toPlainText().split('\n');
    // Three notes give six lines: note i is at 2 * i, its blank line at 2 * i + 1. The tags of the
    // second note must come back as typed, not taken as markup.
    ASSERT_EQ(lines.size(), 6) << textArea(view)->toPlainText().toStdString();
    const QRegularExpression shape("^(\\d\\d \\S+ \\d{4} - \\d\\d:\\d\\d:\\d\\d) : (.*)$");
    const QString texts[] = {"abc", "<b>bold</b> & co", ""};
    for (int i = 0; i < 3; ++i)
    {
        const QRegularExpressionMatch match = shape.match(lines[2 * i]);
        ASSERT_TRUE(match.hasMatch()) << lines[2 * i].toStdString();
        EXPECT_EQ(match.captured(2), texts[i]);
        EXPECT_TRUE(lines[2 * i + 1].isEmpty());
        // The month is a word in the system's language, so the same locale has to parse it.
        const QDateTime stamp = QLocale::system().toDateTime(match.captured(1), "dd MMMM yyyy - hh:mm:ss");
        ASSERT_TRUE(stamp.isValid()) << match.captured(1).toStdString();
        EXPECT_GE(stamp, before);
        EXPECT_LE(stamp, after);
    }
}

TEST(LogAreaView, ClearEmptiesAndTheNextNoteStartsOnTheFirstLine)
{
    LogAreaView view;
    view.displayInfoLog("old");
    view.displayInfoLog("older");
    // Starts after the two notes, so the click's message is the only one expected.
    MessageCapture capture;
    QTest::mouseClick(clearButton(view), Qt::LeftButton);
    EXPECT_TRUE(textArea(view)->toPlainText().isEmpty());
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList{"LogAreaView::on_pBtnClearInfoLog_clicked()"});

    view.displayInfoLog("new");
    const QStringList lines = textArea(view)->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(" : new"));
    EXPECT_TRUE(lines[1].isEmpty());
}

TEST(LogAreaView, RetranslateSetsTheTextsAgain)
{
    LogAreaView view;
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    view.retranslate();
    // The widgets keep the strings they were given, so the marks outlast the translator.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(view.windowTitle(), "Form!");
    EXPECT_EQ(clearButton(view)->text(), "DCT_MOT_CLEAR!");
    EXPECT_EQ(clearButton(view)->property("pBtnType").toString(), "DialogButton!");
}
