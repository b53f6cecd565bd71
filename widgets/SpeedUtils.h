#pragma once

#include <QObject>
#include <QString>

class ToolParameters;

// Speeds between rpm and percent of the tool's maximum speed, speed texts and
// unit texts. iUnit: 0 rpm, 1 percent; the forms without it use the unit of
// the application settings. Static only.
class SpeedUtils : public QObject
{
    Q_OBJECT

public:
    // -1 when the value cannot be converted.
    static double getSpeedValue(double value, double maxSpeed, int iUnit);
    static double getSpeedValue(double value, double maxSpeed);
    static double getRpmSpeedValue(double value, double maxSpeed, int iUnit);
    static double getRpmSpeedValue(double value, double maxSpeed);
    // The tool's maximum speed in the application's unit (9999 rpm without a tool).
    static double getToolMaxSpeedValue(const ToolParameters* tool);
    static QString formatSpeedValue(double value);
    static QString getSpeedUnit(int iUnit);
    static QString getSpeedUnit();
    static QString getSpeedText(double speed, int maxSpeed, int iUnit);
    static QString getSpeedText(double speed, int maxSpeed);
    // The speed text for that maximum speed, a blank and the unit.
    static QString getSpeedTextWithUnit(double speed, int maxSpeed, int iUnit);
    static QString getSpeedTextWithUnit(double speed, int maxSpeed);

private:
    // The settings' speed unit code minus 11; -1 without settings.
    static int applicationUnit();
};

bool isCode2Or6(int code);
bool isCode50To69(int code);
bool isCode1Or7Or9Or10(int code);
bool isCodeBelow50(int code);
bool isCode1Or7(int code);
bool isCode8(int code);
bool isCode4(int code);
bool isCode6Or7(int code);
bool isCode2Or4Or6Or8(int code);
bool isCode1Or2(int code);
