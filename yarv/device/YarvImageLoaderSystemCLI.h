#pragma once

#include "ISystemCLI.h"
#include "IYarvImageLoader.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <string>

namespace YarvImageLoaderImplementationPkg
{

// The loader's text console; keeps the status of the loads it asked for.
class YarvImageLoaderSystemCLI : public SystemCLISpecificationPkg::ISystemCLICallback,
                                 public YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback
{
public:
    YarvImageLoaderSystemCLI() = default;
    ~YarvImageLoaderSystemCLI() override;

    // Stores the three and registers the console under its name when there is a registry.
    void bind(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry,
              YarvImageLoaderSpecificationPkg::IYarvImageLoader* loader);
    void addSession(YarvStackSpecificationPkg::IYarvSession* session);
    void removeSession(YarvStackSpecificationPkg::IYarvSession* session);
    void removeAllSessions();
    void setSelectedDeviceType(int16_t type);

    std::string commandLine(const std::vector<std::string>& arguments) override;
    std::string help() override;

    void loadTMAFileBusy() override;
    void loadTMAFileFailure() override;
    void loadTMAFileProgress(int percent) override;
    void loadTMAFileSuccess() override;

    std::string getStatus();
    uint32_t getProgress();
    const std::string& getName() const { return name; }

private:
    std::mutex mutex;
    int16_t selectedDeviceType = 0;
    std::string name = "YARVImageLoader";
    bool completeLoad = true;
    bool prepareLoad = true;
    std::string status;
    uint32_t progress = 0;
    YarvImageLoaderSpecificationPkg::IYarvImageLoader* loader = nullptr;
    std::list<YarvStackSpecificationPkg::IYarvSession*> sessions;
    IEventLog* eventLog = nullptr;
    SystemCLISpecificationPkg::ISystemCLI* registry = nullptr;
};

} // namespace YarvImageLoaderImplementationPkg
