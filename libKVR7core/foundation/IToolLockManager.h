#pragma once

// Tool-lock management of the tightening-unit manager.
class IToolLockManager
{
public:
    IToolLockManager() = default;
    virtual ~IToolLockManager() = default;

    // Spindle -1 stands for the whole unit; the reason tells the lock apart
    // from others on the same unit.
    virtual void lockTool(int tightUnitId, int spindleId, int reason, int& usrInfoId) {}
    virtual void unlockTool(int tightUnitId, int spindleId, int reason) {}
};
