#pragma once

#include "SoftSettings.h"

// A settings object without storage whose unit choices a test sets directly;
// it is the process's settings object while it lives.
class UnitSettings : public SoftSettings
{
public:
    UnitSettings() { setInstance(this); }

    void setUnitCode(int unitType, int code) { m_iUnits[unitType] = code; }

    QStringList getDateFormatList() const override { return {}; }
    QStringList getTimeFormatList() const override { return {}; }
    void changeDateFormat(QString) override {}
    void changeTimeFormat(QString) override {}
    void deleteDateFormat(QString) override {}
    void deleteTimeFormat(QString) override {}
    void addDateFormat(QString) override {}
    void addTimeFormat(QString) override {}
    void changeLanguage(QString) override {}
    void changeLastIp(QString) override {}
    void changeTimeOut(uint) override {}
};
