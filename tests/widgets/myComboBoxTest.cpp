#include "myComboBox.h"
#include "CmdUndoMyWidget.h"
#include "QtPrinters.h"
#include "UndoRecorder.h"
#include "WidgetContext_ComboBox.h"
#include "myListWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{
const QString kWhite =
    "QComboBox { background-color: white; color:black; } QComboBox:disabled { background-color: lightgray; }";
const QString kRedBlack =
    "QComboBox { background-color: Red; color:black; } QComboBox:disabled { background-color: lightgray; }";

class ComboPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page.setObjectName("page");
        box = new myComboBox(&page);
        box->setObjectName("cbMode");
        box->addItems({"zero", "one", "two", "three"});
        box->initOldValue();
        page.show();
        QApplication::setActiveWindow(&page);
        box->setFocus();
        recorder.watch(box);
    }
    QWidget page;
    myComboBox* box = nullptr;
    UndoRecorder recorder;
};
} // namespace

TEST_F(ComboPage, KeyAndWheelChangesRecordAndUndoRestores)
{
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(recorder.texts(), QStringList{"ComboBox[cbMode] 0 > 1"});
    QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(recorder.texts(), (QStringList{"ComboBox[cbMode] 0 > 1", "ComboBox[cbMode] 1 > 2"}));

    recorder.last()->undo();
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->getOldIndex(), 1);
    EXPECT_EQ(recorder.texts().size(), 2);
}

TEST_F(ComboPage, ChoosingInTheOpenListRecordsOnce)
{
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(3, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(recorder.texts(), QStringList{"ComboBox[cbMode] 0 > 3"});
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(3, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(recorder.texts().size(), 1);
}

TEST_F(ComboPage, ProgramChangesRecordNothingAndKeepTheOldIndex)
{
    box->setCurrentIndex(2);
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(box->getOldIndex(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(recorder.texts(), QStringList{"ComboBox[cbMode] 0 > 3"});
}

// Each choice of the user counts as entered; one that keeps the item shown, which no
// index change tells, is told by itself. The program's changes are neither.
TEST_F(ComboPage, EachChoiceOfTheUserIsEnteredAndAKeptChoiceIsTold)
{
    QSignalSpy kept(box, &myComboBox::sg_choiceKept);
    auto chooseInList = [this](int iRow)
    {
        return [this, iRow]
        {
            box->showPopup();
            box->view()->setCurrentIndex(box->model()->index(iRow, 0));
            QTest::keyClick(box->view(), Qt::Key_Return);
        };
    };
    const struct
    {
        const char* pcName;
        std::function<void()> act;
        bool bEntered;
        QList<int> kept;
    } cases[] = {
        {"program", [this] { box->setCurrentIndex(2); }, false, {}},
        {"key", [this] { QTest::keyClick(box, Qt::Key_Down); }, true, {}},
        {"another item in the list", chooseInList(3), true, {}},
        {"the item shown in the list", chooseInList(0), true, {0}},
        {"the item the program set, in the list",
         [&]
         {
             box->setCurrentIndex(2);
             chooseInList(2)();
         },
         true,
         {2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        box->setCurrentIndex(0);
        box->initOldValue();
        kept.clear();
        c.act();
        QList<int> told;
        for (const QList<QVariant>& signal : kept)
            told << signal.at(0).toInt();
        EXPECT_EQ(told, c.kept);
        EXPECT_EQ(box->isEntered(), c.bEntered);
        box->initOldValue();
        EXPECT_FALSE(box->isEntered());
    }
}

TEST_F(ComboPage, DisabledItemsColourTheBox)
{
    box->setItemEnabled(0, false);
    EXPECT_TRUE(box->isCurrentItemDisabled());
    EXPECT_EQ(box->styleSheet(), kRedBlack);
    EXPECT_EQ(box->itemData(0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    box->setItemEnabled(0, true);
    EXPECT_EQ(box->styleSheet(), kWhite);
    box->setItemEnabled(2, false);
    EXPECT_TRUE(box->isItemDisabled(2));
    EXPECT_EQ(box->styleSheet(), kWhite);
    box->setBlackText(false);
    box->setCurrentIndex(2);
    EXPECT_TRUE(box->styleSheet().contains("color:white"));
}

TEST(WidgetContext_ComboBox, RestoresIndexTextAndItems)
{
    QComboBox box;
    box.setEditable(true);
    box.addItem("a", 10);
    box.addItem("b", 20);
    box.setCurrentIndex(1);
    WidgetContext_ComboBox holder;
    holder.setWidget(&box, true);
    box.clear();
    box.addItems({"x", "y", "z"});
    box.setCurrentIndex(0);
    ASSERT_TRUE(holder.restore(false));
    EXPECT_EQ(box.currentIndex(), 1); // the saved index, whatever the items are now
    ASSERT_TRUE(holder.restore(true));
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemData(1).toInt(), 20);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.currentText(), QString("b"));
}

TEST(UInt128Hex, RoundTripsBothHalves)
{
    const QString text = formatUInt128Hex(1, 2);
    EXPECT_EQ(text, QString("00000000000000010000000000000002"));
    quint64 high = 0;
    quint64 low = 0;
    parseUInt128Hex(formatUInt128Hex(0xDEADBEEF00112233ULL, 0xFFULL), &high, &low);
    EXPECT_EQ(high, 0xDEADBEEF00112233ULL);
    EXPECT_EQ(low, 0xFFULL);
}

TEST(myListWidget, EachPressAnnouncesActivityLater)
{
    myListWidget list;
    list.addItems({"a", "b"});
    list.show();
    QSignalSpy spy(&list, &myListWidget::sg_myListWidgetEvent);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.size() == 2; }, 5000));
}
