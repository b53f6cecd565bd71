#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

// What the fields under `pRoot` show, one line per field: its name after that of the
// nearest named widget above it, its value, whether it takes input, the range it accepts
// and its colour. The subtree named `sLeaveOut`, the widgets Qt makes inside its own and
// the lists that pop up are passed over. Two looks at a window compare line by line.
inline QStringList shownValues(const QWidget* pRoot, const QString& sLeaveOut = QString())
{
    QStringList lines;
    for (const QWidget* pWidget : pRoot->findChildren<QWidget*>())
    {
        bool bLeftOut = pWidget->window() != pRoot->window() || pWidget->objectName().startsWith("qt_");
        QString sAbove;
        for (const QWidget* p = pWidget->parentWidget(); p != nullptr && p != pRoot; p = p->parentWidget())
        {
            bLeftOut = bLeftOut || (!sLeaveOut.isEmpty() && p->objectName() == sLeaveOut);
            if (sAbove.isEmpty() && !p->objectName().isEmpty() && !p->objectName().startsWith("qt_"))
            {
                sAbove = p->objectName();
            }
        }
        if (bLeftOut)
        {
            continue;
        }
        const QString sPath = sAbove + '/' + pWidget->objectName();
        QString sValue;
        if (const auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
        {
            sValue = pEdit->text();
            if (const auto* pInt = qobject_cast<const QIntValidator*>(pEdit->validator()))
            {
                sValue += QString(" [%1, %2]").arg(pInt->bottom()).arg(pInt->top());
            }
            else if (const auto* pReal = qobject_cast<const QDoubleValidator*>(pEdit->validator()))
            {
                sValue += QString(" [%1, %2]").arg(pReal->bottom()).arg(pReal->top());
            }
            sValue += ' ' + pEdit->styleSheet();
        }
        else if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget))
        {
            QStringList items;
            for (int i = 0; i < pCombo->count(); ++i)
            {
                items << pCombo->itemText(i);
            }
            sValue = QString("%1 of {%2}").arg(pCombo->currentIndex()).arg(items.join('|'));
        }
        else if (const auto* pSpin = qobject_cast<const QSpinBox*>(pWidget))
        {
            sValue = QString("%1 [%2, %3]").arg(pSpin->text()).arg(pSpin->minimum()).arg(pSpin->maximum());
        }
        else if (const auto* pOtherSpin = qobject_cast<const QAbstractSpinBox*>(pWidget))
        {
            sValue = pOtherSpin->text();
        }
        else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
        {
            if (!pButton->isCheckable())
            {
                continue;
            }
            sValue = pButton->isChecked() ? "on" : "off";
        }
        else if (const auto* pSlider = qobject_cast<const QAbstractSlider*>(pWidget))
        {
            sValue =
                QString("%1 [%2, %3]").arg(pSlider->value()).arg(pSlider->minimum()).arg(pSlider->maximum());
        }
        else if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        {
            sValue = pLabel->text();
        }
        else
        {
            continue;
        }
        lines << sPath + " = " + sValue + (pWidget->isEnabled() ? "" : " (disabled)");
    }
    return lines;
}

// The lines of `shown` that `expected` does not hold at the same place, with both sides.
inline QStringList differingValues(const QStringList& shown, const QStringList& expected)
{
    QStringList differing;
    for (int i = 0; i < qMax(shown.size(), expected.size()); ++i)
    {
        if (shown.value(i) != expected.value(i))
        {
            differing << shown.value(i) + "  |  " + expected.value(i);
        }
    }
    return differing;
}

// A field the user types into: a spin box, or a line edit of its own (not the one inside
// a spin box or a combo box) that is not read-only.
inline bool takesTypedText(const QWidget* w)
{
    const auto* pLine = qobject_cast<const QLineEdit*>(w);
    const bool bLine = pLine != nullptr && !pLine->isReadOnly() &&
                       !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) &&
                       !qobject_cast<const QComboBox*>(w->parentWidget());
    return bLine || qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}
