#pragma once

#include <QObject>
#include <QString>

// Angle texts and angle limits per tool family. Static only.
class AngleUtils : public QObject
{
    Q_OBJECT

public:
    // One decimal, none from 1000 on.
    static QString getAngleText(double angle);
    static QString getAngleValueText(double angle, int unused);
    static QString getAngleUnit();
    static double getSmallAngleLimit(int toolFamily);
    static double getLargeAngleLimit(int toolFamily);
};
