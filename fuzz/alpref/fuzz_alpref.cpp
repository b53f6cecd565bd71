// An ALP reference table as the handler loads it beside the executable, then every
// reference it kept read, converted and written through a device session without a
// device. The first input byte is the count of the bytes after it that the device
// answers as its words; the rest is the table. A plain reference written reads back.
// The table is also read here from the file's elements alone (expectedTable): every name
// the file gives is kept or not as that reading says, and each kept one holds the file's
// number, size, checksum group, class and texts.
// The target reads the table's names from a copy that ends a readable page, so that the
// XML library, which no sanitizer watches, stops the run where it reads past the text.
#include "AlpRef.h"
#include "AlpRefHandler.h"
#include "AlpRefHashTable.h"
#include "CoreHarness.h"
#include "FakeYarvSession.h"
#include "OctetData.h"
#include "TextAtPageEnd.h"
#include "XmlText.h"

#include <tinyxml.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

using namespace AlpRefHandlerImplementationPkg;

namespace
{

// The handler with its table in reach.
class OpenHandler : public AlpRefHandler
{
public:
    AlpRef* find(const std::string& name) const
    {
        return pHashTable != nullptr ? pHashTable->find(name) : nullptr;
    }
};

// One reference as the file gives it, and the class its class text (or, without one, its
// name) picks.
struct Expected
{
    std::string name, number, klass, size, group, access, comment, options;
    std::type_index type = typeid(AlpRef);
};

// A decimal attribute: leading blanks, an optional sign, the digits up to the first other
// character, held to 32 bits; no digits give 0.
int32_t decimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    {
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        if (value > 1LL << 32)
        {
            value = 1LL << 32;
        }
    }
    value = negative ? -value : value;
    return static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
}

// "CS1" to "CS10" are groups 1 to 10, "BPG" 255, any other text no group.
int32_t group(const std::string& text)
{
    if (text == "BPG")
    {
        return 255;
    }
    static const char* const groups[] = {"CS1", "CS2", "CS3", "CS4", "CS5",
                                         "CS6", "CS7", "CS8", "CS9", "CS10"};
    for (int i = 0; i < 10; ++i)
    {
        if (text == groups[i])
        {
            return i + 1;
        }
    }
    return 0;
}

std::type_index classOf(const std::string& klass, const std::string& name)
{
    static const struct
    {
        const char* text;
        std::type_index type;
    } classes[] = {
        {"TighteningCounter", typeid(TighteningCounter)},
        {"HWSerialNumber", typeid(HWSerialNumber)},
        {"MotorTune", typeid(MotorTune)},
        {"MotorControl", typeid(MotorControl)},
        {"OrderingNumber", typeid(OrderingNumber)},
        {"ProductModel", typeid(ProductModel)},
        {"BootSW", typeid(BootSW)},
        {"ApplicationSW", typeid(ApplicationSW)},
        {"PulsesPerRevolution", typeid(PulsesPerRevolution)},
        {"SignalDirectionTorque", typeid(SignalDirectionTorque)},
        {"OffsetCMT", typeid(OffsetCMT)},
    };
    const std::string& key = klass.empty() ? name : klass;
    for (const auto& c : classes)
    {
        if (key == c.text)
        {
            return c.type;
        }
    }
    return typeid(AlpRef);
}

// The table the file's elements make: each element with all eight attributes, in order,
// into 521 buckets from the sum of its name's bytes, refused when its home bucket holds its
// name, else in the first empty bucket from there on; none left, refused. Every class
// fits the handler's buffer, so no element ends the loading.
class ExpectedTable
{
public:
    explicit ExpectedTable(const std::string& text) : buckets(kBuckets)
    {
        TiXmlDocument document;
        const TextAtPageEnd placed(text);
        if (placed.text() == nullptr)
        {
            abort();
        }
        XmlText::parse(document, placed.text(), text.size());
        TiXmlElement* root = document.FirstChildElement("Device");
        for (TiXmlElement* element = root != nullptr ? root->FirstChildElement() : nullptr;
             element != nullptr; element = element->NextSiblingElement())
        {
            const char* values[8];
            static const char* const keys[8] = {"Number",        "Name",   "Class",   "Size",
                                                "ChecksumGroup", "Access", "Comment", "Options"};
            bool complete = true;
            for (int i = 0; i < 8; ++i)
            {
                values[i] = element->Attribute(keys[i]);
                complete = complete && values[i] != nullptr;
            }
            if (names.size() < 600 && values[1] != nullptr)
            {
                names.push_back(values[1]);
            }
            if (!complete)
            {
                continue;
            }
            Expected e{values[1], values[0], values[2], values[3],
                       values[4], values[5], values[6], values[7]};
            e.type = classOf(e.klass, e.name);
            insert(e);
        }
    }

    // The reference found under the name, or none.
    const Expected* find(const std::string& name) const
    {
        for (size_t i = home(name), step = 0; step < kBuckets && buckets[i].used;
             i = (i + 1) % kBuckets, ++step)
        {
            if (buckets[i].reference.name == name)
            {
                return &buckets[i].reference;
            }
        }
        return nullptr;
    }

    std::vector<std::string> names;

private:
    static constexpr size_t kBuckets = 521;
    struct Bucket
    {
        bool used = false;
        Expected reference;
    };
    static size_t home(const std::string& name)
    {
        size_t sum = 0;
        for (char c : name)
        {
            sum += static_cast<unsigned char>(c);
        }
        return sum % kBuckets;
    }
    void insert(const Expected& e)
    {
        const size_t start = home(e.name);
        if (buckets[start].used && buckets[start].reference.name == e.name)
        {
            return;
        }
        for (size_t i = start, step = 0; step < kBuckets; i = (i + 1) % kBuckets, ++step)
        {
            if (!buckets[i].used)
            {
                buckets[i].used = true;
                buckets[i].reference = e;
                return;
            }
        }
    }
    std::vector<Bucket> buckets;
};

// The handler's reference under each name the file gives against the file's.
void compareTable(OpenHandler& handler, const ExpectedTable& expected)
{
    for (const std::string& name : expected.names)
    {
        const Expected* e = expected.find(name);
        AlpRef* reference = handler.find(name);
        if ((e == nullptr) != (reference == nullptr))
        {
            abort();
        }
        int32_t words = -1;
        const int known = handler.getNumberOfWord(name, words);
        if (e == nullptr)
        {
            if (known != 0 || handler.getChecksumGroup(name) != 0)
            {
                abort();
            }
            continue;
        }
        if (reference->Name != e->name || reference->Number != decimal(e->number) ||
            reference->Size != decimal(e->size) || reference->checksumGroup != group(e->group) ||
            reference->Class != e->klass || reference->Access != e->access ||
            reference->Comment != e->comment || reference->Options != e->options ||
            std::type_index(typeid(*reference)) != e->type)
        {
            abort();
        }
        if (known != 1 || words != decimal(e->size) || handler.getChecksumGroup(name) != group(e->group) ||
            handler.getReferenceNumber(name) != decimal(e->number))
        {
            abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzzcore::scratchFile("alpref", ".xml");
    if (size < 1)
    {
        return 0;
    }
    const size_t wordBytes = data[0] < size - 1 ? data[0] : size - 1;
    std::vector<uint16_t> device;
    for (size_t i = 0; i + 1 < wordBytes; i += 2)
    {
        device.push_back(static_cast<uint16_t>(data[1 + i] | (data[2 + i] << 8)));
    }
    const std::string text(reinterpret_cast<const char*>(data + 1 + wordBytes), size - 1 - wordBytes);

    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        abort();
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);

    yarvtest::FakeYarvSession session;
    OpenHandler handler;
    handler.doInitHandler(&session, path);
    unlink(path.c_str());
    const ExpectedTable expected(text);
    compareTable(handler, expected);

    std::set<std::string> seen;
    for (const std::string& name : expected.names)
    {
        AlpRef* reference = handler.find(name);
        if (reference == nullptr || !seen.insert(name).second)
        {
            continue;
        }
        int32_t words = 0;
        handler.getNumberOfWord(name, words);
        handler.getChecksumGroup(name);
        handler.getReferenceNumber(name);
        // The device's words, repeated to the reference's size.
        const size_t count = words > 0 && words <= AlpRefHandler::MAX_WORDS ? static_cast<size_t>(words) : 0;
        std::vector<uint16_t> held(count);
        for (size_t i = 0; i < count && !device.empty(); ++i)
        {
            held[i] = device[i % device.size()];
        }
        session.setWords(static_cast<uint16_t>(reference->Number), held);
        OctetData out;
        handler.doReadReference(name, out, 0);
        handler.doRawReadReference(name, out, 0, 0, 0);
        delete reference->convert(held.data(), static_cast<int>(held.size()));
        if (auto* serial = dynamic_cast<HWSerialNumber*>(reference))
        {
            delete serial->convertToText(held.data(), static_cast<int>(held.size()));
        }
        if (count == 0 || count > 64)
        {
            continue;
        }
        std::vector<uint8_t> value(count * 2);
        for (size_t i = 0; i < value.size(); ++i)
        {
            value[i] = static_cast<uint8_t>(0xA5 ^ (i * 7));
        }
        OctetData written(value.data(), static_cast<uint32_t>(value.size()));
        const uint8_t status = handler.doWriteReference(name, written, 0);
        if (status == 0 && typeid(*reference) == typeid(AlpRef))
        {
            OctetData back;
            if (handler.doRawReadReference(name, back, 0, 0, 0) != 0 || back.getSize() != value.size() ||
                std::vector<uint8_t>(back.getData(), back.getData() + back.getSize()) != value)
            {
                abort();
            }
        }
        handler.doClearReference(name, 0);
    }
    return 0;
}
