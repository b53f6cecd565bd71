#pragma once

#include "AllLedsStatus.h"
#include "OctetData.h"

#include <cstdint>
#include <string>

namespace YarvStackSpecificationPkg
{
class IYarvSession;
}

namespace YarvDeviceManagerImplementationPkg
{

// Common base of the session managers: the device's session (borrowed) and the path
// of its reference table, and what a device manager asks of any session manager.
class YarvDeviceManagerYarvSession
{
public:
    YarvDeviceManagerYarvSession();
    YarvDeviceManagerYarvSession(const YarvDeviceManagerYarvSession&) = delete;
    YarvDeviceManagerYarvSession& operator=(const YarvDeviceManagerYarvSession&) = delete;
    virtual ~YarvDeviceManagerYarvSession();

    // 1 without a device session or when the device answered non-zero, else 0.
    virtual int completeLoad(uint8_t channel);
    virtual void flashTool(int led, double frequency, int a, int b, int c) = 0;
    virtual int getSync(uint8_t channel);
    virtual int prepareLoadImage(uint8_t channel);
    virtual int readAllDeviceParameters(std::string& parameters, bool useCached) = 0;
    virtual int readAllParameters() = 0;
    // True when the reference was read.
    virtual bool readAlpReference(const std::string& name, OctetData& value) = 0;
    virtual int readDeviceParameter(unsigned id, std::string& value) = 0;
    virtual void setLed(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
    virtual void setMultipleLeds(const AllLedsStatus& states) = 0;
    virtual int writeAllDeviceParameters(const std::string& parameters) = 0;
    // 0 on success, else the status of the transfer.
    virtual uint8_t writeAlpReference(const std::string& name, const OctetData& value,
                                      bool updateChecksum) = 0;
    virtual int writeDeviceParameter(int id, const std::string& value) = 0;

    YarvStackSpecificationPkg::IYarvSession* getItsIYarvSession() const { return itsIYarvSession; }
    void setItsIYarvSession(YarvStackSpecificationPkg::IYarvSession* session) { itsIYarvSession = session; }
    std::string getAlpRefXmlFile() const { return alpRefXmlFile; }
    void setAlpRefXmlFile(const std::string& path) { alpRefXmlFile = path; }
    bool getMbBadData() const { return mbBadData; }
    bool getMbMustReadAll() const { return mbMustReadAll; }

protected:
    bool mbBadData;
    bool mbMustReadAll;
    std::string alpRefXmlFile;
    YarvStackSpecificationPkg::IYarvSession* itsIYarvSession;
};

} // namespace YarvDeviceManagerImplementationPkg
