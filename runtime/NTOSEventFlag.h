#pragma once

#include "OMOSEventFlag.h"

class NTOSEventFlag : public OMOSEventFlag
{
public:
    NTOSEventFlag();
    ~NTOSEventFlag() override;
    NTOSEventFlag(const NTOSEventFlag&) = delete;
    NTOSEventFlag& operator=(const NTOSEventFlag&) = delete;

    void* getHandle() override { return mHandle; }
    void reset() override;
    void signal() override;
    bool wait(int milliseconds = -1) override;
    // Signals the flag of the handle; does nothing once that flag is gone.
    static void signalHandle(void* handle);

private:
    void* mHandle;
};
