#pragma once

#include "Serializer.h"
#include "SerializerFactory.h"

#include <string>
#include <utility>
#include <vector>

class Serializable;

// The mark-up text of an object tree: one object per "<Class>" ... "</Class>"
// block, its attributes as "key : value" lines and each relation as a
// "[role]" ... "[/role]" block of objects. A text is read back through the
// classes' own reading operations; a malformed text fails to load.
namespace MarkUpSerialization
{

// "\" and the line end escaped, so that a value stays on its line.
std::string escape(const std::string& text);
std::string unescape(const std::string& text);

struct Node
{
    std::string className;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::pair<std::string, std::vector<Node>>> roles;

    const std::string* find(const std::string& key) const;
};

// Appends the text of an object tree. A value it cannot write marks the text
// incomplete; links are not carried.
class Writer : public Serializer
{
public:
    explicit Writer(std::string& out) : text(out) {}

    // False when some value of the tree could not be written.
    bool object(Serializable& object);
    bool complete() const { return !failed; }

    bool writeBool(int, const std::string& key, bool value) override;
    bool writeTime(int, const std::string& key, const TimeValue& value) override;
    bool writeUInt16(int, const std::string& key, std::uint16_t value) override;
    bool writeInt32(int, const std::string& key, std::int32_t value) override;
    bool writeUInt32(int, const std::string& key, std::uint32_t value) override;
    bool writeFloat(int, const std::string& key, float value, int precision) override;
    bool writeDouble(int, const std::string& key, double value, int precision) override;
    bool writeText(int, const std::string& key, const std::string& value) override;
    bool writeBinary(int, const std::string& key, const RhpBinary& value) override;
    bool writeUInt8(int, const std::string& key, std::uint8_t value) override;
    bool writeBoolArray(int, const std::string& key, const std::vector<bool>& values) override;
    bool writeTimeArray(int, const std::string& key, const std::vector<TimeValue>& values) override;
    bool writeUInt16Array(int, const std::string& key, const std::vector<std::uint16_t>& values) override;
    bool writeInt32Array(int, const std::string& key, const std::vector<std::int32_t>& values) override;
    bool writeUInt32Array(int, const std::string& key, const std::vector<std::uint32_t>& values) override;
    bool writeFloatArray(int, const std::string& key, const std::vector<float>& values, int) override;
    bool writeDoubleArray(int, const std::string& key, const std::vector<double>& values, int) override;
    bool writeTextArray(int, const std::string& key, const std::vector<std::string>& values) override;
    bool writeBinaryArray(int, const std::string& key, const std::vector<RhpBinary>& values) override;
    bool writeUInt8Array(int, const std::string& key, const std::vector<std::uint8_t>& values) override;
    bool writeRelation(const std::string& role, Serializable* part) override;
    bool writeRelationArray(const std::string& role, const std::vector<Serializable*>& parts) override;
    bool writeLink(const std::string&, Serializable*) override { return false; }

    // A writer reads nothing.
    bool readBool(int, const std::string&, bool&) override { return false; }
    bool readTime(int, const std::string&, TimeValue&) override { return false; }
    bool readUInt16(int, const std::string&, std::uint16_t&) override { return false; }
    bool readInt32(int, const std::string&, std::int32_t&) override { return false; }
    bool readUInt32(int, const std::string&, std::uint32_t&) override { return false; }
    bool readFloat(int, const std::string&, float&) override { return false; }
    bool readDouble(int, const std::string&, double&) override { return false; }
    bool readText(int, const std::string&, std::string&) override { return false; }
    bool readBinary(int, const std::string&, RhpBinary&) override { return false; }
    bool readUInt8(int, const std::string&, std::uint8_t&) override { return false; }
    bool readBoolArray(int, const std::string&, std::vector<bool>&) override { return false; }
    bool readTimeArray(int, const std::string&, std::vector<TimeValue>&) override { return false; }
    bool readUInt16Array(int, const std::string&, std::vector<std::uint16_t>&) override { return false; }
    bool readInt32Array(int, const std::string&, std::vector<std::int32_t>&) override { return false; }
    bool readUInt32Array(int, const std::string&, std::vector<std::uint32_t>&) override { return false; }
    bool readFloatArray(int, const std::string&, std::vector<float>&) override { return false; }
    bool readDoubleArray(int, const std::string&, std::vector<double>&) override { return false; }
    bool readTextArray(int, const std::string&, std::vector<std::string>&) override { return false; }
    bool readBinaryArray(int, const std::string&, std::vector<RhpBinary>&) override { return false; }
    bool readUInt8Array(int, const std::string&, std::vector<std::uint8_t>&) override { return false; }

private:
    bool line(const std::string& key, const std::string& value);

    std::string& text;
    bool failed = false;
};

// Reads the attributes of one node; a missing or unreadable value leaves the field.
class Reader : public Writer
{
public:
    explicit Reader(const Node& n) : Writer(unused), node(n) {}

    bool readBool(int, const std::string& key, bool& value) override;
    bool readTime(int, const std::string& key, TimeValue& value) override;
    bool readUInt16(int, const std::string& key, std::uint16_t& value) override;
    bool readInt32(int, const std::string& key, std::int32_t& value) override;
    bool readUInt32(int, const std::string& key, std::uint32_t& value) override;
    bool readFloat(int, const std::string& key, float& value) override;
    bool readDouble(int, const std::string& key, double& value) override;
    bool readText(int, const std::string& key, std::string& value) override;
    bool readBinary(int, const std::string& key, RhpBinary& value) override;
    bool readUInt8(int, const std::string& key, std::uint8_t& value) override;
    bool readBoolArray(int, const std::string& key, std::vector<bool>& values) override;
    bool readTimeArray(int, const std::string& key, std::vector<TimeValue>& values) override;
    bool readUInt16Array(int, const std::string& key, std::vector<std::uint16_t>& values) override;
    bool readInt32Array(int, const std::string& key, std::vector<std::int32_t>& values) override;
    bool readUInt32Array(int, const std::string& key, std::vector<std::uint32_t>& values) override;
    bool readFloatArray(int, const std::string& key, std::vector<float>& values) override;
    bool readDoubleArray(int, const std::string& key, std::vector<double>& values) override;
    bool readTextArray(int, const std::string& key, std::vector<std::string>& values) override;
    bool readBinaryArray(int, const std::string& key, std::vector<RhpBinary>& values) override;
    bool readUInt8Array(int, const std::string& key, std::vector<std::uint8_t>& values) override;

private:
    // The items of a list value, or false when the key is missing.
    bool items(const std::string& key, std::vector<std::string>& out) const;

    std::string unused;
    const Node& node;
};

// The tree of a text, or false when a line does not fit where it stands.
bool parse(const std::string& text, Node& root);

// Fills the object from the node through the reading operations of its class.
bool fill(Serializable& object, const Node& node);

} // namespace MarkUpSerialization

// The serializer factory of the parameter texts (the mark-up support). Binary
// blocks are not handled: those requests answer false.
class MarkUpSerializerFactory : public SerializerFactory
{
public:
    bool serializeToBinary(Serializable&, RhpBinary&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool serializeToText(Serializable& object, std::string& text, int supportKind,
                         const std::string& rootName, const std::string& styleSheetName) override;
    bool unserializeFromBinary(Serializable&, const unsigned char*, unsigned, int) override { return false; }
    // The root name given back is "ConfigFile", the style sheet none.
    bool unserializeFromText(Serializable& object, const std::string& text, int supportKind,
                             std::string& rootName, std::string& styleSheetName) override;
    bool readClassName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
};
