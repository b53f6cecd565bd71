#include "WiFiWdg.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

// A language change translates the form again and keeps what every combo box shows,
// and the focus.
TEST(WiFiWdgLanguageChange, KeepsEveryBoxSelectionAndTheFocus)
{
    WiFiWdg form;
    // Separate TKIP and AES items, so that refilling the encryption list moves it.
    form.setOptions({{0, true}, {1, true}, {2, 1}, {4, false}, {5, true},
                     {6, true}, {7, false}, {8, true}, {11, true}, {13, false}});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    for (QComboBox* box : form.findChildren<QComboBox*>())
    {
        if (box->count() > 1)
        {
            box->setCurrentIndex(box->count() - 1);
        }
    }
    // Not the item that refilling the encryption list selects.
    auto* encryptionBox = form.findChild<QComboBox*>("cBxEncryptionMode");
    ASSERT_NE(encryptionBox, nullptr);
    ASSERT_GT(encryptionBox->count(), 1);
    encryptionBox->setCurrentIndex(0);
    QMap<QString, int> before;
    for (QComboBox* box : form.findChildren<QComboBox*>())
    {
        before.insert(box->objectName(), box->currentIndex());
    }
    ASSERT_FALSE(before.isEmpty());
    const int securityType = form.getSecurityType();
    const int encryption = form.getEncryptionMode();
    QComboBox* focused = form.findChild<QComboBox*>("cBxDataRate");
    ASSERT_NE(focused, nullptr);
    focused->setFocus();
    QWidget* pFocus = form.focusWidget();

    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&form, &change);

    for (QComboBox* box : form.findChildren<QComboBox*>())
    {
        EXPECT_EQ(box->currentIndex(), before.value(box->objectName(), -2))
            << box->objectName().toStdString();
    }
    EXPECT_EQ(form.getSecurityType(), securityType);
    EXPECT_EQ(form.getEncryptionMode(), encryption);
    EXPECT_EQ(form.focusWidget(), pFocus);
}
