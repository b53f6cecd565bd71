#include "LinkLayerTcpOverRs232.h"

#include "SerialLinkEndpoint.h"

namespace YarvStackImplementationPkg
{

LinkLayerTcpOverRs232::LinkLayerTcpOverRs232(IEventLog* eventLog, int retryLimit, IOxfActive* thread)
    : LinkLayerEth(eventLog, retryLimit, thread)
{
}

LinkLayerTcpOverRs232::~LinkLayerTcpOverRs232()
{
    if (mEndpoint != nullptr)
    {
        mEndpoint->detach(this);
    }
    std::lock_guard<std::mutex> delivery(mDelivery);
}

void LinkLayerTcpOverRs232::connectionLost(int /*value*/)
{
    disconnect();
}

void LinkLayerTcpOverRs232::communicationError(int code)
{
    setCommError(code);
}

void LinkLayerTcpOverRs232::bytesReceived(const uint8_t* bytes, uint16_t length)
{
    std::lock_guard<std::mutex> delivery(mDelivery);
    if (length == 0 || bytes == nullptr)
    {
        connectionLost(30);
        return;
    }
    receiveBytes(bytes, length);
}

void LinkLayerTcpOverRs232::writeToTransport(uint8_t* bytes, uint16_t length)
{
    if (mConnection != nullptr)
    {
        mConnection->packetTransmit(bytes, length);
    }
}

} // namespace YarvStackImplementationPkg
