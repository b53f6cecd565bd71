#include "CtrlScreen.h"

#include <QDebug>

QString CtrlScreen::getDeltaValue(int displayMode, int referenceKind, double firstReference,
                                  double secondReference, double delta)
{
    if (displayMode != 2)
    {
        return QString();
    }
    const double reference = referenceKind == 2 ? secondReference : firstReference;
    if (reference == 0)
    {
        qCritical().noquote() << "CtrlScreen::getDeltaValue() : error : division by 0 !";
        return " (N/A %)";
    }
    const double percent = delta / reference * 100;
    return QString(" (") + (percent > 0 ? "+" : "") + QString::number(percent, 'g', 3) + " %)";
}
