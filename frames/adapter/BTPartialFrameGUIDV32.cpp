#include "BTPartialFrameGUIDV32.h"

#include "UniqueIdentifier.h"

namespace
{
void writeWord(unsigned char* p, uint32_t value)
{
    p[0] = static_cast<unsigned char>(value >> 24);
    p[1] = static_cast<unsigned char>(value >> 16);
    p[2] = static_cast<unsigned char>(value >> 8);
    p[3] = static_cast<unsigned char>(value);
}

uint32_t readWord(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
} // namespace

bool BTPartialFrameGUIDV32::buildGUID(unsigned char* pOut, const UniqueIdentifier* pUniqueIdentifier)
{
    if (!pUniqueIdentifier)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTPartialFrameGUIDV32", "buildGUID",
                    "pUniqueIdentifier is NULL");
        return false;
    }
    return buildGUID(pOut, *pUniqueIdentifier);
}

bool BTPartialFrameGUIDV32::buildGUID(unsigned char* pOut, const std::string& sGuid)
{
    UniqueIdentifier guid;
    guid.setFromHexString(sGuid);
    return buildGUID(pOut, &guid);
}

bool BTPartialFrameGUIDV32::buildGUID(unsigned char* pOut, const UniqueIdentifier& uniqueIdentifier)
{
    writeWord(pOut, uniqueIdentifier.getGuidPart1());
    writeWord(pOut + 4, uniqueIdentifier.getGuidPart2());
    writeWord(pOut + 8, uniqueIdentifier.getGuidPart3());
    writeWord(pOut + 12, uniqueIdentifier.getGuidPart4());
    return true;
}

int BTPartialFrameGUIDV32::extractGUID(UniqueIdentifier* pUniqueIdentifier, const unsigned char* pIn)
{
    if (!pUniqueIdentifier)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTPartialFrameGUIDV32", "extractGUID",
                    "pUniqueIdentifier is NULL");
        return 7;
    }
    pUniqueIdentifier->setGuidPart1(readWord(pIn));
    pUniqueIdentifier->setGuidPart2(readWord(pIn + 4));
    pUniqueIdentifier->setGuidPart3(readWord(pIn + 8));
    pUniqueIdentifier->setGuidPart4(readWord(pIn + 12));
    return 0;
}
