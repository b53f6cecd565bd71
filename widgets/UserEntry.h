#pragma once

#include <QAbstractSpinBox>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

// Tells a finished entry of the user in a spin box or a date edit apart from a value the
// program set: text typed that the field takes, finished by Return or Enter or by leaving
// the field, a step the field tells (stepped: an arrow key, the wheel; a press of the
// buttons is one entry at its release however many steps it made), and a date picked in
// the calendar of a date edit (which then tells editingFinished too); also when it
// equals the value the field showed.
// A step the field refuses (at a bound) ends an entry typed in a text the field takes
// as Return would end it.
// An entry that ends on a text the field does not take as it is (erased, out of range,
// unfinished: on leaving the field, Return or Enter, or a step the field refuses), or
// that the user drops with Escape (typed text, or steps the field has not taken), is
// no value: the field shows again the value it held before the typing, whatever value
// the text passed through on the way.
// The field owns it. GUI thread only.
class UserEntry : public QObject
{
    Q_OBJECT
public:
    explicit UserEntry(QAbstractSpinBox* pField);

    // The user finished an entry since the last reset.
    bool isEntered() const { return m_bEntered; }
    // The value shown is the program's again (a display, undo or redo).
    void reset();
    // An entry the field tells itself.
    void markEntered();
    // Called by the field after each step of its value by the user, and after a key or
    // a turn of the wheel that asked for a step it refused (bChanged false).
    void stepped(bool bChanged);
    // The key or the turn of the wheel asks for a step in a direction the field does
    // not allow now: the field refuses it without stepping.
    static bool asksRefusedStep(const QEvent* pEvent, QAbstractSpinBox::StepEnabled allowed);
    // Runs the field's own handling of a key or wheel event, then tells a step it refused.
    template <class Handle>
    void passStep(const QEvent* pEvent, QAbstractSpinBox::StepEnabled allowed, Handle handle)
    {
        const bool bRefused = asksRefusedStep(pEvent, allowed);
        handle();
        if (bRefused)
        {
            stepped(false);
        }
    }

signals:
    // Emitted once per finished entry, after the field took the value.
    void sg_entered();
    // The field went back to the value it held before the typing: the text that ended
    // the entry was refused (bRefused), or the user dropped it with Escape.
    void sg_dropped(bool bRefused);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void onEditingFinished();
    void finish();
    void drop(bool bRefused);
    // The value shown is the program's or a finished entry's: the value a dropped
    // entry goes back to. Taken when the field gets the focus, at a reset and at the
    // end of an entry.
    void settle();

    QAbstractSpinBox* m_pField;
    // The field's value property (value, dateTime).
    QMetaProperty m_value;
    QVariant m_settled;
    // Text typed since the last entry ended.
    bool m_bPending = false;
    // The text edited since the last entry is one the field takes as it is.
    bool m_bTyped = false;
    bool m_bEntered = false;
    // A mouse button is held on the field; its steps end at the release.
    bool m_bPressed = false;
    bool m_bSteppedInPress = false;
    // An entry ended with nothing typed: the value shown is settled at the next input.
    bool m_bSettleDue = false;
};
