/*
 * Gives neutral defaults; toBinary() goes through the virtual toString(), so overriding the text
 * alone also changes the bytes.
 */
#include "KVR7FrameData.h"

KVR7FrameData::KVR7FrameData() : iId(0), iVersion(-1) {}

int KVR7FrameData::extract(const char*, int)
{
    return -1;
}

std::string KVR7FrameData::toString() const
{
    return std::string();
}

RhpBinary KVR7FrameData::toBinary() const
{
    const std::string text = toString();
    RhpBinary binary;
    binary.append(text.data(), static_cast<unsigned>(text.size()));
    return binary;
}
