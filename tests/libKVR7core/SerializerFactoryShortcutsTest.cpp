#include "SerializerFactoryShortcuts.h"
#include "RhpBinary.h"
#include "SerializerFactory.h"

#include <gtest/gtest.h>

namespace
{
// Answers fixed names and moves the position, to see the arguments pass through.
class NamingFactory : public SerializerFactory
{
public:
    bool serializeToBinary(Serializable&, RhpBinary&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool serializeToText(Serializable&, std::string&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool unserializeFromBinary(Serializable&, const unsigned char*, unsigned, int) override { return false; }
    bool unserializeFromText(Serializable&, const std::string&, int, std::string&, std::string&) override
    {
        return false;
    }
    bool readClassName(const RhpBinary& block, std::string& name, unsigned& position, int& version,
                       bool peek) override
    {
        name += "Class" + std::to_string(block.getSize());
        position += peek ? 0 : 5;
        version = 3;
        return true;
    }
    bool readAttributeName(const RhpBinary&, std::string& name, unsigned& position, int& index, bool) override
    {
        name += "Attribute";
        index = position;
        return true;
    }
    bool readRoleName(const RhpBinary&, std::string& name, unsigned&, int& count, bool) override
    {
        name += "Role";
        count = 2;
        return false;
    }
};
} // namespace

TEST(SerializerFactoryShortcuts, WithoutFactoryAnswerFalseAndEmptyText)
{
    ASSERT_EQ(SerializerFactory::getInstance(), nullptr);
    RhpBinary block("abc");
    std::string name = "old";
    unsigned position = 0;
    int extra = 0;
    EXPECT_FALSE(readClassNameFromBinary(block, name, position, extra, false));
    EXPECT_EQ(name, "");
    name = "old";
    EXPECT_FALSE(readAttributeNameFromBinary(block, name, position, extra, false));
    EXPECT_EQ(name, "");
    name = "old";
    EXPECT_FALSE(readRoleNameFromBinary(block, name, position, extra, false));
    EXPECT_EQ(name, "");
}

TEST(SerializerFactoryShortcuts, ForwardToTheRegisteredFactory)
{
    NamingFactory factory;
    ASSERT_EQ(SerializerFactory::getInstance(), &factory);
    RhpBinary block("abc");
    std::string name = "old";
    unsigned position = 1;
    int extra = 0;
    EXPECT_TRUE(readClassNameFromBinary(block, name, position, extra, false));
    EXPECT_EQ(name, "Class4");
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(extra, 3);
    EXPECT_TRUE(readAttributeNameFromBinary(block, name, position, extra, true));
    EXPECT_EQ(name, "Attribute");
    EXPECT_EQ(extra, 6);
    EXPECT_FALSE(readRoleNameFromBinary(block, name, position, extra, true));
    EXPECT_EQ(name, "Role");
    EXPECT_EQ(extra, 2);
}
