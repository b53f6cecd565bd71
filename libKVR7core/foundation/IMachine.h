#pragma once

// Machine interface of the tightening-unit manager.
class IMachine
{
public:
    IMachine() = default;
    virtual ~IMachine() = default;
};
