/*
 * Checks reading and selecting combo box entries by item data, including duplicates, absent
 * values, other roles and a null box.
 */
#include "ComboBoxUtils.h"
#include "QtPrinters.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(ComboBoxUtils, ReadsAndSelectsByItemData)
{
    QComboBox box;
    box.addItem("a", 10);
    box.addItem("b", "x");
    box.addItem("c", 10);
    // Stored under a second role on the last item, so finding 77 proves that the role argument is
    // respected.
    box.setItemData(2, 77, Qt::UserRole + 1);
    box.setCurrentIndex(1);
    EXPECT_EQ(ComboBoxUtils::getCurrentItemData(&box, Qt::UserRole), QVariant("x"));

    ComboBoxUtils::setCurrentIndexFromData(&box, 10, Qt::UserRole);
    EXPECT_EQ(box.currentIndex(), 0); // the first of two
    ComboBoxUtils::setCurrentIndexFromData(&box, "X", Qt::UserRole);
    EXPECT_EQ(box.currentIndex(), 0); // case-sensitive, absent: unchanged
    ComboBoxUtils::setCurrentIndexFromData(&box, 77, Qt::UserRole + 1);
    EXPECT_EQ(box.currentIndex(), 2);
}

TEST(ComboBoxUtils, NullBoxIsAccepted)
{
    // Reading without a box gives an invalid QVariant; selecting simply does nothing.
    EXPECT_FALSE(ComboBoxUtils::getCurrentItemData(nullptr, Qt::UserRole).isValid());
    ComboBoxUtils::setCurrentIndexFromData(nullptr, 1, Qt::UserRole);
}
