#pragma once

#include "RhpBinary.h"
#include "Serializable.h"
#include "Serializer.h"
#include "SerializerFactory.h"
#include "TimeValue.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Stands in for the serializer factory that the program lacks, for the model classes
// of the controller's IO and LEDs: writes any object tree as text, one object per
// "<Class>" ... "</Class>" block, its attributes as "key : value" lines and each
// relation as a "[role]" ... "[/role]" block of objects; reads such a text back
// through the classes' own reading operations. A malformed text fails to load.
namespace IOTextSerialization
{

inline std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

inline std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size())
        {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        }
        else
            out += text[i];
    }
    return out;
}

struct Node
{
    std::string className;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::pair<std::string, std::vector<Node>>> roles;

    const std::string* find(const std::string& key) const
    {
        for (const auto& attribute : attributes)
            if (attribute.first == key)
                return &attribute.second;
        return nullptr;
    }
};

class Writer : public Serializer
{
public:
    explicit Writer(std::string& out) : text(out) {}

    void object(Serializable& object)
    {
        text += "<" + object.getClassName() + ">\n";
        object.serializeAttributes(*this);
        object.serializeRelations(*this);
        text += "</" + object.getClassName() + ">\n";
    }

    bool writeBool(int, const std::string& k, bool v) override { return line(k, v ? "true" : "false"); }
    bool writeInt32(int, const std::string& k, std::int32_t v) override { return line(k, std::to_string(v)); }
    bool writeUInt32(int, const std::string& k, std::uint32_t v) override
    {
        return line(k, std::to_string(v));
    }
    bool writeUInt8(int, const std::string& k, std::uint8_t v) override
    {
        return line(k, std::to_string(static_cast<unsigned>(v)));
    }
    bool writeUInt16(int, const std::string& k, std::uint16_t v) override
    {
        return line(k, std::to_string(v));
    }
    bool writeDouble(int, const std::string& k, double v, int) override
    {
        std::ostringstream s;
        s.precision(17);
        s << v;
        return line(k, s.str());
    }
    bool writeFloat(int i, const std::string& k, float v, int p) override { return writeDouble(i, k, v, p); }
    bool writeText(int, const std::string& k, const std::string& v) override { return line(k, escape(v)); }
    bool writeInt32Array(int, const std::string& k, const std::vector<std::int32_t>& v) override
    {
        std::string joined;
        for (std::size_t i = 0; i < v.size(); ++i)
            joined += (i ? "," : "") + std::to_string(v[i]);
        return line(k, joined);
    }
    bool writeRelation(const std::string& role, Serializable* part) override
    {
        text += "[" + role + "]\n";
        if (part != nullptr)
            object(*part);
        text += "[/" + role + "]\n";
        return true;
    }
    bool writeRelationArray(const std::string& role, const std::vector<Serializable*>& parts) override
    {
        text += "[" + role + "]\n";
        for (Serializable* part : parts)
            object(*part);
        text += "[/" + role + "]\n";
        return true;
    }

    // Not used by these classes.
    bool writeTime(int, const std::string&, const TimeValue&) override { return false; }
    bool writeBinary(int, const std::string&, const RhpBinary&) override { return false; }
    bool writeBoolArray(int, const std::string&, const std::vector<bool>&) override { return false; }
    bool writeTimeArray(int, const std::string&, const std::vector<TimeValue>&) override { return false; }
    bool writeUInt16Array(int, const std::string&, const std::vector<std::uint16_t>&) override
    {
        return false;
    }
    bool writeUInt32Array(int, const std::string&, const std::vector<std::uint32_t>&) override
    {
        return false;
    }
    bool writeFloatArray(int, const std::string&, const std::vector<float>&, int) override { return false; }
    bool writeDoubleArray(int, const std::string&, const std::vector<double>&, int) override { return false; }
    bool writeTextArray(int, const std::string&, const std::vector<std::string>&) override { return false; }
    bool writeBinaryArray(int, const std::string&, const std::vector<RhpBinary>&) override { return false; }
    bool writeUInt8Array(int, const std::string&, const std::vector<std::uint8_t>&) override { return false; }
    bool writeLink(const std::string&, Serializable*) override { return false; }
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
    bool line(const std::string& key, const std::string& value)
    {
        text += key + " : " + value + "\n";
        return true;
    }

    std::string& text;
};

// Reads the attributes of one node; a missing or unreadable value leaves the field.
class Reader : public Writer
{
public:
    explicit Reader(const Node& n) : Writer(unused), node(n) {}

    bool readBool(int, const std::string& k, bool& v) override
    {
        const std::string* raw = node.find(k);
        if (raw == nullptr || (*raw != "true" && *raw != "false"))
            return false;
        v = *raw == "true";
        return true;
    }
    bool readInt32(int, const std::string& k, std::int32_t& v) override
    {
        long long n = 0;
        if (!integer(k, n) || n < INT32_MIN || n > INT32_MAX)
            return false;
        v = static_cast<std::int32_t>(n);
        return true;
    }
    bool readUInt32(int, const std::string& k, std::uint32_t& v) override
    {
        long long n = 0;
        if (!integer(k, n) || n < 0 || n > static_cast<long long>(UINT32_MAX))
            return false;
        v = static_cast<std::uint32_t>(n);
        return true;
    }
    bool readUInt8(int, const std::string& k, std::uint8_t& v) override
    {
        long long n = 0;
        if (!integer(k, n) || n < 0 || n > 255)
            return false;
        v = static_cast<std::uint8_t>(n);
        return true;
    }
    bool readDouble(int, const std::string& k, double& v) override
    {
        const std::string* raw = node.find(k);
        if (raw == nullptr || raw->empty())
            return false;
        char* end = nullptr;
        const double d = std::strtod(raw->c_str(), &end);
        if (*end != '\0')
            return false;
        v = d;
        return true;
    }
    bool readText(int, const std::string& k, std::string& v) override
    {
        const std::string* raw = node.find(k);
        if (raw == nullptr)
            return false;
        v = unescape(*raw);
        return true;
    }
    bool readInt32Array(int, const std::string& k, std::vector<std::int32_t>& v) override
    {
        const std::string* raw = node.find(k);
        if (raw == nullptr)
            return false;
        std::vector<std::int32_t> values;
        std::istringstream in(*raw);
        std::string item;
        while (std::getline(in, item, ','))
        {
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(item.c_str(), &end, 10);
            if (item.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX)
                return false;
            values.push_back(static_cast<std::int32_t>(n));
        }
        v = values;
        return true;
    }

private:
    bool integer(const std::string& key, long long& n) const
    {
        const std::string* raw = node.find(key);
        if (raw == nullptr || raw->empty())
            return false;
        char* end = nullptr;
        errno = 0;
        n = std::strtoll(raw->c_str(), &end, 10);
        return *end == '\0' && errno == 0;
    }

    std::string unused;
    const Node& node;
};

// The tree of a text, or false when a line does not fit where it stands.
inline bool parse(const std::string& text, Node& root)
{
    std::vector<Node*> objects;
    std::vector<std::vector<Node>*> roles;
    std::istringstream in(text);
    std::string line;
    bool done = false;
    while (std::getline(in, line))
    {
        if (done)
            return false;
        const bool inRole = roles.size() == objects.size() && !objects.empty();
        if (line.size() > 3 && line.compare(0, 2, "</") == 0 && line.back() == '>')
        {
            if (objects.empty() || inRole || objects.back()->className != line.substr(2, line.size() - 3))
                return false;
            objects.pop_back();
            done = objects.empty();
        }
        else if (line.size() > 2 && line.front() == '<' && line.back() == '>')
        {
            Node child;
            child.className = line.substr(1, line.size() - 2);
            if (objects.empty())
            {
                root = child;
                objects.push_back(&root);
            }
            else if (inRole)
            {
                roles.back()->push_back(child);
                objects.push_back(&roles.back()->back());
            }
            else
                return false;
        }
        else if (line.size() > 3 && line.compare(0, 2, "[/") == 0 && line.back() == ']')
        {
            if (!inRole || objects.back()->roles.back().first != line.substr(2, line.size() - 3))
                return false;
            roles.pop_back();
        }
        else if (line.size() > 2 && line.front() == '[' && line.back() == ']')
        {
            if (objects.empty() || inRole)
                return false;
            objects.back()->roles.push_back({line.substr(1, line.size() - 2), {}});
            roles.push_back(&objects.back()->roles.back().second);
        }
        else
        {
            const std::size_t colon = line.find(" : ");
            if (objects.empty() || inRole || colon == std::string::npos || colon == 0)
                return false;
            objects.back()->attributes.push_back({line.substr(0, colon), line.substr(colon + 3)});
        }
    }
    return done;
}

// Fills the object from the node through the reading protocol of the model classes.
inline bool fill(Serializable& object, const Node& node)
{
    if (node.className != object.getClassName())
        return false;
    Reader reader(node);
    object.unserializeAttributes(reader);
    for (const auto& role : node.roles)
    {
        int index = 0;
        for (const Node& child : role.second)
        {
            bool created = false;
            Serializable* part =
                object.unserializeGetCompositionPointer(role.first, child.className, index++, created);
            if (part == nullptr)
                continue;
            const bool filled = fill(*part, child);
            if (created && (!filled || !object.unserializeFillMap(role.first, part)))
                delete part;
            if (!filled)
                return false;
        }
    }
    object.postUnserialize();
    return true;
}

} // namespace IOTextSerialization

class IOTextSerializerFactory : public SerializerFactory
{
public:
    bool serializeToBinary(Serializable&, RhpBinary&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool serializeToText(Serializable& object, std::string& text, int, const std::string&,
                         const std::string&) override
    {
        text.clear();
        IOTextSerialization::Writer(text).object(object);
        return true;
    }
    bool unserializeFromBinary(Serializable&, const unsigned char*, unsigned, int) override { return false; }
    bool unserializeFromText(Serializable& object, const std::string& text, int, std::string& rootName,
                             std::string& styleSheetName) override
    {
        IOTextSerialization::Node root;
        if (!IOTextSerialization::parse(text, root) || !IOTextSerialization::fill(object, root))
            return false;
        rootName = "ConfigFile";
        styleSheetName.clear();
        return true;
    }
    bool readClassName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
};
