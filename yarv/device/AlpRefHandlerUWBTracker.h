#pragma once

#include "AlpRefHandler.h"
#include "IAlpRefService.h"

namespace AlpRefHandlerImplementationPkg
{

// The UWB tracker's reference handler: requests at the tracker's address 0x81,
// checksum group updates (group - 1) there without verification, no event log.
class AlpRefHandlerUWBTracker : public AlpRefHandler,
                                public AlpRefHandlerSpecificationPkg::IAlpRefHandlerUWBTracker
{
public:
    static constexpr uint8_t TRACKER_ADDRESS = 0x81;

    AlpRefHandlerUWBTracker() = default;

    uint8_t clearReference(const std::string& name, bool updateChecksum) override;
    void getDescriptor() override;
    int getNumberOfWord(const std::string& name, int32_t& count) override;
    void initHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path) override;
    virtual uint8_t rawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                                     uint16_t byteCount);
    virtual uint8_t rawWriteReference(const std::string& name, const OctetData& data, bool updateChecksum,
                                      uint16_t offset, uint16_t byteCount);
    uint8_t readReference(const std::string& name, OctetData& out) override;
    void shutdown(bool deleteTable) override;
    virtual uint8_t updateChecksum(const std::string& name);
    uint8_t writeReference(const std::string& name, OctetData& value, bool updateChecksum) override;

protected:
    const char* sourceName() const override { return "AlpRefHandlerUWBTracker"; }
};

} // namespace AlpRefHandlerImplementationPkg
