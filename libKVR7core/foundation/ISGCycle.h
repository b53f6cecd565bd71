#pragma once

// Cycle interface of the tightening-unit manager.
class ISGCycle
{
public:
    ISGCycle() = default;
    virtual ~ISGCycle() = default;
};
