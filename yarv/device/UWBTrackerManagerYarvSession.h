#pragma once

#include "Loggable.h"
#include "OctetData.h"
#include "UWBTrackerConfiguration.h"
#include "YarvDeviceManagerYarvSession.h"

#include <cstdint>
#include <string>

class IEventLog;

namespace AlpRefHandlerImplementationPkg
{
class AlpRefHandlerUWBTracker;
}

namespace YarvDeviceManagerImplementationPkg
{

// A UWB tracker (device type 0x8006), reached at address 0x81 through the session of
// the tool it belongs to. Keeps the tracker's identity and settings; owns its reference
// handler. No thread: it runs on the device manager's caller.
class UWBTrackerManagerYarvSession : public Loggable, public virtual YarvDeviceManagerYarvSession
{
public:
    static constexpr uint8_t kTrackerAddress = 0x81;
    // Parameter ids of the tracker.
    static constexpr unsigned kSerialNumber = 10051;
    static constexpr unsigned kModel = 10052;
    static constexpr unsigned kProductionDate = 10053;
    static constexpr unsigned kMACAddress = 10054;
    static constexpr unsigned kUWBChannel = 10055;
    static constexpr unsigned kUserComment = 10056;
    static constexpr unsigned kHWVersion = 10057;
    static constexpr unsigned kBootSW = 10058;
    static constexpr unsigned kApplicationSW = 10059;

    UWBTrackerManagerYarvSession(IEventLog* eventLog, YarvStackSpecificationPkg::IYarvSession* session,
                                 const std::string& folder);
    ~UWBTrackerManagerYarvSession() override;

    void flashTool(int led, double frequency, int a, int b, int c) override;
    int readAllDeviceParameters(std::string& parameters, bool useCached) override;
    int readAllParameters() override;
    // True when read; the bytes of every word come back exchanged.
    bool readAlpReference(const std::string& name, OctetData& value) override;
    int readDeviceParameter(unsigned id, std::string& value) override;
    void setLed(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
    void setMultipleLeds(const AllLedsStatus& states) override;
    int writeAllDeviceParameters(const std::string& parameters) override;
    uint8_t writeAlpReference(const std::string& name, const OctetData& value, bool updateChecksum) override;
    int writeDeviceParameter(int id, const std::string& value) override;
    virtual IEventLog* getItsIEventLog() { return itsIEventLog; }

    void init();

    AlpRefHandlerImplementationPkg::AlpRefHandlerUWBTracker* getItsAlpRefHandlerUWBTracker() const
    {
        return itsAlpRefHandlerUWBTracker;
    }
    UWBTrackerConfiguration& getItsUWBTrackerConfiguration() { return itsUWBTrackerConfiguration; }

private:
    void logError(uint32_t category, uint32_t severity, const char* format, ...) const;

    AlpRefHandlerImplementationPkg::AlpRefHandlerUWBTracker* itsAlpRefHandlerUWBTracker;
    IEventLog* itsIEventLog;
    UWBTrackerConfiguration itsUWBTrackerConfiguration;
};

} // namespace YarvDeviceManagerImplementationPkg
