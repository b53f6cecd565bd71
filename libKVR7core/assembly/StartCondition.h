#pragma once

#include <cstdint>

// What starts an assembly process, built in its initial state.
class StartCondition
{
public:
    virtual ~StartCondition() = default;

    // The kind code: 1 all children, forced; 2 all children, free; 3 any child;
    // 4 identifier; 5 input event; 6 number.
    int32_t getType() const { return iType; }

protected:
    explicit StartCondition(int32_t type) : iType(type) {}

private:
    int32_t iType;
};

class StartConditionCplxANDForced : public StartCondition
{
public:
    StartConditionCplxANDForced() : StartCondition(1) {}
};

class StartConditionCplxANDFree : public StartCondition
{
public:
    StartConditionCplxANDFree() : StartCondition(2) {}
};

class StartConditionCplxOR : public StartCondition
{
public:
    StartConditionCplxOR() : StartCondition(3) {}
};

class StartByIdent : public StartCondition
{
public:
    StartByIdent() : StartCondition(4) {}
};

class StartByInputEvent : public StartCondition
{
public:
    StartByInputEvent() : StartCondition(5) {}
};

class StartByNumber : public StartCondition
{
public:
    StartByNumber() : StartCondition(6) {}
};
