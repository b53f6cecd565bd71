#include "Serializable.h"

#include "ByteStuffing.h"
#include "Crc16CCITT.h"
#include "RhpBinary.h"
#include "SerializerFactory.h"
#include "SerializerFactoryShortcuts.h"

namespace
{
std::uint16_t textChecksum(const std::string& text)
{
    return Crc16CCITT::computeCRC(0, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
} // namespace

SerializerFactory* Serializable::factoryFor(const char* file, int line, const char* function,
                                            const char* action) const
{
    SerializerFactory* factory = SerializerFactory::getInstance();
    if (!factory && Loggable::getLogLevel() >= Loggable::ERROR)
        log(Loggable::ERROR, Loggable::baseName(file), line, true, function,
            std::string("SerializerFactory singleton is not instanciated, not possible to ") + action +
                " class " + getClassName());
    return factory;
}

void Serializable::writeDescription(std::string& text)
{
    text += "\t\tnone";
}

bool Serializable::serialize(RhpBinary& block, int mode, const std::string& rootName,
                             const std::string& styleSheetName)
{
    SerializerFactory* factory = factoryFor(__FILE__, __LINE__, __func__, "serialize");
    if (!factory)
        return false;
    return factory->serializeToBinary(*this, block, mode, rootName, styleSheetName);
}

bool Serializable::serialize(std::string& text, int supportKind, const std::string& rootName,
                             const std::string& styleSheetName)
{
    SerializerFactory* factory = factoryFor(__FILE__, __LINE__, __func__, "serialize");
    if (!factory)
        return false;
    return factory->serializeToText(*this, text, supportKind, rootName, styleSheetName);
}

bool Serializable::unserialize(const RhpBinary& block, int mode)
{
    return unserialize(block.getData(), block.getSize(), mode);
}

bool Serializable::unserialize(const unsigned char* data, unsigned length, int mode)
{
    SerializerFactory* factory = factoryFor(__FILE__, __LINE__, __func__, "unserialize");
    if (!factory)
        return false;
    return factory->unserializeFromBinary(*this, data, length, mode);
}

bool Serializable::unserialize(const std::string& text, int supportKind)
{
    SerializerFactory* factory = factoryFor(__FILE__, __LINE__, __func__, "unserialize");
    if (!factory)
        return false;
    std::string rootName, styleSheetName;
    return factory->unserializeFromText(*this, text, supportKind, rootName, styleSheetName);
}

bool Serializable::serializeDataOverXML(std::string& text, std::uint16_t& checksum)
{
    RhpBinary block;
    if (!serialize(block, 1, std::string(), std::string()))
    {
        KVR7_LOG(Loggable::ERROR, "Failed to serialize in binary format " << getClassName());
        return false;
    }
    std::string stuffed = stuffBinaryToText(block);
    checksum = textChecksum(stuffed);
    text += stuffed;
    return true;
}

bool Serializable::unserializeDataOverXML(const std::string& text, std::uint16_t expectedChecksum,
                                          std::string& className, bool classNameOnly)
{
    std::uint16_t computed = textChecksum(text);
    if (computed != expectedChecksum)
    {
        KVR7_LOG(Loggable::ERROR, "Checksum are different ! " << computed << " vs " << expectedChecksum
                                                              << " (size=" << text.size() << ")");
        return false;
    }
    RhpBinary block = unstuffTextToBinary(text);
    if (classNameOnly)
    {
        unsigned position = 0;
        int version = 0;
        bool ok = readClassNameFromBinary(block, className, position, version, false);
        if (!ok)
            KVR7_LOG(Loggable::ERROR,
                     "Failed to unserialize class name from binary format " << getClassName());
        return ok;
    }
    bool ok = unserialize(block, 0);
    if (!ok)
        KVR7_LOG(Loggable::ERROR, "Failed to unserialize from binary format " << getClassName());
    return ok;
}
