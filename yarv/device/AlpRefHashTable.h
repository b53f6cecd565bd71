#pragma once

#include <cstdint>
#include <string>

namespace AlpRefHandlerImplementationPkg
{

class AlpRef;

// One entry of the table; owns its reference.
class HashEntry
{
public:
    HashEntry(const std::string& name, AlpRef* reference) : name(name), reference(reference) {}
    HashEntry(const HashEntry&) = delete;
    HashEntry& operator=(const HashEntry&) = delete;
    virtual ~HashEntry();

    std::string name;
    AlpRef* reference;
};

// The references of one table by name: 521 buckets with linear probing, no removal.
// At most 521 references; probes never go round the buckets more than once.
class AlpRefHashTable
{
public:
    static constexpr int32_t BUCKET_COUNT = 521;

    AlpRefHashTable();
    AlpRefHashTable(const AlpRefHashTable&) = delete;
    AlpRefHashTable& operator=(const AlpRefHashTable&) = delete;
    virtual ~AlpRefHashTable();

    static int32_t hashKey(const std::string& name);
    // Stores the reference (the table owns it) and answers it; null when refused: the
    // home bucket holds the same name, or the table is full. A refused reference stays
    // the caller's.
    AlpRef* insert(const std::string& name, AlpRef* reference);
    AlpRef* find(const std::string& name) const;
    int32_t count() const { return mCount; }

private:
    int32_t mLastIndex = BUCKET_COUNT - 1;
    int32_t mBucketCount = BUCKET_COUNT;
    int32_t mCount = 0;
    HashEntry* mBuckets[BUCKET_COUNT] = {};
};

} // namespace AlpRefHandlerImplementationPkg
