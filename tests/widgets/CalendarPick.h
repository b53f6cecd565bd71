#pragma once

#include <QCalendarWidget>
#include <QDateEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// What a user does to pick a date in the calendar of a date edit: a click on the arrow
// opens the calendar on the date shown, the Right key moves the selection `iDaysOn` days
// on, Return or a click on the day takes it.
inline void pickInCalendar(QDateEdit* pEdit, int iDaysOn, bool bClick = false)
{
    QStyleOptionComboBox option;
    option.initFrom(pEdit);
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxArrow;
    const QRect arrow =
        pEdit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pEdit);
    QTest::mouseClick(pEdit, Qt::LeftButton, {}, arrow.center());
    QCalendarWidget* pCalendar = pEdit->calendarWidget();
    ASSERT_TRUE(pCalendar->isVisible());
    ASSERT_EQ(pCalendar->selectedDate(), pEdit->date());
    auto* pTable = pCalendar->findChild<QTableView*>();
    for (int i = 0; i < iDaysOn; ++i)
    {
        QTest::keyClick(pTable, Qt::Key_Right);
    }
    if (bClick)
    {
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {},
                          pTable->visualRect(pTable->currentIndex()).center());
    }
    else
    {
        QTest::keyClick(pTable, Qt::Key_Return);
    }
    EXPECT_FALSE(pCalendar->isVisible());
}

inline void pickShownDateInCalendar(QDateEdit* pEdit)
{
    pickInCalendar(pEdit, 0);
}
