#include "FocusedWheel.h"

#include <QWheelEvent>
#include <QWidget>

void FocusedWheel::takeFocusOnlyByClickOrTab(QWidget* pField)
{
    pField->setFocusPolicy(Qt::StrongFocus);
}

bool FocusedWheel::accepts(QWidget* pField, QWheelEvent* pEvent)
{
    if (pField->hasFocus())
    {
        return true;
    }
    pEvent->ignore();
    return false;
}
