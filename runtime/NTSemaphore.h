#pragma once

#include "OMOSSemaphore.h"

class NTSemaphore : public OMOSSemaphore
{
public:
    // The counts' low 32 bits are used; the name is accepted and not used.
    NTSemaphore(int64_t initialCount, int64_t maximumCount, const char* name);
    ~NTSemaphore() override;
    NTSemaphore(const NTSemaphore&) = delete;
    NTSemaphore& operator=(const NTSemaphore&) = delete;

    void* getHandle() override { return mHandle; }
    void release() override;
    bool wait(int64_t timeout = -1) override;

private:
    void* mHandle;
};
