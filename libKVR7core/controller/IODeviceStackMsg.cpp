#include "IODeviceStackMsg.h"

#include "KX7120IODeviceMsg.h"

bool IODeviceConfigureMsg::isItemIndex(int index, const char* function) const
{
    if (index >= 0 && index < kNbItems)
        return true;
    KVR7_LOG_AT(*this, Loggable::ERROR, "IODeviceConfigureMsg", function,
                "item index " << index << " out of range 0.." << kNbItems - 1);
    return false;
}

int IODeviceConfigureMsg::getItem(int index) const
{
    return isItemIndex(index, "IODeviceConfigureMsg::getItem") ? aiItems[index] : 0;
}

void IODeviceConfigureMsg::setItem(int index, int value)
{
    if (isItemIndex(index, "IODeviceConfigureMsg::setItem"))
        aiItems[index] = value;
}

KX7120IODeviceMsg* IODeviceConfigureMsg::newDeviceMsg() const
{
    return new KX7120IODeviceConfigIOMsg(getUcDevNo(), aiItems);
}
