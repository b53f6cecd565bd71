#include "YarvImageLoaderSystemCLI.h"

#include "IEventLog.h"
#include "IYarvSession.h"

#include <algorithm>
#include <cstdlib>

namespace YarvImageLoaderImplementationPkg
{

using Lock = std::lock_guard<std::mutex>;

YarvImageLoaderSystemCLI::~YarvImageLoaderSystemCLI()
{
    eventLog = nullptr;
    loader = nullptr;
    if (registry != nullptr)
    {
        registry->unregisterCLI(name);
    }
}

void YarvImageLoaderSystemCLI::bind(IEventLog* log, SystemCLISpecificationPkg::ISystemCLI* consoles,
                                    YarvImageLoaderSpecificationPkg::IYarvImageLoader* imageLoader)
{
    {
        Lock lock(mutex);
        eventLog = log;
        registry = consoles;
        loader = imageLoader;
    }
    if (consoles != nullptr)
    {
        consoles->registerCLI(name, this);
    }
}

void YarvImageLoaderSystemCLI::addSession(YarvStackSpecificationPkg::IYarvSession* session)
{
    Lock lock(mutex);
    sessions.push_back(session);
}

void YarvImageLoaderSystemCLI::removeSession(YarvStackSpecificationPkg::IYarvSession* session)
{
    Lock lock(mutex);
    const auto it = std::find(sessions.begin(), sessions.end(), session);
    if (it != sessions.end())
    {
        sessions.erase(it);
    }
}

void YarvImageLoaderSystemCLI::removeAllSessions()
{
    Lock lock(mutex);
    sessions.clear();
}

void YarvImageLoaderSystemCLI::setSelectedDeviceType(int16_t type)
{
    Lock lock(mutex);
    selectedDeviceType = type;
}

std::string YarvImageLoaderSystemCLI::getStatus()
{
    Lock lock(mutex);
    return status;
}

uint32_t YarvImageLoaderSystemCLI::getProgress()
{
    Lock lock(mutex);
    return progress;
}

std::string YarvImageLoaderSystemCLI::commandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
    {
        return "Missing parameter in yarv image loader command!";
    }
    const std::string& command = arguments[0];
    if (command == "load")
    {
        if (arguments.size() < 2)
        {
            return "Missing parameter for Load image!";
        }
        std::string answer = "Load image path: " + arguments[1] + "\n";
        if (loader == nullptr)
        {
            return answer + "No YarvImageLoader defined!";
        }
        bool prepare = false;
        bool complete = false;
        {
            Lock lock(mutex);
            status.clear();
            progress = 0;
            prepare = prepareLoad;
            complete = completeLoad;
        }
        const int result = loader->loadTMAFile(arguments[1], this, 0, prepare ? 1 : 0, complete ? 1 : 0);
        return answer + (result == -1 ? "load image start failure" : "load image start success");
    }
    if (command == "status")
    {
        Lock lock(mutex);
        return "Load image Status: " + status + "\n" + "Load image Progress: " + std::to_string(progress) +
               " %" + "\n";
    }
    if (command == "config")
    {
        if (arguments.size() < 3)
        {
            return "Missing parameter for Set config!";
        }
        Lock lock(mutex);
        prepareLoad = std::atoi(arguments[1].c_str()) != 0;
        completeLoad = std::atoi(arguments[2].c_str()) != 0;
        return "Set config success, prepareLoad = " + std::to_string(prepareLoad ? 1 : 0) +
               ", completeLoad = " + std::to_string(completeLoad ? 1 : 0) + "\n";
    }
    if (command == "list")
    {
        Lock lock(mutex);
        std::string answer;
        for (YarvStackSpecificationPkg::IYarvSession* session : sessions)
        {
            answer += "Channel: " + std::to_string(session->getChannel()) + ", " +
                      "Type: " + std::to_string(session->getDeviceType()) + ", " +
                      "Id: " + std::to_string(reinterpret_cast<uintptr_t>(session) & 0xFFFF) + ", " +
                      "Alp: " + std::to_string(session->getAlpVersion()) + ", " +
                      "Dlp: " + std::to_string(session->getDlpVersion()) + ", " +
                      "Llp: " + std::to_string(session->getLlpVersion());
            if (static_cast<int16_t>(session->getDeviceType()) == selectedDeviceType)
            {
                answer += ", < Active Session > ";
            }
            answer += ".\r\n";
        }
        return answer;
    }
    if (command == "select")
    {
        if (arguments.size() < 2)
        {
            return "Missing parameter for select Session !";
        }
        if (loader == nullptr)
        {
            return "No YarvImageLoader defined!";
        }
        const int type = std::atoi(arguments[1].c_str());
        if (loader->selectActiveYarvSession(static_cast<uint16_t>(type)))
        {
            setSelectedDeviceType(static_cast<int16_t>(type));
            return "select active session with device type " + std::to_string(type) + " done " + "\n";
        }
        return "no session available with device type " + std::to_string(type) + "\n";
    }
    return "Invalid yarv image loader command!";
}

std::string YarvImageLoaderSystemCLI::help()
{
    return std::string("YARV Image Loader commands:\r\n") + "Load:            - load\t\t[path TMA file]\r\n" +
           "Status:          - status\t\r\n" +
           "Config:          - config\t[go to boot before load] [go to app after load]\r\n" +
           "List sessions:   - list\t\t\r\n" + "Select sessions: - select\t[device type]\r\n";
}

void YarvImageLoaderSystemCLI::loadTMAFileBusy()
{
    IEventLog* log = nullptr;
    {
        Lock lock(mutex);
        status = "Busy";
        log = eventLog;
    }
    if (log != nullptr)
    {
        log->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::ERROR, "%s",
                         "YarvImageLoaderSystemCLI::loadTMAFileBusy Image Loader Busy");
    }
}

void YarvImageLoaderSystemCLI::loadTMAFileFailure()
{
    IEventLog* log = nullptr;
    {
        Lock lock(mutex);
        status = "Failure";
        log = eventLog;
    }
    if (log != nullptr)
    {
        log->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::ERROR, "%s",
                         "YarvImageLoaderSystemCLI::loadTMAFileFailure Image Loader Failure");
    }
}

void YarvImageLoaderSystemCLI::loadTMAFileProgress(int percent)
{
    IEventLog* log = nullptr;
    {
        Lock lock(mutex);
        status = "In progress";
        progress = static_cast<uint32_t>(percent);
        log = eventLog;
    }
    if (log != nullptr)
    {
        log->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::NOTICE,
                         "YarvImageLoaderSystemCLI::loadTMAFileProgress Load Image Progress: %d%%", percent);
    }
}

void YarvImageLoaderSystemCLI::loadTMAFileSuccess()
{
    IEventLog* log = nullptr;
    {
        Lock lock(mutex);
        status = "Success";
        log = eventLog;
    }
    if (log != nullptr)
    {
        log->logCategory(EventLogCategory::DEFAULT, EventLogSeverity::NOTICE, "%s",
                         "YarvImageLoaderSystemCLI::loadTMAFileSuccess Image Load Success");
    }
}

} // namespace YarvImageLoaderImplementationPkg
