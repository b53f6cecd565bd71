#include "AlpRefHandler.h"

#include "AlpRef.h"
#include "AlpRefHashTable.h"
#include "IEventLog.h"
#include "IYarvSession.h"
#include "XmlText.h"

#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace AlpRefHandlerImplementationPkg
{

using EventLogCategory::DEFAULT;
using EventLogCategory::DEVEL;

namespace
{
const char* const SOURCE = "AlpRefHandler";

// Leading blanks, an optional sign, then digits up to the first other character;
// no digits give 0.
int32_t decimalOf(const char* text)
{
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
    {
        return INT32_MAX;
    }
    if (value < INT32_MIN)
    {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}
} // namespace

AlpRefHandler::AlpRefHandler() = default;

AlpRefHandler::~AlpRefHandler()
{
    delete pHashTable;
    pHashTable = nullptr;
}

int32_t AlpRefHandler::groupOf(const std::string& text)
{
    if (text == "BPG")
    {
        return GROUP_BPG;
    }
    for (int group = 1; group <= 10; ++group)
    {
        if (text == "CS" + std::to_string(group))
        {
            return group;
        }
    }
    return 0;
}

void AlpRefHandler::logFrom(const char* source, uint32_t category, const char* format, ...) const
{
    if (itsIEventLog == nullptr)
    {
        return;
    }
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    itsIEventLog->logCategory(category, EventLogSeverity::EMERGENCY, "%s: %s", source, text);
}

std::string AlpRefHandler::readFile(const std::string& path)
{
    OMResourceGuard<OMProtected> lock(guard);
    std::string buffer;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
    {
        return buffer;
    }
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        const long length = std::ftell(file);
        if (length > 0 && std::fseek(file, 0, SEEK_SET) == 0)
        {
            buffer.resize(static_cast<size_t>(length));
            const size_t got = std::fread(&buffer[0], 1, buffer.size(), file);
            buffer.resize(got);
        }
    }
    std::fclose(file);
    return buffer;
}

void AlpRefHandler::doInitHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path)
{
    std::cout << "AlpRefHandler::doInitHandler" << std::endl;
    if (session == nullptr)
    {
        logFrom(SOURCE, DEFAULT, "AlpRefHandler::doInitHandler pYarvSession is NULL !");
        return;
    }
    itsIYarvSession = session;
    delete pHashTable;
    pHashTable = new AlpRefHashTable;
    if (path.empty())
    {
        // A configuration fault of the owner: logged, and the table stays empty.
        if (itsIEventLog != nullptr)
        {
            itsIEventLog->log(EventLogSeverity::EMERGENCY, "%s %d %s", "AlpRefHandler.cpp", __LINE__,
                              "Object name is empty.");
        }
        return;
    }
    const std::string text = readFile(path);
    TiXmlDocument document(path.c_str());
    if (!XmlText::parse(document, text))
    {
        logFrom(SOURCE, DEFAULT, "%s%s", "AlpRefHandler::doInitHandler Refused the text of ", path.c_str());
        return;
    }
    TiXmlElement* root = document.FirstChildElement("Device");
    if (root == nullptr)
    {
        logFrom(SOURCE, DEFAULT, "%s%s", "AlpREfHandler::doInitHandler Cannot find root element in file ",
                path.c_str());
        return;
    }
    static const char* const names[8] = {"Number",        "Name",   "Class",   "Size",
                                         "ChecksumGroup", "Access", "Comment", "Options"};
    for (TiXmlElement* element = root->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        const char* values[8];
        bool complete = true;
        for (int i = 0; i < 8; ++i)
        {
            values[i] = element->Attribute(names[i]);
            complete = complete && values[i] != nullptr;
        }
        if (!complete)
        {
            continue;
        }
        AlpRef* reference = factory.createAlpRef(values[1], values[2]);
        reference->Number = decimalOf(values[0]);
        reference->Name = values[1];
        reference->Class = values[2];
        reference->Size = decimalOf(values[3]);
        reference->checksumGroup = groupOf(values[4]);
        reference->Access = values[5];
        reference->Comment = values[6];
        reference->Options = values[7];
        if (reference->getDataSize() > MAX_WORDS)
        {
            logFrom(SOURCE, DEFAULT,
                    "AlpREfHandler::doInitHandler insufficient Alp Reference Read/Write buffer size");
            delete reference;
            break;
        }
        if (pHashTable->insert(reference->Name, reference) == nullptr)
        {
            logFrom(SOURCE, DEFAULT,
                    "AlpRefHandler::doInitHandler reference %s not stored (duplicate or table full)",
                    values[1]);
            delete reference;
        }
    }
    std::cout << "AlpRefHandler::doInitHandler Exiting..." << std::endl;
}

AlpRef* AlpRefHandler::lookUp(const std::string& name, const char* noTable, const char* unknown,
                              uint32_t category) const
{
    if (pHashTable == nullptr)
    {
        logFrom(SOURCE, category, noTable, name.c_str());
        return nullptr;
    }
    AlpRef* reference = pHashTable->find(name);
    if (reference == nullptr)
    {
        logFrom(SOURCE, category, unknown, name.c_str());
    }
    return reference;
}

uint8_t AlpRefHandler::doReadReference(const std::string& name, OctetData& out, uint8_t address)
{
    AlpRef* reference = lookUp(name, "AlpRefHandler::doReadReference pHashTable=NULL ! ref %s ",
                               "AlpRefHandler::doReadReference pAlpRef=NULL ! ref %s ", DEFAULT);
    if (reference == nullptr)
    {
        return STATUS_READ_REFUSED;
    }
    if (!sizeFits(reference->Size))
    {
        logFrom(SOURCE, DEFAULT, "AlpRefHandler::doReadReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return STATUS_READ_REFUSED;
    }
    if (itsIYarvSession == nullptr)
    {
        logFrom(SOURCE, DEFAULT, "AlpRefHandler::doReadReference ItsIYarvSession is NULL ! ");
        return STATUS_READ_REFUSED;
    }
    const uint16_t words = static_cast<uint16_t>(reference->Size);
    std::vector<uint16_t> buffer(words > 0 ? words : 1, 0);
    uint8_t status = 0;
    if (words == 1)
    {
        status = itsIYarvSession->sRead(static_cast<uint16_t>(reference->Number), buffer[0], address);
    }
    else
    {
        status =
            itsIYarvSession->read(static_cast<uint16_t>(reference->Number), 0, words, buffer.data(), address);
    }
    if (status == 0)
    {
        reference->unpackData(buffer.data(), words, out);
    }
    return status;
}

uint8_t AlpRefHandler::doRawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                                          uint16_t byteCount, uint8_t address)
{
    AlpRef* reference = lookUp(name, "AlpRefHandler::doRawReadReference pHashTable=NULL ! ref %s ",
                               "AlpRefHandler::doRawReadReference AlpRef=NULL ! ref %s ", DEVEL);
    if (reference == nullptr)
    {
        return STATUS_READ_REFUSED;
    }
    const int32_t words = byteCount != 0 ? byteCount / 2 : reference->Size;
    if (!sizeFits(words))
    {
        logFrom(SOURCE, DEFAULT, "AlpRefHandler::doRawReadReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return STATUS_READ_REFUSED;
    }
    if (itsIYarvSession == nullptr)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doRawReadReference ItsIYarvSession is NULL ! ");
        return STATUS_READ_REFUSED;
    }
    std::vector<uint16_t> buffer(words > 0 ? words : 1, 0);
    const uint8_t status = itsIYarvSession->read(static_cast<uint16_t>(reference->Number), offset,
                                                 static_cast<uint16_t>(words), buffer.data(), address);
    if (status == 0)
    {
        std::vector<uint8_t> bytes(static_cast<size_t>(words) * 2);
        for (int32_t i = 0; i < words; ++i)
        {
            bytes[2 * i] = static_cast<uint8_t>(buffer[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<uint8_t>(buffer[i] >> 8);
        }
        out.clear();
        out.append(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    return status;
}

uint8_t AlpRefHandler::doWriteReference(const std::string& name, OctetData& value, uint8_t address)
{
    AlpRef* reference = lookUp(name, "AlpRefHandler::doWriteReference pHashTable=NULL ! ref %s ",
                               "AlpRefHandler::doWriteReference AlpRef=NULL ! ref %s ", DEVEL);
    if (reference == nullptr)
    {
        return STATUS_WRITE_REFUSED;
    }
    if (!sizeFits(reference->Size))
    {
        logFrom(SOURCE, DEFAULT, "AlpRefHandler::doWriteReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return STATUS_WRITE_REFUSED;
    }
    const uint32_t wanted = static_cast<uint32_t>(reference->Size) * 2;
    if (value.getSize() < wanted)
    {
        const std::vector<uint8_t> zeros(wanted - value.getSize(), 0);
        value.append(zeros.data(), static_cast<uint32_t>(zeros.size()));
    }
    if (value.getSize() > wanted)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doWriteReference alpDataSize (%d) != noWords*2(%d) for ref %s",
                static_cast<int>(value.getSize()), static_cast<int>(wanted), name.c_str());
        return STATUS_WRITE_REFUSED;
    }
    const int words = reference->Size;
    std::vector<uint16_t> buffer(words > 0 ? words : 1, 0);
    const int packed = reference->packData(this, value, buffer.data(), words);
    if (packed == 0)
    {
        logFrom(SOURCE, DEVEL,
                "AlpRefHandler::doWriteReference doWriteReference zero bytes copied for ref %s",
                name.c_str());
        return STATUS_WRITE_REFUSED;
    }
    if (static_cast<uint32_t>(packed) != value.getSize())
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doWriteReference noBytesPacked!=alpDataSize for ref %s ",
                name.c_str());
        return STATUS_WRITE_REFUSED;
    }
    if (packed % 2 != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doWriteReference odd number packet, must be even for ref %s  ",
                name.c_str());
        return STATUS_WRITE_REFUSED;
    }
    if (itsIYarvSession == nullptr)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doWriteReference ItsIYarvSession is NULL ! ");
        return STATUS_WRITE_REFUSED;
    }
    const uint16_t number = static_cast<uint16_t>(reference->Number);
    if (value.getSize() == 2)
    {
        return itsIYarvSession->sWrite(number, buffer[0], address);
    }
    return itsIYarvSession->write(number, 0, static_cast<uint16_t>(words), buffer.data(), address);
}

uint8_t AlpRefHandler::doRawWriteReference(const std::string& name, const OctetData& data, uint16_t offset,
                                           uint16_t byteCount, uint8_t address)
{
    AlpRef* reference = lookUp(name, "AlpRefHandler::doRawWriteReference pHashTable=NULL ! ref = %s ",
                               "AlpRefHandler::doRawWriteReference AlpRef=NULL ! ref = %s ", DEVEL);
    if (reference == nullptr)
    {
        return STATUS_WRITE_REFUSED;
    }
    int32_t words = 0;
    if (byteCount != 0)
    {
        words = byteCount / 2;
        if (!sizeFits(words))
        {
            logFrom(SOURCE, DEFAULT,
                    "AlpRefHandler::doRawWriteReference - Reference size > Buffer size - ref %s",
                    name.c_str());
            return STATUS_WRITE_REFUSED;
        }
    }
    else
    {
        if (!sizeFits(reference->Size))
        {
            logFrom(SOURCE, DEVEL,
                    "AlpRefHandler::doRawWriteReference - Reference size > Buffer size - ref %s ",
                    name.c_str());
            return STATUS_WRITE_REFUSED;
        }
        if (2 * static_cast<int64_t>(reference->Size) < 2 * static_cast<int64_t>(offset) + data.getSize())
        {
            logFrom(SOURCE, DEVEL, "AlpRefHandler::doRawWriteReference too much data for ref %s ",
                    name.c_str());
            return STATUS_WRITE_REFUSED;
        }
        words = static_cast<int32_t>(data.getSize() / 2);
    }
    if (itsIYarvSession == nullptr)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doRawWriteReference ItsIYarvSession is NULL ! ");
        return STATUS_WRITE_REFUSED;
    }
    std::vector<uint16_t> buffer(words > 0 ? words : 1, 0);
    const uint8_t* bytes = data.getData();
    for (int32_t i = 0; i < words; ++i)
    {
        const uint32_t low = 2 * static_cast<uint32_t>(i);
        const uint16_t first = low < data.getSize() ? bytes[low] : 0;
        const uint16_t second = low + 1 < data.getSize() ? bytes[low + 1] : 0;
        buffer[i] = static_cast<uint16_t>(first | (second << 8));
    }
    return itsIYarvSession->write(static_cast<uint16_t>(reference->Number), offset,
                                  static_cast<uint16_t>(words), buffer.data(), address);
}

uint8_t AlpRefHandler::doClearReference(const std::string& name, uint8_t address)
{
    AlpRef* reference = lookUp(name, "AlpRefHandler::doClearReference pHashTable=NULL ! ref = %s ",
                               "AlpRefHandler::doClearReference AlpRef=NULL ! ref = %s ", DEVEL);
    if (reference == nullptr)
    {
        return STATUS_WRITE_REFUSED;
    }
    if (!sizeFits(reference->Size))
    {
        logFrom(SOURCE, DEFAULT, "AlpRefHandler::doClearReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return STATUS_WRITE_REFUSED;
    }
    if (itsIYarvSession == nullptr)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandler::doClearReference ItsIYarvSession is NULL ! ");
        return STATUS_WRITE_REFUSED;
    }
    const std::vector<uint16_t> zeros(reference->Size > 0 ? reference->Size : 1, 0);
    return itsIYarvSession->write(static_cast<uint16_t>(reference->Number), 0,
                                  static_cast<uint16_t>(reference->Size), zeros.data(), address);
}

int AlpRefHandler::numberOfWord(const std::string& name, int32_t& count, bool printLine, const char* source)
{
    if (pHashTable == nullptr)
    {
        logFrom(source, DEVEL, "AlpRefHandler::getNumberOfWord pHashTable=NULL ! for ref %s ", name.c_str());
        return 0;
    }
    const AlpRef* reference = pHashTable->find(name);
    if (reference == nullptr)
    {
        logFrom(source, DEVEL, "AlpRefHandler::getNumberOfWord pAlpRef=NULL ! for ref %s ", name.c_str());
        return 0;
    }
    count = reference->Size;
    if (printLine)
    {
        std::cout << "AlpRefHandler::getNumberOfWord reference = " << reference->Number
                  << " uiWordNb = " << reference->Size << std::endl;
    }
    return 1;
}

int AlpRefHandler::getNumberOfWord(const std::string& name, int32_t& count)
{
    return numberOfWord(name, count, true, SOURCE);
}

int32_t AlpRefHandler::getChecksumGroup(const std::string& name) const
{
    const AlpRef* reference = pHashTable != nullptr ? pHashTable->find(name) : nullptr;
    return reference != nullptr ? reference->checksumGroup : 0;
}

int32_t AlpRefHandler::getReferenceNumber(const std::string& name) const
{
    const AlpRef* reference = pHashTable != nullptr ? pHashTable->find(name) : nullptr;
    return reference != nullptr ? reference->Number : 0;
}

void AlpRefHandler::shutdown(bool deleteTable)
{
    if (deleteTable)
    {
        delete pHashTable;
        pHashTable = nullptr;
    }
}

} // namespace AlpRefHandlerImplementationPkg
