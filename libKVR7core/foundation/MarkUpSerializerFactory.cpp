#include "MarkUpSerializerFactory.h"

#include "HexDigit.h"
#include "RhpBinary.h"
#include "Serializable.h"
#include "TimeValue.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace MarkUpSerialization
{

namespace
{

// A list item also escapes the separator.
std::string escapeItem(const std::string& text)
{
    std::string out;
    for (char c : escape(text))
    {
        if (c == ',')
            out += '\\';
        out += c;
    }
    return out;
}

// Splits at the separators that are not escaped; each item still escaped.
std::vector<std::string> splitItems(const std::string& raw)
{
    std::vector<std::string> items;
    if (raw.empty())
        return items;
    std::string item;
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] == '\\' && i + 1 < raw.size())
        {
            item += raw[i];
            item += raw[++i];
        }
        else if (raw[i] == ',')
        {
            items.push_back(item);
            item.clear();
        }
        else
            item += raw[i];
    }
    items.push_back(item);
    return items;
}

std::string doubleText(double value)
{
    std::ostringstream s;
    s.precision(17);
    s << value;
    return s.str();
}

std::string timeText(const TimeValue& value)
{
    char nanoseconds[16];
    std::snprintf(nanoseconds, sizeof nanoseconds, "%09u", value.getNanoseconds());
    return std::to_string(value.getSeconds()) + "." + nanoseconds;
}

std::string hexText(const RhpBinary& value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned i = 0; i < value.getSize(); ++i)
    {
        out += digits[value.getData()[i] >> 4];
        out += digits[value.getData()[i] & 0x0F];
    }
    return out;
}

bool integerOf(const std::string& raw, long long low, long long high, long long& n)
{
    if (raw.empty() || raw.front() == ' ')
        return false;
    char* end = nullptr;
    errno = 0;
    n = std::strtoll(raw.c_str(), &end, 10);
    return *end == '\0' && errno == 0 && n >= low && n <= high;
}

template <class T> bool numberOf(const std::string& raw, T& value)
{
    long long n = 0;
    if (!integerOf(raw, static_cast<long long>(std::numeric_limits<T>::min()),
                   static_cast<long long>(std::numeric_limits<T>::max()), n))
        return false;
    value = static_cast<T>(n);
    return true;
}

bool numberOf(const std::string& raw, bool& value)
{
    if (raw != "true" && raw != "false")
        return false;
    value = raw == "true";
    return true;
}

bool numberOf(const std::string& raw, double& value)
{
    if (raw.empty() || raw.front() == ' ')
        return false;
    char* end = nullptr;
    const double d = std::strtod(raw.c_str(), &end);
    if (*end != '\0')
        return false;
    value = d;
    return true;
}

bool numberOf(const std::string& raw, float& value)
{
    double d = 0;
    if (!numberOf(raw, d))
        return false;
    value = static_cast<float>(d);
    return true;
}

bool numberOf(const std::string& raw, TimeValue& value)
{
    const std::size_t dot = raw.find('.');
    long long seconds = 0;
    long long nanoseconds = 0;
    if (dot == std::string::npos || dot + 10 != raw.size() ||
        !integerOf(raw.substr(0, dot), std::numeric_limits<long long>::min(),
                   std::numeric_limits<long long>::max(), seconds) ||
        !integerOf(raw.substr(dot + 1), 0, 999999999, nanoseconds) || raw[dot + 1] == '-' ||
        raw[dot + 1] == '+')
        return false;
    value.setSeconds(seconds);
    value.setNanoseconds(static_cast<unsigned>(nanoseconds));
    return true;
}

bool numberOf(const std::string& raw, RhpBinary& value)
{
    if (raw.size() % 2 != 0)
        return false;
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < raw.size(); i += 2)
    {
        const int high = hexDigitValue(raw[i]);
        const int low = hexDigitValue(raw[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    RhpBinary binary;
    if (!bytes.empty())
        binary.append(bytes.data(), static_cast<unsigned>(bytes.size()));
    value = binary;
    return true;
}

bool numberOf(const std::string& raw, std::string& value)
{
    value = unescape(raw);
    return true;
}

template <class T, class Text> std::string joined(const std::vector<T>& values, Text text)
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + text(values[i]);
    return out;
}

// A list read whole, or left as it was when one item does not read.
template <class T> bool listOf(const std::vector<std::string>& items, std::vector<T>& values)
{
    std::vector<T> read(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        T item{};
        if (!numberOf(items[i], item))
            return false;
        read[i] = item;
    }
    values.swap(read);
    return true;
}

} // namespace

std::string escape(const std::string& text)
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

std::string unescape(const std::string& text)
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

const std::string* Node::find(const std::string& key) const
{
    for (const auto& attribute : attributes)
        if (attribute.first == key)
            return &attribute.second;
    return nullptr;
}

// ---- Writer ----

bool Writer::object(Serializable& object)
{
    text += "<" + object.getClassName() + ">\n";
    object.serializeAttributes(*this);
    object.serializeRelations(*this);
    text += "</" + object.getClassName() + ">\n";
    return !failed;
}

bool Writer::line(const std::string& key, const std::string& value)
{
    // A key must stay one word of its line for the text to read back.
    if (key.empty() || key.find('\n') != std::string::npos || key.find(" : ") != std::string::npos ||
        key.front() == '<' || key.front() == '[')
    {
        failed = true;
        return false;
    }
    text += key + " : " + value + "\n";
    return true;
}

bool Writer::writeBool(int, const std::string& k, bool v)
{
    return line(k, v ? "true" : "false");
}
bool Writer::writeTime(int, const std::string& k, const TimeValue& v)
{
    return line(k, timeText(v));
}
bool Writer::writeUInt16(int, const std::string& k, std::uint16_t v)
{
    return line(k, std::to_string(v));
}
bool Writer::writeInt32(int, const std::string& k, std::int32_t v)
{
    return line(k, std::to_string(v));
}
bool Writer::writeUInt32(int, const std::string& k, std::uint32_t v)
{
    return line(k, std::to_string(v));
}
bool Writer::writeFloat(int i, const std::string& k, float v, int p)
{
    return writeDouble(i, k, v, p);
}
bool Writer::writeDouble(int, const std::string& k, double v, int)
{
    return line(k, doubleText(v));
}
bool Writer::writeText(int, const std::string& k, const std::string& v)
{
    return line(k, escape(v));
}
bool Writer::writeBinary(int, const std::string& k, const RhpBinary& v)
{
    return line(k, hexText(v));
}
bool Writer::writeUInt8(int, const std::string& k, std::uint8_t v)
{
    return line(k, std::to_string(static_cast<unsigned>(v)));
}
bool Writer::writeBoolArray(int, const std::string& k, const std::vector<bool>& v)
{
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out += std::string(i ? "," : "") + (v[i] ? "true" : "false");
    return line(k, out);
}
bool Writer::writeTimeArray(int, const std::string& k, const std::vector<TimeValue>& v)
{
    return line(k, joined(v, timeText));
}
bool Writer::writeUInt16Array(int, const std::string& k, const std::vector<std::uint16_t>& v)
{
    return line(k, joined(v, [](std::uint16_t n) { return std::to_string(n); }));
}
bool Writer::writeInt32Array(int, const std::string& k, const std::vector<std::int32_t>& v)
{
    return line(k, joined(v, [](std::int32_t n) { return std::to_string(n); }));
}
bool Writer::writeUInt32Array(int, const std::string& k, const std::vector<std::uint32_t>& v)
{
    return line(k, joined(v, [](std::uint32_t n) { return std::to_string(n); }));
}
bool Writer::writeFloatArray(int, const std::string& k, const std::vector<float>& v, int)
{
    return line(k, joined(v, [](float n) { return doubleText(n); }));
}
bool Writer::writeDoubleArray(int, const std::string& k, const std::vector<double>& v, int)
{
    return line(k, joined(v, doubleText));
}
bool Writer::writeTextArray(int, const std::string& k, const std::vector<std::string>& v)
{
    return line(k, joined(v, escapeItem));
}
bool Writer::writeBinaryArray(int, const std::string& k, const std::vector<RhpBinary>& v)
{
    return line(k, joined(v, hexText));
}
bool Writer::writeUInt8Array(int, const std::string& k, const std::vector<std::uint8_t>& v)
{
    return line(k, joined(v, [](std::uint8_t n) { return std::to_string(static_cast<unsigned>(n)); }));
}

bool Writer::writeRelation(const std::string& role, Serializable* part)
{
    text += "[" + role + "]\n";
    if (part != nullptr)
        object(*part);
    text += "[/" + role + "]\n";
    return !failed;
}

bool Writer::writeRelationArray(const std::string& role, const std::vector<Serializable*>& parts)
{
    text += "[" + role + "]\n";
    for (Serializable* part : parts)
        if (part != nullptr)
            object(*part);
    text += "[/" + role + "]\n";
    return !failed;
}

// ---- Reader ----

namespace
{
template <class T> bool readOne(const Node& node, const std::string& key, T& value)
{
    const std::string* raw = node.find(key);
    return raw != nullptr && numberOf(*raw, value);
}
} // namespace

bool Reader::items(const std::string& key, std::vector<std::string>& out) const
{
    const std::string* raw = node.find(key);
    if (raw == nullptr)
        return false;
    out = splitItems(*raw);
    return true;
}

bool Reader::readBool(int, const std::string& k, bool& v)
{
    return readOne(node, k, v);
}
bool Reader::readTime(int, const std::string& k, TimeValue& v)
{
    return readOne(node, k, v);
}
bool Reader::readUInt16(int, const std::string& k, std::uint16_t& v)
{
    return readOne(node, k, v);
}
bool Reader::readInt32(int, const std::string& k, std::int32_t& v)
{
    return readOne(node, k, v);
}
bool Reader::readUInt32(int, const std::string& k, std::uint32_t& v)
{
    return readOne(node, k, v);
}
bool Reader::readFloat(int, const std::string& k, float& v)
{
    return readOne(node, k, v);
}
bool Reader::readDouble(int, const std::string& k, double& v)
{
    return readOne(node, k, v);
}
bool Reader::readText(int, const std::string& k, std::string& v)
{
    return readOne(node, k, v);
}
bool Reader::readBinary(int, const std::string& k, RhpBinary& v)
{
    return readOne(node, k, v);
}
bool Reader::readUInt8(int, const std::string& k, std::uint8_t& v)
{
    return readOne(node, k, v);
}

#define MARKUP_READ_LIST(Name, Type)                                                                         \
    bool Reader::Name(int, const std::string& k, std::vector<Type>& v)                                       \
    {                                                                                                        \
        std::vector<std::string> all;                                                                        \
        return items(k, all) && listOf(all, v);                                                              \
    }
MARKUP_READ_LIST(readBoolArray, bool)
MARKUP_READ_LIST(readTimeArray, TimeValue)
MARKUP_READ_LIST(readUInt16Array, std::uint16_t)
MARKUP_READ_LIST(readInt32Array, std::int32_t)
MARKUP_READ_LIST(readUInt32Array, std::uint32_t)
MARKUP_READ_LIST(readFloatArray, float)
MARKUP_READ_LIST(readDoubleArray, double)
MARKUP_READ_LIST(readTextArray, std::string)
MARKUP_READ_LIST(readBinaryArray, RhpBinary)
MARKUP_READ_LIST(readUInt8Array, std::uint8_t)
#undef MARKUP_READ_LIST

// ---- Text ----

bool parse(const std::string& text, Node& root)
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

bool fill(Serializable& object, const Node& node)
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
            // A created part is handed over even when its reading failed: a keyed role's
            // owner files it, and an owner that attached it on creation already holds it
            // and refuses the hand-over. Either way the owner deletes it, never the reader.
            if (created)
                object.unserializeFillMap(role.first, part);
            if (!filled)
                return false;
        }
    }
    object.postUnserialize();
    return true;
}

} // namespace MarkUpSerialization

bool MarkUpSerializerFactory::serializeToText(Serializable& object, std::string& text, int,
                                              const std::string&, const std::string&)
{
    std::string out;
    if (!MarkUpSerialization::Writer(out).object(object))
        return false;
    text.swap(out);
    return true;
}

bool MarkUpSerializerFactory::unserializeFromText(Serializable& object, const std::string& text, int,
                                                  std::string& rootName, std::string& styleSheetName)
{
    MarkUpSerialization::Node root;
    if (!MarkUpSerialization::parse(text, root) || !MarkUpSerialization::fill(object, root))
        return false;
    rootName = "ConfigFile";
    styleSheetName.clear();
    return true;
}
