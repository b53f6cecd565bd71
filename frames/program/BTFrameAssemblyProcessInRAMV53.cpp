#include "BTFrameAssemblyProcessInRAMV53.h"

#include "BTFrameFields.h"
#include "ByteOrder.h"
#include "Crc16CCITTQzur.h"

namespace
{
const char* const kSource = "BTFrameAssemblyProcessInRAMV53";
// The size word, the reserved word and the checksum around the content.
const unsigned int kMinimumBlock = 4;
} // namespace

bool BTFrameAssemblyProcessInRAMV53::build(RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    if (!pProcess)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "pAssemblyProcess is NULL");
        return false;
    }
    RhpBinary content;
    if (!buildContent(content, pProcess))
        return false;
    const unsigned int length = content.getSize() + 4;
    if (length > 0xFFFF)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "Incorrect data size, uiSize=" << length);
        return false;
    }
    RhpBinary block;
    appendUInt16BigEndian(block, static_cast<std::uint16_t>(length));
    block.append(content);
    appendUInt16BigEndian(block, Crc16CCITTQzur::computeCRC(0, block.getData(), block.getSize()));
    aBuffer.append(block);
    return true;
}

int BTFrameAssemblyProcessInRAMV53::extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer)
{
    static const char* const kFunction = "extract";
    const unsigned char* pBuffer = aBuffer.getData();
    const unsigned int uiBufferSize = aBuffer.getSize();
    if (!pBuffer || uiBufferSize < 2)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction,
                    "Incorrect data size, uiBufferSize=" << uiBufferSize << ", uiOffset=0");
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, "Incorrect data read, uiOffset=0");
        return 8;
    }
    unsigned int uiOffset = 0;
    const unsigned int length = BTFrameFields::getU16(pBuffer);
    uiOffset = 2;
    int code = 0;
    if (length != uiBufferSize || length < kMinimumBlock)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, "Incorrect data size, uiSize=" << length);
        code = 8;
    }
    else if (!pProcess)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, "pAssemblyProcess is NULL");
        return 7;
    }
    else if ((code = extractContent(pProcess, pBuffer, length - 2, uiOffset)) == 0)
    {
        uiOffset = length;
        code = checkCrc(pBuffer, 0, length);
    }
    if (uiOffset == length)
        return code;
    KVR7_LOG_AT(*this, Loggable::ERROR, kSource, kFunction, "Incorrect data read, uiOffset=" << uiOffset);
    return 8;
}
