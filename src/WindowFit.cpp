#include "WindowFit.h"

#include <QDataStream>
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

QSize WindowFit::savedSize(const QByteArray& geometry)
{
    // The form QWidget::saveGeometry writes: a magic number, a version, then the frame
    // and the normal geometry.
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 uiMagic = 0;
    quint16 usMajor = 0;
    quint16 usMinor = 0;
    QRect frame;
    QRect normal;
    stream >> uiMagic >> usMajor >> usMinor >> frame >> normal;
    if (stream.status() != QDataStream::Ok || uiMagic != 0x1D9D0CB || usMajor < 1 || usMajor > 3 ||
        !normal.isValid())
    {
        return QSize();
    }
    return normal.size();
}
