#include "BTFrameFields.h"

#include <cmath>
#include <limits>

namespace
{
template <typename T> T truncateTo(double v)
{
    const double t = std::trunc(v);
    if (t < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        t > static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::lowest();
    return static_cast<T>(t);
}

template <typename T> T roundTo(double v)
{
    const double r = std::floor(v + 0.5);
    if (r <= static_cast<double>(std::numeric_limits<T>::lowest()))
        return std::numeric_limits<T>::lowest();
    if (r >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
} // namespace

namespace BTFrameFields
{
bool isFinite(double v)
{
    return std::isfinite(v);
}

std::int32_t truncateToInt32(double v)
{
    return truncateTo<std::int32_t>(v);
}

std::int16_t truncateToInt16(double v)
{
    return truncateTo<std::int16_t>(v);
}

std::int32_t roundToInt32(double v)
{
    return roundTo<std::int32_t>(v);
}

std::int16_t roundToInt16(double v)
{
    return roundTo<std::int16_t>(v);
}

std::uint32_t getBitField(const std::uint32_t* pWord, int firstBit, int lastBit)
{
    if (!pWord || firstBit < 0 || firstBit > 31)
        return 0;
    const int n = lastBit - firstBit + 1;
    if (n <= 0)
        return 0;
    const std::uint32_t shifted = *pWord >> firstBit;
    return n >= 32 ? shifted : shifted & ((std::uint32_t(1) << n) - 1);
}
} // namespace BTFrameFields
