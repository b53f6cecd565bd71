#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RhpBinary;
class Serializable;
class TimeValue;

// What a model class writes its attributes and relations to, and reads its
// attributes from, when a SerializerFactory converts it. The index is the
// attribute's position in its class, from 1. Each operation answers whether
// it succeeded.
class Serializer
{
public:
    virtual ~Serializer() = default;

    virtual bool writeBool(int index, const std::string& key, bool value) = 0;
    virtual bool writeTime(int index, const std::string& key, const TimeValue& value) = 0;
    virtual bool writeUInt16(int index, const std::string& key, std::uint16_t value) = 0;
    // 32-bit integers and enumerations.
    virtual bool writeInt32(int index, const std::string& key, std::int32_t value) = 0;
    virtual bool writeUInt32(int index, const std::string& key, std::uint32_t value) = 0;
    // A precision of -1 is the serializer's default.
    virtual bool writeFloat(int index, const std::string& key, float value, int precision) = 0;
    virtual bool writeDouble(int index, const std::string& key, double value, int precision) = 0;
    virtual bool writeText(int index, const std::string& key, const std::string& value) = 0;
    virtual bool writeBinary(int index, const std::string& key, const RhpBinary& value) = 0;
    virtual bool writeUInt8(int index, const std::string& key, std::uint8_t value) = 0;

    virtual bool writeBoolArray(int index, const std::string& key, const std::vector<bool>& values) = 0;
    virtual bool writeTimeArray(int index, const std::string& key, const std::vector<TimeValue>& values) = 0;
    virtual bool writeUInt16Array(int index, const std::string& key,
                                  const std::vector<std::uint16_t>& values) = 0;
    virtual bool writeInt32Array(int index, const std::string& key,
                                 const std::vector<std::int32_t>& values) = 0;
    virtual bool writeUInt32Array(int index, const std::string& key,
                                  const std::vector<std::uint32_t>& values) = 0;
    virtual bool writeFloatArray(int index, const std::string& key, const std::vector<float>& values,
                                 int precision) = 0;
    virtual bool writeDoubleArray(int index, const std::string& key, const std::vector<double>& values,
                                  int precision) = 0;
    virtual bool writeTextArray(int index, const std::string& key,
                                const std::vector<std::string>& values) = 0;
    virtual bool writeBinaryArray(int index, const std::string& key,
                                  const std::vector<RhpBinary>& values) = 0;
    virtual bool writeUInt8Array(int index, const std::string& key,
                                 const std::vector<std::uint8_t>& values) = 0;

    virtual bool readBool(int index, const std::string& key, bool& value) = 0;
    virtual bool readTime(int index, const std::string& key, TimeValue& value) = 0;
    virtual bool readUInt16(int index, const std::string& key, std::uint16_t& value) = 0;
    virtual bool readInt32(int index, const std::string& key, std::int32_t& value) = 0;
    virtual bool readUInt32(int index, const std::string& key, std::uint32_t& value) = 0;
    virtual bool readFloat(int index, const std::string& key, float& value) = 0;
    virtual bool readDouble(int index, const std::string& key, double& value) = 0;
    virtual bool readText(int index, const std::string& key, std::string& value) = 0;
    virtual bool readBinary(int index, const std::string& key, RhpBinary& value) = 0;
    virtual bool readUInt8(int index, const std::string& key, std::uint8_t& value) = 0;

    virtual bool readBoolArray(int index, const std::string& key, std::vector<bool>& values) = 0;
    virtual bool readTimeArray(int index, const std::string& key, std::vector<TimeValue>& values) = 0;
    virtual bool readUInt16Array(int index, const std::string& key, std::vector<std::uint16_t>& values) = 0;
    virtual bool readInt32Array(int index, const std::string& key, std::vector<std::int32_t>& values) = 0;
    virtual bool readUInt32Array(int index, const std::string& key, std::vector<std::uint32_t>& values) = 0;
    virtual bool readFloatArray(int index, const std::string& key, std::vector<float>& values) = 0;
    virtual bool readDoubleArray(int index, const std::string& key, std::vector<double>& values) = 0;
    virtual bool readTextArray(int index, const std::string& key, std::vector<std::string>& values) = 0;
    virtual bool readBinaryArray(int index, const std::string& key, std::vector<RhpBinary>& values) = 0;
    virtual bool readUInt8Array(int index, const std::string& key, std::vector<std::uint8_t>& values) = 0;

    // Relations: one composed part, an array of parts, or a link to an object owned elsewhere.
    virtual bool writeRelation(const std::string& roleName, Serializable* part) = 0;
    virtual bool writeRelationArray(const std::string& roleName, const std::vector<Serializable*>& parts) = 0;
    virtual bool writeLink(const std::string& roleName, Serializable* linked) = 0;
};
