#pragma once

#include "IYarvEthOverRs232Connection.h"
#include "LinkLayerEth.h"

namespace YarvStackImplementationPkg
{

// The link layer bound to the dock's serial transport.
class LinkLayerTcpOverRs232 : public LinkLayerEth,
                              public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    LinkLayerTcpOverRs232(IEventLog* eventLog, int retryLimit, IOxfActive* thread);

    void setItsIYarvEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection)
    {
        mConnection = connection;
    }
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* getItsIYarvEthOverRs232Connection() const
    {
        return mConnection;
    }

    void connectionLost(int value) override;
    void communicationError(int code) override;
    void bytesReceived(const uint8_t* bytes, uint16_t length) override;
    uint16_t identity(uint16_t value) override { return value; }
    void onDisconnected() override {}
    void writeToTransport(uint8_t* bytes, uint16_t length) override;

private:
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* mConnection = nullptr;
};

} // namespace YarvStackImplementationPkg
