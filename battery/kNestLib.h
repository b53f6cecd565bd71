#pragma once

#include "BatteryToolTPM.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class EventLogStub;
class OMThread;

namespace YarvStackImplementationPkg
{
class YarvStack;
}
namespace YarvImageLoaderImplementationPkg
{
class YarvImageLoader;
}
namespace YarvStackSpecificationPkg
{
class IYarvEthOverRs232Connection;
class IYarvEthOverRs232ConnectionCallback;
} // namespace YarvStackSpecificationPkg
namespace BatteryToolYarvDeviceManagerImplementationPkg
{
class BatteryToolYarvDeviceManager;
}

namespace kNestLib_ImplementationPkg
{

class SystemCLIStub;

// A handler of auxiliary requests; nothing in this system sets one.
class IAuxiliaryHandler
{
public:
    virtual ~IAuxiliaryHandler() = default;
    virtual bool handleRequest(int32_t a, int32_t b, int32_t c) = 0;
};

// The composition root of the tool side: one object is the tool API, the
// device manager's report callback and the owner of the objects that do the
// work. Built, used and destroyed on the dock connection's thread; the serial
// transport registers from its own thread. The destructor ends what
// INIT_Subscription started (endToolSide).
class kNestLib : public BatteryToolTPM_Implementation::BatteryToolTPM
{
public:
    // How long the destructor waits for each part to end.
    static constexpr long END_WAIT_MS = 10000;

    // The live settings that init gives the stack: the sends of one request, the link
    // time-out (also the tool's reset timer and the wait before a connection ends) and
    // the link period (also the delay before the tool is searched). A test whose
    // connection's end is its own end may end it without the wait (terminationWaitMs 0;
    // negative, as live, waits the link time-out); a test of lost answers may shorten
    // how long a boot request and a bank write wait for theirs (negative: 1500 and
    // 5000 ms, as live).
    struct StackSettings
    {
        int transactionRetries = 14;
        int linkTimeoutMs = 2500;
        int linkPeriodMs = 300;
        int terminationWaitMs = -1;
        int bootTimeoutMs = -1;
        int bootWriteTimeoutMs = -1;
    };
    // For every later init; tests of what happens once the sends run out shorten them.
    static void setStackSettings(const StackSettings& settings);
    static StackSettings stackSettings();

    kNestLib() = default;
    ~kNestLib() override;

    bool INIT_Subscription() override;
    bool init(int deviceId, int tuId, int dataStreamPort) override;
    virtual YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                   uint8_t mode, uint16_t deviceType);
    virtual bool forwardAuxiliaryRequest(int32_t a, int32_t b, int32_t c);
    virtual int setSXmlBTFolder(const std::string& folder);
    virtual void
    unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection);
    virtual int writeAllDeviceParameters(int deviceType, const std::string& parameters,
                                         bool deleteConnections);
    using BatteryToolTPM::writeAllDeviceParameters;

    YarvImageLoaderImplementationPkg::YarvImageLoader* getItsYarvImageLoader() const
    {
        return itsYarvImageLoader;
    }
    void setItsYarvImageLoader(YarvImageLoaderImplementationPkg::YarvImageLoader* p)
    {
        itsYarvImageLoader = p;
    }
    YarvStackImplementationPkg::YarvStack* getItsYarvStack() const { return itsYarvStack; }
    void setItsYarvStack(YarvStackImplementationPkg::YarvStack* p) { itsYarvStack = p; }
    IAuxiliaryHandler* getItsAuxiliaryHandler() const { return itsAuxiliaryHandler; }
    void setItsAuxiliaryHandler(IAuxiliaryHandler* p) { itsAuxiliaryHandler = p; }
    EventLogStub* getItsEventLogStub() const { return itsEventLogStub; }
    void setItsEventLogStub(EventLogStub* p) { itsEventLogStub = p; }
    SystemCLIStub* getItsSystemCLIStub() const { return itsSystemCLIStub; }
    void setItsSystemCLIStub(SystemCLIStub* p) { itsSystemCLIStub = p; }

    // Ends and frees what INIT_Subscription created, each part within END_WAIT_MS:
    // the connections, the device manager with its tool session, the image
    // loader, the stack and the parameter texts' serializer it registered. The destructor calls it; a derived
    // class that takes reports calls it first in its own destructor, so that no report reaches its members
    // once they are gone. Afterwards every request answers 1.
    void endToolSide();

protected:
    void cleanUpRelations();

private:
    YarvImageLoaderImplementationPkg::YarvImageLoader* itsYarvImageLoader = nullptr;
    YarvStackImplementationPkg::YarvStack* itsYarvStack = nullptr;
    IAuxiliaryHandler* itsAuxiliaryHandler = nullptr;
    EventLogStub* itsEventLogStub = nullptr;
    SystemCLIStub* itsSystemCLIStub = nullptr;
    // Keeps a handle on a thread whose end endToolSide awaits.
    void keepThreadEnd(OMThread* thread);
    // The tool session and its reference handler, before a disconnection ends them.
    void keepToolSessionEnd();

    // Handles on the threads that report to this object or write to the event log
    // (the connections' layers, the tool sessions), kept so that their end can be
    // awaited before the objects they use are freed.
    std::mutex mEndingThreadsMutex;
    std::vector<void*> mEndingThreads;
    // The manager as created, for its end; the facade keeps its interface.
    BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager* itsManager = nullptr;

    // ---- Parameter texts ----
    // The parameter texts' serializer: INIT_Subscription registers the mark-up one
    // when no factory is registered, shared by every tool side that found none;
    // endToolSide gives the share back and the last one unregisters it.
    void holdTextSerializer();
    void releaseTextSerializer();
    bool mHoldsTextSerializer = false;
};

} // namespace kNestLib_ImplementationPkg
