#include "FocusedWheel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace
{
// One filter serves every guarded field; it belongs to the application.
class WheelFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Wheel || !pWatched->isWidgetType())
        {
            return false;
        }
        // An ignored event that the filter keeps goes on to the parent widgets.
        return !FocusedWheel::accepts(static_cast<QWidget*>(pWatched), static_cast<QWheelEvent*>(pEvent));
    }
};

WheelFilter* wheelFilter()
{
    static QPointer<WheelFilter> s_filter;
    if (s_filter.isNull())
    {
        s_filter = new WheelFilter(QCoreApplication::instance());
    }
    return s_filter.data();
}
} // namespace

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

void FocusedWheel::guard(QWidget* pField)
{
    takeFocusOnlyByClickOrTab(pField);
    pField->installEventFilter(wheelFilter());
}
