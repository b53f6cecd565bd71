#include "SerialLinkEndpoint.h"

#include "LinkLayerTcpOverRs232.h"

namespace YarvStackImplementationPkg
{

void SerialLinkEndpoint::detach(const LinkLayerTcpOverRs232* link)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mLink == link)
    {
        mLink = nullptr;
    }
}

bool SerialLinkEndpoint::isAttached()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mLink != nullptr;
}

int SerialLinkEndpoint::getRetryLimit()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mLink != nullptr ? mLink->getRetryLimit() : -1;
}

void SerialLinkEndpoint::connectionLost(int value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mLink != nullptr)
    {
        mLink->connectionLost(value);
    }
}

void SerialLinkEndpoint::communicationError(int code)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mLink != nullptr)
    {
        mLink->communicationError(code);
    }
}

void SerialLinkEndpoint::bytesReceived(const uint8_t* bytes, uint16_t length)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mLink != nullptr)
    {
        mLink->bytesReceived(bytes, length);
    }
}

uint16_t SerialLinkEndpoint::identity(uint16_t value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mLink != nullptr ? mLink->identity(value) : value;
}

} // namespace YarvStackImplementationPkg
