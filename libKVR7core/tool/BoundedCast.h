#pragma once

#include <cmath>
#include <limits>

// A double truncated toward zero into an integer type, held to the type's
// range: NaN gives 0, values beyond the range give its nearest end.
template <typename T> T boundedCast(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::lowest()))
        return std::numeric_limits<T>::lowest();
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
