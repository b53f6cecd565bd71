#pragma once

#include <string>

class StopCondition;

// The stop conditions that steps and strategies create, by control code or
// by class name, with their constructor defaults. Null for a control class
// this library does not hold.
class StopConditionFactory
{
public:
    static StopCondition* createByCode(int controlCode);
    static StopCondition* createByName(const std::string& className);
};
