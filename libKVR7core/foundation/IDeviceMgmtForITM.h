#pragma once

#include "IDeviceMgmt.h"

// Device management as the tightening-unit manager offers it.
class IDeviceMgmtForITM : public IDeviceMgmt
{
public:
    IDeviceMgmtForITM() = default;
    ~IDeviceMgmtForITM() override = default;
};
