#pragma once

#include <cstdint>
#include <map>
#include <memory>

// Walks a list record's owned entries in ascending id order. Dereferencing
// gives the entry, or null once past the last one. Valid while the list is
// not changed.
template <class Entry> class BTRecordIterator
{
public:
    using Map = std::multimap<std::uint32_t, std::unique_ptr<Entry>>;

    explicit BTRecordIterator(const Map& map) : itsMap(&map), itPos(map.begin()) {}

    Entry* operator*() const { return itPos == itsMap->end() ? nullptr : itPos->second.get(); }
    BTRecordIterator& operator++()
    {
        if (itPos != itsMap->end())
            ++itPos;
        return *this;
    }
    void reset() { itPos = itsMap->begin(); }

private:
    const Map* itsMap;
    typename Map::const_iterator itPos;
};

// Shared body of the list records: owned entries keyed by id, equal ids
// allowed, the last one added first among equals.
template <class Entry> class BTRecordList
{
public:
    using Map = typename BTRecordIterator<Entry>::Map;

    BTRecordList() = default;
    BTRecordList(const BTRecordList&) = delete;
    BTRecordList& operator=(const BTRecordList&) = delete;

    int count() const { return static_cast<int>(itsEntries.size()); }
    BTRecordIterator<Entry> iterate() const { return BTRecordIterator<Entry>(itsEntries); }
    Entry* find(std::uint32_t id) const
    {
        auto it = itsEntries.find(id);
        return it == itsEntries.end() ? nullptr : it->second.get();
    }
    // The new entry goes before any entry of the same id.
    Entry* add(std::uint32_t id)
    {
        auto it = itsEntries.emplace_hint(itsEntries.lower_bound(id), id, std::make_unique<Entry>());
        return it->second.get();
    }
    // By identity; the entry is destroyed even when it is not in the list.
    void remove(Entry* entry)
    {
        if (!entry)
            return;
        for (auto it = itsEntries.begin(); it != itsEntries.end(); ++it)
            if (it->second.get() == entry)
            {
                itsEntries.erase(it);
                return;
            }
        delete entry;
    }
    void removeId(std::uint32_t id) { remove(find(id)); }
    // Smallest id first.
    void clear()
    {
        while (!itsEntries.empty())
            itsEntries.erase(itsEntries.begin());
    }

private:
    Map itsEntries;
};
