#include "KVR7Converter.h"

namespace
{
const char* const kFile = "KVR7Converter";
const char* const kUnknownUnit = " Error during conversion, Torque Unit unknown";

unsigned int minusAtLeastZero(unsigned int n, unsigned int k)
{
    return n > k ? n - k : 0;
}
} // namespace

void KVR7Converter::logUnknownUnit(const char* function) const
{
    if (getLogLevel() >= ERROR)
        log(ERROR, kFile, __LINE__, true, function, kUnknownUnit);
}

double KVR7Converter::factor(int unit)
{
    static const double factors[] = {1.0,       0.73756, 8.85074, 0.10197162129779283, 10.197162129779283,
                                     141.61192, 10.0,    100.0};
    return (unit >= 0 && unit < 8) ? factors[unit] : 0.0;
}

double KVR7Converter::ConvertTorkValue(const int& unit, double valueNm) const
{
    double f = factor(unit);
    if (f == 0.0)
    {
        logUnknownUnit(__func__);
        return 0;
    }
    return valueNm * f;
}

double KVR7Converter::ConvertTorkValue2Nm(const int& unit, double value) const
{
    double f = factor(unit);
    if (f == 0.0)
    {
        logUnknownUnit(__func__);
        return 0;
    }
    return value / f;
}

unsigned int KVR7Converter::ConvertNbDigits(const int& unit, unsigned int n) const
{
    switch (unit)
    {
    case 0:
    case 1:
        return n;
    case 2:
    case 4:
    case 6:
        return minusAtLeastZero(n, 1);
    case 3:
        return n + 1;
    case 5:
        return n <= 1 ? minusAtLeastZero(n, 1) : n - 2;
    case 7:
        // A hundred times the newton-metre: two decimals fewer.
        return minusAtLeastZero(n, 2);
    default:
        logUnknownUnit(__func__);
        return n;
    }
}
