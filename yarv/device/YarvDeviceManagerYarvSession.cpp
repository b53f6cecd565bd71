#include "YarvDeviceManagerYarvSession.h"

#include "IYarvSession.h"

namespace YarvDeviceManagerImplementationPkg
{

YarvDeviceManagerYarvSession::YarvDeviceManagerYarvSession()
    : mbBadData(true), mbMustReadAll(true), itsIYarvSession(nullptr)
{
}

YarvDeviceManagerYarvSession::~YarvDeviceManagerYarvSession()
{
    itsIYarvSession = nullptr;
}

int YarvDeviceManagerYarvSession::completeLoad(uint8_t channel)
{
    if (itsIYarvSession == nullptr)
    {
        return 1;
    }
    return itsIYarvSession->completeLoad(channel) != 0 ? 1 : 0;
}

int YarvDeviceManagerYarvSession::getSync(uint8_t channel)
{
    if (itsIYarvSession == nullptr)
    {
        return 1;
    }
    return itsIYarvSession->getSync(channel) != 0 ? 1 : 0;
}

int YarvDeviceManagerYarvSession::prepareLoadImage(uint8_t channel)
{
    if (itsIYarvSession == nullptr)
    {
        return 1;
    }
    return itsIYarvSession->prepareLoadImage(channel) != 0 ? 1 : 0;
}

} // namespace YarvDeviceManagerImplementationPkg
