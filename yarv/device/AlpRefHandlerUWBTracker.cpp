#include "AlpRefHandlerUWBTracker.h"

#include "IEventLog.h"
#include "IYarvSession.h"

#include <iostream>

namespace AlpRefHandlerImplementationPkg
{

using EventLogCategory::DEVEL;

namespace
{
const char* const SOURCE = "AlpRefHandlerUWBTracker";
}

void AlpRefHandlerUWBTracker::initHandler(YarvStackSpecificationPkg::IYarvSession* session,
                                          const std::string& path)
{
    doInitHandler(session, path);
}

uint8_t AlpRefHandlerUWBTracker::readReference(const std::string& name, OctetData& out)
{
    const uint8_t status = doReadReference(name, out, TRACKER_ADDRESS);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerUWBTracker::readReference ref %s , read status %d ",
                name.c_str(), status);
    }
    return status;
}

uint8_t AlpRefHandlerUWBTracker::writeReference(const std::string& name, OctetData& value, bool update)
{
    const uint8_t status = doWriteReference(name, value, TRACKER_ADDRESS);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerUWBTracker::writeReference ref = %s , write status = %d ",
                name.c_str(), status);
        return status;
    }
    if (!update || updateChecksum(name) == 1)
    {
        return 0;
    }
    std::cout << "AlpRefHandlerUWBTracker::writeReference updateChecksum ... error when updating checksum "
              << std::endl;
    logFrom(SOURCE, DEVEL,
            "AlpRefHandlerUWBTracker::writeReference error when updating checksum for ref = %s ",
            name.c_str());
    return STATUS_CHECKSUM_FAILED;
}

// Zeros go to the tracker itself, as every other request of this handler does.
uint8_t AlpRefHandlerUWBTracker::clearReference(const std::string& name, bool update)
{
    const uint8_t status = doClearReference(name, TRACKER_ADDRESS);
    if (status != 0)
    {
        return status;
    }
    if (!update || updateChecksum(name) == 1)
    {
        return 0;
    }
    std::cout << "AlpRefHandlerUWBTracker::writeReference updateChecksum ... error when updating checksum "
              << std::endl;
    logFrom(SOURCE, DEVEL,
            "AlpRefHandlerUWBTracker::clearReference error when updating checksum for ref = %s ",
            name.c_str());
    return STATUS_CHECKSUM_FAILED;
}

uint8_t AlpRefHandlerUWBTracker::rawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                                                  uint16_t byteCount)
{
    const uint8_t status = doRawReadReference(name, out, offset, byteCount, TRACKER_ADDRESS);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerUWBTracker::rawReadReference ref %s , read status %d ",
                name.c_str(), status);
    }
    return status;
}

uint8_t AlpRefHandlerUWBTracker::rawWriteReference(const std::string& name, const OctetData& data,
                                                   bool update, uint16_t offset, uint16_t byteCount)
{
    const uint8_t status = doRawWriteReference(name, data, offset, byteCount, TRACKER_ADDRESS);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerUWBTracker::rawWriteReference ref %s , write status %d ",
                name.c_str(), status);
        return status;
    }
    if (!update || updateChecksum(name) == 1)
    {
        return 0;
    }
    logFrom(SOURCE, DEVEL,
            "AlpRefHandlerUWBTracker::rawWriteReference error when updating checksum for ref %s ",
            name.c_str());
    return STATUS_CHECKSUM_FAILED;
}

int AlpRefHandlerUWBTracker::getNumberOfWord(const std::string& name, int32_t& count)
{
    return AlpRefHandler::getNumberOfWord(name, count);
}

void AlpRefHandlerUWBTracker::shutdown(bool deleteTable)
{
    AlpRefHandler::shutdown(deleteTable);
}

void AlpRefHandlerUWBTracker::getDescriptor()
{
    std::cout << "AlpRefHandlerUWBTracker::getDescriptor() SHOULD NOT BE CALLED IN KVR7 TPM !" << std::endl;
}

uint8_t AlpRefHandlerUWBTracker::updateChecksum(const std::string& name)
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
    return itsIYarvSession->updateChecksum(static_cast<uint8_t>(group - 1), TRACKER_ADDRESS) == 0 ? 1 : 0;
}

} // namespace AlpRefHandlerImplementationPkg
