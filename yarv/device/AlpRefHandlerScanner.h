#pragma once

#include "AlpRefHandler.h"
#include "IAlpRefService.h"

namespace AlpRefHandlerImplementationPkg
{

// The barcode reader's reference handler: requests at the session's own device (0),
// checksum group updates without verification, no event log.
class AlpRefHandlerScanner : public AlpRefHandlerSpecificationPkg::IAlpRefHandlerScanner, public AlpRefHandler
{
public:
    // The barcode reader's table in a reference-table folder (ending with a separator).
    static std::string tablePath(const std::string& folder);

    AlpRefHandlerScanner() = default;

    uint8_t clearReference(const std::string& name, bool updateChecksum) override;
    int getNumberOfWord(const std::string& name, int32_t& count) override;
    void initHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path) override;
    uint8_t readReference(const std::string& name, OctetData& out) override;
    void shutdown(bool deleteTable) override;
    uint8_t writeReference(const std::string& name, OctetData& value, bool updateChecksum) override;
    void getDescriptor() override;
    virtual uint8_t updateChecksum(const std::string& name);
    // Adds the two amounts to the two 32-bit counters of "TighteningCounter"; refused
    // when the first is smaller than the second.
    uint8_t addTighteningCounters(uint32_t total, uint32_t partial);

protected:
    const char* sourceName() const override { return "AlpRefHandlerScanner"; }
};

} // namespace AlpRefHandlerImplementationPkg
