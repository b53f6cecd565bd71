/*
 * Turns an AccessManagerParam into one short text line and back, behind both the binary and the
 * text entry points of a serializer. Both writers go through toText and both readers through
 * fromText, so the two forms share one format. The kinds and binary lengths that callers pass in
 * are kept in public vectors for a test to inspect, and bFailSerializing makes either writer fail
 * on demand.
 */
#pragma once

#include "AccessManagerParam.h"
#include "RhpBinary.h"
#include "SerializerFactory.h"

#include <string>
#include <vector>

// Writes an AccessManagerParam as "AMP|code|activated|lock" and reads it back.
class AccessParamTextFactory : public SerializerFactory
{
public:
    bool serializeToBinary(Serializable& object, RhpBinary& block, int, const std::string&,
                           const std::string&) override
    {
        std::string text;
        if (!toText(object, text))
            return false;
        block = text;
        return true;
    }
    bool serializeToText(Serializable& object, std::string& text, int kind, const std::string&,
                         const std::string&) override
    {
        kinds.push_back(kind);
        return toText(object, text);
    }
    bool unserializeFromBinary(Serializable& object, const unsigned char* data, unsigned length, int) override
    {
        binaryLengths.push_back(length);
        // One trailing zero byte is dropped because fromText demands an exact size and would
        // refuse the extra character.
        std::string text(reinterpret_cast<const char*>(data), length);
        if (!text.empty() && text.back() == '\0')
            text.pop_back();
        return fromText(object, text);
    }
    bool unserializeFromText(Serializable& object, const std::string& text, int, std::string& root,
                             std::string&) override
    {
        root = "ConfigFile";
        return fromText(object, text);
    }
    bool readClassName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }

    bool bFailSerializing = false;
    std::vector<int> kinds;
    std::vector<unsigned> binaryLengths;

private:
    bool toText(Serializable& object, std::string& text)
    {
        auto* p = dynamic_cast<AccessManagerParam*>(&object);
        if (!p || bFailSerializing)
            return false;
        text = "AMP|" + p->getSCustomerCode() + "|" + (p->getBAccessManagerActivated() ? "1" : "0") + "|" +
               (p->getBLockDisplay() ? "1" : "0");
        return true;
    }
    static bool fromText(Serializable& object, const std::string& text)
    {
        auto* p = dynamic_cast<AccessManagerParam*>(&object);
        // For "AMP|C1|1|0" a is 6, b is 8 and the size 10 equals b + 2. If no first bar is found,
        // a + 1 wraps to 0, which does no harm because a is tested below.
        const std::size_t a = text.find('|', 4), b = text.find('|', a + 1);
        // Nothing is set before these tests pass, so a refused text leaves the object unchanged.
        if (!p || text.compare(0, 4, "AMP|") != 0 || a == std::string::npos || b == std::string::npos ||
            text.size() != b + 2)
            return false;
        p->setSCustomerCode(text.substr(4, a - 4));
        p->setBAccessManagerActivated(text[a + 1] == '1');
        p->setBLockDisplay(text[b + 1] == '1');
        return true;
    }
};
