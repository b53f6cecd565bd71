#pragma once

#include "OctetData.h"

#include <cstdint>
#include <string>

namespace YarvStackSpecificationPkg
{
class IYarvSession;
}

namespace AlpRefHandlerSpecificationPkg
{

// The reference operations common to every device's handler. Statuses: 0 success,
// 21 and 23 refused before the device was asked, 50 written but the checksum group
// update failed, otherwise the session's status.
class IAlpRefService
{
public:
    virtual ~IAlpRefService() = default;
    virtual uint8_t clearReference(const std::string& name, bool updateChecksum) = 0;
    virtual int getNumberOfWord(const std::string& name, int32_t& count) = 0;
    virtual void initHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path) = 0;
    virtual uint8_t readReference(const std::string& name, OctetData& out) = 0;
    virtual void shutdown(bool deleteTable) = 0;
    virtual uint8_t writeReference(const std::string& name, OctetData& value, bool updateChecksum) = 0;
};

class IAlpRefHandlerTool : public IAlpRefService
{
public:
    virtual uint8_t rawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                                     uint16_t byteCount) = 0;
    virtual uint8_t rawWriteReference(const std::string& name, const OctetData& data, bool updateChecksum,
                                      uint16_t offset, uint16_t byteCount) = 0;
    virtual void setMotorTune(OctetData& value) = 0;
    // 1 done or nothing to do, 0 failed.
    virtual uint8_t updateChecksum(const std::string& name) = 0;
};

class IAlpRefHandlerScanner : public IAlpRefService
{
public:
    virtual void getDescriptor() = 0;
};

class IAlpRefHandlerUWBTracker : public IAlpRefService
{
public:
    virtual void getDescriptor() = 0;
};

} // namespace AlpRefHandlerSpecificationPkg
