#pragma once

#include <cstdint>
#include <string>

namespace SystemCLISpecificationPkg
{
class ISystemCLI;
}

namespace YarvStackSpecificationPkg
{
class IYarvSession;
}

class IEventLog;

namespace YarvImageLoaderSpecificationPkg
{

// Outcome of a load, called on the loader's thread.
class IYarvImageLoaderCallback
{
public:
    virtual ~IYarvImageLoaderCallback() = default;
    virtual void loadTMAFileBusy() = 0;
    virtual void loadTMAFileFailure() = 0;
    virtual void loadTMAFileProgress(int percent) = 0;
    virtual void loadTMAFileSuccess() = 0;
};

class IYarvImageLoader
{
public:
    virtual ~IYarvImageLoader() = default;
    virtual void addYarvSession(YarvStackSpecificationPkg::IYarvSession* session) = 0;
    virtual void removeAllYarvSessions() = 0;
    virtual YarvStackSpecificationPkg::IYarvSession* getActiveYarvSession() = 0;
    // 0 when the load was queued, -1 for an empty path (nothing happens then).
    virtual int loadTMAFile(const std::string& path, IYarvImageLoaderCallback* callback,
                            uint8_t deviceAddress, uint8_t prepareLoad, uint8_t completeLoad) = 0;
    virtual void removeYarvSession(YarvStackSpecificationPkg::IYarvSession* session) = 0;
    virtual bool selectActiveYarvSession(uint16_t deviceType) = 0;
    virtual void setup(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry) = 0;
    virtual void terminate() = 0;
    virtual bool start() = 0;
};

} // namespace YarvImageLoaderSpecificationPkg
