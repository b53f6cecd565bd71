#pragma once

#include <cstdint>

// The calibration factors of one spindle, as far as the run reverse reads
// them: the direction in which the spindle runs in reverse (1 by default).
class CalibrationFactorsParameters
{
public:
    std::int32_t getTRunReverseDirection() const { return tRunReverseDirection; }
    void setTRunReverseDirection(std::int32_t direction) { tRunReverseDirection = direction; }

private:
    std::int32_t tRunReverseDirection = 1;
};
