// Core headers first: they declare a member named like the emit keyword of Qt.
#include "ToolParameters.h"

#include "SpeedUtils.h"

#include "SoftSettings.h"

#include <QtDebug>
#include <cmath>

namespace
{
const double kNoToolMaxSpeed = 9999;
}

int SpeedUtils::applicationUnit()
{
    const SoftSettings* settings = SoftSettings::getInstance();
    return settings ? settings->getUnit(UNIT_TYPE_SPEED) - UNIT_RPM : -1;
}

double SpeedUtils::getSpeedValue(double value, double maxSpeed, int iUnit)
{
    switch (iUnit)
    {
    case 0:
        return value;
    case 1:
        return maxSpeed == 0 ? -1 : value * 100 / maxSpeed;
    default:
        qCritical() << "SpeedUtils::getSpeedValue : default : iUnit :" << iUnit;
        return value;
    }
}

double SpeedUtils::getSpeedValue(double value, double maxSpeed)
{
    return getSpeedValue(value, maxSpeed, applicationUnit());
}

double SpeedUtils::getRpmSpeedValue(double value, double maxSpeed, int iUnit)
{
    switch (iUnit)
    {
    case 0:
        return value;
    case 1:
        return maxSpeed > 0 ? value * maxSpeed / 100 : -1;
    default:
        qCritical() << "SpeedUtils::getRpmSpeedValue : default : iUnit :" << iUnit;
        return value;
    }
}

double SpeedUtils::getRpmSpeedValue(double value, double maxSpeed)
{
    return getRpmSpeedValue(value, maxSpeed, applicationUnit());
}

double SpeedUtils::getToolMaxSpeedValue(const ToolParameters* tool)
{
    const double maxSpeed = tool ? tool->getToolMaximumSpeed() : kNoToolMaxSpeed;
    return getSpeedValue(maxSpeed, maxSpeed);
}

QString SpeedUtils::formatSpeedValue(double value)
{
    QString text;
    if (value < 0)
    {
        text = "-";
        value = std::fabs(value);
    }
    const QString twoDecimals = QString::number(value, 'f', 2);
    if (twoDecimals.toDouble() < 10)
        return text + twoDecimals;
    return text + QString::number(value, 'f', 0);
}

QString SpeedUtils::getSpeedUnit(int iUnit)
{
    switch (iUnit)
    {
    case 0:
        return tr("DCT_MOT_RPM");
    case 1:
        return QStringLiteral("%");
    default:
        qCritical() << "SpeedUtils::getSpeedUnit : default : iUnit :" << iUnit;
        return QString();
    }
}

QString SpeedUtils::getSpeedUnit()
{
    return getSpeedUnit(applicationUnit());
}

QString SpeedUtils::getSpeedText(double speed, int maxSpeed, int iUnit)
{
    const double value = getSpeedValue(speed, maxSpeed, iUnit);
    if (value == -1)
        return tr("DCT_MOT_N_SLASH_A");
    return formatSpeedValue(value);
}

QString SpeedUtils::getSpeedText(double speed, int maxSpeed)
{
    return getSpeedText(speed, maxSpeed, applicationUnit());
}

QString SpeedUtils::getSpeedTextWithUnit(double speed, int maxSpeed, int iUnit)
{
    return getSpeedText(speed, maxSpeed, iUnit) + " " + getSpeedUnit(iUnit);
}

QString SpeedUtils::getSpeedTextWithUnit(double speed, int maxSpeed)
{
    return getSpeedTextWithUnit(speed, maxSpeed, applicationUnit());
}

bool isCode2Or6(int code)
{
    return code == 2 || code == 6;
}

bool isCode50To69(int code)
{
    return code >= 50 && code <= 69;
}

bool isCode1Or7Or9Or10(int code)
{
    return code == 1 || code == 7 || code == 9 || code == 10;
}

bool isCodeBelow50(int code)
{
    return static_cast<unsigned int>(code) < 50;
}

bool isCode1Or7(int code)
{
    return code == 1 || code == 7;
}

bool isCode8(int code)
{
    return code == 8;
}

bool isCode4(int code)
{
    return code == 4;
}

bool isCode6Or7(int code)
{
    return code == 6 || code == 7;
}

bool isCode2Or4Or6Or8(int code)
{
    return code == 2 || code == 4 || code == 6 || code == 8;
}

bool isCode1Or2(int code)
{
    return code == 1 || code == 2;
}
