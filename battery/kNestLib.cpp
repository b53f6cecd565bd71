#include "kNestLib.h"

#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "EventLogStub.h"
#include "GenericDomainAdministrator.h"
#include "IAlpRefService.h"
#include "KernelObject.h"
#include "MarkUpSerializerFactory.h"
#include "SystemCLIStub.h"
#include "YarvImageLoader.h"
#include "YarvStack.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

namespace kNestLib_ImplementationPkg
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager;
using YarvImageLoaderImplementationPkg::YarvImageLoader;
using YarvStackImplementationPkg::YarvStack;

namespace
{
constexpr int kLogPortBase = 6678;

// A handle on a runtime thread that stays valid after the thread has deleted
// its object, so that its end can be awaited.
class ThreadEnd
{
public:
    explicit ThreadEnd(OMThread* thread)
    {
        if (thread != nullptr && thread->getOSHandle() != nullptr)
            oskernel::duplicateHandle(thread->getOSHandle(), &handle);
    }
    ~ThreadEnd()
    {
        if (handle != nullptr)
            oskernel::closeHandle(handle);
    }
    ThreadEnd(const ThreadEnd&) = delete;
    ThreadEnd& operator=(const ThreadEnd&) = delete;

    bool waitFor(long milliseconds) const
    {
        return handle == nullptr ||
               oskernel::waitForSingleObject(handle, static_cast<uint32_t>(milliseconds)) ==
                   oskernel::WAIT_SIGNALED;
    }

private:
    oskernel::Handle handle = nullptr;
};

std::mutex& settingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

kNestLib::StackSettings& liveSettings()
{
    static kNestLib::StackSettings settings;
    return settings;
}

// The mark-up serializer registered by the tool sides, and how many hold it.
struct SharedTextSerializer
{
    std::mutex mutex;
    std::unique_ptr<MarkUpSerializerFactory> factory;
    int holders = 0;
};

SharedTextSerializer& sharedTextSerializer()
{
    static SharedTextSerializer shared;
    return shared;
}

template <class Condition> bool waitUntil(Condition condition, long milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace

void kNestLib::setStackSettings(const StackSettings& settings)
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    liveSettings() = settings;
}

kNestLib::StackSettings kNestLib::stackSettings()
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    return liveSettings();
}

kNestLib::~kNestLib()
{
    if (itsYarvStack != nullptr)
    {
        std::cout << "kNestLib::~kNestLib() >> stopDataStreamServer " << std::endl;
        itsYarvStack->stopDataStreamServer();
        std::cout << "kNestLib::~kNestLib() >> deleteAllConnection " << std::endl;
        itsYarvStack->deleteAllConnection();
    }
    BatteryToolTPM::reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, std::string());
    std::cout << "kNestLib::~kNestLib destructor called DONE " << std::endl;
    endToolSide();
    cleanUpRelations();
}

void kNestLib::cleanUpRelations()
{
    itsYarvImageLoader = nullptr;
    itsYarvStack = nullptr;
    itsAuxiliaryHandler = nullptr;
    itsEventLogStub = nullptr;
    itsSystemCLIStub = nullptr;
    itsManager = nullptr;
}

void kNestLib::endToolSide()
{
    // The facade's own requests answer 1 from here on.
    setItsIBatteryToolManager(nullptr);
    // The tool session reports to this object directly: its end is awaited too.
    keepToolSessionEnd();
    if (itsYarvStack != nullptr)
    {
        // The device sessions call the manager, which reports the disconnection:
        // every connection ends before the manager's callback is cleared.
        itsYarvStack->deleteAllConnection();
        if (!waitUntil([this] { return itsYarvStack->areAllConnectionsDeleted(); }, END_WAIT_MS))
            std::cout << "kNestLib::endToolSide() a connection did not end" << std::endl;
    }
    if (itsManager != nullptr)
    {
        // No report of the manager reaches this object from here on.
        itsManager->setItsIBatteryToolManagerCallBack(nullptr);
        if (itsManager->getOSHandle() != nullptr)
        {
            ThreadEnd managerEnd(itsManager);
            itsManager->shutdown(true);
            if (!managerEnd.waitFor(END_WAIT_MS))
                std::cout << "kNestLib::endToolSide() BatteryToolYarvDeviceManager did not end" << std::endl;
        }
        else
        {
            // Never started: nothing ends it but its owner.
            itsManager->shutdown(true);
            delete itsManager;
        }
        itsManager = nullptr;
    }
    if (itsYarvImageLoader != nullptr)
    {
        auto ended = itsYarvImageLoader->getEndSignal();
        itsYarvImageLoader->terminate();
        if (!ended->waitFor(END_WAIT_MS))
            std::cout << "kNestLib::endToolSide() YarvImageLoader did not end" << std::endl;
        itsYarvImageLoader = nullptr;
    }
    if (itsYarvStack != nullptr)
    {
        ThreadEnd administratorEnd(itsYarvStack->getItsGenericDomainAdministrator());
        delete itsYarvStack;
        itsYarvStack = nullptr;
        if (!administratorEnd.waitFor(END_WAIT_MS))
            std::cout << "kNestLib::endToolSide() GenericDomainAdministrator did not end" << std::endl;
    }
    // The layers and the tool sessions write to the event log until their threads end.
    std::vector<void*> ending;
    {
        std::lock_guard<std::mutex> lock(mEndingThreadsMutex);
        ending.swap(mEndingThreads);
    }
    for (void* thread : ending)
    {
        if (oskernel::waitForSingleObject(thread, static_cast<uint32_t>(END_WAIT_MS)) !=
            oskernel::WAIT_SIGNALED)
            std::cout << "kNestLib::endToolSide() a thread of the tool side did not end" << std::endl;
        oskernel::closeHandle(thread);
    }
    delete itsSystemCLIStub;
    itsSystemCLIStub = nullptr;
    delete itsEventLogStub;
    itsEventLogStub = nullptr;
    releaseTextSerializer();
}

void kNestLib::holdTextSerializer()
{
    if (mHoldsTextSerializer)
        return;
    SharedTextSerializer& shared = sharedTextSerializer();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (shared.factory == nullptr)
    {
        // A factory that a caller registered stays the one in use.
        if (SerializerFactory::getInstance() != nullptr)
            return;
        auto factory = std::make_unique<MarkUpSerializerFactory>();
        // Another thread may have registered one meanwhile: that one stays.
        if (SerializerFactory::getInstance() != factory.get())
            return;
        shared.factory = std::move(factory);
        std::cout << "kNestLib::INIT_Subscription() mark-up serializer registered" << std::endl;
    }
    ++shared.holders;
    mHoldsTextSerializer = true;
}

void kNestLib::releaseTextSerializer()
{
    if (!mHoldsTextSerializer)
        return;
    mHoldsTextSerializer = false;
    SharedTextSerializer& shared = sharedTextSerializer();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (--shared.holders == 0)
        shared.factory.reset();
}

void kNestLib::keepThreadEnd(OMThread* thread)
{
    void* handle = nullptr;
    if (thread != nullptr && thread->getOSHandle() != nullptr &&
        oskernel::duplicateHandle(thread->getOSHandle(), &handle))
    {
        std::lock_guard<std::mutex> lock(mEndingThreadsMutex);
        mEndingThreads.push_back(handle);
    }
}

void kNestLib::keepToolSessionEnd()
{
    if (itsManager == nullptr)
        return;
    // Under the manager's lock the session cannot be deleted meanwhile.
    OMProtected& guard = itsManager->YarvDeviceManagerImplementationPkg::YarvDeviceManager::getGuard();
    guard.lock();
    if (BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession* session =
            itsManager->getItsBatteryToolManagerYarvSession())
    {
        keepThreadEnd(session);
        keepThreadEnd(dynamic_cast<OMThread*>(session->getItsIAlpRefHandlerTool()));
    }
    guard.unlock();
}

bool kNestLib::INIT_Subscription()
{
    std::cout << "kNestLib::INIT_Subscription() " << std::endl;
    holdTextSerializer();
    itsEventLogStub = new EventLogStub();
    itsYarvStack = new YarvStack(static_cast<int>(uiDeviceId) + kLogPortBase, nullptr);
    itsYarvImageLoader = new YarvImageLoader();
    itsManager = new BatteryToolYarvDeviceManager(uiTUId);
    setItsIBatteryToolManager(itsManager);
    itsSystemCLIStub = new SystemCLIStub();
    if (itsYarvStack == nullptr || itsSystemCLIStub == nullptr || itsYarvImageLoader == nullptr ||
        getItsIBatteryToolManager() == nullptr)
    {
        std::cout
            << "kNestLib::INIT_Subscription() sub BatteryToolTPMOverEthernet components null pointer access"
            << std::endl;
        return false;
    }
    itsYarvStack->clearRs485Option();
    itsYarvStack->startStack();
    itsManager->startBehavior();
    itsYarvImageLoader->start();
    itsYarvStack->disableDataStreamServer();
    itsYarvStack->init(itsEventLogStub, itsSystemCLIStub);
    itsYarvImageLoader->setup(itsEventLogStub, itsSystemCLIStub);
    itsManager->setupRelations(itsEventLogStub, itsYarvStack, itsSystemCLIStub, itsYarvImageLoader);
    itsManager->setItsIBatteryToolManagerCallBack(this);
    std::cout << "kNestLib::INIT_Subscription() YarvDeviceManager started ... " << std::endl;
    return true;
}

bool kNestLib::init(int deviceId, int tuId, int dataStreamPort)
{
    if (itsYarvStack == nullptr)
    {
        // Before INIT_Subscription there is nothing to set up; nothing is changed.
        std::cout << "kNestLib::init() getItsYarvStack() null pointer access " << std::endl;
        return false;
    }
    uiDeviceId = static_cast<uint32_t>(deviceId);
    uiTUId = static_cast<uint32_t>(tuId);
    itsYarvStack->stopDataStreamServer();
    itsYarvStack->deleteAllConnection();
    itsYarvStack->setLogPort(deviceId + kLogPortBase);
    std::cout << "kNestLib::init() restart listening  " << std::endl;
    const StackSettings settings = stackSettings();
    itsYarvStack->setTransactionRetries(settings.transactionRetries);
    itsYarvStack->setLinkTimeouts(settings.linkTimeoutMs, settings.linkPeriodMs);
    itsYarvStack->getItsGenericDomainAdministrator()->setTerminationWait(settings.terminationWaitMs);
    itsYarvStack->getItsGenericDomainAdministrator()->setBootTimeouts(settings.bootTimeoutMs,
                                                                      settings.bootWriteTimeoutMs);
    if (dataStreamPort != 0)
        itsYarvStack->setDataStreamServer(1, dataStreamPort);
    else
        itsYarvStack->disableDataStreamServer();
    return itsYarvStack->startDataStreamServer() == 0;
}

YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
kNestLib::registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection,
                                         uint8_t mode, uint16_t deviceType)
{
    if (itsYarvStack == nullptr)
    {
        std::cout << "kNestLib::registerEthOverRs232Connection() getItsYarvStack() null pointer access "
                  << std::endl;
        return nullptr;
    }
    std::cout << "BatteryToolTPM::registerEthOverRs232Connection() >> registerEthOverRs232Connection mode "
              << static_cast<unsigned>(mode) << ", deviceType = " << deviceType << std::endl;
    // The stack itself counts the connection deleted only once its layers' threads end.
    return itsYarvStack->registerEthOverRs232Connection(connection, mode, deviceType);
}

bool kNestLib::forwardAuxiliaryRequest(int32_t a, int32_t b, int32_t c)
{
    if (itsAuxiliaryHandler == nullptr)
        return true;
    return itsAuxiliaryHandler->handleRequest(a, b, c);
}

int kNestLib::setSXmlBTFolder(const std::string& folder)
{
    if (getItsIBatteryToolManager() == nullptr)
        return 1;
    return getItsIBatteryToolManager()->setSXmlBTFolder(std::string(folder));
}

void kNestLib::unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*)
{
    if (itsYarvStack == nullptr || itsYarvImageLoader == nullptr)
        return;
    std::cout << "kNestLib::unregisterEthOverRs232Connection() >> stopDataStreamServer " << std::endl;
    itsYarvStack->stopDataStreamServer();
    std::cout << "kNestLib::unregisterEthOverRs232Connection() >> deleteAllConnection " << std::endl;
    keepToolSessionEnd();
    itsYarvStack->deleteAllConnection();
    reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, std::string());
}

int kNestLib::writeAllDeviceParameters(int deviceType, const std::string& parameters, bool deleteConnections)
{
    const int result = BatteryToolTPM::writeAllDeviceParameters(deviceType, parameters);
    if (deleteConnections && itsYarvStack != nullptr)
    {
        std::cout << "kNestLib::writeAllDeviceParameters() >> deleteAllConnection " << std::endl;
        keepToolSessionEnd();
        itsYarvStack->deleteAllConnection();
    }
    return result;
}

} // namespace kNestLib_ImplementationPkg
