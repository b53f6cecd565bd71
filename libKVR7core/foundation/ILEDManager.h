#pragma once

// LED management of the tightening-unit manager.
class ILEDManager
{
public:
    ILEDManager() = default;
    virtual ~ILEDManager() = default;
};
