#pragma once

#include "OMReactive.h"

#include <cstdint>

class IOxfActive;

// A node of an assembly process's operation tree, built in its initial state.
// Operations are reactive objects: their memory comes from the runtime's
// memory manager, and a null context means the runtime's default thread.
class AssemblyOperation : public OMReactive
{
public:
    ~AssemblyOperation() override = default;

    // The kind code: 1 sequential, 2 parallel, 3 tightening, 6 set output,
    // 7 reset output, 8 sense input.
    int32_t getType() const { return iType; }

protected:
    AssemblyOperation(int32_t type, IOxfActive* context);

private:
    int32_t iType;
};

class AOCplxSequential : public AssemblyOperation
{
public:
    explicit AOCplxSequential(IOxfActive* context = nullptr);
};

class AOCplxParallel : public AssemblyOperation
{
public:
    explicit AOCplxParallel(IOxfActive* context = nullptr);
};

class AOTightening : public AssemblyOperation
{
public:
    explicit AOTightening(IOxfActive* context = nullptr);
};

class AOSetOutput : public AssemblyOperation
{
public:
    explicit AOSetOutput(IOxfActive* context = nullptr);
};

class AOResetOutput : public AssemblyOperation
{
public:
    explicit AOResetOutput(IOxfActive* context = nullptr);
};

class AOSenseInput : public AssemblyOperation
{
public:
    explicit AOSenseInput(IOxfActive* context = nullptr);
};
