#pragma once

class QWheelEvent;
class QWidget;

// The wheel changes a value field only while the field has the keyboard focus, that is
// after the user clicked or tabbed into it. A page scrolled with the wheel then scrolls
// past its fields and changes none that passes under the pointer. GUI thread only.
namespace FocusedWheel
{
// Keeps the wheel from giving the field the focus; called by the field's constructor.
void takeFocusOnlyByClickOrTab(QWidget* pField);
// True when the field may take the wheel turn; otherwise the event is ignored, so that
// it goes on to the scroll area under the field.
bool accepts(QWidget* pField, QWheelEvent* pEvent);
// The same rule for a plain Qt field (a QComboBox, QSlider, QDateEdit ...): its focus
// policy is set and a filter passes the wheel on while the field has no focus.
void guard(QWidget* pField);
} // namespace FocusedWheel
