#pragma once

// Device-management interface; base of IDeviceMgmtForITM.
class IDeviceMgmt
{
public:
    IDeviceMgmt() = default;
    virtual ~IDeviceMgmt() = default;
};
