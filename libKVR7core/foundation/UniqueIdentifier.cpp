#include "UniqueIdentifier.h"

#include "HexDigit.h"
#include "PersistenceSupport.h"
#include "RhpBinary.h"
#include "Serializer.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <random>

namespace
{
const char* const kFile = "UniqueIdentifier";
const char* const kInvalidText = "Invalid GUID string format, GUID part are now set to 0";

// Mixed into every seed so that identifiers made within one clock tick differ.
std::atomic<uint32_t> g_generateCounter{0};

// Where the eight digits of each part sit: {offset, group length}; a group
// length of 4 means two groups of four digits around a dash.
const size_t kDashedGroups[4][2] = {{0, 8}, {9, 4}, {19, 4}, {28, 8}};
const size_t kCompactGroups[4][2] = {{0, 8}, {8, 8}, {16, 8}, {24, 8}};

uint32_t byteMix(uint32_t value)
{
    uint32_t h = 0;
    for (int i = 0; i < 4; ++i)
        h = h * 257u + ((value >> (8 * i)) & 0xFFu);
    return h;
}

void putPart(unsigned char* out, uint32_t part, bool msbFirst)
{
    for (int i = 0; i < 4; ++i)
    {
        int shift = msbFirst ? 8 * (3 - i) : 8 * i;
        out[i] = static_cast<unsigned char>(part >> shift);
    }
}

uint32_t getPart(const unsigned char* in, bool msbFirst)
{
    uint32_t part = 0;
    for (int i = 0; i < 4; ++i)
    {
        int shift = msbFirst ? 8 * (3 - i) : 8 * i;
        part |= static_cast<uint32_t>(in[i]) << shift;
    }
    return part;
}
} // namespace

UniqueIdentifier::UniqueIdentifier()
    : eFormat(1), iKey(0), uiGuidPart1(0), uiGuidPart2(0), uiGuidPart3(0), uiGuidPart4(0)
{
}

UniqueIdentifier::UniqueIdentifier(const UniqueIdentifier& other)
    : Loggable(other), PersistentItem(other), Serializable(other), eFormat(other.eFormat), iKey(other.iKey),
      uiGuidPart1(other.uiGuidPart1), uiGuidPart2(other.uiGuidPart2), uiGuidPart3(other.uiGuidPart3),
      uiGuidPart4(other.uiGuidPart4)
{
}

UniqueIdentifier& UniqueIdentifier::operator=(const UniqueIdentifier& other)
{
    if (this != &other)
    {
        eFormat = other.eFormat;
        iKey = other.iKey;
        setParts(other.uiGuidPart1, other.uiGuidPart2, other.uiGuidPart3, other.uiGuidPart4);
    }
    return *this;
}

void UniqueIdentifier::logError(const char* function, const char* message) const
{
    if (getLogLevel() >= ERROR)
        log(ERROR, kFile, __LINE__, true, function, message);
}

void UniqueIdentifier::setParts(uint32_t p1, uint32_t p2, uint32_t p3, uint32_t p4)
{
    uiGuidPart1 = p1;
    uiGuidPart2 = p2;
    uiGuidPart3 = p3;
    uiGuidPart4 = p4;
}

void UniqueIdentifier::clear()
{
    iKey = 0;
    eFormat = 1;
    setParts(0, 0, 0, 0);
}

bool UniqueIdentifier::operator==(const UniqueIdentifier& other) const
{
    return iKey == other.iKey && uiGuidPart1 == other.uiGuidPart1 && uiGuidPart2 == other.uiGuidPart2 &&
           uiGuidPart3 == other.uiGuidPart3 && uiGuidPart4 == other.uiGuidPart4;
}

bool UniqueIdentifier::isNull() const
{
    return uiGuidPart1 == 0 && uiGuidPart2 == 0 && uiGuidPart3 == 0 && uiGuidPart4 == 0;
}

std::string UniqueIdentifier::getUUIDString() const
{
    return getUUIDStringForceFormat(eFormat);
}

std::string UniqueIdentifier::getUUIDStringForceFormat(const int& format) const
{
    char text[40];
    if (format == 0)
    {
        std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%04X%08X", uiGuidPart1, uiGuidPart2 >> 16,
                      uiGuidPart2 & 0xFFFFu, uiGuidPart3 >> 16, uiGuidPart3 & 0xFFFFu, uiGuidPart4);
        return text;
    }
    if (format == 1)
        return getHexString();
    logError("UniqueIdentifier::getUUIDStringForceFormat", "Invalid format value.");
    return std::string();
}

std::string UniqueIdentifier::getHexString() const
{
    if (isNull())
        return std::string();
    char text[40];
    std::snprintf(text, sizeof text, "%08X%08X%08X%08X", uiGuidPart1, uiGuidPart2, uiGuidPart3, uiGuidPart4);
    return text;
}

int UniqueIdentifier::detectFormat(const std::string& text)
{
    if (text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-')
        return 0;
    if (text.size() == 32 && text.find('-') == std::string::npos)
        return 1;
    return -1;
}

bool UniqueIdentifier::readParts(const std::string& text, const size_t groups[4][2])
{
    uint32_t parts[4] = {0, 0, 0, 0};
    for (int p = 0; p < 4; ++p)
    {
        size_t offset = groups[p][0];
        size_t count = groups[p][1];
        for (size_t i = 0; i < 8; ++i)
        {
            size_t at = offset + i + (count == 4 && i >= 4 ? 1 : 0);
            int v = at < text.size() ? hexDigitValue(text[at]) : -1;
            if (v < 0)
                return false;
            parts[p] = (parts[p] << 4) | static_cast<uint32_t>(v);
        }
    }
    setParts(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

void UniqueIdentifier::setFromUUIDString(const std::string& text)
{
    int format = detectFormat(text);
    bool read = false;
    if (format == 0)
        read = readParts(text, kDashedGroups);
    else if (format == 1)
        read = readParts(text, kCompactGroups);
    if (read)
        return;
    if (!text.empty())
        logError("UniqueIdentifier::setFromUUIDString", kInvalidText);
    setParts(0, 0, 0, 0);
}

void UniqueIdentifier::setFromHexString(const std::string& text)
{
    if (text.size() != 32)
    {
        setParts(0, 0, 0, 0);
        return;
    }
    if (!readParts(text, kCompactGroups))
    {
        logError("UniqueIdentifier::setFromHexString", kInvalidText);
        setParts(0, 0, 0, 0);
    }
}

void UniqueIdentifier::generate()
{
    uint32_t processorTime = static_cast<uint32_t>(std::clock());
    uint32_t calendarTime = static_cast<uint32_t>(std::time(nullptr));
    uint32_t counter = g_generateCounter.fetch_add(1);
    uint32_t seed = (byteMix(calendarTime) + counter) ^ byteMix(processorTime);
    std::mt19937 generator(seed);
    uint32_t p1 = generator();
    uint32_t p2 = generator();
    uint32_t p3 = generator();
    uint32_t p4 = generator();
    setParts(p1, p2, p3, p4);
}

std::string UniqueIdentifier::generateHexString()
{
    UniqueIdentifier id;
    id.generate();
    return id.getHexString();
}

bool UniqueIdentifier::BTFrameBuild(RhpBinary& buffer, bool msbFirst) const
{
    unsigned char bytes[16];
    putPart(bytes, uiGuidPart1, msbFirst);
    putPart(bytes + 4, uiGuidPart2, msbFirst);
    putPart(bytes + 8, uiGuidPart3, msbFirst);
    putPart(bytes + 12, uiGuidPart4, msbFirst);
    buffer.append(bytes, sizeof bytes);
    return true;
}

bool UniqueIdentifier::BTFrameExtract(const unsigned char* buffer, unsigned int& consumed, bool msbFirst)
{
    return BTFrameExtract(buffer, 16, consumed, msbFirst);
}

bool UniqueIdentifier::BTFrameExtract(const unsigned char* buffer, unsigned int size, unsigned int& consumed,
                                      bool msbFirst)
{
    if (!buffer)
    {
        logError("UniqueIdentifier::BTFrameExtract", "pBuffer is NULL");
        return false;
    }
    if (size < 16)
    {
        logError("UniqueIdentifier::BTFrameExtract", "Buffer shorter than 16 bytes");
        return false;
    }
    setParts(getPart(buffer, msbFirst), getPart(buffer + 4, msbFirst), getPart(buffer + 8, msbFirst),
             getPart(buffer + 12, msbFirst));
    consumed = 16;
    return true;
}

int UniqueIdentifier::loadPhase(PersistenceSupport& support, int phase)
{
    int rc = support.loadRootObject(this, phase);
    switch (rc)
    {
    case -1:
        logError("UniqueIdentifier::Load", "can not open the file");
        return -1;
    case -2:
        logError("UniqueIdentifier::Load", "Parse error");
        return -2;
    case -5:
        logError("UniqueIdentifier::Load", "Reading file error");
        return -5;
    default:
        return 0;
    }
}

int UniqueIdentifier::Load(PersistenceSupport& support, int pass)
{
    if (pass == 0 || pass == 1)
    {
        int rc = loadPhase(support, 0);
        if (rc != 0)
            return rc;
        // An empty or absent "sUid" (a stored null identifier) reads back as null.
        std::string text;
        support.getString("sUid", text);
        setFromUUIDString(text);
        support.getInt("iKey", iKey);
        support.endLoad(this, pass == 0 ? 1 : 0);
    }
    if (pass != 0 && pass != 2)
        return 0;
    int rc = loadPhase(support, 1);
    if (rc != 0)
        return rc;
    support.endLoad(this, 0);
    return 0;
}

int UniqueIdentifier::Store(PersistenceSupport& support)
{
    int rc = support.beginStore(this);
    if (rc == -1)
    {
        logError("UniqueIdentifier::Store", "can not open the file");
        return rc;
    }
    if (rc != 0)
        return rc;
    support.putString("sUid", getUUIDString());
    support.putInt("iKey", iKey);
    rc = support.endStore(this);
    if (rc == -4)
        logError("UniqueIdentifier::Store", "can not write in the file");
    else if (rc == -3)
        logError("UniqueIdentifier::Store", "store operation failed");
    return rc;
}

void UniqueIdentifier::serializeAttributes(Serializer& serializer)
{
    serializer.writeText(1, "sUid", getUUIDString());
    serializer.writeInt32(2, "iKey", iKey);
}

void UniqueIdentifier::unserializeAttributes(Serializer& serializer)
{
    std::string text;
    if (serializer.readText(1, "sUid", text))
        setFromUUIDString(text);
    int32_t key = iKey;
    if (serializer.readInt32(2, "iKey", key))
        iKey = key;
}
