#include "BTFrameSAPProtocolV57.h"

bool BTFrameSAPProtocolV57::build(RhpBinary& aBuffer)
{
    unsigned char block[24] = {0x01, 0x0B, 0x0F, 0xFE, 0x03};
    block[22] = uiTextCapacity;
    block[23] = 0x01;
    aBuffer.append(block, sizeof block);
    return true;
}

int BTFrameSAPProtocolV57::extract(const RhpBinary& aBuffer, std::string& sText)
{
    if (aBuffer.getSize() != 24)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameSAPProtocolV57", "extract",
                    "Incorrect data size ! BufferSize=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* data = aBuffer.getData();
    if (data[0] != 3)
        return 1;
    unsigned int n = data[22];
    // The text field holds 16 bytes: a longer length would name the bytes after it.
    if (n > uiTextCapacity)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, "BTFrameSAPProtocolV57", "extract",
                    "Text length > 16, length=" << n);
        n = uiTextCapacity;
    }
    unsigned int length = 0;
    while (length < n && data[6 + length] != 0)
        ++length;
    sText.assign(reinterpret_cast<const char*>(data + 6), length);
    return 0;
}
