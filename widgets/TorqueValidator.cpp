/*
 * Checks typed decimal numbers in two stages: QDoubleValidator judges range and form, then the
 * count of typed decimals is compared with what the value's magnitude permits. The shared validate
 * does both and asks the virtual allowedDecimals for the limit, so the derived classes differ only
 * in the row of counts they pass to decimalsFor. The torque rate validator stands apart and uses
 * the Qt check alone.
 */
#include "TorqueValidator.h"

namespace
{
// Decimals by magnitude: below 10, below 100, below 1000, from 1000 on.
int decimalsFor(double x, int below10, int below100, int below1000, int above)
{
    // The bounds are exclusive: 9.99 takes the first count, 10 already the second.
    if (x < 10.0)
    {
        return below10;
    }
    if (x < 100.0)
    {
        return below100;
    }
    if (x < 1000.0)
    {
        return below1000;
    }
    return above;
}
} // namespace

// iDecimals remains a fixed cap enforced by the Qt check, so the smaller of it and the magnitude's
// count decides.
TorqueValidator::TorqueValidator(double dMin, double dMax, int iDecimals, QObject* parent)
    : QDoubleValidator(dMin, dMax, iDecimals, parent)
{
}

QValidator::State TorqueValidator::validate(QString& input, int& pos) const
{
    // Changes the caller's text itself. One character replaces one, so the cursor position stays
    // right.
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    const int point = input.indexOf(QLatin1Char('.'));
    // Counts characters as typed, trailing zeros included: as a torque "12.34" passes, but
    // "12.340" has three decimals where two are allowed.
    const int decimals = point < 0 ? 0 : input.length() - point - 1;
    const State r = QDoubleValidator::validate(input, pos);
    if (r != Acceptable)
    {
        return r;
    }
    return decimals <= allowedDecimals(input.toDouble()) ? Acceptable : Invalid;
}

int TorqueValidator::allowedDecimals(double x) const
{
    return decimalsFor(x, 3, 2, 1, 0);
}

SpeedValidator::SpeedValidator(double dMin, double dMax, int iDecimals, QObject* parent)
    : TorqueValidator(dMin, dMax, iDecimals, parent)
{
}

int SpeedValidator::allowedDecimals(double x) const
{
    // From 10 on only whole numbers pass: "9.75" is accepted, "12.5" is not.
    return decimalsFor(x, 2, 0, 0, 0);
}

AngleValidator::AngleValidator(double dMin, double dMax, int iDecimals, QObject* parent)
    : TorqueValidator(dMin, dMax, iDecimals, parent)
{
}

int AngleValidator::allowedDecimals(double x) const
{
    return decimalsFor(x, 1, 1, 1, 0);
}

TimeValidator::TimeValidator(double dMin, double dMax, int iDecimals, QObject* parent)
    : TorqueValidator(dMin, dMax, iDecimals, parent)
{
}

int TimeValidator::allowedDecimals(double x) const
{
    // Two decimals remain allowed even from 1000 on.
    return decimalsFor(x, 3, 3, 2, 2);
}

CurrentValidator::CurrentValidator(double dMin, double dMax, int iDecimals, QObject* parent)
    : TorqueValidator(dMin, dMax, iDecimals, parent)
{
}

int CurrentValidator::allowedDecimals(double x) const
{
    return decimalsFor(x, 1, 1, 0, 0);
}

TorqueRateValidator::TorqueRateValidator(double dMin, double dMax, QObject* parent)
    : QDoubleValidator(dMin, dMax, 4, parent)
{
}
