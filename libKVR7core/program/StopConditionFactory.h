#pragma once

#include <string>

class StopCondition;

// The stop conditions that steps and strategies create, by control code or
// by class name, with their constructor defaults. Null for a code or a name
// that belongs to no concrete stop-condition class.
class StopConditionFactory
{
public:
    static StopCondition* createByCode(int controlCode);
    static StopCondition* createByName(const std::string& className);
};
