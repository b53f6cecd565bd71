#pragma once

#include "OMOSFactory.h"

// The OS factory over the Windows-like kernel services of the platform layer.
class NTOSFactory : public OMOSFactory
{
public:
    void* reserved() override { return nullptr; }
    OMOSMutex* createMutex() override;
    void delay(long milliseconds) override;
    long getCurrentThreadId() override;

    static NTOSFactory* instance();
};
