#pragma once

// The event type of the Wi-Fi job state machines, registered once for the process.
class ComEventType
{
public:
    // Registers it on the first call; every call returns the same type.
    static int registerType();
};
