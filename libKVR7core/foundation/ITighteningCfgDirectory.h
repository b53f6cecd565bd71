#pragma once

#include <string>

class PersistenceSupport;

// The configuration folder of one tightening unit: its persistence supports
// by name, used between lock and unlock. A support handed out is given back
// with releaseItsFile, which writes what was stored into it.
class ITighteningCfgDirectory
{
public:
    virtual ~ITighteningCfgDirectory() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
    // Null when the item cannot be had.
    virtual PersistenceSupport* getSupport(const std::string& name) = 0;
    virtual void releaseItsFile(PersistenceSupport* support) = 0;
};
