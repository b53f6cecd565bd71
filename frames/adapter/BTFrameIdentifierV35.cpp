#include "BTFrameIdentifierV35.h"

#include "BTFrameFields.h"
#include "Crc16CCITTQzur.h"

namespace
{
const char* const kSource = "BTFrameIdentifierV35";
const int kMinSize = 7;
const int kMaxSize = 244;
const unsigned int kMaxBlock = 256;
} // namespace

int BTFrameIdentifierV35::extract(std::string& sIdentifier, const RhpBinary& aBuffer)
{
    const unsigned int received = aBuffer.getSize();
    // The size field itself, and no more than the tool's largest block.
    if (received < 2 || received > kMaxBlock)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size (received=" << received << ")");
        return 8;
    }
    const unsigned char* block = aBuffer.getData();
    const int size = BTFrameFields::getU16(block);
    if (size < kMinSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size (Size=" << size << "< Min)");
        return 8;
    }
    if (size > kMaxSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size (Size=" << size << " > Max=" << kMaxSize << ")");
        return 8;
    }
    if (static_cast<unsigned int>(size) > received)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size (Size=" << size << " > received=" << received << ")");
        return 8;
    }
    const int stored = BTFrameFields::getU16(block + size - 2);
    const int computed = Crc16CCITTQzur::computeCRC(0, block, size - 2);
    if (stored != computed)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect CRC (recv=" << stored << " calc=" << computed << ")");
        return 9;
    }
    const int status = block[2];
    if (status != 1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract", "Incorrect scan status (" << status << ")");
        return 7;
    }
    const int textSize = size - 6;
    const int length = block[3];
    if (length > textSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect identifier length (Length=" << length << " > " << textSize << ")");
        return 8;
    }
    std::string text(reinterpret_cast<const char*>(block + 4), textSize);
    for (int i = 0; i + 1 < textSize; i += 2)
        std::swap(text[i], text[i + 1]);
    text.resize(length);
    sIdentifier = text.substr(0, text.find('\0'));
    return 0;
}
