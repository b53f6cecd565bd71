#pragma once

#include "CriticalSection.h"
#include "OMOSMutex.h"

class NTMutex : public OMOSMutex
{
public:
    NTMutex() = default;
    ~NTMutex() override = default;
    void* getNative() override { return &mCriticalSection; }
    void lock() override { mCriticalSection.enter(); }
    void unlock() override { mCriticalSection.leave(); }

private:
    oskernel::CriticalSection mCriticalSection;
};
