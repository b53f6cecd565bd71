#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

// A top-level window's size and place, its frame included, brought within an available
// area: no larger than the area holds, moved no further than it must.
struct WindowFit
{
    QSize size;      // the window's own, without its frame
    QPoint frameTop; // where its frame's top left corner goes

    // `frame` is where the frame lies now and `size` the window inside it; the frame's
    // margins stay as they are.
    static WindowFit within(const QRect& available, const QRect& frame, const QSize& size);
    // The window's own size that a geometry of QWidget::saveGeometry holds (its normal
    // geometry); invalid for bytes of another form.
    static QSize savedSize(const QByteArray& geometry);
};
