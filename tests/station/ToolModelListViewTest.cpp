#include "ToolModelListView.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ToolModelListViewTestCases
{
QPoint centreOf(QListWidget* pList, int iRow)
{
    return pList->visualItemRect(pList->item(iRow)).center();
}

class ToolModelList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        list = view.findChild<QListWidget*>("listWidget");
        ok = view.findChild<QPushButton*>("pBtn_ok");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(ok, nullptr);
    }
    ToolModelListView view{{"QMV20", "QMV40", "QMV40"}};
    QListWidget* list = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(ToolModelList, ShowsTheEntriesAndWaitsForAClick)
{
    EXPECT_EQ(view.windowTitle(), "DCT_MOT_SELECTION");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "QMV40");
    EXPECT_FALSE(ok->isEnabled());
    // The keyboard alone moves the current entry but offers no OK.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(ok->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(list, 0));
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(list, 1));
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(view.selectedItemText(), "QMV40");
}

TEST_F(ToolModelList, DoubleClickConfirmsAndCancelRejects)
{
    // A double click comes after the press and release of its first click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(list, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(list, 0));
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.selectedItemText(), "QMV20");

    ToolModelListView empty({});
    empty.show();
    EXPECT_EQ(empty.selectedItemText(), "");
    QPushButton* pCancel = empty.findChild<QPushButton*>("pBtn_cancel");
    ASSERT_NE(pCancel, nullptr);
    EXPECT_FALSE(empty.findChild<QPushButton*>("pBtn_ok")->isEnabled());
    QTest::mouseClick(pCancel, Qt::LeftButton);
    EXPECT_EQ(empty.result(), QDialog::Rejected);
}
} // namespace ToolModelListViewTestCases
