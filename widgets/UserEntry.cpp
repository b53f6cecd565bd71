#include "UserEntry.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>

UserEntry::UserEntry(QAbstractSpinBox* pField) : QObject(pField), m_pField(pField)
{
    // The field's own line edit; lineEdit() is not public.
    if (auto* pEdit = pField->findChild<QLineEdit*>())
    {
        connect(pEdit, &QLineEdit::textEdited, this,
                [this](QString sText)
                {
                    int iPos = 0;
                    m_bTyped = m_pField->validate(sText, iPos) == QValidator::Acceptable;
                });
    }
    connect(pField, &QAbstractSpinBox::editingFinished, this, &UserEntry::onEditingFinished);
    auto* pDate = qobject_cast<QDateTimeEdit*>(pField);
    if (pDate != nullptr && pDate->calendarPopup() && pDate->calendarWidget() != nullptr)
    {
        // The popup, connected first, has set the date when these reach the entry. The
        // pick ends the editing, which the edit does not tell by itself.
        for (auto pSignal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        {
            connect(pDate->calendarWidget(), pSignal, this,
                    [this]
                    {
                        markEntered();
                        emit sg_entered();
                        emit m_pField->editingFinished();
                    });
        }
    }
}

void UserEntry::reset()
{
    m_bTyped = false;
    m_bEntered = false;
}

void UserEntry::markEntered()
{
    m_bTyped = false;
    m_bEntered = true;
}

void UserEntry::onEditingFinished()
{
    if (m_bTyped)
    {
        markEntered();
        emit sg_entered();
    }
}
