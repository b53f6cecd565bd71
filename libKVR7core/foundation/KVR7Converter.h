#pragma once

#include "Loggable.h"

// Torque unit conversions from and to newton-metres. Unit codes: 0 N.m,
// 1 ft.lb, 2 in.lb, 3 kgf.m, 4 kgf.cm, 5 ozf.in, 6 dN.m, 7 cN.m.
class KVR7Converter : public Loggable
{
public:
    KVR7Converter() = default;
    virtual ~KVR7Converter() = default;

    // 0 for an unknown unit (logged).
    double ConvertTorkValue(const int& unit, double valueNm) const;
    double ConvertTorkValue2Nm(const int& unit, double value) const;
    // Decimals to show in the unit for n decimals in newton-metres; n for an
    // unknown unit (logged).
    unsigned int ConvertNbDigits(const int& unit, unsigned int n) const;

private:
    // The factor from newton-metres into the unit, or 0 when unknown.
    static double factor(int unit);
    void logUnknownUnit(const char* function) const;
};
