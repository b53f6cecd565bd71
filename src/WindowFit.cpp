#include "WindowFit.h"

#include <QtGlobal>

WindowFit WindowFit::within(const QRect& available, const QRect& frame, const QSize& size)
{
    const QSize frameExtra = frame.size() - size;
    WindowFit fit;
    // Never below nothing: margins wider than the area leave no room at all.
    fit.size = size.boundedTo(available.size() - frameExtra).expandedTo(QSize(0, 0));
    const QSize frameSize = fit.size + frameExtra;
    // Where the frame still cannot lie inside, its top left stays in view.
    const int iLeft =
        qMax(available.left(), qMin(frame.left(), available.left() + available.width() - frameSize.width()));
    const int iTop =
        qMax(available.top(), qMin(frame.top(), available.top() + available.height() - frameSize.height()));
    fit.frameTop = QPoint(iLeft, iTop);
    return fit;
}
