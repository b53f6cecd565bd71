#pragma once

#include "IYarvEthOverRs232Connection.h"

#include <cstdint>

namespace YarvStackImplementationPkg
{
class YarvSession;
}

namespace YarvStackSpecificationPkg
{

class IYarvSession;

// Receives the devices the stack finds.
class IYarvStackCallback
{
public:
    virtual ~IYarvStackCallback() = default;
    virtual int deviceConnect(IYarvSession* session) = 0;
    virtual void deviceDisconnect(int value) = 0;
};

// The protocol stack as the rest of the tool side sees it.
class IYarvStack
{
public:
    virtual ~IYarvStack() = default;
    virtual bool areAllConnectionsDeleted() = 0;
    virtual void createConnection(uint16_t deviceType) = 0;
    virtual void deleteAllConnection() = 0;
    virtual void deleteConnection(uint16_t deviceType) = 0;
    virtual void clearRs485Option() = 0;
    virtual void setRs485Option() = 0;
    virtual IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(IYarvEthOverRs232Connection* connection, uint8_t mode,
                                   uint16_t deviceType) = 0;
    virtual void* registerRs485Connection(void* connection) = 0;
    virtual void setItsIYarvStackCallback(IYarvStackCallback* callback) = 0;
    virtual void setRescueMode(uint8_t mode, uint16_t deviceType) = 0;
    virtual void unregisterEthOverRs232Connection(IYarvEthOverRs232Connection* connection) = 0;
    virtual void unregisterRs485Connection(void* connection) = 0;
};

} // namespace YarvStackSpecificationPkg
