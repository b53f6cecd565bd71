#pragma once

#include <cstdint>

// What an assembly process does once it ends, built in its initial state.
class PostCondition
{
public:
    virtual ~PostCondition() = default;

    // The kind code: 1 complex sequential, 2 repeat, 3 set output,
    // 4 reset output, 5 lock tool.
    int32_t getType() const { return iType; }

protected:
    explicit PostCondition(int32_t type) : iType(type) {}

private:
    int32_t iType;
};

class PostConditionCplxSequential : public PostCondition
{
public:
    PostConditionCplxSequential() : PostCondition(1) {}
};

class PostConditionRepeat : public PostCondition
{
public:
    PostConditionRepeat() : PostCondition(2) {}
};

class PostConditionSetOutput : public PostCondition
{
public:
    PostConditionSetOutput() : PostCondition(3) {}
};

class PostConditionResetOutput : public PostCondition
{
public:
    PostConditionResetOutput() : PostCondition(4) {}
};

class PostConditionLockTool : public PostCondition
{
public:
    PostConditionLockTool() : PostCondition(5) {}
};
