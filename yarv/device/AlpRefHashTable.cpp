#include "AlpRefHashTable.h"

#include "AlpRef.h"

namespace AlpRefHandlerImplementationPkg
{

HashEntry::~HashEntry()
{
    delete reference;
}

AlpRefHashTable::AlpRefHashTable() = default;

AlpRefHashTable::~AlpRefHashTable()
{
    for (HashEntry*& entry : mBuckets)
    {
        delete entry;
        entry = nullptr;
    }
}

int32_t AlpRefHashTable::hashKey(const std::string& name)
{
    uint32_t sum = 0;
    for (unsigned char c : name)
    {
        sum += c;
    }
    return static_cast<int32_t>(sum % BUCKET_COUNT);
}

AlpRef* AlpRefHashTable::insert(const std::string& name, AlpRef* reference)
{
    int32_t index = hashKey(name);
    if (mBuckets[index] != nullptr && mBuckets[index]->name == name)
    {
        return nullptr;
    }
    // One round of the buckets at most: a full table refuses.
    for (int32_t step = 0; step < mBucketCount; ++step)
    {
        if (mBuckets[index] == nullptr)
        {
            mBuckets[index] = new HashEntry(name, reference);
            ++mCount;
            return reference;
        }
        index = index == mLastIndex ? 0 : index + 1;
    }
    return nullptr;
}

AlpRef* AlpRefHashTable::find(const std::string& name) const
{
    int32_t index = hashKey(name);
    for (int32_t step = 0; step < mBucketCount; ++step)
    {
        const HashEntry* entry = mBuckets[index];
        if (entry == nullptr)
        {
            return nullptr;
        }
        if (entry->name == name)
        {
            return entry->reference;
        }
        index = index == mLastIndex ? 0 : index + 1;
    }
    return nullptr;
}

} // namespace AlpRefHandlerImplementationPkg
