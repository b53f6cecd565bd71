#include "UserEntry.h"

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

UserEntry::UserEntry(QAbstractSpinBox* pField)
    : QObject(pField), m_pField(pField), m_value(pField->metaObject()->userProperty())
{
    settle();
    // The field's own line edit; lineEdit() is not public.
    if (auto* pEdit = pField->findChild<QLineEdit*>())
    {
        connect(pEdit, &QLineEdit::textEdited, this,
                [this](QString sText)
                {
                    int iPos = 0;
                    m_bPending = true;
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

void UserEntry::settle()
{
    m_bSettleDue = false;
    if (m_value.isValid())
    {
        m_settled = m_value.read(m_pField);
    }
}

void UserEntry::reset()
{
    m_bPending = false;
    m_bTyped = false;
    m_bEntered = false;
    settle();
}

void UserEntry::markEntered()
{
    m_bPending = false;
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
    else if (m_bPending && m_bTyped)
    {
        // The field refuses to step from a text it takes: the text is the entry, shown
        // as the field writes its value.
        m_pField->interpretText();
        if (m_pField->hasFocus())
        {
            m_pField->selectAll();
        }
        finish();
    }
    else if (m_bPending)
    {
        // The field refuses to step from the text typed.
        drop(true);
    }
}

bool UserEntry::asksRefusedStep(const QEvent* pEvent, QAbstractSpinBox::StepEnabled allowed)
{
    int iDirection = 0;
    if (pEvent->type() == QEvent::KeyPress)
    {
        switch (static_cast<const QKeyEvent*>(pEvent)->key())
        {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            iDirection = 1;
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            iDirection = -1;
            break;
        default:
            break;
        }
    }
    else if (pEvent->type() == QEvent::Wheel)
    {
        const int iDelta = static_cast<const QWheelEvent*>(pEvent)->angleDelta().y();
        iDirection = iDelta > 0 ? 1 : (iDelta < 0 ? -1 : 0);
    }
    return (iDirection > 0 && !(allowed & QAbstractSpinBox::StepUpEnabled)) ||
           (iDirection < 0 && !(allowed & QAbstractSpinBox::StepDownEnabled));
}

bool UserEntry::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pField)
    {
        const QEvent::Type eType = pEvent->type();
        if (m_bSettleDue && (eType == QEvent::KeyPress || eType == QEvent::Wheel ||
                             eType == QEvent::MouseButtonPress || eType == QEvent::FocusIn))
        {
            settle();
        }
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
        else if (pEvent->type() == QEvent::FocusIn && !m_bPending)
        {
            settle();
        }
        else if (pEvent->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape &&
                 (m_bPending || (m_value.isValid() && m_value.read(m_pField) != m_settled)))
        {
            // Typed text or steps not yet taken (a date edit takes its steps when left).
            drop(false);
            return true;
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
    else if (m_bPending)
    {
        drop(true);
    }
    else
    {
        // Steps a date edit took end here, and the receivers of editingFinished may still
        // correct the value: what Escape goes back to is taken at the next input.
        m_bSettleDue = true;
    }
}

void UserEntry::finish()
{
    markEntered();
    emit sg_entered();
    // A receiver may have corrected the value: a later entry dropped goes back to it.
    settle();
}

void UserEntry::drop(bool bRefused)
{
    m_bPending = false;
    m_bTyped = false;
    if (m_value.isValid())
    {
        // The text too: the field shows its value again even when the value is the same.
        m_value.write(m_pField, m_settled);
        if (m_pField->hasFocus())
        {
            m_pField->selectAll();
        }
    }
    emit sg_dropped(bRefused);
}
