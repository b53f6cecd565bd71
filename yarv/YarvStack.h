#pragma once

#include "IYarvStack.h"
#include "OMReactive.h"

class IEventLog;

namespace YarvStackImplementationPkg
{

class GenericDomainAdministrator;
class GenericYarvLog;

// The root of the protocol stack: owns the domain administrator and forwards to it.
class YarvStack : public OMReactive, public YarvStackSpecificationPkg::IYarvStack
{
public:
    YarvStack(int logPort, IOxfActive* thread);
    YarvStack();
    ~YarvStack() override;

    bool areAllConnectionsDeleted() override;
    void createConnection(uint16_t deviceType) override;
    void deleteAllConnection() override;
    void deleteConnection(uint16_t deviceType) override;
    void clearRs485Option() override;
    void setRs485Option() override;
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                   uint8_t mode, uint16_t deviceType) override;
    void* registerRs485Connection(void* connection) override;
    void setItsIYarvStackCallback(YarvStackSpecificationPkg::IYarvStackCallback* callback) override;
    void setRescueMode(uint8_t mode, uint16_t deviceType) override;
    void unregisterEthOverRs232Connection(
        YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection) override;
    void unregisterRs485Connection(void* connection) override;

    bool startStack();
    void init(IEventLog* eventLog, void* console);
    virtual void setLinkTimeouts(int timeout, int period);
    void setTransactionRetries(int retries);
    void setLogPort(int port);
    void setDataStreamServer(uint8_t enable, int port);
    void setAuxiliaryServer(uint8_t enable, int port);
    int startDataStreamServer() { return 0; }
    void stopDataStreamServer() {}
    void disableDataStreamServer() {}
    void setRs485Parameter(uint8_t value);
    int getLinkTimeout() const;
    int getLogPort() const { return mLogPort; }
    GenericDomainAdministrator* getItsGenericDomainAdministrator() const { return mAdministrator; }

private:
    int mLogPort = 0;
    GenericDomainAdministrator* mAdministrator = nullptr;
};

} // namespace YarvStackImplementationPkg
