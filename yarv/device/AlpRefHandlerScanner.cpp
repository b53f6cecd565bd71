#include "AlpRefHandlerScanner.h"

#include "IEventLog.h"
#include "IYarvSession.h"

#include <iostream>

namespace AlpRefHandlerImplementationPkg
{

using EventLogCategory::DEVEL;

namespace
{
const char* const SOURCE = "AlpRefHandlerScanner";
}

std::string AlpRefHandlerScanner::tablePath(const std::string& folder)
{
    return folder + "BarcodeReaderAlpRef.xml";
}

void AlpRefHandlerScanner::initHandler(YarvStackSpecificationPkg::IYarvSession* session,
                                       const std::string& path)
{
    doInitHandler(session, path);
}

uint8_t AlpRefHandlerScanner::readReference(const std::string& name, OctetData& out)
{
    const uint8_t status = doReadReference(name, out, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerScanner::readReference ref %s , read status %d ", name.c_str(),
                status);
    }
    return status;
}

uint8_t AlpRefHandlerScanner::writeReference(const std::string& name, OctetData& value, bool update)
{
    const uint8_t status = doWriteReference(name, value, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerScanner::writeReference ref = %s , write status = %d ",
                name.c_str(), status);
        return status;
    }
    if (!update || updateChecksum(name) == 1)
    {
        return 0;
    }
    logFrom(SOURCE, DEVEL, "AlpRefHandlerScanner::writeReference error when updating checksum for ref = %s ",
            name.c_str());
    return STATUS_CHECKSUM_FAILED;
}

uint8_t AlpRefHandlerScanner::clearReference(const std::string& name, bool update)
{
    const uint8_t status = doClearReference(name, 0);
    if (status != 0)
    {
        return status;
    }
    if (!update || updateChecksum(name) == 1)
    {
        return 0;
    }
    logFrom(SOURCE, DEVEL, "AlpRefHandlerScanner::clearReference error when updating checksum for ref = %s ",
            name.c_str());
    return STATUS_CHECKSUM_FAILED;
}

int AlpRefHandlerScanner::getNumberOfWord(const std::string& name, int32_t& count)
{
    return AlpRefHandler::getNumberOfWord(name, count);
}

void AlpRefHandlerScanner::shutdown(bool deleteTable)
{
    AlpRefHandler::shutdown(deleteTable);
}

void AlpRefHandlerScanner::getDescriptor()
{
    std::cout << "AlpRefHandlerScanner::getDescriptor() SHOULD NOT BE CALLED IN KVR7 TPM !" << std::endl;
}

uint8_t AlpRefHandlerScanner::updateChecksum(const std::string& name)
{
    const int32_t group = getChecksumGroup(name);
    if (group == 0 || group == GROUP_BPG)
    {
        return 1;
    }
    if (itsIYarvSession == nullptr)
    {
        return 0;
    }
    return itsIYarvSession->updateChecksum(static_cast<uint8_t>(group), 0) == 0 ? 1 : 0;
}

uint8_t AlpRefHandlerScanner::addTighteningCounters(uint32_t total, uint32_t partial)
{
    if (total < partial)
    {
        return STATUS_WRITE_REFUSED;
    }
    OctetData value;
    uint8_t status = doReadReference("TighteningCounter", value, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerScanner:: readReference status %d", status);
        return status;
    }
    uint8_t bytes[8] = {};
    value.copyTo(bytes, sizeof bytes);
    uint32_t counters[2];
    for (int i = 0; i < 2; ++i)
    {
        counters[i] = static_cast<uint32_t>(bytes[4 * i]) | (static_cast<uint32_t>(bytes[4 * i + 1]) << 8) |
                      (static_cast<uint32_t>(bytes[4 * i + 2]) << 16) |
                      (static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
    }
    counters[0] += total;
    counters[1] += partial;
    for (int i = 0; i < 2; ++i)
    {
        for (int b = 0; b < 4; ++b)
        {
            bytes[4 * i + b] = static_cast<uint8_t>(counters[i] >> (8 * b));
        }
    }
    OctetData sum(bytes, sizeof bytes);
    status = doWriteReference("TighteningCounter", sum, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerScanner:: writeReference status = %d", status);
    }
    return status;
}

} // namespace AlpRefHandlerImplementationPkg
