#pragma once

#include "Loggable.h"

// Sets the process-wide log threshold and restores it however the test ends.
class ThresholdScope
{
public:
    explicit ThresholdScope(int level) : saved(Loggable::getLogLevel()) { Loggable::setLogLevel(level); }
    ~ThresholdScope() { Loggable::setLogLevel(saved); }
    ThresholdScope(const ThresholdScope&) = delete;
    ThresholdScope& operator=(const ThresholdScope&) = delete;

private:
    int saved;
};
