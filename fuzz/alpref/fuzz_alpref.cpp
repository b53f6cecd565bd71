// An ALP reference table as the handler loads it beside the executable, then every
// reference it kept read, converted and written through a device session without a
// device. The first input byte is the count of the bytes after it that the device
// answers as its words; the rest is the table. A plain reference written reads back.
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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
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

// The names the table file gives, in order (the handler keeps some of them).
std::vector<std::string> namesOf(const std::string& text)
{
    std::vector<std::string> names;
    TiXmlDocument document;
    const TextAtPageEnd placed(text);
    if (placed.text() == nullptr)
    {
        abort();
    }
    XmlText::parse(document, placed.text(), text.size());
    TiXmlElement* root = document.FirstChildElement("Device");
    for (TiXmlElement* element = root != nullptr ? root->FirstChildElement() : nullptr;
         element != nullptr && names.size() < 600; element = element->NextSiblingElement())
    {
        if (const char* name = element->Attribute("Name"))
        {
            names.push_back(name);
        }
    }
    return names;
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

    std::set<std::string> seen;
    for (const std::string& name : namesOf(text))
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
