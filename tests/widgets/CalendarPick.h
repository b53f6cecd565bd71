#pragma once

#include <QCalendarWidget>
#include <QDateEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// What a user does to pick the date a date edit shows in its calendar: a click on the
// arrow opens the calendar on that date, Return takes it.
inline void pickShownDateInCalendar(QDateEdit* pEdit)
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
    QTest::keyClick(pCalendar->findChild<QTableView*>(), Qt::Key_Return);
    EXPECT_FALSE(pCalendar->isVisible());
}
