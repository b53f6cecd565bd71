#pragma once

class OMOSMutex;

// The runtime's only way to the operating system: every OS object it uses comes from here.
class OMOSFactory
{
public:
    virtual ~OMOSFactory() = default;

    virtual void* reserved() = 0;
    virtual OMOSMutex* createMutex() = 0;
    virtual void delay(long milliseconds) = 0;
    virtual long getCurrentThreadId() = 0;

    // The factory of this platform.
    static OMOSFactory* instance();
};
