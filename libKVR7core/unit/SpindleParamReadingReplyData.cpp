#include "SpindleParamReadingReplyData.h"

#include "Serializer.h"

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
        return unserialize(reinterpret_cast<const unsigned char*>(buffer), static_cast<unsigned>(length), 0)
                   ? 0
                   : -2;
    if (!buffer || buffer[0] == 0 || length == 0)
        return -1;

    // The separator is searched within the given length only.
    char* data = const_cast<char*>(buffer);
    int consumed = 0;
    int tokens = 0;
    while (consumed < length && data[consumed] != 0)
    {
        char* start = data + consumed;
        void* found = std::memchr(start, kSeparator, static_cast<std::size_t>(length - consumed));
        if (!found)
            return -1;
        char* separator = static_cast<char*>(found);
        *separator = 0;
        if (tokens == 0)
            iId = std::atoi(start);
        else if (tokens == 1)
            sData.assign(start, separator);
        else
            return -1;
        ++tokens;
        consumed += static_cast<int>(separator - start) + 1;
    }
    return tokens == 2 && consumed == length ? 0 : -1;
}

std::string SpindleParamReadingReplyData::toString() const
{
    return std::to_string(iId) + kSeparator + sData + kSeparator;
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
