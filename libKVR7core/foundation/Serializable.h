#pragma once

#include "Loggable.h"

#include <cstdint>
#include <string>

class RhpBinary;
class Serializer;
class SerializerFactory;

// A model class that lists its attributes and relations to a Serializer. The
// conversions of a whole object (to and from a binary block or a support's
// text) go through the process-wide SerializerFactory and fail without one.
class Serializable : public virtual Loggable
{
public:
    Serializable() = default;
    ~Serializable() override = default;

    virtual std::string getClassName() const = 0;
    // Back to the initial values.
    virtual void resetAttributes() = 0;
    virtual void serializeAttributes(Serializer& serializer) {}
    virtual void serializeRelations(Serializer& serializer) {}
    // Appends the object, as a zero-free text of its binary form, to text;
    // checksum is the CRC-16/KERMIT of that text.
    virtual bool serializeDataOverXML(std::string& text, std::uint16_t& checksum);
    virtual void serializeLinks(Serializer& serializer) {}
    virtual void writeDescription(std::string& text);
    virtual void unserializeAttributes(Serializer& serializer) {}
    // With classNameOnly, only reads the class name stored in the text.
    virtual bool unserializeDataOverXML(const std::string& text, std::uint16_t expectedChecksum,
                                        std::string& className, bool classNameOnly);
    // Adds an object read back to the keyed relation of that role.
    virtual bool unserializeFillMap(const std::string& roleName, Serializable* object) { return false; }
    // The composed part of a role (at index for arrays), created when the
    // relation is held by pointer (created is then set).
    virtual Serializable* unserializeGetCompositionPointer(const std::string& roleName,
                                                           const std::string& className, int index,
                                                           bool& created)
    {
        return nullptr;
    }
    virtual void postUnserialize() {}
    // Sets the association of that role; false for a role the class does not know.
    virtual bool unserializeSetLink(const std::string& roleName, const std::string& className,
                                    Serializable* object)
    {
        return false;
    }

    bool serialize(RhpBinary& block, int mode, const std::string& rootName,
                   const std::string& styleSheetName);
    bool serialize(std::string& text, int supportKind, const std::string& rootName,
                   const std::string& styleSheetName);
    bool unserialize(const RhpBinary& block, int mode);
    bool unserialize(const std::string& text, int supportKind);
    bool unserialize(const unsigned char* data, unsigned length, int mode);

protected:
    // The registered factory; without one, logs that the action ("Load",
    // "serialize", ...) is not possible for this class and answers null.
    SerializerFactory* factoryFor(const char* file, int line, const char* function, const char* action) const;
};
