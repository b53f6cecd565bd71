#include "SpindleParamReadingReplyData.h"

#include "Serializer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
const char kSeparator = 0x10;
}

int SpindleParamReadingReplyData::extract(const char* buffer, int length)
{
    if (length < 0)
        return -1;
    if (iVersion > 8)
    {
        if (!buffer && length > 0)
            return -2; // no bytes behind the length
        const bool read =
            unserialize(reinterpret_cast<const unsigned char*>(buffer), static_cast<unsigned>(length), 0);
        return read ? 0 : -2;
    }
    if (!buffer || buffer[0] == 0 || length == 0)
        return -1;

    // Tokens end at a separator found within the length; nothing is written
    // into the caller's buffer.
    int consumed = 0;
    int tokens = 0;
    int id = iId;
    std::string data = sData;
    while (consumed < length && buffer[consumed] != 0)
    {
        const char* start = buffer + consumed;
        const void* found = std::memchr(start, kSeparator, static_cast<std::size_t>(length - consumed));
        if (!found)
            return -1;
        const char* separator = static_cast<const char*>(found);
        const std::string token(start, separator);
        if (tokens == 0)
        {
            const long value = std::strtol(token.c_str(), nullptr, 10);
            id = static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
        }
        else if (tokens == 1)
            data = token;
        else
            return -1;
        ++tokens;
        consumed += static_cast<int>(separator - start) + 1;
    }
    if (tokens != 2 || consumed != length)
        return -1;
    iId = id;
    sData = data;
    return 0;
}

bool SpindleParamReadingReplyData::hasReadableTextForm() const
{
    return sData.find(kSeparator) == std::string::npos && sData.find('\0') == std::string::npos;
}

std::string SpindleParamReadingReplyData::toString() const
{
    // The text form has no escape: a separator in the payload would read back
    // as a third token, and a zero byte would end the received buffer.
    if (!hasReadableTextForm())
    {
        KVR7_LOG(Loggable::ERROR, "sData holds a separator (0x10) or a zero byte: no text form of the record "
                                      << iId << " is built, it could not be read back");
        return std::string();
    }
    return std::to_string(iId) + kSeparator + sData + kSeparator;
}

RhpBinary SpindleParamReadingReplyData::toBinary() const
{
    if (iVersion < 9)
        return KVR7FrameData::toBinary();
    RhpBinary binary;
    auto* self = const_cast<SpindleParamReadingReplyData*>(this);
    if (!self->serialize(binary, 0, getClassName(), std::string()))
        binary.clear();
    return binary;
}

void SpindleParamReadingReplyData::serializeAttributes(Serializer& s)
{
    s.writeBinary(1, "aBinarySerializedToolParameters", aBinarySerializedToolParameters);
    s.writeInt32(2, "iId", iId);
}

void SpindleParamReadingReplyData::unserializeAttributes(Serializer& s)
{
    s.readBinary(1, "aBinarySerializedToolParameters", aBinarySerializedToolParameters);
    s.readInt32(2, "iId", iId);
}
