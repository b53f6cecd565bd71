/*
 * Stands in for a real serializer in tests by keeping values in memory under their keys. The typed
 * write methods go through put, which logs the call and stores the value, and the typed read
 * methods go through take, which logs the request and looks the value up. Types are kept exactly,
 * so a value is found again only by the read method of the type it was written with. Relations are
 * recorded apart from the values, as pointers to parts that must outlive their use here.
 */
#pragma once

#include "RhpBinary.h"
#include "Serializable.h"
#include "Serializer.h"
#include "TimeValue.h"

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A serializer that keeps what a model class writes, in order, and gives it
// back by key on reading, so a class's attributes can be written and read
// back without a serializer factory.
class RecordingSerializer : public Serializer
{
public:
    // A key written twice appears twice here, while values holds only the last value. The size
    // therefore shows how many attributes a class wrote.
    std::vector<std::pair<int, std::string>> written; // (index, key) in write order
    // A test can tell from this that a class asked for a key even when the read failed.
    std::vector<std::pair<int, std::string>> read;    // (index, key) in read order, present or not
    // Filling this through a write method before a read lets a test offer a single key, or a value
    // out of range, to the class that reads.
    std::map<std::string, std::any> values;           // by key
    // A single part is kept as a list of one, so single and multiple relations are examined in the
    // same way. The pointers are not owned.
    std::vector<std::pair<std::string, std::vector<Serializable*>>> relations;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    // T must be the stored type itself: a value from writeInt32 needs std::int32_t, and asking for
    // another type throws std::bad_any_cast. A missing key throws std::out_of_range, so a test
    // fails loudly instead of comparing a default.
    template <class T> T get(const std::string& key) const { return std::any_cast<T>(values.at(key)); }
    // Returns the index of the first write under the key. The result -1 means not written,
    // provided that the class itself uses no negative index.
    int indexOf(const std::string& key) const
    {
        for (const auto& entry : written)
            if (entry.second == key)
                return entry.first;
        return -1;
    }

    bool writeBool(int i, const std::string& k, bool v) override { return put(i, k, v); }
    bool writeTime(int i, const std::string& k, const TimeValue& v) override { return put(i, k, v); }
    bool writeUInt16(int i, const std::string& k, std::uint16_t v) override { return put(i, k, v); }
    bool writeInt32(int i, const std::string& k, std::int32_t v) override { return put(i, k, v); }
    bool writeUInt32(int i, const std::string& k, std::uint32_t v) override { return put(i, k, v); }
    // The last argument is ignored, so the value is kept in full, with no rounding or formatting.
    bool writeFloat(int i, const std::string& k, float v, int) override { return put(i, k, v); }
    bool writeDouble(int i, const std::string& k, double v, int) override { return put(i, k, v); }
    bool writeText(int i, const std::string& k, const std::string& v) override { return put(i, k, v); }
    bool writeBinary(int i, const std::string& k, const RhpBinary& v) override { return put(i, k, v); }
    bool writeUInt8(int i, const std::string& k, std::uint8_t v) override { return put(i, k, v); }
    // The whole array is stored as one value under one key, so it adds a single element to
    // written, whatever its length.
    bool writeBoolArray(int i, const std::string& k, const std::vector<bool>& v) override
    {
        return put(i, k, v);
    }
    bool writeTimeArray(int i, const std::string& k, const std::vector<TimeValue>& v) override
    {
        return put(i, k, v);
    }
    bool writeUInt16Array(int i, const std::string& k, const std::vector<std::uint16_t>& v) override
    {
        return put(i, k, v);
    }
    bool writeInt32Array(int i, const std::string& k, const std::vector<std::int32_t>& v) override
    {
        return put(i, k, v);
    }
    bool writeUInt32Array(int i, const std::string& k, const std::vector<std::uint32_t>& v) override
    {
        return put(i, k, v);
    }
    bool writeFloatArray(int i, const std::string& k, const std::vector<float>& v, int) override
    {
        return put(i, k, v);
    }
    bool writeDoubleArray(int i, const std::string& k, const std::vector<double>& v, int) override
    {
        return put(i, k, v);
    }
    bool writeTextArray(int i, const std::string& k, const std::vector<std::string>& v) override
    {
        return put(i, k, v);
    }
    bool writeBinaryArray(int i, const std::string& k, const std::vector<RhpBinary>& v) override
    {
        return put(i, k, v);
    }
    bool writeUInt8Array(int i, const std::string& k, const std::vector<std::uint8_t>& v) override
    {
        return put(i, k, v);
    }

    // Returns false when the key is missing or holds another type, and v then keeps what the
    // caller put in it. A class can so keep or set its own default.
    bool readBool(int i, const std::string& k, bool& v) override { return take(i, k, v); }
    bool readTime(int i, const std::string& k, TimeValue& v) override { return take(i, k, v); }
    bool readUInt16(int i, const std::string& k, std::uint16_t& v) override { return take(i, k, v); }
    bool readInt32(int i, const std::string& k, std::int32_t& v) override { return take(i, k, v); }
    bool readUInt32(int i, const std::string& k, std::uint32_t& v) override { return take(i, k, v); }
    bool readFloat(int i, const std::string& k, float& v) override { return take(i, k, v); }
    bool readDouble(int i, const std::string& k, double& v) override { return take(i, k, v); }
    bool readText(int i, const std::string& k, std::string& v) override { return take(i, k, v); }
    bool readBinary(int i, const std::string& k, RhpBinary& v) override { return take(i, k, v); }
    // A value stored by writeInt32 is not narrowed to fit: this read fails on it, even for a small
    // number such as 5.
    bool readUInt8(int i, const std::string& k, std::uint8_t& v) override { return take(i, k, v); }
    bool readBoolArray(int i, const std::string& k, std::vector<bool>& v) override { return take(i, k, v); }
    bool readTimeArray(int i, const std::string& k, std::vector<TimeValue>& v) override
    {
        return take(i, k, v);
    }
    bool readUInt16Array(int i, const std::string& k, std::vector<std::uint16_t>& v) override
    {
        return take(i, k, v);
    }
    bool readInt32Array(int i, const std::string& k, std::vector<std::int32_t>& v) override
    {
        return take(i, k, v);
    }
    bool readUInt32Array(int i, const std::string& k, std::vector<std::uint32_t>& v) override
    {
        return take(i, k, v);
    }
    // Replaces the caller's vector as a whole on success, so its old elements and length do not
    // remain.
    bool readFloatArray(int i, const std::string& k, std::vector<float>& v) override { return take(i, k, v); }
    bool readDoubleArray(int i, const std::string& k, std::vector<double>& v) override
    {
        return take(i, k, v);
    }
    bool readTextArray(int i, const std::string& k, std::vector<std::string>& v) override
    {
        return take(i, k, v);
    }
    bool readBinaryArray(int i, const std::string& k, std::vector<RhpBinary>& v) override
    {
        return take(i, k, v);
    }
    bool readUInt8Array(int i, const std::string& k, std::vector<std::uint8_t>& v) override
    {
        return take(i, k, v);
    }

    // A null part is recorded too, as a list holding one null pointer, so the count alone does not
    // prove that there is an object.
    bool writeRelation(const std::string& role, Serializable* part) override
    {
        relations.push_back({role, {part}});
        return true;
    }
    // Copies the list of pointers, not the objects. Later changes to a part are seen through the
    // record, and an empty list still adds a relation.
    bool writeRelationArray(const std::string& role, const std::vector<Serializable*>& parts) override
    {
        relations.push_back({role, parts});
        return true;
    }
    // Links end up among the relations with no mark of their own, so a test cannot tell a link
    // from a part by the record.
    bool writeLink(const std::string& role, Serializable* linked) override
    {
        return writeRelation(role, linked);
    }

private:
    // Logs first and then stores. T is deduced from the typed method's parameter, which fixes the
    // type that take and get must ask for later.
    template <class T> bool put(int index, const std::string& key, const T& value)
    {
        written.push_back({index, key});
        values[key] = value;
        return true;
    }
    // The request is logged before the lookup, so failed reads count as well. Example: after put
    // of an int32 7 under "a", reading "a" as int32 gives 7, but as double it returns false and
    // leaves the target alone.
    template <class T> bool take(int index, const std::string& key, T& value)
    {
        read.push_back({index, key});
        auto it = values.find(key);
        if (it == values.end())
            return false;
        // The pointer form of any_cast gives null on another type, where the form used in get
        // would throw.
        const T* stored = std::any_cast<T>(&it->second);
        if (!stored)
            return false;
        value = *stored;
        return true;
    }
};
