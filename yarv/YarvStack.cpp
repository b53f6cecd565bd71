#include "YarvStack.h"

#include "GenericDomainAdministrator.h"
#include "GenericYarvLog.h"

#include <iostream>

namespace YarvStackImplementationPkg
{

YarvStack::YarvStack(int logPort, IOxfActive* thread)
    : OMReactive(thread), mLogPort(logPort), mAdministrator(new GenericDomainAdministrator)
{
    mAdministrator->setItsGenericYarvLog(new GenericYarvLog);
}

YarvStack::YarvStack() : YarvStack(0, nullptr) {}

YarvStack::~YarvStack()
{
    if (mAdministrator != nullptr)
    {
        delete mAdministrator->getItsGenericYarvLog();
        mAdministrator->setItsGenericYarvLog(nullptr);
        mAdministrator->terminateAll();
        mAdministrator = nullptr;
    }
}

bool YarvStack::areAllConnectionsDeleted()
{
    return mAdministrator->areAllConnectionsDeleted();
}

void YarvStack::createConnection(uint16_t deviceType)
{
    std::cout << "[YarvStack::createConnection()] registerEthConnection  deviceType = " << deviceType
              << std::endl;
    mAdministrator->registerEthConnection(deviceType);
}

void YarvStack::deleteAllConnection()
{
    mAdministrator->deleteAllConnection();
}

void YarvStack::deleteConnection(uint16_t deviceType)
{
    mAdministrator->unregisterEthConnection(deviceType);
}

void YarvStack::clearRs485Option()
{
    mAdministrator->clearRs485Option();
}

void YarvStack::setRs485Option()
{
    mAdministrator->setRs485Option();
}

YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
YarvStack::registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                          uint8_t mode, uint16_t deviceType)
{
    return mAdministrator->registerEthOverRs232Connection(connection, mode, deviceType);
}

void* YarvStack::registerRs485Connection(void* connection)
{
    return mAdministrator->registerRs485Connection(connection);
}

void YarvStack::setItsIYarvStackCallback(YarvStackSpecificationPkg::IYarvStackCallback* callback)
{
    mAdministrator->setItsIYarvStackCallback(callback);
}

void YarvStack::setRescueMode(uint8_t mode, uint16_t deviceType)
{
    mAdministrator->setRescueMode(mode, deviceType);
}

void YarvStack::unregisterEthOverRs232Connection(
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection)
{
    mAdministrator->unregisterEthOverRs232Connection(connection);
}

void YarvStack::unregisterRs485Connection(void* connection)
{
    mAdministrator->unregisterRs485Connection(connection);
}

bool YarvStack::startStack()
{
    return mAdministrator->startBehavior();
}

void YarvStack::init(IEventLog* eventLog, void* console)
{
    mAdministrator->init(eventLog, console);
}

void YarvStack::setLinkTimeouts(int timeout, int period)
{
    mAdministrator->setLinkTimeouts(timeout, period);
}

void YarvStack::setTransactionRetries(int retries)
{
    mAdministrator->setTransactionRetries(retries);
}

void YarvStack::setLogPort(int port)
{
    mLogPort = port;
    if (mAdministrator != nullptr)
    {
        mAdministrator->setLogPort(port);
    }
}

void YarvStack::setDataStreamServer(uint8_t enable, int port)
{
    mAdministrator->setDataStreamServer(enable, port);
}

void YarvStack::setAuxiliaryServer(uint8_t enable, int port)
{
    mAdministrator->setAuxiliaryServer(enable, port);
}

void YarvStack::setRs485Parameter(uint8_t value)
{
    mAdministrator->setRs485Parameter(value);
}

int YarvStack::getLinkTimeout() const
{
    return mAdministrator->getLinkTimeout();
}

} // namespace YarvStackImplementationPkg
