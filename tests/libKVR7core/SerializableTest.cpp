#include "Crc16CCITT.h"
#include "MarkUpPSBuffer.h"
#include "RhpBinary.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SerializerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
class Probe : public SerializableCompatiblePersistentItem
{
public:
    std::string sValue = "initial";
    std::string getClassName() const override { return "Probe"; }
    void resetAttributes() override { sValue = "initial"; }
};

// Binary form: class name, a zero, the value. Texts: "kind|root|style|value".
class TestFactory : public SerializerFactory
{
public:
    bool serializeToBinary(Serializable& object, RhpBinary& block, int, const std::string&,
                           const std::string&) override
    {
        block.append(object.getClassName());
        block.append("\0", 1);
        block.append(static_cast<Probe&>(object).sValue);
        return true;
    }
    bool serializeToText(Serializable& object, std::string& text, int kind, const std::string& root,
                         const std::string& style) override
    {
        text = std::to_string(kind) + "|" + root + "|" + style + "|" + static_cast<Probe&>(object).sValue;
        return true;
    }
    bool unserializeFromBinary(Serializable& object, const unsigned char* data, unsigned length, int) override
    {
        const unsigned char* zero = std::find(data, data + length, 0);
        if (zero == data + length)
            return false;
        static_cast<Probe&>(object).sValue.assign(reinterpret_cast<const char*>(zero + 1),
                                                  data + length - zero - 1);
        return true;
    }
    bool unserializeFromText(Serializable& object, const std::string& text, int kind, std::string& root,
                             std::string& style) override
    {
        std::vector<std::string> parts;
        std::size_t b = 0, e;
        while ((e = text.find('|', b)) != std::string::npos)
        {
            parts.push_back(text.substr(b, e - b));
            b = e + 1;
        }
        parts.push_back(text.substr(b));
        if (parts.size() != 4 || parts[0] != std::to_string(kind))
            return false;
        root = parts[1];
        style = parts[2];
        static_cast<Probe&>(object).sValue = parts[3];
        return true;
    }
    bool readClassName(const RhpBinary& block, std::string& className, unsigned& position, int&,
                       bool) override
    {
        className = reinterpret_cast<const char*>(block.getData()) + position;
        position += className.size() + 1;
        return true;
    }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
};

// A mark-up support that is not recognised, or whose text cannot be taken or given.
class OtherSupport : public MarkUpPSBuffer
{
public:
    bool markUp = false, textAvailable = true;
    bool isMarkUpSupport() const override { return markUp; }
    bool getText(std::string& t) const override { return textAvailable && MarkUpPSBuffer::getText(t); }
    bool setText(const std::string& t) override { return textAvailable && MarkUpPSBuffer::setText(t); }
};

std::vector<std::string> lines(const std::string& out)
{
    std::vector<std::string> result;
    std::size_t b = 0, e;
    while ((e = out.find('\n', b)) != std::string::npos)
    {
        result.push_back(out.substr(b, e - b));
        b = e + 1;
    }
    return result;
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

TEST(SerializableCompatiblePersistentItem, WithoutFactoryEveryConversionFailsWithOneLine)
{
    const std::string head = "SerializerFactory singleton is not instanciated, not possible to ";
    Probe p;
    MarkUpPSBuffer support("ConfigFile");
    RhpBinary block;
    std::string text;
    struct Case
    {
        std::function<int()> call;
        int expected;
        std::string tail;
    } cases[] = {
        {[&] { return p.Load(support, 0); }, -2, "|Load|" + head + "Load class Probe"},
        {[&] { return p.Store(support); }, -3, "|Store|" + head + "Store class Probe"},
        {[&] { return int(p.serialize(block, 1, "ConfigFile", "")); }, 0,
         "|serialize|" + head + "serialize class Probe"},
        {[&] { return int(p.serialize(text, 5, "ConfigFile", "")); }, 0,
         "|serialize|" + head + "serialize class Probe"},
        {[&] { return int(p.unserialize(block, 0)); }, 0, "|unserialize|" + head + "unserialize class Probe"},
        {[&] { return int(p.unserialize(text, 0)); }, 0, "|unserialize|" + head + "unserialize class Probe"},
        {[&] { return int(p.unserialize(nullptr, 0, 0)); }, 0,
         "|unserialize|" + head + "unserialize class Probe"},
    };
    for (const Case& c : cases)
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.call(), c.expected);
        std::vector<std::string> out = lines(testing::internal::GetCapturedStdout());
        ASSERT_EQ(out.size(), 1u) << c.tail;
        EXPECT_EQ(out[0].rfind("ERROR | ", 0), 0u) << out[0];
        EXPECT_TRUE(endsWith(out[0], c.tail)) << out[0];
    }
    EXPECT_EQ(p.sValue, "initial");
    EXPECT_EQ(support.getBuffer(), "");
}

TEST(SerializableCompatiblePersistentItem, FactoryConvertsThroughTheSupportText)
{
    TestFactory factory;
    Probe p;
    p.sValue = "v1";
    MarkUpPSBuffer support("ConfigFile");
    ASSERT_EQ(p.Store(support), 0);
    EXPECT_EQ(support.getBuffer(), "4|ConfigFile||v1");

    support.setText("4|Other|sheet|v2");
    ASSERT_EQ(p.Load(support, 0), 0);
    EXPECT_EQ(p.sValue, "v2");
    EXPECT_EQ(support.getRootName(), "Other");

    support.setText("garbage");
    EXPECT_EQ(p.Load(support, 0), -2);
    EXPECT_EQ(p.sValue, "v2");
}

TEST(SerializableCompatiblePersistentItem, SupportFailuresAreLoggedWithTheirCodes)
{
    TestFactory factory;
    Probe p;
    struct Case
    {
        bool markUp, textAvailable, load;
        int expected;
        std::string message;
    } cases[] = {
        {false, true, true, -2, "|Load|Error on support type, not possible to Load class Probe"},
        {false, true, false, -3, "|Store|Error on support type, not possible to Store class Probe"},
        {true, false, true, -2,
         "|Load|Not able to get the data from the support, not possible to Load class Probe"},
        {true, false, false, -3,
         "|Store|Not able to set the data into the support, not possible to Store class Probe"},
    };
    for (const Case& c : cases)
    {
        OtherSupport support;
        support.markUp = c.markUp;
        support.textAvailable = c.textAvailable;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.load ? p.Load(support, 0) : p.Store(support), c.expected);
        std::vector<std::string> out = lines(testing::internal::GetCapturedStdout());
        ASSERT_EQ(out.size(), 1u) << c.message;
        EXPECT_TRUE(endsWith(out[0], c.message)) << out[0];
    }
}

TEST(Serializable, DataOverXMLRoundTripsWithItsChecksum)
{
    TestFactory factory;
    Probe p;
    p.sValue = std::string("a\0b\xFE\xFF", 5);
    std::string text = "prefix:";
    std::uint16_t checksum = 0;
    ASSERT_TRUE(p.serializeDataOverXML(text, checksum));
    ASSERT_EQ(text.rfind("prefix:", 0), 0u);
    const std::string data = text.substr(7);
    EXPECT_EQ(data.find('\0'), std::string::npos);
    EXPECT_EQ(checksum, Crc16CCITT::computeCRC(0, data.data(), data.size()));

    Probe back;
    std::string className;
    ASSERT_TRUE(back.unserializeDataOverXML(data, checksum, className, false));
    EXPECT_EQ(back.sValue, p.sValue);
    ASSERT_TRUE(back.unserializeDataOverXML(data, checksum, className, true));
    EXPECT_EQ(className, "Probe");
}

TEST(Serializable, DataOverXMLRefusesAChangedText)
{
    TestFactory factory;
    Probe p;
    p.sValue = "payload";
    std::string text;
    std::uint16_t checksum = 0;
    ASSERT_TRUE(p.serializeDataOverXML(text, checksum));
    std::string changed = text;
    changed[3] ^= 0x01;
    const std::uint16_t computed = Crc16CCITT::computeCRC(0, changed.data(), changed.size());
    Probe back;
    std::string className;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(back.unserializeDataOverXML(changed, checksum, className, false));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|unserializeDataOverXML|Checksum are different ! " + std::to_string(computed) +
                       " vs " + std::to_string(checksum) + " (size=" + std::to_string(changed.size()) +
                       ")\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(back.sValue, "initial");
}

TEST(Serializable, DataOverXMLWithoutFactoryFails)
{
    Probe p;
    std::string text = "kept";
    std::uint16_t checksum = 7;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(p.serializeDataOverXML(text, checksum));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|serializeDataOverXML|Failed to serialize in binary format Probe\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(checksum, 7);

    std::string className = "x";
    const std::string empty;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(p.unserializeDataOverXML(empty, 0, className, true));
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|unserializeDataOverXML|Failed to unserialize class name from binary format Probe\n"),
              std::string::npos)
        << out;
}

TEST(Serializable, DescriptionDefault)
{
    Probe p;
    std::string d = "Probe:";
    p.writeDescription(d);
    EXPECT_EQ(d, "Probe:\t\tnone");
}

TEST(SerializerFactory, FirstConstructedIsTheInstanceUntilDestroyed)
{
    EXPECT_EQ(SerializerFactory::getInstance(), nullptr);
    {
        TestFactory first;
        {
            TestFactory second;
            EXPECT_EQ(SerializerFactory::getInstance(), &first);
        }
        EXPECT_EQ(SerializerFactory::getInstance(), &first);
    }
    EXPECT_EQ(SerializerFactory::getInstance(), nullptr);
}
