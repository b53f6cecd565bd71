/*
 * Formats angles for display and picks angle limits by tool family.
 */
#include "AngleUtils.h"

namespace
{
const int kTorqueWrenchFamily = 8;
}

QString AngleUtils::getAngleText(double angle)
{
    const QString oneDecimal = QString::number(angle, 'f', 1);
    // The rounded text is compared, not the angle: 999.96 rounds to "1000.0" and so is shown as
    // "1000", while 999.94 stays "999.9".
    if (oneDecimal.toDouble() < 1000)
        return oneDecimal;
    return QString::number(angle, 'f', 0);
}

QString AngleUtils::getAngleValueText(double angle, int)
{
    return getAngleText(angle);
}

QString AngleUtils::getAngleUnit()
{
    return tr("DCT_MOT_DEG");
}

double AngleUtils::getSmallAngleLimit(int toolFamily)
{
    return toolFamily == kTorqueWrenchFamily ? 90 : 150;
}

double AngleUtils::getLargeAngleLimit(int toolFamily)
{
    return toolFamily == kTorqueWrenchFamily ? 9999 : 99999;
}
