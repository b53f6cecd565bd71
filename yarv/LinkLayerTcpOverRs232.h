#pragma once

#include "IYarvEthOverRs232Connection.h"
#include "LinkLayerEth.h"

#include <memory>
#include <mutex>

namespace YarvStackImplementationPkg
{

class SerialLinkEndpoint;

// The link layer bound to the dock's serial transport.
class LinkLayerTcpOverRs232 : public LinkLayerEth,
                              public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    LinkLayerTcpOverRs232(IEventLog* eventLog, int retryLimit, IOxfActive* thread);
    // Waits for a delivery of the transport's thread that is under way.
    ~LinkLayerTcpOverRs232() override;

    void setItsIYarvEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection)
    {
        mConnection = connection;
    }
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* getItsIYarvEthOverRs232Connection() const
    {
        return mConnection;
    }
    // The endpoint the transport delivers through; the layer leaves it when deleted.
    void setEndpoint(std::shared_ptr<SerialLinkEndpoint> endpoint) { mEndpoint = std::move(endpoint); }

    void connectionLost(int value) override;
    void communicationError(int code) override;
    void bytesReceived(const uint8_t* bytes, uint16_t length) override;
    uint16_t identity(uint16_t value) override { return value; }
    void onDisconnected() override {}
    void writeToTransport(uint8_t* bytes, uint16_t length) override;

private:
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* mConnection = nullptr;
    std::shared_ptr<SerialLinkEndpoint> mEndpoint;
    // Held by each delivery of received bytes and by the destructor: the layer is not
    // deleted under a delivery, and what a delivery did is seen by the deleting thread.
    std::mutex mDelivery;
};

} // namespace YarvStackImplementationPkg
