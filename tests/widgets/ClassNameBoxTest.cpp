/*
 * Installs ClassNameBox as an event filter on a nested button and checks which clicks open its
 * message box and what the box and the clipboard then contain.
 */
#include "ClassNameBox.h"

#include "ModalAnswer.h"

#include <QClipboard>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(ClassNameBox, CtrlShiftRightClickNamesTheWidgetAndItsAncestors)
{
    QDialog dialog;
    dialog.setObjectName("settingsDialog");
    auto* frame = new QWidget(&dialog);
    frame->setObjectName("frame");
    auto* button = new QPushButton("Ok", frame);
    button->setObjectName("okButton");
    ClassNameBox filter;
    button->installEventFilter(&filter);

    QString shown;
    // Has to be arranged before the click, because the click opens the modal box. The text is read
    // before closing, while the box still exists.
    answerNextModal(
        [&shown](QWidget* modal)
        {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            modal->close();
        });
    QTest::mouseClick(button, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(shown, "QPushButton (okButton)\nQWidget (frame)\nQDialog (settingsDialog)");
    EXPECT_EQ(QApplication::clipboard()->text(), shown);

    // Ctrl alone passes the click on.
    bool pressed = false;
    QObject::connect(button, &QPushButton::pressed, [&pressed] { pressed = true; });
    QTest::mouseClick(button, Qt::RightButton, Qt::ControlModifier);
    // QPushButton reacts to the left button only, so this click is the one that sets pressed: with
    // both modifiers held, a left click still gets through the filter.
    QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(pressed);
}
