/*
 * Checks a text field together with the undo command that records its changes. A test sets a text,
 * marks it as the starting value with initOldValue(), types into the focused field and ends the
 * entry with Return or by moving the focus to the second field. The results are read from the
 * recorder's command texts, the style sheet that colours the field, and signal spies. The last two
 * tests use the command alone, without the page.
 */
#include "myLineEdit.h"
#include "CmdUndoMyWidget.h"
#include "QtPrinters.h"
#include "UndoRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Compared as whole strings, line breaks included, so a change in the layout of the field's style
// sheet fails the tests as a change of colour does.
const QString kCritical = "QLineEdit{\nbackground-color: red; color: white;\n}";
const QString kWarning = "QLineEdit{\nbackground-color: yellow;\n}";

// A page with the field under test and a second field to move the focus to.
class LineEditPage : public ::testing::Test
{
protected:
    // The second field takes the focus first, so that focusField() is a real change of focus.
    // Without an active window hasFocus() would stay false and both focus helpers would fail.
    void SetUp() override
    {
        page.setObjectName("page");
        edit = new myLineEdit(&page);
        edit->setObjectName("edValue");
        other = new myLineEdit(&page);
        other->setObjectName("edOther");
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(edit);
        layout->addWidget(other);
        other->setFocus();
        page.show();
        QApplication::setActiveWindow(&page);
        recorder.watch(edit);
    }
    // The fatal check returns from this helper only: a test whose field did not get the focus
    // reports it and goes on.
    void focusField()
    {
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
    }
    // Ends the entry: the field judges and records what was typed when it loses the focus.
    void leaveField()
    {
        other->setFocus();
        ASSERT_FALSE(edit->hasFocus());
    }

    // Held by value and parent of both fields, which are deleted with it; the two pointers below
    // own nothing.
    QWidget page;
    myLineEdit* edit = nullptr;
    myLineEdit* other = nullptr;
    UndoRecorder recorder;
};
} // namespace

TEST_F(LineEditPage, ReturnRecordsOneCommandAndUndoRestoresTheOldText)
{
    edit->setText("12");
    // Makes 12 the old value of the next command. Setting the text does not do this by itself.
    edit->initOldValue();
    focusField();
    // Selected so that 34 replaces the 12 instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "34");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(edit->hasFocus());
    ASSERT_EQ(recorder.texts(), QStringList{"Line edit[edValue] 12 > 34"});

    // Return has already finished the entry and given up the focus. Passing through the field
    // again without typing must not record it a second time.
    focusField();
    leaveField();
    EXPECT_EQ(recorder.texts().size(), 1);

    recorder.last()->undo();
    EXPECT_EQ(edit->text(), QString("12"));
    // Undo moves the old value back as well, so a later entry would start from 12.
    EXPECT_EQ(edit->oldValue(), QString("12"));
    // An undo stack calls redo() when a command is pushed, at a time when the field already shows
    // the new text. The first call here stands for that one, the second for a redo asked for by
    // the user.
    recorder.last()->redo(); // the push's redo
    recorder.last()->redo();
    EXPECT_EQ(edit->text(), QString("34"));
    EXPECT_EQ(recorder.texts().size(), 1);
}

TEST_F(LineEditPage, WithoutInitOldValueTheFirstOldValueIsMinusOne)
{
    focusField();
    QTest::keyClicks(edit, "7");
    leaveField();
    EXPECT_EQ(recorder.texts(), QStringList{"Line edit[edValue] -1 > 7"});
}

TEST_F(LineEditPage, ProgramChangesRecordNothing)
{
    edit->setTextAndUpdateBackground("5");
    edit->setNewValue("6");
    EXPECT_TRUE(recorder.texts().isEmpty());
}

// The user's entry of the text shown is an entry: no command (the field did not change),
// but the page is told and the field counts as entered; leaving without typing is none.
TEST_F(LineEditPage, TypingTheTextShownIsAnEntryWithoutCommand)
{
    edit->setIntRange(0, 2000);
    edit->setText("600");
    edit->initOldValue();
    QSignalSpy entered(edit, &myLineEdit::sg_newValueEntered);

    focusField();
    leaveField();
    EXPECT_EQ(entered.count(), 0);
    EXPECT_FALSE(edit->isEntered());

    focusField();
    edit->selectAll();
    QTest::keyClicks(edit, "600");
    leaveField();
    ASSERT_EQ(entered.count(), 1);
    EXPECT_TRUE(entered.at(0).at(0).toBool());
    EXPECT_TRUE(edit->isEntered());
    EXPECT_TRUE(recorder.texts().isEmpty());

    // Shown anew by the page: no longer the user's entry.
    edit->initOldValue();
    EXPECT_FALSE(edit->isEntered());
}

TEST_F(LineEditPage, SecretFieldHidesItsValuesInTheCommand)
{
    edit->setSecret(true);
    edit->setText("old pass");
    edit->initOldValue();
    focusField();
    edit->selectAll();
    QTest::keyClicks(edit, "new pass");
    leaveField();
    EXPECT_EQ(recorder.texts(), QStringList{"Line edit[edValue] *** > ***"});
}

TEST_F(LineEditPage, IntRangeJudgesEveryKeystroke)
{
    edit->setIntRange(10, 100);
    // The field is still empty, so the old value is an empty text; this is why the command further
    // down has nothing before its arrow.
    edit->initOldValue();
    focusField();
    QSignalSpy isOk(edit, &myLineEdit::sg_isOk);
    QSignalSpy entered(edit, &myLineEdit::sg_newValueEntered);
    // 5 is below the minimum of 10, so the field turns red at the keystroke, before the entry is
    // finished.
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(edit->styleSheet(), kCritical);
    ASSERT_EQ(isOk.size(), 2);
    EXPECT_TRUE(isOk.at(0).at(0).toBool());
    EXPECT_FALSE(isOk.at(1).at(0).toBool());
    EXPECT_TRUE(edit->information().startsWith("DCT_MOT_INFORMATION : DCT_MOT_MUST_BE_GREATER_OR_EQUAL"));

    // An entry outside the range is told with false and gives no command. The 5 stays in the field
    // and the old value stays empty, so the 0 typed next makes 50 and the command runs from empty
    // to 50.
    leaveField();
    EXPECT_TRUE(recorder.texts().isEmpty());
    ASSERT_EQ(entered.size(), 1);
    EXPECT_FALSE(entered.at(0).at(0).toBool());

    focusField();
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(edit->styleSheet(), QString());
    leaveField();
    EXPECT_EQ(recorder.texts(), QStringList{"Line edit[edValue]  > 50"});

    focusField();
    // Puts the cursor behind the 50 without selecting it, so the zeros are appended: 50 becomes
    // 500, which is above 100 and red, and the remaining zeros are refused.
    edit->end(false);
    QTest::keyClicks(edit, "000");
    EXPECT_EQ(edit->text(), QString("500")); // a fourth digit is refused at the keystroke
    EXPECT_EQ(edit->styleSheet(), kCritical);
}

TEST_F(LineEditPage, WarningLimitsAndEnabledState)
{
    edit->setRange(0, 100, 7);
    edit->setWarningLimits(10, 90);
    // 95 is inside the range of 0 to 100 but above the warning limit of 90, hence yellow and not
    // red.
    edit->setTextAndUpdateBackground("95");
    EXPECT_EQ(edit->styleSheet(), kWarning);
    EXPECT_TRUE(edit->information().startsWith("DCT_MOT_INFORMATION : DCT_MOT_SHOULD_BE"));
    edit->setTextAndUpdateBackground("50");
    EXPECT_EQ(edit->styleSheet(), QString());

    edit->setTextAndUpdateBackground("95");
    // A disabled field shows no colour, whatever its text. The 95 is still there, so enabling the
    // field brings the yellow back without a new text.
    edit->setEnabled(false);
    EXPECT_EQ(edit->styleSheet(), QString());
    edit->setEnabled(true);
    EXPECT_EQ(edit->styleSheet(), kWarning);
}

TEST_F(LineEditPage, CriticalLimitsInLimitMode)
{
    edit->setLimits(5, 5, 2, -1);
    edit->setTextAndUpdateBackground("5");
    EXPECT_EQ(edit->styleSheet(), kWarning);
    EXPECT_EQ(edit->information(), QString("DCT_MOT_PLEASE_FIX_WRONG_VALUES"));
    edit->setLimits(1, 4, 0, -1);
    // The text is set again after each change of the limits, so that the colour read next belongs
    // to the new ones.
    edit->setTextAndUpdateBackground("5");
    EXPECT_EQ(edit->styleSheet(), kCritical);
    edit->setRange(0, 50, 7);
    edit->setLimits(10, 20, 1, 21);
    edit->setTextAndUpdateBackground("30");
    EXPECT_EQ(edit->styleSheet(), kWarning);
    EXPECT_EQ(edit->information(), QString("DCT_MOT_CHECK_TOOL_TORQUE_RANGE"));
}

TEST_F(LineEditPage, CheckKindChoosesTheDecimalsOfTheBounds)
{
    struct Kind
    {
        int kind, minDecimals, maxDecimals;
    };
    for (const Kind& k :
         {Kind{2, 3, 2}, Kind{5, 3, 4}, Kind{6, 1, 1}, Kind{10, 2, 2}, Kind{11, 2, 2}, Kind{42, 3, 2}})
    {
        // The bounds are the same in each pass, so the differing decimals come from the kind
        // alone. The field is reused, so each call must also replace what the kind before it had
        // set.
        edit->setRange(0.5, 12.5, k.kind);
        EXPECT_EQ(edit->getMinDecimals(), k.minDecimals) << k.kind;
        EXPECT_EQ(edit->getMaxDecimals(), k.maxDecimals) << k.kind;
    }
    edit->setIntRange(0, 5);
    EXPECT_EQ(edit->getMinDecimals(), 0);
}

TEST_F(LineEditPage, PastedInvalidCharactersBecomeBlanks)
{
    QList<QChar> hex;
    for (char c : QByteArray("0123456789ABCDEF"))
    {
        hex << QLatin1Char(c);
    }
    edit->setAllowedCharacters(hex, 0, 64);
    focusField();
    QTest::keyClicks(edit, "AG");
    EXPECT_EQ(edit->text(), QString("A"));
    // Typing drops the G, but pasting keeps the length of the text: each of G, X and G becomes a
    // blank and the 1 stays, which gives A, three blanks and 1.
    QApplication::clipboard()->setText("GXG1");
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(edit->text(), QString("A   1"));
}

TEST_F(LineEditPage, FocusInShowsTheRuleOfTheField)
{
    QSignalSpy info(edit, &myLineEdit::sg_DisplayInfo);
    QSignalSpy hide(edit, &myLineEdit::sg_HideInfo);
    edit->setForbiddenCharacters({QLatin1Char('/'), QLatin1Char('*')}, -1, -1);
    focusField();
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info.at(0).at(0).toString(),
              QString("DCT_MOT_INFORMATION : DCT_MOT_FOLLOWING_CHARACTERS_PROHIBITED / *"));
    EXPECT_EQ(info.at(0).at(1).toInt(), 1);
    leaveField();
    EXPECT_EQ(hide.size(), 1);

    edit->setDescription("Port of the server");
    // The text 0 equals the value given here, and the field then shows its description in place of
    // the rule about prohibited characters.
    edit->setDescriptionValue("0", true);
    edit->setText("0");
    focusField();
    EXPECT_EQ(info.last().at(0).toString(), QString("Port of the server"));
}

TEST(CmdMyLineEdit, UndoOfAVanishedWidgetIsLogged)
{
    auto* edit = new myLineEdit(nullptr);
    edit->setObjectName("edGone");
    CmdMyLineEdit command(edit, nullptr);
    command.setValues("a", "b");
    // The command outlives its widget. undo() must notice this instead of using the pointer, and
    // the text with the name edGone must be held by the command itself.
    delete edit;
    command.undo();
    EXPECT_EQ(command.text(), QString("Line edit[edGone] a > b"));
}

TEST(CmdMyLineEdit, CopyOfASecretCommandStaysHidden)
{
    myLineEdit edit;
    edit.setObjectName("edKey");
    edit.setSecret(true);
    CmdMyLineEdit command(&edit, nullptr);
    command.setValues("k1", "k2");
    // The caller owns the clone. Only its text is masked: the real values stay in the copy, since
    // an undo needs them.
    std::unique_ptr<CmdMyLineEdit> copy(command.clone());
    EXPECT_EQ(copy->text(), QString("Line edit[edKey] *** > ***"));
    EXPECT_EQ(copy->oldText(), QString("k1"));
    EXPECT_EQ(copy->newText(), QString("k2"));
}
