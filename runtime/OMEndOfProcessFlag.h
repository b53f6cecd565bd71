#pragma once

// Set once the runtime ends the process's threads (OMThread::setEndOfProcess
// forwards here); the timer threads and the reactive destructor read it.
class OMEndOfProcessFlag
{
public:
    static bool isSet();
    static void set(bool value);
};
