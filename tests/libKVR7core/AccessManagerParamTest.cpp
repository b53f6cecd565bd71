#include "AccessManagerParam.h"

#include "RhpBinary.h"
#include "Serializer.h"
#include "TimeValue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Records the text and bool attributes written, and reads them back by index and key.
class RecordingSerializer : public Serializer
{
public:
    bool writeBool(int index, const std::string& key, bool value) override
    {
        return put(index, key, value ? "true" : "false");
    }
    bool writeText(int index, const std::string& key, const std::string& value) override
    {
        return put(index, key, value);
    }
    bool readBool(int index, const std::string& key, bool& value) override
    {
        auto it = values.find(std::to_string(index) + ":" + key);
        if (it == values.end())
            return false;
        value = it->second == "true";
        return true;
    }
    bool readText(int index, const std::string& key, std::string& value) override
    {
        auto it = values.find(std::to_string(index) + ":" + key);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }

#define KVR7_UNUSED_WRITE(name, type)                                                                        \
    bool name(int, const std::string&, type) override                                                        \
    {                                                                                                        \
        return false;                                                                                        \
    }
#define KVR7_UNUSED_WRITE_P(name, type)                                                                      \
    bool name(int, const std::string&, type, int) override                                                   \
    {                                                                                                        \
        return false;                                                                                        \
    }
#define KVR7_UNUSED_READ(name, type)                                                                         \
    bool name(int, const std::string&, type&) override                                                       \
    {                                                                                                        \
        return false;                                                                                        \
    }
    KVR7_UNUSED_WRITE(writeTime, const TimeValue&)
    KVR7_UNUSED_WRITE(writeUInt16, std::uint16_t)
    KVR7_UNUSED_WRITE(writeInt32, std::int32_t)
    KVR7_UNUSED_WRITE(writeUInt32, std::uint32_t)
    KVR7_UNUSED_WRITE_P(writeFloat, float)
    KVR7_UNUSED_WRITE_P(writeDouble, double)
    KVR7_UNUSED_WRITE(writeBinary, const RhpBinary&)
    KVR7_UNUSED_WRITE(writeUInt8, std::uint8_t)
    KVR7_UNUSED_WRITE(writeBoolArray, const std::vector<bool>&)
    KVR7_UNUSED_WRITE(writeTimeArray, const std::vector<TimeValue>&)
    KVR7_UNUSED_WRITE(writeUInt16Array, const std::vector<std::uint16_t>&)
    KVR7_UNUSED_WRITE(writeInt32Array, const std::vector<std::int32_t>&)
    KVR7_UNUSED_WRITE(writeUInt32Array, const std::vector<std::uint32_t>&)
    KVR7_UNUSED_WRITE_P(writeFloatArray, const std::vector<float>&)
    KVR7_UNUSED_WRITE_P(writeDoubleArray, const std::vector<double>&)
    KVR7_UNUSED_WRITE(writeTextArray, const std::vector<std::string>&)
    KVR7_UNUSED_WRITE(writeBinaryArray, const std::vector<RhpBinary>&)
    KVR7_UNUSED_WRITE(writeUInt8Array, const std::vector<std::uint8_t>&)
    KVR7_UNUSED_READ(readTime, TimeValue)
    KVR7_UNUSED_READ(readUInt16, std::uint16_t)
    KVR7_UNUSED_READ(readInt32, std::int32_t)
    KVR7_UNUSED_READ(readUInt32, std::uint32_t)
    KVR7_UNUSED_READ(readFloat, float)
    KVR7_UNUSED_READ(readDouble, double)
    KVR7_UNUSED_READ(readBinary, RhpBinary)
    KVR7_UNUSED_READ(readUInt8, std::uint8_t)
    KVR7_UNUSED_READ(readBoolArray, std::vector<bool>)
    KVR7_UNUSED_READ(readTimeArray, std::vector<TimeValue>)
    KVR7_UNUSED_READ(readUInt16Array, std::vector<std::uint16_t>)
    KVR7_UNUSED_READ(readInt32Array, std::vector<std::int32_t>)
    KVR7_UNUSED_READ(readUInt32Array, std::vector<std::uint32_t>)
    KVR7_UNUSED_READ(readFloatArray, std::vector<float>)
    KVR7_UNUSED_READ(readDoubleArray, std::vector<double>)
    KVR7_UNUSED_READ(readTextArray, std::vector<std::string>)
    KVR7_UNUSED_READ(readBinaryArray, std::vector<RhpBinary>)
    KVR7_UNUSED_READ(readUInt8Array, std::vector<std::uint8_t>)
#undef KVR7_UNUSED_WRITE
#undef KVR7_UNUSED_WRITE_P
#undef KVR7_UNUSED_READ
    bool writeRelation(const std::string&, Serializable*) override
    {
        return false;
    }
    bool writeRelationArray(const std::string&, const std::vector<Serializable*>&) override
    {
        return false;
    }
    bool writeLink(const std::string&, Serializable*) override
    {
        return false;
    }

    std::vector<std::string> order;
    std::map<std::string, std::string> values;

private:
    bool put(int index, const std::string& key, const std::string& value)
    {
        order.push_back(std::to_string(index) + ":" + key);
        values[order.back()] = value;
        return true;
    }
};
} // namespace

TEST(AccessManagerParam, DefaultsAssignmentAndReset)
{
    AccessManagerParam p;
    EXPECT_EQ(p.getClassName(), "AccessManager");
    EXPECT_EQ(p.getSCustomerCode(), "");
    EXPECT_FALSE(p.getBAccessManagerActivated());
    EXPECT_FALSE(p.getBLockDisplay());

    AccessManagerParam q;
    q.setSCustomerCode("C1");
    q.setBAccessManagerActivated(true);
    q.setBLockDisplay(true);
    p = q;
    p = p;
    EXPECT_TRUE(p == q);
    EXPECT_EQ(p.getSCustomerCode(), "C1");

    p.resetAttributes();
    EXPECT_TRUE(p == AccessManagerParam());
}

TEST(AccessManagerParam, InequalityOnEachValue)
{
    struct Case
    {
        std::string code;
        bool activated, lock, differs;
    } cases[] = {
        {"K", false, true, false},
        {"k", false, true, true},
        {"K", true, true, true},
        {"K", false, false, true},
    };
    AccessManagerParam base;
    base.setSCustomerCode("K");
    base.setBLockDisplay(true);
    for (const Case& c : cases)
    {
        AccessManagerParam p;
        p.setSCustomerCode(c.code);
        p.setBAccessManagerActivated(c.activated);
        p.setBLockDisplay(c.lock);
        EXPECT_EQ(p != base, c.differs) << c.code << c.activated << c.lock;
    }
}

TEST(AccessManagerParam, AttributesWrittenAndReadByIndexAndKey)
{
    AccessManagerParam p;
    p.setSCustomerCode("Code 7");
    p.setBLockDisplay(true);
    RecordingSerializer serializer;
    p.serializeAttributes(serializer);
    EXPECT_EQ(serializer.order,
              (std::vector<std::string>{"0:sCustomerCode", "1:bAccessManagerActivated", "2:bLockDisplay"}));

    AccessManagerParam back;
    back.unserializeAttributes(serializer);
    EXPECT_TRUE(back == p);
}
