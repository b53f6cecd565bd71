#include "UserEntry.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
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
    pField->installEventFilter(this);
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
                        finish();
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

void UserEntry::stepped(bool bChanged)
{
    if (m_bPressed)
    {
        m_bSteppedInPress = m_bSteppedInPress || bChanged;
    }
    else if (bChanged)
    {
        finish();
    }
}

bool UserEntry::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pField)
    {
        // Seen before the field: a press steps once at once, then on a timer until the
        // release, which steps no more.
        if (pEvent->type() == QEvent::MouseButtonPress)
        {
            m_bPressed = true;
            m_bSteppedInPress = false;
        }
        else if (pEvent->type() == QEvent::MouseButtonRelease && m_bPressed)
        {
            m_bPressed = false;
            if (m_bSteppedInPress)
            {
                m_bSteppedInPress = false;
                finish();
            }
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void UserEntry::onEditingFinished()
{
    if (m_bTyped)
    {
        finish();
    }
}

void UserEntry::finish()
{
    markEntered();
    emit sg_entered();
}
