#pragma once

#include "IYarvEthOverRs232Connection.h"

#include <mutex>

namespace YarvStackImplementationPkg
{

class LinkLayerTcpOverRs232;

// What a registered serial transport holds in place of its link layer. The stack
// ends and deletes a link layer when the link is lost, while the transport keeps
// delivering until it unregisters: the endpoint outlives the layer, forwards to it
// while it lives and drops what arrives after it has gone.
class SerialLinkEndpoint : public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    explicit SerialLinkEndpoint(LinkLayerTcpOverRs232* link) : mLink(link) {}

    // Called by the layer before it is deleted; waits for a delivery under way.
    void detach(const LinkLayerTcpOverRs232* link);
    bool isAttached();
    // The link layer's resend limit; -1 once the layer has gone.
    int getRetryLimit();

    void connectionLost(int value) override;
    void communicationError(int code) override;
    void bytesReceived(const uint8_t* bytes, uint16_t length) override;
    uint16_t identity(uint16_t value) override;

private:
    std::mutex mMutex;
    LinkLayerTcpOverRs232* mLink;
};

} // namespace YarvStackImplementationPkg
