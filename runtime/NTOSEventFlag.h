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

private:
    void* mHandle;
};
