/*
 * Compares and rounds numbers by plain arithmetic on the arguments, with no state kept between
 * calls.
 */
#include "ValueHelpers.h"

#include <cmath>

bool isStrictlyBetween(int lo, int hi, int value, const std::string&)
{
    return lo < value && value < hi;
}

bool isEqualWithTolerance(double a, double b, double eps)
{
    return std::fabs(a - b) < eps;
}
// With eps 0.1, 1.0 is not lower than 1.05, because 1.1 > 1.05, but it is lower than 1.2.
bool isLowerWithTolerance(double a, double b, double eps)
{
    return !(a + eps > b);
}
bool isLowerOrEqualWithTolerance(double a, double b, double eps)
{
    return b + eps > a;
}
bool isGreaterWithTolerance(double a, double b, double eps)
{
    return !(b + eps > a);
}
bool isGreaterOrEqualWithTolerance(double a, double b, double eps)
{
    return a + eps > b;
}

// Adds 5 one digit beyond the kept ones, then floors: 1.25 with n = 1 gives 125 + 5 = 130, then
// 13, then 1.3, while -1.25 gives -1.2.
double roundToPrecision(double x, int n)
{
    if (n < 0 || x == 0)
        return 0;
    // up[n] is 10^(n+1) and down[n] is 10^-n; an n above 4 uses pow.
    static const double up[] = {10, 100, 1000, 10000, 100000};
    static const double down[] = {1, 0.1, 0.01, 0.001, 0.0001};
    double scaleUp = n <= 4 ? up[n] : std::pow(10.0, n + 1);
    double scaleDown = n <= 4 ? down[n] : std::pow(10.0, -n);
    return std::floor((x * scaleUp + 5) * 0.1) * scaleDown;
}

double roundToNbDigits(double x, int n)
{
    double scale = std::pow(10.0, n);
    return std::round(x * scale) / scale;
}

double floorToNbDigits(double x, int n)
{
    double scale = std::pow(10.0, n);
    return std::floor(x * scale) / scale;
}

// Zero and negative values get 2; 9.5 gets 3, 10 gets 2 and 1000 gets 0.
int getNbDisplayDecimals(double x)
{
    if (x <= 0)
        return 2;
    if (x < 10)
        return 3;
    if (x < 100)
        return 2;
    if (x < 1000)
        return 1;
    return 0;
}
