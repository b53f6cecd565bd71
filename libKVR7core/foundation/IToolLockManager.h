#pragma once

// Tool-lock management of the tightening-unit manager.
class IToolLockManager
{
public:
    IToolLockManager() = default;
    virtual ~IToolLockManager() = default;
};
